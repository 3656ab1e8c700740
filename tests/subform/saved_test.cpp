// A subform designed in the editor, saved with the resource file writer and
// loaded again: its header, name, frame and every item come back as they
// were made.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/shell/form_store.h"
#include "designer/shell/resource_reader.h"
#include "casement/special_fields.h"
#include "casement/resource.h"
#include "tests/subform/subform_fixture.h"

namespace {

using SubformSaved = SubformTest;

TEST_F(SubformSaved, ADesignedSubformComesBackFromItsFile) {
  FormObject* made = MakeSubform(3, 10, {{10, "999"}, {15, "XXXX"}, {21, "99/99/99"}});
  ASSERT_TRUE(made);
  Detail(made).items[1].title = "Item\nname";
  Detail(made).items[1].seed = "none";
  const SubformDetail before = Detail(made);
  const int number = made->number;
  std::string path = (std::filesystem::temp_directory_path() / ("saved_subform_" + std::to_string(::getpid()) + ".frm")).string();
  std::vector<uint8_t> bytes = EncodeResourceFile(StoredCurrentForm());
  ASSERT_EQ(SaveFileSafely(path.c_str(), bytes.data(), bytes.size()), SAVE_DONE);
  DiscardFormObjects();
  ASSERT_EQ(LoadResourceFile(path.c_str()), 0);
  std::filesystem::remove(path);
  FormObject* loaded = FirstSubform();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->row, 3);
  EXPECT_EQ(loaded->column, 10);
  EXPECT_EQ(loaded->number, number);
  const SubformDetail& after = Detail(loaded);
  EXPECT_STREQ(after.name, before.name);
  EXPECT_STREQ(after.frame_string, before.frame_string);
  uint8_t a[kSubformRecordSize], b[kSubformRecordSize];
  EncodeSubformRecord(before.header, a);
  EncodeSubformRecord(after.header, b);
  EXPECT_EQ(std::vector<uint8_t>(a, a + sizeof a), std::vector<uint8_t>(b, b + sizeof b));
  ASSERT_EQ(after.items.size(), before.items.size());
  for (size_t i = 0; i < before.items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(after.items[i].type_name, before.items[i].type_name);
    EXPECT_EQ(after.items[i].column, before.items[i].column);
    EXPECT_EQ(after.items[i].width, before.items[i].width);
    EXPECT_EQ(after.items[i].template_text, before.items[i].template_text);
    EXPECT_EQ(after.items[i].title, before.items[i].title);
    EXPECT_EQ(after.items[i].seed, before.items[i].seed);
    EXPECT_EQ(after.items[i].options, before.items[i].options);
  }
}

// "Subform Outline" draws a box around each subform in the edit window;
// it is the designer's, not the form's: what is saved (the resource file,
// the window file and the printout all take the form's window from
// StoredFormWindow) has the form's clear character in its cells, and the
// cells of objects are kept.
TEST_F(SubformSaved, TheOutlineIsNoPartOfTheSavedForm) {
  settings().subform_outline = 1;
  AddPrompt(2, 9, "Keep");
  FormObject* made = MakeSubform(3, 10, {{10, "999"}}, 12);
  ASSERT_TRUE(made);
  Detail(made).header.screen_rows = 4;
  RedrawObjects();
  ASSERT_EQ(Cells(2, 9, 5), "Keep\xC4");  // the outline is there to see
  const ResourceWindow stored = StoredFormWindow(true);
  const int cols = stored.record.log_cols;
  auto cell = [&](int row, int col) { return stored.image[static_cast<size_t>((row * cols + col) * 2)]; };
  const uint8_t clear = static_cast<uint8_t>(CurrentSlot().window.clear_char);
  for (int c = 13; c <= 22; ++c) EXPECT_EQ(cell(2, c), clear) << c;  // top edge past "Keep"
  for (int c = 9; c <= 22; ++c) EXPECT_EQ(cell(7, c), clear) << c;   // bottom edge
  for (int r = 3; r <= 6; ++r) {
    EXPECT_EQ(cell(r, 9), clear) << r;
    EXPECT_EQ(cell(r, 22), clear) << r;
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored.image[static_cast<size_t>((2 * cols + 9) * 2)]), 1), "K");
  EXPECT_EQ(cell(3, 10), 'S');  // the subform's own cells
  // The edit window keeps its outline.
  EXPECT_EQ(Cells(7, 9, 1), "\xC0");
}

}  // namespace
