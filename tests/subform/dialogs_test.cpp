// The subform definition dialog, the item dialog and the default subform
// definitions: every check with its message, what OK stores and Cancel
// leaves, and defaults reaching the subforms of forms started afterwards.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_texts.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "tests/parameters/parameter_fields.h"
#include "tests/subform/subform_fixture.h"

namespace {

// Runs the subform dialogs by queuing their keys, opening them from the editor or by a direct
// call, and comparing the stored records afterwards. Queue has to come before the key press or
// call that opens a dialog, since that returns only once the dialog is closed. The answers list
// holds the keys for what follows a message, such as Enter for the box and Esc for the dialog
// behind it, and the boxes list collects the message texts for Refused. Dialogs for one subform or
// item store into its record, while the defaults dialog stores into settings(), which a form
// copies when it starts.
class Dialogs : public SubformTest {
 protected:
  // Edit on a subform with an item at columns 22..29: the definition
  // dialog opens on it with these keys.
  FormObject* EditWith(std::initializer_list<uint16_t> keys) {
    FormObject* o = MakeSubform(kRow, kCol, {{22, "99/99/99"}});
    Goto(kRow, kCol);
    // Alt A on the subform's first cell and then Alt B open its definition dialog, so the keys are
    // queued between the two.
    Press(KEY_ALT_A);
    Queue(keys);
    Press(KEY_ALT_B);
    return o;
  }
  void Tabs(int n) {
    for (int i = 0; i < n; ++i) Queue({KEY_TAB});
  }
  // Searches every box shown so far, so a test that repeats a check has to clear the list in
  // between, or an old message would satisfy it.
  bool Refused(const char* message) const {
    for (const std::string& b : boxes)
      if (b == Squeeze(message)) return true;
    return false;
  }
};

TEST_F(Dialogs, MaxColumnsBelowAnItemsEndIsRefused) {
  // Max Columns 19 ends the subform at 28: the item ends at 29.
  answers = {KEY_ENTER, KEY_ESC};
  FormObject* o = EditWith({KEY_TAB, KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', '9', KEY_CTRL_ENTER});
  EXPECT_TRUE(Refused(kItemsOutsideSubformMessage));
  EXPECT_EQ(Detail(o).header.max_columns, 30);
  EXPECT_EQ(gEditor.op_state, OP_NONE);  // cancelled: as Edit found it
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
}

TEST_F(Dialogs, MaxColumnsToTheItemsEndIsAccepted) {
  FormObject* o = EditWith({KEY_TAB, KEY_TAB, KEY_TAB, KEY_CTRL_K, '2', '0', KEY_CTRL_ENTER});
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Detail(o).header.max_columns, 20);
  EXPECT_EQ(o->width, 20);
  EXPECT_EQ(gEditor.op_state, OP_ITEMEDIT);
}

// The scroll value is the subform's maximum number of rows, which may not be smaller than its rows
// on the screen.
struct RowsCase {
  int rows, scroll;
  bool accepted;
};
class ScreenRows : public Dialogs, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ScreenRows, MustBeScrollable) {
  const RowsCase& c = GetParam();
  SelectMode(SUBFORM);
  Goto(kRow, kCol);
  QueueDefinition("Lines", c.rows, c.scroll);
  answers = {KEY_ENTER, KEY_ESC};
  Press(KEY_ENTER);
  // The message and the missing subform are checked separately, so a refusal that still left an
  // object behind would fail.
  EXPECT_EQ(Refused(kScrollRowsTooFewError), !c.accepted);
  FormObject* o = FirstSubform();
  ASSERT_EQ(o != nullptr, c.accepted);
  if (o) {
    EXPECT_EQ(Detail(o).header.screen_rows, c.rows);
    EXPECT_EQ(Detail(o).header.max_rows, c.scroll);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenRows,
                         ::testing::Values(RowsCase{10, 9, false}, RowsCase{10, 10, true}, RowsCase{4, 200, true}));

struct FitCase {
  int row, col, cols;
  bool accepted;
};
class Fits : public Dialogs, public ::testing::WithParamInterface<FitCase> {};

// Rows and columns count from zero. From column 70, 10 columns end at 79, the last one, and 11 go
// one too far. Four screen rows from row 21 end at 24, the last row; from row 22 they would need
// row 25.
TEST_P(Fits, TheSubformMustFitInTheForm) {
  const FitCase& c = GetParam();
  SelectMode(SUBFORM);
  Goto(c.row, c.col);
  QueueDefinition("Lines", 4, 4, c.cols);
  answers = {KEY_ENTER, KEY_ESC};
  Press(KEY_ENTER);
  EXPECT_EQ(Refused(kSubformBeyondWindowMessage), !c.accepted);
  EXPECT_EQ(FirstSubform() != nullptr, c.accepted);
  if (!c.accepted) {
    EXPECT_EQ(gEditor.op_state, OP_NONE);
  }
}

// The form is 25 rows by 80 columns.
INSTANTIATE_TEST_SUITE_P(Cases, Fits,
                         ::testing::Values(FitCase{3, 70, 11, false}, FitCase{3, 70, 10, true},
                                           FitCase{21, 10, 20, true}, FitCase{22, 10, 20, false}));

// Ctrl Enter on the untouched dialog does not get through without a name. After the Escs, the
// object list must be empty again, with no half-made subform in it.
TEST_F(Dialogs, AnEmptyNameKeepsTheDialog) {
  SelectMode(SUBFORM);
  Goto(kRow, kCol);
  Queue({KEY_CTRL_ENTER});
  answers = {KEY_ESC, KEY_ESC, KEY_ESC};
  Press(KEY_ENTER);
  EXPECT_EQ(FirstSubform(), nullptr);
  EXPECT_EQ(CurrentSlot().objects, nullptr);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Dialogs, OptionsAndTitlePositionAreStoredOnOk) {
  SelectMode(SUBFORM);
  Goto(kRow, kCol);
  Queue("Lines");
  // Five Tabs lead from the name to the option boxes, where a letter switches the option it stands
  // for. Cursor wrap and row numbers are not touched and must keep their defaults. Seven more Tabs
  // reach the title position, where C stores -3.
  Tabs(5);
  Queue({'F', 'T'});  // Frame off, Truncate Title on
  Tabs(7);
  Queue({'C', KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  FormObject* o = FirstSubform();
  ASSERT_NE(o, nullptr);
  uint16_t options = Detail(o).header.options;
  EXPECT_FALSE(options & SO_FRAME);
  EXPECT_TRUE(options & SO_TRUNCATE);
  EXPECT_TRUE(options & SO_CURSORWRAP);
  EXPECT_TRUE(options & SO_ROWNUMBERS);
  EXPECT_EQ(TitlePositionOf(options), -3);
  EXPECT_EQ(SubformGhost(Detail(o)), 1);
}

TEST_F(Dialogs, ASetButtonShowsItsChoiceAndCancelDropsIt) {
  FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}});
  int16_t before = Detail(o).header.window_attr;
  Goto(kRow, kCol);
  Press(KEY_ALT_A);
  Tabs(6);
  // Space opens the button's choices, Down and Enter pick another one, and only then does the last
  // key decide: Esc drops the choice with the rest of the dialog. The second pass differs in that
  // key alone and must store it.
  Queue({' ', KEY_DOWN, KEY_ENTER, KEY_ESC});
  Press(KEY_ALT_B);
  EXPECT_EQ(Detail(o).header.window_attr, before);
  Goto(kRow, kCol);
  Press(KEY_ALT_A);
  Tabs(6);
  Queue({' ', KEY_DOWN, KEY_ENTER, KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  EXPECT_NE(Detail(o).header.window_attr, before);
  EXPECT_GE(Detail(o).header.window_attr, 1);
  EXPECT_LE(Detail(o).header.window_attr, 64);
}

// --- the item dialog ----------------------------------------------------------

TEST_F(Dialogs, TheItemTypeMustBeOneOfTheListedTypes) {
  FormObject* o = StartSubform(kRow, kCol, "Lines");
  for (const char* bad : {"NUMBER", "DCOMMA"}) {
    // Without this the second round could pass on the message left by the first.
    boxes.clear();
    Type("99");
    QueueItem(bad);
    // The message, then the type list opens again on the entry: Esc leaves
    // it, Esc again the dialog.
    answers = {KEY_ENTER, KEY_ESC, KEY_ESC};
    Press(KEY_ENTER);
    EXPECT_TRUE(Refused(kInvalidFieldTypeMessage)) << bad;
    EXPECT_TRUE(Detail(o).items.empty()) << bad;  // cancelled: the new item goes
  }
  Type("99");
  // Lower case is accepted, and the type is stored in capitals.
  QueueItem("date");
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 1u);
  EXPECT_STREQ(Detail(o).items[0].type_name, "DATE");
}

TEST_F(Dialogs, ATitleOnLinesOneAndThreeIsStoredAsTwoLines) {
  FormObject* o = StartSubform(kRow, kCol, "Lines");
  Type("XXXXX");
  Queue({KEY_ENTER});  // the guessed type
  // Three Tabs go from the type to the first title line; the two after "Qty" pass over the second
  // line and leave it empty. Joining the lines drops that gap, so "each" comes back on line two
  // when the title is split.
  Tabs(3);
  Queue("Qty");
  Tabs(2);
  Queue("each");
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 1u);
  const SubformItemDetail& it = Detail(o).items[0];
  EXPECT_EQ(it.title, "Qty\neach");
  EXPECT_STREQ(it.type_name, "STRING");
  TitleLines lines;
  SplitItemTitle(it.title, lines);
  EXPECT_STREQ(lines[0], "Qty");
  EXPECT_STREQ(lines[1], "each");
  EXPECT_STREQ(lines[2], "");
}

TEST_F(Dialogs, ItemFlagsAndSeedAreStored) {
  FormObject* o = StartSubform(kRow, kCol, "Lines");
  Type("9999");
  // Mandatory on; S twice: Strip Picture off, Skip Field on.
  Queue({KEY_ENTER, KEY_TAB, 'M', 'S', 'S', KEY_TAB});
  Queue("12");
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 1u);
  const SubformItemDetail& it = Detail(o).items[0];
  EXPECT_EQ(it.seed, "12");
  // Strip Picture and the seed option start out set from the defaults, so the S clears the first,
  // while the second stays set without being touched.
  EXPECT_TRUE(it.options & SI_MANDATORY);
  EXPECT_TRUE(it.options & SI_SKIP);
  EXPECT_FALSE(it.options & SI_STRIP);
  EXPECT_TRUE(it.options & SI_SEED);
}

