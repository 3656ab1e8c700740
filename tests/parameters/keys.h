// Key groups of the dialog scripts.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "casement/input.h"

// Tabs from entry `from` to entry `to` of a dialog.
inline std::vector<uint16_t> Tabs(int from, int to) { return std::vector<uint16_t>(to - from, KEY_TAB); }

inline std::vector<uint16_t> Join(std::initializer_list<std::vector<uint16_t>> parts) {
  std::vector<uint16_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
