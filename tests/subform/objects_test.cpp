// A subform as an object of the form: drawn in attribute 3 with its
// outline, loaded from a file and edited, copied, moved, deleted, cut and
// pasted, and carried along by Insert Line and Delete Line; a form that
// would lose part of a subform is not shrunk.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/parameter_texts.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/scrap_texts.h"
#include "designer/shell/resource_reader.h"
#include "casement/input.h"
#include "tests/subform/subform_fixture.h"
#include "tests/support/resource_writer.h"
#include "tests/support/sample_forms.h"

namespace {

// The tests treat the subform as one object, but its position is held in several places: the
// object, its header and each item's column. Most operations here are checked for keeping these in
// step.
class SubformObjects : public SubformTest {
 protected:
  // A subform with items at columns 10 and 15.
  FormObject* Two() { return MakeSubform(kRow, kCol, {{10, "999"}, {15, "XXXX"}}); }
  void Select(int row, int col) {
    Goto(row, col);
    Press(KEY_ALT_A);
  }
  // Byte 1 of a window cell is its attribute.
  int Attr(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }
  std::vector<FormObject*> Subforms() const {
    std::vector<FormObject*> v;
    for (FormObject* o : Objects())
      if (o->kind == SUBFORM) v.push_back(o);
    return v;
  }
};

TEST_F(SubformObjects, ASubformShowsAsSubformInAttributeThree) {
  Two();
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
  for (int c = kCol; c < kCol + 7; ++c) EXPECT_EQ(Attr(kRow, c), 3);
}

TEST_F(SubformObjects, TheOutlineFramesTheSubformWhileSubformOutlineIsOn) {
  settings().subform_outline = 1;
  FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}}, 12);
  ASSERT_NE(o, nullptr);
  // The height is written straight into the header, past the dialog, so the outline has to be
  // redrawn. The frame then lies on rows 2 and 7 and columns 9 and 22.
  Detail(o).header.screen_rows = 4;
  RedrawObjects();
  // One cell outside rows 3..6 and columns 10..21.
  EXPECT_EQ(Cells(kRow - 1, kCol - 1, 14), "\xDA" + std::string(12, '\xC4') + "\xBF");
  EXPECT_EQ(Cells(kRow + 4, kCol - 1, 14), "\xC0" + std::string(12, '\xC4') + "\xD9");
  EXPECT_EQ(Cells(kRow + 1, kCol - 1, 1), "\xB3");
  EXPECT_EQ(Cells(kRow + 1, kCol + 12, 1), "\xB3");
  EXPECT_EQ(Attr(kRow - 1, kCol - 1), CurrentSlot().window.clear_attr);
  // Deleting the subform erases it.
  Select(kRow, kCol);
  answers = {'Y'};
  Press(KEY_ALT_X);
  EXPECT_EQ(Cells(kRow - 1, kCol - 1, 14), std::string(14, ' '));
  EXPECT_EQ(Cells(kRow + 1, kCol + 12, 1), " ");
}

TEST_F(SubformObjects, ANarrowerSubformLeavesNoOldOutlineBehind) {
  settings().subform_outline = 1;
  FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}}, 12);
  ASSERT_EQ(Cells(kRow + 1, kCol + 12, 1), "\xB3");
  Select(kRow, kCol);
  Queue({KEY_TAB, KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', '0', KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  Press(KEY_ENTER);
  EXPECT_EQ(Detail(o).header.max_columns, 10);
  EXPECT_EQ(Cells(kRow + 1, kCol + 12, 1), " ");
  EXPECT_EQ(Cells(kRow + 1, kCol + 10, 1), "\xB3");
  EXPECT_EQ(Cells(kRow - 1, kCol + 11, 2), "  ");
}

TEST_F(SubformObjects, TheOutlineStopsAtTheFormsEdgesAndSparesOtherObjects) {
  settings().subform_outline = 1;
  AddPrompt(2, 20, "Keep");
  // Ten rows and 30 columns from the corner cover rows 0..9 and columns 0..29, with the prompt
  // inside them. With no room for a left edge, the bottom line starts at column 0 without a
  // corner.
  FormObject* o = MakeSubform(0, 0, {{0, "99"}}, 30);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Cells(2, 20, 4), "Keep");
  // The bottom edge at row 10; no top edge above row 0.
  EXPECT_EQ(Cells(10, 0, 3), std::string(3, '\xC4'));
  EXPECT_EQ(Cells(10, 30, 1), "\xD9");
}

