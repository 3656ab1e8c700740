// Erasing to the end of the line, to the end of the form and the whole
// form: each question with Yes and No, what is blanked and destroyed.
#include <gtest/gtest.h>

#include "designer/editor/background.h"
#include "designer/shell/commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/messages.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"
#include "designer/core/screen_state.h"

namespace {

// Runs the three erase commands through their menu handlers on one prepared form and checks what
// is left. SetUp puts text or objects above the cursor, on both sides of it and below it, so each
// scope leaves a different remainder. The reply must be pushed onto answers before Run, because
// the question is asked inside the handler, and the question's text then appears in boxes.
// EraseEdges reuses the fixture through TEST_F, so its tests have no parameter and must not call
// GetParam.
enum class Erase { Line, Form, All };

// One row of the table: name becomes the test's suffix, and answer is the key given to the
// question.
struct EraseCase {
  const char* name;
  Erase what;
  uint16_t answer;
};

class Erasing : public EditorTest, public ::testing::WithParamInterface<EraseCase> {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    left = AddAtsay(2, 0, "Left");
    right = AddAtsay(2, 10, "Right");
    later = AddPrompt(5, 0, "Below:");
    SelectMode(BKGRND);
    WindowRecord* w = vrecord(EditWindow());
    last_col = w->log_width - 1;
    last_row = w->log_height - 1;
    Goto(2, 6);
    Type("x");
    Goto(2, last_col);
    Type("q");
    Goto(7, last_col);
    Type("e");
    Goto(last_row, last_col);
    Type("z");
    Goto(1, 3);
    Type("up");
    // Column 5 is a blank between "Left" in columns 0 to 3 and the 'x' in column 6, so the cursor
    // cuts through no object.
    Goto(2, 5);
    // Preparing the form goes through the editor, so the modified flag and recorded boxes are
    // reset here to make the later checks reflect the erase alone.
    CurrentSlot().modified = false;
    boxes.clear();
  }
  // Looks up the command's handler and menu item and calls the handler directly, so no key or open
  // menu is involved.
  int Run(Erase e) {
    CommandId c = e == Erase::Line ? CommandId::EditEraseToEndOfLine
                  : e == Erase::Form ? CommandId::EditEraseToEndOfForm
                                     : CommandId::EditEraseAllForm;
    return HandlerOf(c)(CommandItem(c));
  }
  static const char* Question(Erase e) {
    return e == Erase::Line ? kEraseToEndOfLineQuestion : e == Erase::Form ? kEraseToEndOfFormQuestion : kEraseAllQuestion;
  }
  FormObject *left = nullptr, *right = nullptr, *later = nullptr;
  int last_col = 0, last_row = 0;
};

TEST_P(Erasing, AsksThenErasesWhatItSays) {
  const EraseCase& c = GetParam();
  answers.push_back(c.answer);
  Run(c.what);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(Question(c.what)));
  bool yes = c.answer == 'Y';
  // The scopes nest. Yes to Erase::Form sets line and form but not all, so row 1 and "Left" must
  // survive; No leaves all three false.
  bool line = yes, form = yes && c.what != Erase::Line, all = yes && c.what == Erase::All;
  EXPECT_EQ(CurrentSlot().modified, yes);
  // Left of the cursor on its row.
  EXPECT_EQ(Cells(2, 0, 4), all ? "    " : "Left");
  EXPECT_EQ(ObjectAt(2, 0) != nullptr, !all);
  // From the cursor to the last column.
  EXPECT_EQ(Cells(2, 6, 1), line ? " " : "x");
  EXPECT_EQ(Cells(2, last_col, 1), line ? " " : "q");
  EXPECT_EQ(Cells(2, 10, 5), line ? "     " : "Right");
  EXPECT_EQ(ObjectAt(2, 10) != nullptr, !line);
  // Later rows, the last column and the last row included.
  EXPECT_EQ(Cells(5, 0, 6), form ? "      " : "Below:");
  EXPECT_EQ(ObjectAt(5, 0) != nullptr, !form);
  EXPECT_EQ(Cells(7, last_col, 1), form ? " " : "e");
  EXPECT_EQ(Cells(last_row, last_col, 1), form ? " " : "z");
  // Rows above.
  EXPECT_EQ(Cells(1, 3, 2), all ? "  " : "up");
  // Of three objects, erasing the line removes "Right" and leaves 2, erasing to the end of the
  // form also removes "Below:" and leaves 1, and erasing all leaves 0.
  size_t left_over = all ? 0 : form ? 1 : line ? 2 : 3;
  EXPECT_EQ(Objects().size(), left_over);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Col(), 5);
}

