// The memo window dialog, through the editor's MEMO mode: its window made
// from the form's defaults, the checks of its shape, Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/core/graphic_map.h"
#include "designer/editor/object_commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/core/messages.h"
#include "casement/input.h"
#include "tests/fieldkinds/fieldkinds_fixture.h"

namespace {

TEST(MemoShapes, TheWindowMustFitTheFormBelowItsField) {
  MemoShape five{5, 20, 5, 20, 0, 0};
  // 15 + 5 + 0 > 19 on a 20-row form; at row 14 it fits.
  EXPECT_STREQ(MemoWindowProblem(five, false, 15, 0, 20, 80), kMemoBeyondForm);
  EXPECT_EQ(MemoWindowProblem(five, false, 14, 0, 20, 80), nullptr);
  EXPECT_STREQ(MemoWindowProblem(five, true, 14, 0, 20, 80), kMemoBeyondForm);
  EXPECT_STREQ(MemoWindowProblem(five, false, 0, 60, 20, 80), kMemoBeyondForm);
}

TEST(MemoShapes, TheChecksComeInTheirOrder) {
  EXPECT_STREQ(MemoWindowProblem({4, 20, 5, 20, 0, 0}, false, 0, 0, 25, 80), kMemoPhysicalLarger);
  EXPECT_STREQ(MemoWindowProblem({0, 0, 0, 0, 0, 0}, false, 0, 0, 25, 80), kMemoInvalidWindow);
  // Offset from Top 1 with 8 logical and 8 physical rows: refused here,
  // accepted as defaults, which look at the offset alone.
  MemoShape s{8, 8, 8, 8, 1, 0};
  EXPECT_STREQ(MemoWindowProblem(s, false, 0, 0, 25, 80), kMemoOffsetOutside);
  EXPECT_EQ(MemoDefaultsProblem(s), nullptr);
  EXPECT_STREQ(MemoDefaultsProblem({8, 8, 8, 8, 8, 0}), kMemoOffsetOutside);
  EXPECT_STREQ(MemoDefaultsProblem({8, 8, 9, 8, 0, 0}), kMemoPhysicalLarger);
}

// Fields of "Memo Window Parameters" in the order Tab visits them: the
// name, the six sizes and offsets, Clear Char, Frame, Frame String, the two
// "( )Set" buttons, the options, the titles and shadow, OK and CANCEL.
constexpr int kClearCharField = 7, kOptionsField = 11, kTitlesField = 12;

class MemoTest : public FieldKindsTest {
 protected:
  FormObject* Define(int row, int col, const std::string& text) {
    SelectMode(MEMO);
    Goto(row, col);
    for (unsigned char c : text) Press(c);
    Press(KEY_ENTER);
    for (FormObject* o : Objects())
      if (o->kind == MEMO) return o;
    return nullptr;
  }
  // Tab from the name to an entry (1 logical rows .. 6 offset from left).
  void QueueNumber(int tabs, const std::string& value) {
    for (int i = 0; i < tabs; ++i) Queue({KEY_TAB});
    Queue({KEY_CTRL_K});
    Queue(value);
  }
};

TEST_F(MemoTest, OkMakesTheMemoWithItsWindowFromTheDefaults) {
  Queue("notes");
  Queue({KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->name, "notes");
  EXPECT_STREQ(m->field->display_text, "Notes");
  EXPECT_EQ(m->width, 5);
  ASSERT_NE(m->field->memo, nullptr);
  WindowRecord* w = vrecord(m->field->memo->window);
  ASSERT_NE(w, nullptr);
  const MemoDefaults& d = CurrentSlot().memo;
  EXPECT_EQ(w->log_height, d.log_rows);
  EXPECT_EQ(w->log_width, d.log_cols);
  EXPECT_EQ(w->phys_height, d.phys_rows);
  EXPECT_EQ(m->field->memo->frame, d.frame);
  EXPECT_EQ(Cells(2, 5, 5), "Notes");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_TRUE(boxes.empty());
}

// A new memo window carries the default shadow character and attribute,
// so a shadow direction chosen without Set Attribute is taken.
TEST_F(MemoTest, ANewMemoWindowHasTheDefaultShadowCharacterAndAttribute) {
  MemoDefaults& d = CurrentSlot().memo;
  d.shadow_attr = 12;
  Queue("notes");
  for (int i = 0; i < kTitlesField; ++i) Queue({KEY_TAB});
  Queue("S");  // the Shadow button
  Queue("R");  // ( )Bottom Right
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  WindowRecord* w = vrecord(m->field->memo->window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->shadow_attr, 12);
  EXPECT_EQ(w->shadow_char, d.shadow_char);
  EXPECT_EQ(w->options & WO_SHADOW_MASK, WO_SHADOW_BOTTOM | WO_SHADOW_RIGHT);
}

TEST_F(MemoTest, TheShapeTypedIsTheWindowsAndZoomIsToldOnce) {
  Queue("notes");
  QueueNumber(1, "5");
  QueueNumber(1, "20");
  QueueNumber(1, "5");
  QueueNumber(1, "20");
  // Offsets, clear char, frame box, frame string, the two Set buttons,
  // then the options: Zoom.
  for (int i = 0; i < kOptionsField - 4; ++i) Queue({KEY_TAB});
  Queue("Z");
  Queue({KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  WindowRecord* w = vrecord(m->field->memo->window);
  EXPECT_EQ(w->log_height, 5);
  EXPECT_EQ(w->log_width, 20);
  EXPECT_EQ(w->phys_height, 5);
  EXPECT_EQ(w->phys_width, 20);
  EXPECT_EQ(m->field->memo->rows, 5);
  EXPECT_EQ(m->field->memo->cols, 20);
  EXPECT_EQ(m->field->memo->zoom, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kMemoZoomNotShown));
}

TEST_F(MemoTest, AWindowBeyondTheFormIsRefusedAndCancelLeavesNothing) {
  std::vector<uint8_t> before = FormCells();
  WindowRecord* e = vrecord(EditWindow());
  Queue("notes");
  Queue({KEY_CTRL_ENTER});
  answers = {KEY_ENTER, KEY_ESC};
  FormObject* m = Define(e->log_height - 3, 5, "Notes");
  EXPECT_EQ(m, nullptr);
  EXPECT_TRUE(Met(boxes, kMemoBeyondForm));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(FormCells(), before);
}

TEST_F(MemoTest, AMemoWindowThatCannotBeMadeLeavesNoHalfMadeMemo) {
  std::vector<uint8_t> before = FormCells();
  int windows = kzscreen.window_count;
  CurrentSlot().memo.log_rows = 0;
  FormObject* m = Define(2, 5, "Notes");
  EXPECT_EQ(m, nullptr);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], Squeeze(kWindowCreateErrorMessage));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(FormCells(), before);
  EXPECT_EQ(kzscreen.window_count, windows);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(MemoTest, AMemoPairedWithAPromptThatIsCancelledTakesItsWindowWithIt) {
  SelectMode(PROMPT);
  Goto(3, 0);
  for (unsigned char c : std::string("Note:")) Press(c);
  Press(KEY_ENTER);
  int windows = kzscreen.window_count;
  Queue({KEY_ESC});
  FormObject* m = Define(3, 7, "xx");
  EXPECT_EQ(m, nullptr);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Objects()[0]->field->memo, nullptr);
  EXPECT_EQ(kzscreen.window_count, windows);
}

TEST_F(MemoTest, CancelOfAChangeGivesTheTitlesBackAsTheyWere) {
  Queue("notes");
  Queue({KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  HWND h = m->field->memo->window;
  char* old = new char[4];
  std::strcpy(old, "Old");
  vtitle(h, TITLE_TOP, LEFTJUST, 1, old);
  vrecord(h)->state |= WS_OWNS_TITLE << TI_TOP;
  // Edit, Enter: the dialog on the memo; a new top title and a right
  // title that did not exist, then Cancel.
  ToggleSingle(m);
  EditCommand(nullptr);
  ASSERT_EQ(gEditor.op_state, OP_EDIT);
  for (int i = 0; i < kTitlesField; ++i) Queue({KEY_TAB});
  Queue("T");
  Queue({KEY_CTRL_K});
  Queue("New");
  Queue({KEY_CTRL_ENTER});
  Queue("R");
  Queue("Side");
  Queue({KEY_CTRL_ENTER});
  Queue({KEY_ESC});
  Press(KEY_ENTER);
  WindowRecord* w = vrecord(h);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->titles[TI_TOP], nullptr);
  EXPECT_STREQ(w->titles[TI_TOP], "Old");
  EXPECT_EQ(w->titles[TI_RIGHT], nullptr);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_STREQ(m->name, "notes");
}

TEST_F(MemoTest, OkOfAChangeKeepsTheNewTitle) {
  Queue("notes");
  Queue({KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  HWND h = m->field->memo->window;
  ToggleSingle(m);
  EditCommand(nullptr);
  for (int i = 0; i < kTitlesField; ++i) Queue({KEY_TAB});
  Queue("B");
  Queue("Foot");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  WindowRecord* w = vrecord(h);
  ASSERT_NE(w->titles[TI_BOTTOM], nullptr);
  EXPECT_STREQ(w->titles[TI_BOTTOM], "Foot");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

}  // namespace

namespace {

class MemoCopyTest : public MemoTest {};

TEST_F(MemoCopyTest, ACopiedMemoGetsAWindowOfItsOwnLikeTheSources) {
  Queue("notes");
  Queue({KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  HWND source = m->field->memo->window;
  vputs(source, 0, 0, 1, "memo text");
  ToggleSingle(m);
  Goto(4, 30);
  answers = {KEY_ENTER};  // the same-names warning
  CopyCommand(nullptr);
  FormObject* copy = nullptr;
  for (FormObject* o : Objects())
    if (o->kind == MEMO && o != m) copy = o;
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->field->memo, nullptr);
  HWND h = copy->field->memo->window;
  ASSERT_GT(h, 0);
  EXPECT_NE(h, source);
  WindowRecord* a = vrecord(source);
  WindowRecord* b = vrecord(h);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->log_height, a->log_height);
  EXPECT_EQ(b->log_width, a->log_width);
  EXPECT_EQ(b->phys_height, a->phys_height);
  EXPECT_EQ(b->options & WO_FRAMED, a->options & WO_FRAMED);
  EXPECT_EQ(b->buffer, a->buffer);
  // Deleting the copy leaves the source's window alone.
  int windows = kzscreen.window_count;
  DestroyObject(copy);
  EXPECT_EQ(kzscreen.window_count, windows - 1);
  EXPECT_NE(vrecord(source), nullptr);
}

}  // namespace

namespace {

class MemoCharactersTest : public MemoTest {};

TEST_F(MemoCharactersTest, AnAltKeyTypesAGraphicClearCharacterAndClearedCellsFollowIt) {
  // Tab to Clear Char, Alt A.
  Queue("notes");
  for (int i = 0; i < kClearCharField; ++i) Queue({KEY_TAB});
  Queue({KEY_CTRL_K, KEY_ALT_A, KEY_CTRL_ENTER});
  FormObject* m = Define(2, 5, "Notes");
  ASSERT_NE(m, nullptr);
  WindowRecord* w = vrecord(m->field->memo->window);
  int graphic = GraphicCharOf(KEY_ALT_A);
  ASSERT_GT(graphic, 0x7F);
  EXPECT_EQ(w->clear_char, graphic);
  EXPECT_EQ(w->cell(0, 0)[0], graphic);
  EXPECT_EQ(w->cell(w->log_height - 1, w->log_width - 1)[0], graphic);
}

}  // namespace
