// docs/soak.md says what each fuzz program feeds and what must hold: every
// program under fuzz/ has its row in that table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/support/source_tree.h"

namespace {

namespace fs = std::filesystem;


TEST(SoakDoc, EveryFuzzProgramHasItsRow) {
  const std::string doc = ReadWholeFile(SourceTree() / "docs" / "soak.md");
  int programs = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(SourceTree() / "fuzz")) {
    const std::string file = e.path().filename().string();
    const std::string suffix = "_fuzz.cpp";
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    ++programs;
    const std::string name = file.substr(0, file.size() - 4);
    EXPECT_NE(doc.find("\n| `" + name + "` |"), std::string::npos) << name << " has no row in docs/soak.md";
  }
  EXPECT_GT(programs, 0);
}

}  // namespace