// The label covers columns 10..16 but the second item reaches 18, so the two blanks after SUBFORM
// show that the item's last cells were erased on leaving the selection.
TEST_F(SubformObjects, SelectingTheSubformAloneShowsItsItems) {
  Two();
  Select(kRow, kCol);
  EXPECT_TRUE(gEditor.single_subform_selected);
  EXPECT_EQ(Cells(kRow, 15, 4), "XXXX");
  Press(KEY_ESC);
  EXPECT_EQ(Cells(kRow, kCol, 9), "SUBFORM  ");
}

// The items shift by the same distance as the subform, 20 - 10 = 10 columns, so 10 and 15 become
// 20 and 25. The copy gets a number of its own but keeps the name, which brings a warning and does
// not stop the copy.
TEST_F(SubformObjects, CopyDuplicatesHeaderAndItemsAtTheTarget) {
  FormObject* o = Two();
  Select(kRow, kCol);
  Goto(12, 20);
  Press(KEY_ALT_Y);
  std::vector<FormObject*> s = Subforms();
  ASSERT_EQ(s.size(), 2u);
  FormObject* copy = s[1];
  EXPECT_EQ(copy->row, 12);
  EXPECT_EQ(copy->column, 20);
  EXPECT_EQ(Detail(copy).header.row, 12);
  EXPECT_EQ(Detail(copy).header.column, 20);
  ASSERT_EQ(Detail(copy).items.size(), 2u);
  EXPECT_EQ(Detail(copy).items[0].column, 20);
  EXPECT_EQ(Detail(copy).items[1].column, 25);
  EXPECT_EQ(Detail(copy).items[1].template_text, "XXXX");
  EXPECT_STREQ(Detail(copy).name, "Lines");
  EXPECT_NE(copy->number, o->number);
  // Nothing is shared: the source keeps its own.
  Detail(copy).items[0].template_text = "1";
  EXPECT_EQ(Detail(o).items[0].template_text, "999");
  EXPECT_EQ(Cells(12, 20, 7), "SUBFORM");
  EXPECT_EQ(boxes.back(), Squeeze(kSameObjectNamesWarning));
}

// The whole table counts, not just the row drawn on the form: from row 20 it would need rows up to
// 29, and from column 60 columns up to 89. The refusal keeps the selection, so the second try
// needs only a new target.
TEST_F(SubformObjects, ACopyWhoseTableWouldLeaveTheFormIsRefused) {
  Two();  // 10 screen rows, 30 columns
  Select(kRow, kCol);
  Goto(20, 20);
  Press(KEY_ALT_Y);
  EXPECT_EQ(boxes.back(), Squeeze(kCopyOutsideMessage));
  Goto(5, 60);
  Press(KEY_ALT_Y);
  EXPECT_EQ(boxes.back(), Squeeze(kCopyOutsideMessage));
  EXPECT_EQ(Subforms().size(), 1u);
}

TEST_F(SubformObjects, MoveTakesTheItemsAlongAndGivesTheRowBack) {
  // This background text stands on the subform's row but right of its columns 10..39. It must
  // outlast both the definition and the move, while the subform's old cells become blank.
  vputs(EditWindow(), kRow, 45, 1, "text");
  FormObject* o = Two();
  Select(kRow, kCol);
  Goto(8, 30);
  Press(KEY_ALT_J);
  EXPECT_EQ(o->row, 8);
  EXPECT_EQ(Detail(o).header.column, 30);
  EXPECT_EQ(Detail(o).items[0].column, 30);
  EXPECT_EQ(Detail(o).items[1].column, 35);
  EXPECT_EQ(Cells(kRow, kCol, 7), "       ");
  EXPECT_EQ(Cells(kRow, 45, 4), "text");
  EXPECT_EQ(Cells(8, 30, 7), "SUBFORM");
}

// Cutting hands the object itself to the scrap, as the pointer comparison shows. The first paste
// brings no second "Lines" into the form; the second does, and is still carried out with a
// warning.
TEST_F(SubformObjects, CutAndPasteCarryTheSubformWhole) {
  FormObject* o = Two();
  Select(kRow, kCol);
  Press(KEY_CTRL_DEL);
  EXPECT_TRUE(Subforms().empty());
  EXPECT_EQ(Cells(kRow, kCol, 7), "       ");
  ASSERT_NE(gEditor.scrap, nullptr);
  EXPECT_EQ(gEditor.scrap, o);
  Goto(14, 40);
  Press(KEY_CTRL_INS);
  std::vector<FormObject*> s = Subforms();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(Detail(s[0]).header.column, 40);
  EXPECT_EQ(Detail(s[0]).items[1].column, 45);
  EXPECT_EQ(Cells(14, 40, 7), "SUBFORM");
  // The scrap keeps its own: a second paste elsewhere.
  Goto(2, 40);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(Subforms().size(), 2u);
  EXPECT_EQ(boxes.back(), "Warning-Duplicate object name 'Lines'");
}

