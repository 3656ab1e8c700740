// Real file names in places of fixed width: the pick list's labels, the
// status bar's and the Window pulldown's 12 columns, the messages. A name
// is shown as it is on disk, shortened in the middle when it does not fit,
// and no two names of a list ever look alike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "designer/core/shown_name.h"

namespace {

TEST(ShownName, NamesAreShownAsTheyAreOnDisk) {
  struct Case {
    const char* name;
    size_t width;
    const char* shown;
  } cases[] = {
      {"demo.frm", 12, "demo.frm"},
      {"Demo.FRM", 12, "Demo.FRM"},
      {"exactly12.ab", 12, "exactly12.ab"},
      {"customer_records_2026.frm", 12, "custo~26.frm"},
      {"customer_records_2027.frm", 12, "custo~27.frm"},
      {"customer_records_2026.frm", 16, "custome~2026.frm"},
      {"a_rather_long_name.frm", 21, "a_rather_l~g_name.frm"},
      {"ab", 1, "~"},
      {"ab", 0, ""},
      // UTF-8 becomes the glyphs the screen has (one cell each); what it
      // has not, controls and broken bytes show as "?".
      {"caf\xC3\xA9.frm", 12, "caf\x82.frm"},
      {"\xE2\x82\xAC.frm", 12, "?.frm"},
      {"a\nb.frm", 12, "a?b.frm"},
      {"bad\xFF.frm", 12, "bad?.frm"},
      {"cut\xC3", 12, "cut?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortenedName(ShownFileName(c.name), c.width), c.shown) << c.name << " in " << c.width;
}

// Back from an entry's cells to the name on disk: the PC's glyphs as
// UTF-8, and an entry left as the name showed it gives the name unchanged.
TEST(ShownName, WhatIsTypedIsNamedInUtf8) {
  EXPECT_EQ(TypedFileName("R\x82sum\x82.frm", ""), "R\xC3\xA9sum\xC3\xA9.frm");
  EXPECT_EQ(TypedFileName("plain.frm", "other.frm"), "plain.frm");
  EXPECT_EQ(TypedFileName(ShownFileName("caf\xC3\xA9"), "caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(TypedFileName("?.frm", "\xE2\x82\xAC.frm"), "\xE2\x82\xAC.frm");
  EXPECT_EQ(TypedFileName("??.frm", "\xE2\x82\xAC.frm"), "??.frm");
}

TEST(ShownName, APathIsShownByItsLastPart) {
  EXPECT_EQ(ShownLeaf("/home/ada/forms/demo.frm", 12), "demo.frm");
  EXPECT_EQ(ShownLeaf("forms\\ORDER.FRM", 12), "ORDER.FRM");
  EXPECT_EQ(ShownLeaf("/tmp/customer_records_2026.frm", 12), "custo~26.frm");
  EXPECT_EQ(FileNameLeaf("a/b\\c.frm"), "c.frm");
  EXPECT_EQ(FileNameLeaf("plain"), "plain");
}

// Lists whose names share their beginnings and ends: every label fits its
// width and no two are alike.
TEST(ShownName, NoTwoNamesOfAListLookAlike) {
  const std::string middle(40, 'm');
  const std::vector<std::vector<std::string>> lists = {
      {"customer_records_2026.frm", "customer_records_2027.frm"},
      // Alike at both ends at the first cut: another cut tells them apart.
      {"abcdefgh_1_ijklmnop.frm", "abcdefgh_2_ijklmnop.frm", "abcdefgh_3_ijklmnop.frm"},
      // Alike everywhere but deep in the middle: the place where they
      // differ is shown between two markers.
      {"head" + middle + "1" + middle + "tail.frm", "head" + middle + "2" + middle + "tail.frm"},
      {"short.frm", "a_much_longer_name_of_a_form.frm", "a_much_longer_name_of_a_farm.frm"},
  };
  for (size_t width : {12u, 16u, 30u}) {
    for (const auto& names : lists) {
      std::vector<std::string> labels = DistinctShortenedNames(names, width);
      ASSERT_EQ(labels.size(), names.size());
      std::set<std::string> seen;
      for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_LE(labels[i].size(), width) << labels[i];
        if (names[i].size() <= width) {
          EXPECT_EQ(labels[i], names[i]);
        }
        EXPECT_TRUE(seen.insert(labels[i]).second) << labels[i] << " twice in " << width;
      }
    }
  }
}

// Names that differ only where the screen lacks their characters (a
// character CP437 has not, a byte that is not UTF-8): the list spells those
// characters by their bytes, so that no two entries look alike; a name
// alike with none keeps its "?".
TEST(ShownName, NamesAlikeOnScreenAreSpeltByTheirBytes) {
  const std::vector<std::string> names = {"bad\xFE.frm", "bad\xFF.frm", "\xE4\xB8\xAD.frm", "\xE6\x97\xA5.frm",
                                          "x\xE2\x82\xAC.frm", "caf\xC3\xA9.frm"};
  EXPECT_EQ(ShownFileNames(names), (std::vector<std::string>{"bad\\xFE.frm", "bad\\xFF.frm", "\\xE4\\xB8\\xAD.frm",
                                                              "\\xE6\\x97\\xA5.frm", "x?.frm", "caf\x82.frm"}));
  // Spelt, a name can meet one that is really so spelt: its backslash is
  // spelt too.
  EXPECT_EQ(ShownFileNames({"a\xFF", "a\xFE", "a\\xFF"}),
            (std::vector<std::string>{"a\\xFF", "a\\xFE", "a\\\\xFF"}));
  // The same name twice (one file in two slots) is the same name.
  EXPECT_EQ(ShownFileNames({"a\\b\xFF", "a\\b\xFF"}), (std::vector<std::string>{"a\\b?", "a\\b?"}));
}

}  // namespace
