// Empty positions (0 bytes) are written "_" in the entry tests' tables.
#pragma once
#include <string>

inline std::string Shown(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c == 0) c = '_';
  return s;
}

inline std::string Raw(const std::string& shown) {
  std::string s = shown;
  for (char& c : s)
    if (c == '_') c = 0;
  return s;
}