// The first Alt A and Alt B, with OK in the definition dialog, bring the editor to item editing;
// the second pair, at column 10, takes up the item itself. Q then changes its template on the bar,
// and cancelling must restore the old text, width and cells, where a new item would be removed.
TEST_F(Dialogs, CancellingAnEditedItemsDialogKeepsTheItem) {
  FormObject* o = MakeSubform(kRow, kCol, {{10, "999"}});
  Goto(kRow, kCol);
  Press(KEY_ALT_A);
  Queue({KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  Goto(kRow, 10);
  Press(KEY_ALT_A);
  Press(KEY_ALT_B);
  Press('Q');
  Queue({KEY_ESC, KEY_ESC});
  Press(KEY_ENTER);
  ASSERT_EQ(Detail(o).items.size(), 1u);
  EXPECT_EQ(Detail(o).items[0].template_text, "999");
  EXPECT_EQ(Detail(o).items[0].width, 3);
  EXPECT_EQ(Cells(kRow, 10, 3), "999");
}

// --- the default subform definitions ------------------------------------------

TEST_F(Dialogs, CenterJustifyIsStoredOnOkOnly) {
  Tabs(11);
  Queue({'C', KEY_ESC});
  // The dialog returns -1 for Cancel and 1 for OK. The same choice is made in both passes, so only
  // the way out can explain the difference in settings().
  EXPECT_EQ(SubformDefaultsDialog(), -1);
  EXPECT_EQ(settings().subform.title_position, 0);
  Tabs(11);
  Queue({'C', KEY_CTRL_ENTER});
  EXPECT_EQ(SubformDefaultsDialog(), 1);
  EXPECT_EQ(settings().subform.title_position, -3);
}

// Strip Picture and Skip Field are checked too, to show that M changes no other item flag.
TEST_F(Dialogs, MandatoryIsStoredAsAnItemFlag) {
  Tabs(15);
  Queue({'M', KEY_CTRL_ENTER});
  EXPECT_EQ(SubformDefaultsDialog(), 1);
  EXPECT_EQ(settings().subform.item_mandatory, 1);
  EXPECT_EQ(settings().subform.item_strip_picture, 1);
  EXPECT_EQ(settings().subform.item_skip_field, 0);
}

TEST_F(Dialogs, TheCharacterEntriesTakeGraphicCharacters) {
  Tabs(12);  // the separator character
  Queue({KEY_ALT_1, KEY_TAB, KEY_ALT_0, KEY_CTRL_ENTER});
  EXPECT_EQ(SubformDefaultsDialog(), 1);
  // The codes are above 127, so they have to be stored unsigned; a signed character would compare
  // as a negative number.
  EXPECT_EQ(settings().subform.separator_char, 0xB1);
  EXPECT_EQ(settings().subform.no_echo_char, 0xB0);
}

TEST_F(Dialogs, DefaultRowsMustBeScrollable) {
  SubformDefaults before = settings().subform;
  Queue({KEY_CTRL_K, '1', '2', KEY_CTRL_ENTER});
  answers = {KEY_ENTER, KEY_ESC};
  EXPECT_EQ(SubformDefaultsDialog(), -1);
  EXPECT_TRUE(Refused(kScrollRowsTooFewError));
  EXPECT_EQ(settings().subform.max_rows, before.max_rows);
  boxes.clear();
  Queue({KEY_CTRL_K, '1', '0', KEY_TAB, KEY_CTRL_K, '1', '0', KEY_CTRL_ENTER});
  EXPECT_EQ(SubformDefaultsDialog(), 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Dialogs, DefaultsReachTheSubformsOfFormsStartedAfterwards) {
  // Max Columns 30, Frame off; Mandatory for items.
  Queue({KEY_TAB, KEY_TAB, KEY_CTRL_K, '3', '0'});
  Tabs(2);
  Queue({'F'});
  Tabs(11);
  Queue({'M', KEY_CTRL_ENTER});
  ASSERT_EQ(SubformDefaultsDialog(), 1);
  // Form A was started before: its subforms keep the old defaults.
  EXPECT_EQ(CurrentSlot().subform.max_cols, 25);
  ASSERT_EQ(NewForm(), 0);
  ASSERT_EQ(gEditor.current, 1);
  FormObject* o = StartSubform(kRow, kCol, "Lines");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Detail(o).header.max_columns, 30);
  EXPECT_FALSE(Detail(o).header.options & SO_FRAME);
  AddItem("99");
  ASSERT_EQ(Detail(o).items.size(), 1u);
  EXPECT_TRUE(Detail(o).items[0].options & SI_MANDATORY);
}

TEST_F(Dialogs, SetSubformParmsOpensTheDefaultsUnderDefaultParameters) {
  // To the buttons' set, then M (the memo defaults, left with Esc) and M
  // again: the subform defaults, Max Columns 40, OK, then Cancel.
  Tabs(parms::kMoreButtons);
  Queue({'M', KEY_ESC, 'M', KEY_TAB, KEY_TAB, KEY_CTRL_K, '4', '0', KEY_CTRL_ENTER, KEY_ESC});
  EXPECT_EQ(DefaultParametersDialog(), -1);
  EXPECT_EQ(settings().subform.max_cols, 25);  // under DEFAULT PARAMETERS' own Cancel
  Tabs(parms::kMoreButtons);
  Queue({'M', KEY_ESC, 'M', KEY_TAB, KEY_TAB, KEY_CTRL_K, '4', '0', KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  EXPECT_EQ(DefaultParametersDialog(), 1);
  EXPECT_EQ(settings().subform.max_cols, 40);
}

}  // namespace

namespace {

// The item dialog's type list stands with its frame's corner at screen
// row 10, column 15, eleven columns wide inside and fourteen rows high
// with its frame.
TEST_F(Dialogs, TheItemTypeListStandsWhereItsDialogWantsIt) {
  StartSubform(kRow, kCol, "Lines");
  Type("99");
  struct Place {
    int row = -1, col = -1, rows = -1, cols = -1;
  } seen;
  screen->set_feeder([&seen](plat::Headless& h) {
    if (seen.row >= 0) return false;
    const WindowRecord* top = vrecord(kzscreen.display_head);
    if (!top || top->log_height < 11) return false;
    // The window's place is its first cell inside the frame.
    seen = {top->screen_row - 1, top->screen_col - 1, top->phys_height + 2, top->phys_width};
    h.type_key(KEY_ESC);  // the list
    h.type_key(KEY_ESC);  // the dialog
    return true;
  });
  Press(KEY_ENTER);
  EXPECT_EQ(seen.row, 10);
  EXPECT_EQ(seen.col, 15);
  EXPECT_EQ(seen.rows, 14);
  EXPECT_EQ(seen.cols, 11);
}

}  // namespace
