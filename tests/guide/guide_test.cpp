// The application writer's guide shows its examples as they are built:
// every block of docs/casement.md that names a file under examples/guide/
// is that file, each such file is shown, and the excerpt of the sample
// program holds its lines in their order. The README opens with its two
// commands and the designer's picture under them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "designer/demo/sample_program.h"
#include "tests/support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// The fenced C++ blocks of the guide, without their fences.
std::vector<std::string> cpp_blocks() {
  std::istringstream in(ReadWholeFile(SourceTree() / "docs" / "casement.md"));
  std::vector<std::string> blocks;
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside && line == "```cpp") {
      inside = true;
      block.clear();
    } else if (inside && line == "```") {
      inside = false;
      blocks.push_back(block);
    } else if (inside) {
      block += line + "\n";
    }
  }
  EXPECT_FALSE(inside) << "a block of the guide is not closed";
  return blocks;
}

// The file a block names on its first line ("// examples/guide/x.cpp: ...").
std::string named_file(const std::string& block, const std::string& folder) {
  const std::string start = "// " + folder;
  if (block.rfind(start, 0) != 0) return "";
  const size_t end = block.find_first_of(": (\n", start.size());
  return block.substr(3, end - 3);
}

TEST(Guide, EveryExampleIsShownAsItIsBuilt) {
  std::set<std::string> shown;
  for (const std::string& block : cpp_blocks()) {
    const std::string name = named_file(block, "examples/guide/");
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(SourceTree() / name));
    EXPECT_EQ(block, ReadWholeFile(SourceTree() / name));
    shown.insert(name);
  }
  for (const auto& entry : fs::directory_iterator(SourceTree() / "examples" / "guide"))
    EXPECT_TRUE(shown.count("examples/guide/" + entry.path().filename().string()))
        << entry.path().filename() << " is not in docs/casement.md";
  EXPECT_GE(shown.size(), 6u);
}

TEST(Guide, TheSampleProgramsExcerptHoldsItsLinesInOrder) {
  bool found = false;
  for (const std::string& block : cpp_blocks()) {
    if (named_file(block, "examples/sample_app.cpp").empty()) continue;
    found = true;
    const std::string program = ReadWholeFile(SourceTree() / "examples" / "sample_app.cpp");
    std::istringstream lines(block);
    std::string line;
    std::getline(lines, line);  // the heading comment
    size_t at = 0;
    while (std::getline(lines, line)) {
      if (line.find_first_not_of(' ') == line.find("...")) continue;  // a gap
      const size_t next = program.find(line + "\n", at);
      EXPECT_NE(next, std::string::npos) << "not in the program, or out of order: " << line;
      if (next != std::string::npos) at = next + line.size();
    }
  }
  EXPECT_TRUE(found);
}

// The lines of the demonstration's listing that C++ cannot take as they
// are, with what the program says instead.
struct Changed {
  const char* listed;
  const char* instead;  // null: left out
};
const Changed kChanged[] = {
    {"void main(void);", nullptr},
    {"void main()", "int main()"},
    {"   vread(ret.trans, ret.window, YES);", "   if (vread(ret.trans, ret.window, YES) == KZSUCCESS) {"},
};

TEST(Guide, TheSampleProgramFollowsTheDemonstrationsListingLineByLine) {
  const std::string program = ReadWholeFile(SourceTree() / "examples" / "sample_app.cpp");
  size_t at = 0;
  for (const char* listed : kSampleProgram) {
    std::string line = listed;
    if (line.empty()) continue;
    bool left_out = false;
    for (const Changed& c : kChanged)
      if (line == c.listed) {
        left_out = c.instead == nullptr;
        if (c.instead) line = c.instead;
      }
    if (left_out) continue;
    const size_t next = program.find("\n" + line + "\n", at);
    ASSERT_NE(next, std::string::npos) << "not in the program, or out of order: " << line;
    at = next + line.size();
  }
}

// The listing as C: examples/sample_listing.c is the demonstration's
// listing, line for line, and the guide shows it whole.
TEST(Guide, TheListingAsCIsTheDemonstrationsListing) {
  std::string listing;
  for (const char* line : kSampleProgram) listing += std::string(line) + "\n";
  EXPECT_EQ(ReadWholeFile(SourceTree() / "examples" / "sample_listing.c"), listing);
  const std::string guide = ReadWholeFile(SourceTree() / "docs" / "casement.md");
  EXPECT_NE(guide.find("```c\n" + listing + "```\n"), std::string::npos) << "the guide does not show the listing";
}

// A newcomer reads the two commands that start and test everything, then
// sees the designer they start.
TEST(Readme, OpensWithItsTwoCommandsAndThePictureOfTheDesignerUnderThem) {
  std::istringstream in(ReadWholeFile(SourceTree() / "README.md"));
  std::string line;
  std::vector<std::string> opening;  // the lines before the picture
  while (std::getline(in, line) && line.rfind("![", 0) != 0)
    if (!line.empty() && line[0] != '#') opening.push_back(line);
  ASSERT_EQ(opening.size(), 4u) << "the README opens with more than its two commands";
  EXPECT_EQ(opening[0], "```");
  EXPECT_EQ(opening[1].rfind("make run ", 0), 0u) << opening[1];
  EXPECT_EQ(opening[2].rfind("make test ", 0), 0u) << opening[2];
  EXPECT_EQ(opening[3], "```");
  const std::string picture = "(docs/pictures/designer.svg)";
  ASSERT_GE(line.size(), picture.size());
  EXPECT_EQ(line.substr(line.size() - picture.size()), picture) << line;
  EXPECT_TRUE(fs::exists(SourceTree() / "docs" / "pictures" / "designer.svg"));
}

}  // namespace
