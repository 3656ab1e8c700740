// Key and click scripts against the sample dialog: the result of vread and
// every bound variable after each script.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/dialogs/sample_dialog.h"

namespace {

// The expected contents of the dialog's variables, in the order name, check boxes, radio buttons.
struct Values {
  const char* name;
  int16_t alpha, beta, gamma, red, green, blue;
};
// The state the dialog starts in: Alpha is marked and Green is chosen. A script that expects
// kStart must leave everything alone or have its changes undone by cancel.
constexpr Values kStart = {"Ann", 1, 0, 0, 0, 1, 0};

struct Script {
  const char* what;
  std::vector<DialogStep> steps;
  int result;
  Values after;
};

// Five columns in is the second letter of the label, past the mark at column 1 and the first
// letter at column 4, so this also shows that the label itself can be clicked. In both groups the
// controls stand on rows 3, 4 and 5.
DialogStep ClickCheck(int row) { return ClickCell(row, kCheckCol + 5); }
DialogStep ClickRadio(int row) { return ClickCell(row, kRadioCol + 5); }

// Built on the first call and kept, so the size used to register the tests and the index used by
// each test refer to the same list.
const std::vector<Script>& Scripts() {
  // Tab goes from the name to the check boxes, the radio buttons and the buttons. The radio group
  // is entered on Red although Green is the one chosen. So one Up wraps to Blue, two Downs pass
  // Green and choose Blue, and Right, Right, Left ends on Green, which equals kStart. Moving
  // changes the choice there, while in the check boxes it only moves the focus. The result is 0
  // for accept and -120 for cancel, and cancel must restore groups that were left before it was
  // pressed.
  static const std::vector<Script> scripts = {
      {"Ctrl-Enter accepts at once", {Key(KEY_CTRL_ENTER)}, 0, kStart},
      {"Space presses the current check box",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 0, 0, 0, 0, 1, 0}},
      {"Enter presses too", {Key(KEY_TAB), Key(KEY_ENTER), Key(KEY_CTRL_ENTER)}, 0, {"Ann", 0, 0, 0, 0, 1, 0}},
      {"a check box pressed twice is as it was",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"Down moves within the set without pressing",
       {Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 1, 0, 0, 1, 0}},
      {"Tab leaves a group without changing a control",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_TAB), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"moving in a radio set chooses",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 0, 0, 0, 0, 1}},
      {"Up from the first radio button wraps to the last",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_UP), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 0, 0, 0, 0, 1}},
      {"Down on the last radio button chooses the first",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 0, 0, 1, 0, 0}},
      {"Right and Left move like Down and Up",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_RIGHT), Key(KEY_RIGHT), Key(KEY_LEFT), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"Space chooses the current radio button",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 0, 0, 1, 0, 0}},
      {"a lower-case letter presses an upper-case accelerator",
       {Key(KEY_TAB), Key('b'), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 1, 0, 0, 1, 0}},
      {"accelerators are looked up in the current set only",
       {Key(KEY_TAB), Key(KEY_TAB), Key('b'), Key(KEY_CTRL_ENTER)},
       0,
       {"Ann", 1, 0, 0, 0, 0, 1}},
      {"a letter no control of the set carries presses nothing",
       {Key(KEY_TAB), Key('g'), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"PgDn never presses a control without accelerator",
       {Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_PGDN), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"F5 never presses a control without accelerator",
       {Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_F5), Key(KEY_CTRL_ENTER)},
       0,
       kStart},
      {"Enter on OK accepts",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_TAB), Key(KEY_TAB), Key(KEY_ENTER)},
       0,
       {"Ann", 0, 0, 0, 0, 1, 0}},
      {"Enter on CANCEL cancels and puts every variable back",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_DOWN), Key(KEY_TAB), Key(KEY_RIGHT),
        Key(KEY_ENTER)},
       -120,
       kStart},
      {"the CANCEL accelerator cancels", {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_TAB), Key('c')}, -120, kStart},
      {"Esc in a group cancels and puts every variable back",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_DOWN), Key(KEY_SPACE), Key(KEY_TAB), Key(KEY_UP), Key(KEY_ESC)},
       -120,
       kStart},
      {"Esc in the entry field puts check boxes back",
       {Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_SHIFT_TAB), Key(KEY_ESC)},
       -120,
       kStart},
      {"Esc in the entry field puts radio buttons back",
       {Key(KEY_TAB), Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_TAB), Key(KEY_TAB), Key(KEY_TAB), Key(KEY_ESC)},
       -120,
       kStart},
      {"a typed name is put back by cancel",
       {Key('Z'), Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_TAB), Key(KEY_TAB), Key('c')},
       -120,
       kStart},
      {"a click presses a check box at once", {ClickCheck(4), Key(KEY_CTRL_ENTER)}, 0, {"Ann", 1, 1, 0, 0, 1, 0}},
      {"a click chooses a radio button", {ClickRadio(5), Key(KEY_CTRL_ENTER)}, 0, {"Ann", 1, 0, 0, 0, 0, 1}},
      {"a click on OK accepts", {ClickCheck(3), ClickCell(kButtonRow, kOkCol + 4)}, 0, {"Ann", 0, 0, 0, 0, 1, 0}},
      {"a click on CANCEL cancels and puts every variable back",
       {ClickCheck(3), ClickRadio(3), ClickCell(kButtonRow, kCancelCol + 3)},
       -120,
       kStart},
  };
  return scripts;
}

