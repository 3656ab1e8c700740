// The project's source folder, where the tests find data/, docs/, fuzz/
// and examples/ whatever folder they run in.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::filesystem::path SourceTree() { return std::filesystem::path(__FILE__).parent_path() / ".." / ".."; }

// A file's whole contents ("" when it cannot be read).
inline std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