INSTANTIATE_TEST_SUITE_P(Table, Erasing,
                         ::testing::Values(EraseCase{"line_yes", Erase::Line, 'Y'},
                                           EraseCase{"line_no", Erase::Line, 'N'},
                                           EraseCase{"form_yes", Erase::Form, 'Y'},
                                           EraseCase{"form_no", Erase::Form, 'N'},
                                           EraseCase{"all_yes", Erase::All, 'Y'},
                                           EraseCase{"all_no", Erase::All, 'N'}),
                         [](const auto& info) { return std::string(info.param.name); });

using EraseEdges = Erasing;

TEST_F(EraseEdges, AnObjectStartingLeftOfTheCursorStaysAnObject) {
  Goto(2, 2);
  answers.push_back('Y');
  Run(Erase::Line);
  EXPECT_EQ(ObjectAt(2, 0), left);
  // The erase starts at column 2 inside "Left", so 'f' and 't' are blanked while the object itself
  // remains, because it starts at column 0.
  EXPECT_EQ(Cells(2, 0, 4), "Le  ");
}

TEST_F(EraseEdges, EraseAllOnAnEmptyFormClearsInTheBackgroundAttribute) {
  answers.push_back('Y');
  // This first erase removes the objects made by SetUp, so the second one runs on a form that has
  // none.
  Run(Erase::All);
  CurrentSlot().window.clear_attr = 13;
  WindowRecord* w = vrecord(EditWindow());
  // The slot's clear_attr and the window record's clear_attr are separate. Erased cells must take
  // the slot's 13, while the record's own value has to be the same before and after.
  int16_t fill = w->clear_attr;
  Goto(3, 3);
  Type("k");
  answers.push_back('Y');
  Run(Erase::All);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(w->cell(3, 3)[0], ' ');
  EXPECT_EQ(w->cell(3, 3)[1], 13);
  EXPECT_EQ(w->cell(last_row, last_col)[1], 13);
  EXPECT_EQ(w->clear_attr, fill);  // the window's own fill comes back
}

TEST_F(EraseEdges, ASelectionIsEndedBeforeItsObjectsGo) {
  Goto(2, 10);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.op_state, OP_SELECT);
  ASSERT_EQ(gEditor.selected_count, 1);
  answers.push_back('Y');
  Run(Erase::All);
  // The selection refers to an object that the erase destroys, so it has to be gone along with the
  // count and the operation state, or later keys would act on a dead object.
  EXPECT_EQ(gEditor.selection, nullptr);
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_TRUE(Objects().empty());
  // The editor goes on normally afterwards.
  SelectMode(ATSAY);
  Goto(2, 10);
  Type("New");
  Press(KEY_ENTER);
  EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(EraseEdges, RefusedWhileAnObjectIsBeingTyped) {
  SelectMode(PROMPT);
  Goto(9, 0);
  Type("Ab");
  int beeps = screen->beeps();
  Run(Erase::All);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_TRUE(boxes.empty());
  // Three objects come from SetUp and the fourth is the prompt still being typed. Esc then
  // discards it, which brings the count back to 3.
  EXPECT_EQ(Objects().size(), 4u);
  Press(KEY_ESC);
  EXPECT_EQ(Objects().size(), 3u);
}

}  // namespace