// A button whose action fills the entry in (as a dialog's "( )Set" fills
// the attribute number beside it), clicked while the cursor is in that
// entry: the entry is left with what the button put there, not with its
// text from before the click.
TransactionRecord* gFilled = nullptr;
// Writes both the bound variable and, when the entry has one, its editing text, so the two agree.
// The new name is as long as the starting "Ann", so it fits. The result 0 names no key, unlike
// AcceptButton's, and the dialog goes on until Ctrl-Enter.
int fill_name(Control*) {
  FieldRecord& f = gFilled->fields[0];
  std::strcpy(static_cast<char*>(f.data), "Zoe");
  if (f.text) std::strcpy(f.text, "Zoe");
  return 0;
}

TEST_F(SampleDialog, AClickedButtonThatFillsTheCurrentEntryIsWhatTheEntryKeeps) {
  // The action receives just the control, so the transaction reaches it through this global, which
  // must be set before Run.
  gFilled = t;
  t->fields[0].flags &= static_cast<uint16_t>(~FF_EXTERNAL);  // the entry's text is what it stores
  // Passing ok as the member puts the new button in the same set as OK and CANCEL.
  ASSERT_NE(AddControl("Fill", 'F', 1, PUSHBUTTON, kButtonRow, 28, ok, buttons, nullptr, fill_name), nullptr);
  EXPECT_EQ(Run({ClickCell(kButtonRow, 29), Key(KEY_CTRL_ENTER)}), 0);
  EXPECT_STREQ(name, "Zoe");
  gFilled = nullptr;
}

// The parameter is an index into Scripts(), not the script itself; the readable name comes from
// the trace in the test body.
class ControlGroupScripts : public SampleDialog, public ::testing::WithParamInterface<size_t> {};

TEST_P(ControlGroupScripts, VariablesAndResult) {
  const Script& s = Scripts()[GetParam()];
  SCOPED_TRACE(s.what);
  EXPECT_EQ(Run(s.steps), s.result);
  EXPECT_STREQ(name, s.after.name);
  EXPECT_EQ(alpha, s.after.alpha);
  EXPECT_EQ(beta, s.after.beta);
  EXPECT_EQ(gamma, s.after.gamma);
  EXPECT_EQ(red, s.after.red);
  EXPECT_EQ(green, s.after.green);
  EXPECT_EQ(blue, s.after.blue);
  // Exactly one radio button is chosen, whatever happened.
  EXPECT_EQ(red + green + blue, 1);
  // A dialog that ended too early would leave keys in the queue even if its variables happened to
  // be right.
  EXPECT_EQ(screen->keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ControlGroupScripts,
                         ::testing::Range<size_t>(0, Scripts().size()));

// With exact case on, 'b' is ignored and Beta stays 0, while 'A' matches and turns Alpha from 1 to
// 0. The second key shows that accelerators still work at all.
TEST_F(SampleDialog, ExactCaseAcceleratorsIgnoreTheOtherCase) {
  checks->options |= CG_EXACTCASE;
  EXPECT_EQ(Run({Key(KEY_TAB), Key('b'), Key('A'), Key(KEY_CTRL_ENTER)}), 0);
  EXPECT_EQ(beta, 0);
  EXPECT_EQ(alpha, 0);
}

TEST_F(SampleDialog, AGroupKeepsItsCurrentControlBetweenVisits) {
  // Down to Beta, away to the radio set and back: Space presses Beta.
  EXPECT_EQ(Run({Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_TAB), Key(KEY_SHIFT_TAB), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)}),
            0);
  // If the group went back to its first control on each visit, Space would clear Alpha and leave
  // Beta at 0.
  EXPECT_EQ(beta, 1);
  EXPECT_EQ(alpha, 1);
}