// Copying to the scrap leaves the original in the form, so one subform remains after the refusal.
// Pasted at row 20, the ten-row table would reach row 29.
TEST_F(SubformObjects, PasteWhereTheTableWouldLeaveTheFormIsRefused) {
  Two();
  Select(kRow, kCol);
  Press(KEY_CTRL_TAB);  // copy to scrap
  Goto(20, 5);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(boxes.back(), Squeeze(kPasteSubformOutsideMessage));
  EXPECT_EQ(Subforms().size(), 1u);
}

// The row is stored in both the object and its header, and both must follow when a line above is
// inserted or deleted. Item columns stay as they are.
TEST_F(SubformObjects, InsertAndDeleteLineMoveTheSubform) {
  FormObject* o = Two();
  Goto(1, 0);
  Press(KEY_ALT_I);
  EXPECT_EQ(o->row, kRow + 1);
  EXPECT_EQ(Detail(o).header.row, kRow + 1);
  EXPECT_EQ(Cells(kRow + 1, kCol, 7), "SUBFORM");
  Goto(0, 0);
  Press(KEY_ALT_MINUS);
  EXPECT_EQ(o->row, kRow);
  EXPECT_EQ(Detail(o).header.row, kRow);
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
  EXPECT_EQ(Detail(o).items[1].column, 15);
}

// Two characters inserted left of the subform push it two columns right, and its first item goes
// from 10 to 12 with it.
TEST_F(SubformObjects, ShiftingARowInInsertModeTakesTheItemsAlong) {
  FormObject* o = Two();
  SelectMode(PROMPT);
  Press(KEY_INS);
  Goto(kRow, 2);
  Type("ab");
  EXPECT_EQ(o->column, kCol + 2);
  EXPECT_EQ(Detail(o).header.column, kCol + 2);
  EXPECT_EQ(Detail(o).items[0].column, 12);
}

// The last two arguments are the form's rows and columns. The table needs 3 + 10 = 13 and 10 + 30
// = 40, so exactly that size fits and one less either way does not.
TEST_F(SubformObjects, TheFormIsNotShrunkUnderASubformsTable) {
  FormObject* o = Two();  // rows 3..12, columns 10..39
  EXPECT_TRUE(ObjectFitsAt(o, o->row, o->column, 13, 40));
  EXPECT_FALSE(ObjectFitsAt(o, o->row, o->column, 12, 40));
  EXPECT_FALSE(ObjectFitsAt(o, o->row, o->column, 13, 39));
}

TEST_F(SubformObjects, ALoadedSubformIsDrawnAndItsItemsEdited) {
  // The process number in the directory name keeps test runs at the same time from sharing files.
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("subform_load_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  FormFileSpec f;
  f.AddSubform(SampleSubform(0));  // at (12, 4), 30 columns, items at 4 and 10
  const std::string path = WriteBytes(dir + "/ORDERS.FRM", f.Build());
  ASSERT_EQ(LoadResourceFile(path.c_str()), 0);
  std::filesystem::remove_all(dir);
  FormObject* o = FirstSubform();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Cells(12, 4, 7), "SUBFORM");
  EXPECT_EQ(Attr(12, 4), 3);
  // Edit: the dialog, then its bar with both templates.
  Select(12, 4);
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  EXPECT_EQ(gEditor.op_state, OP_ITEMEDIT);
  EXPECT_EQ(Cells(12, 4, 16), "99999 XXXXXXXXXX");
  // Column 24 is free, since the loaded items end at 19, and inside the bar of 4..33. The type and
  // title checked afterwards show that the edit keeps what was loaded.
  Goto(12, 24);
  AddItem("99");
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 3u);
  EXPECT_STREQ(Detail(o).items[0].type_name, "INTEGER");
  EXPECT_EQ(Detail(o).items[1].title, "Item\nname");
  EXPECT_EQ(Cells(12, 4, 7), "SUBFORM");
}

}  // namespace
