// The project's source folder, where the tests find data/, docs/, fuzz/
// and examples/ whatever folder they run in.
#pragma once

#include <filesystem>

inline std::filesystem::path SourceTree() { return std::filesystem::path(__FILE__).parent_path() / ".." / ".."; }