TEST_F(SampleDialog, MarksAndFramesAreDrawn) {
  // Presses Beta, then Red, then enters the buttons on OK and moves to CANCEL. Ctrl-Enter ends the
  // run without pressing either button, so the screen keeps the last drawn state.
  ASSERT_EQ(Run({Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_SPACE), Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_TAB),
                 Key(KEY_RIGHT), Key(KEY_CTRL_ENTER)}),
            0);
  const WindowRecord* r = vrecord(window);
  // Turns positions inside the window into screen positions, so the checks do not depend on where
  // the window is placed.
  auto at = [&](int row, int col) { return screen->char_at(r->screen_row + row, r->screen_col + col); };
  EXPECT_EQ(at(3, kCheckCol + 1), 'X');   // Alpha, marked from the start
  EXPECT_EQ(at(4, kCheckCol + 1), 'X');   // Beta, pressed
  EXPECT_EQ(at(5, kCheckCol + 1), ' ');   // Gamma
  EXPECT_EQ(at(3, kRadioCol + 1), 0x07);  // Red, pressed
  EXPECT_EQ(at(4, kRadioCol + 1), ' ');
  EXPECT_EQ(screen->text(r->screen_row + 4, r->screen_col + kRadioCol, 9), "( ) Green");
  // Right moved the focus to CANCEL without pressing it: OK keeps the
  // double frame of the default button, CANCEL has the single one.
  EXPECT_EQ(at(kButtonRow - 1, kOkCol - 1), 0xC9);
  EXPECT_EQ(at(kButtonRow + 1, kOkCol + 8), 0xBC);
  EXPECT_EQ(at(kButtonRow, kOkCol - 1), 0xBA);
  EXPECT_EQ(at(kButtonRow - 1, kCancelCol - 1), 0xDA);
  EXPECT_EQ(at(kButtonRow, kCancelCol + 8), 0xB3);
  EXPECT_EQ(screen->text(r->screen_row + kButtonRow, r->screen_col + kOkCol, 8), "   OK   ");
}

TEST_F(SampleDialog, TheAcceleratorLetterHasItsOwnAttribute) {
  // This is an entry in the attribute table, not a colour. The two calls below give entries 20 and
  // 1 their colours, and they must come before Run draws the dialog.
  checks->accel_attr = 20;
  vsetattr(20, 0x4E);
  vsetattr(1, 0x17);
  ASSERT_EQ(Run({Key(KEY_CTRL_ENTER)}), 0);
  const WindowRecord* r = vrecord(window);
  int row = r->screen_row + 4, col = r->screen_col + kCheckCol;
  // The letter follows the four characters of the empty mark, "[ ] ", so it stands at offset 4.
  EXPECT_EQ(screen->colour_at(row, col + 4), 0x4E);  // the B of Beta
  EXPECT_EQ(screen->colour_at(row, col + 5), 0x17);
}

}  // namespace

namespace {

// The view row of the dialog window each time the first hook key is
// pressed inside a control group.
std::vector<int> seen_view_rows;
HWND seen_window = 0;
// Runs while a group waits for input, so it sees the view after any scrolling that the previous
// key caused. The window comes from seen_window because the hook's own arguments are not used.
int RecordView(TransactionRecord*, int) {
  seen_view_rows.push_back(vrecord(seen_window)->view_row);
  return 0;
}

// Shows the dialog through a view 4 rows high, so Alpha on row 3 is the last visible check box and
// Beta on row 4 is just outside. The list of rows is shared between tests and is emptied here.
class ScrolledDialog : public SampleDialog {
 protected:
  void SetUp() override {
    SampleDialog::SetUp();
    ASSERT_EQ(vview(window, 4, 36, 0, 0), 0);  // rows 0..3 shown
    seen_view_rows.clear();
    seen_window = window;
    kzentry.hooks[0].control_group = RecordView;
  }
};

TEST_F(ScrolledDialog, TheViewFollowsTheCurrentControl) {
  EXPECT_EQ(Run({Key(KEY_TAB), Key(KEY_F3), Key(KEY_DOWN), Key(KEY_F3), Key(KEY_CTRL_ENTER)}), 0);
  ASSERT_EQ(seen_view_rows.size(), 2u);
  EXPECT_EQ(seen_view_rows[0], 0);  // Alpha, row 3, is in view
  // Half of the 4-row view is 2, so row 4 in the middle puts the top at 4 - 2 = 2 and shows rows 2
  // to 5.
  EXPECT_EQ(seen_view_rows[1], 2);  // Beta, row 4, brought to the middle
  EXPECT_EQ(beta, 0);
}

// Beta is out of sight when Space is pressed, yet it still becomes 1: the option stops the
// scrolling, not the move or the press.
TEST_F(ScrolledDialog, WithTheNoMoveOptionTheViewStays) {
  checks->options |= CG_NOMOVE;
  EXPECT_EQ(Run({Key(KEY_TAB), Key(KEY_DOWN), Key(KEY_F3), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)}), 0);
  ASSERT_EQ(seen_view_rows.size(), 1u);
  EXPECT_EQ(seen_view_rows[0], 0);
  EXPECT_EQ(beta, 1);
}

}  // namespace
