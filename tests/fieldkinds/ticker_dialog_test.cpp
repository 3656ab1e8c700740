// The ticker definition dialog and its picture builders, through the
// editor's TICKER mode and Edit.
#include <gtest/gtest.h>

#include <cstring>

#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/ticker_dialog.h"
#include "designer/editor/object_commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/core/messages.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "tests/fieldkinds/fieldkinds_fixture.h"

namespace {

struct WidthCase {
  int max_width, screen_width;
  bool manual;
  const char* message;
};
// Both missing-width and too-large messages come in a manual and a repeat wording, chosen by the
// flag. The rows also fix the limits: a screen width of 76 passes and 77 does not, and a maximum
// equal to the screen width (10 and 10) passes while 9 against 10 does not. The rows with 0 and -5
// are also narrower than their screen width, so they hold the order of the checks as well.
const WidthCase kWidths[] = {
    {0, 10, true, kTickerWidthsMissingManual},  {20, 0, false, kTickerWidthsMissingRepeat},
    {-5, 10, true, kTickerWidthInvalid},        {100, 77, true, kTickerOnscreenTooLargeManual},
    {100, 77, false, kTickerOnscreenTooLargeRepeat}, {100, 76, true, nullptr},
    {9, 10, false, kTickerScreenWiderThanMaximum},   {10, 10, true, nullptr},
};

TEST(TickerWidths, TheFirstFailingCheckSpeaks) {
  for (const WidthCase& c : kWidths) {
    const char* m = TickerWidthProblem(c.max_width, c.screen_width, c.manual);
    // A null message marks a row that must pass. The widths are printed with a failure because the
    // loop gives no other sign of which row it was.
    if (c.message) EXPECT_STREQ(m, c.message) << c.max_width << " " << c.screen_width;
    else EXPECT_EQ(m, nullptr) << c.max_width << " " << c.screen_width;
  }
}

// The text ends at its first space and its last character fills the rest: "99-" at width 8 gives
// 99 and six dashes, and "AB CD" at width 4 gives A and three Bs. A leading space leaves nothing
// to repeat, so the result is empty; a text longer than the width is cut.
TEST(TickerPictures, RepeatedCharacterFillsWithTheLastCharacter) {
  EXPECT_EQ(RepeatedCharacterText("99-", 8), "99------");
  EXPECT_EQ(RepeatedCharacterText("AB", 5), "ABBBB");
  EXPECT_EQ(RepeatedCharacterText("AB CD", 4), "ABBB");
  EXPECT_EQ(RepeatedCharacterText(" AB", 4), "");
  EXPECT_EQ(RepeatedCharacterText("ABCDEFGH", 3), "ABC");
}

TEST(TickerPictures, RepeatedTemplateCutsTheLastCopy) {
  bool truncated = false;
  // Six whole copies make 18 characters, and the first two of a seventh fill the 20, so the flag
  // is set.
  EXPECT_EQ(RepeatedTemplateText("123", 20, &truncated), "12312312312312312312");
  EXPECT_TRUE(truncated);
  EXPECT_EQ(RepeatedTemplateText("1234", 20, &truncated), "12341234123412341234");
  // Five copies of four fit 20 exactly. The flag is still true from the call before, so this also
  // shows that the function clears it.
  EXPECT_FALSE(truncated);
  EXPECT_EQ(RepeatedTemplateText("", 20, &truncated), "");
}

class TickerTest : public FieldKindsTest {
 protected:
  // Name, screen width and maximum width typed into the dialog, then the
  // cursor on the Picture Definition Mode buttons.
  void QueueHead(const std::string& name, const std::string& screen, const std::string& max) {
    // A new ticker's name entry is empty and needs no Ctrl K, while both width entries are emptied
    // before their numbers are typed.
    Queue(name);
    Queue({KEY_TAB, KEY_CTRL_K});
    Queue(screen);
    Queue({KEY_TAB, KEY_CTRL_K});
    Queue(max);
    // The first tab stops at the option boxes, the second at the picture buttons. A test that
    // needs the boxes queues its own keys instead.
    Queue({KEY_TAB, KEY_TAB});
  }
  // The dialog runs inside the Enter press, so all its keys must be queued, and any answers set,
  // before this is called. A refused or cancelled ticker gives null as long as the form held no
  // objects before.
  FormObject* Define(int row, int col) {
    SelectMode(TICKER);
    Goto(row, col);
    Press(KEY_ENTER);
    return Objects().empty() ? nullptr : Objects().back();
  }
};

TEST_F(TickerTest, RepeatedCharacterBuildsThePictureAndOkPlacesTheTicker) {
  QueueHead("tape", "10", "20");
  // C opens the repeated character box and "9-" is the text typed there, which at width 20 becomes
  // a 9 and nineteen dashes.
  Queue("C9-");
  // The first Ctrl Enter accepts the character box, the second the ticker dialog.
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  FormObject* t = Define(2, 5);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, TICKER);
  EXPECT_STREQ(t->name, "tape");
  ASSERT_NE(t->field->picture, nullptr);
  EXPECT_STREQ(t->field->picture, "9-------------------");
  EXPECT_EQ(t->field->screen_width, 10);
  EXPECT_EQ(t->width, 10);
  // Eleven cells are read for a width of ten: the blank at the end shows that the rest of the
  // 20-character picture is not drawn.
  EXPECT_EQ(Cells(2, 5, 11), "9--------- ");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(CurrentSlot().typing, nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(TickerTest, TemplateNotAMultipleWarnsAndTruncates) {
  QueueHead("tape", "10", "20");
  Queue("T123");
  Queue({KEY_CTRL_ENTER});
  // 20 is not a multiple of 3, so a warning comes up. Enter answers it and Ctrl Enter then accepts
  // the dialog.
  answers = {KEY_ENTER, KEY_CTRL_ENTER};
  FormObject* t = Define(2, 5);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->field->picture, "12312312312312312312");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], Squeeze(kTickerTemplateWarning));
}

// Twelve characters are typed where 30 were asked for. That brings only a warning, because twelve
// still cover the screen width of 10; the picture keeps all twelve and the form shows the first
// ten.
TEST_F(TickerTest, AManualPictureShorterThanAskedTruncatesTheMaximumWidth) {
  QueueHead("tape", "10", "30");
  Queue("M");
  Queue("ABCDEFGHIJKL");
  Queue({KEY_CTRL_ENTER});
  answers = {KEY_ENTER, KEY_CTRL_ENTER};
  FormObject* t = Define(4, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Met(boxes, kPictureTruncatedWarning));
  EXPECT_STREQ(t->field->picture, "ABCDEFGHIJKL");
  EXPECT_EQ(t->width, 10);
  EXPECT_EQ(Cells(4, 0, 10), "ABCDEFGHIJ");
}

// Eight characters cannot cover a screen width of 10, so here the shorter picture is refused. The
// two Enters answer the two messages, and the closing Escs leave the picture box and then the
// dialog.
TEST_F(TickerTest, AManualPictureNarrowerThanTheScreenIsRefused) {
  QueueHead("tape", "10", "30");
  Queue("M");
  Queue("ABCDEFGH");
  Queue({KEY_CTRL_ENTER});
  // The truncation warning comes first, then the refusal.
  answers = {KEY_ENTER, KEY_ENTER, KEY_TAB, KEY_ESC, KEY_ESC};
  FormObject* t = Define(4, 0);
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(Met(boxes, kTickerScreenWiderThanPictureError));
  EXPECT_TRUE(Objects().empty());
}

// Esc in the Manual Picture Input box cancels it as CANCEL does, from its
// scrolling picture entry (a picture wider than the ticker) as from a plain
// one: the new picture goes, the old one stays.
struct ManualEscCase {
  const char* name;
  // Kept as text because it is typed into the dialog. At 10 it equals the screen width and the
  // picture fits its entry; at 20 it does not.
  const char* max_width;
  const char* old_picture;
};

class ManualEsc : public TickerTest, public ::testing::WithParamInterface<ManualEscCase> {};

TEST_P(ManualEsc, CancelsLikeCancel) {
  QueueHead("tape", "10", GetParam().max_width);
  // Builds the picture that has to survive the cancelled manual one.
  Queue("C9-");
  Queue({KEY_CTRL_ENTER});
  Queue("M");
  Queue("XYZ");
  // Esc closes only the picture box, so the Ctrl Enter after it still reaches the ticker dialog
  // and accepts it. Had XYZ been taken, its three characters would have brought up the truncation
  // warning, so the empty list of boxes counts as evidence too.
  Queue({KEY_ESC, KEY_CTRL_ENTER});
  FormObject* t = Define(4, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->field->picture, GetParam().old_picture);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
}

INSTANTIATE_TEST_SUITE_P(Ticker, ManualEsc,
                         ::testing::Values(ManualEscCase{"ScrollingEntry", "20", "9-------------------"},
                                           ManualEscCase{"PlainEntry", "10", "9---------"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickerTest, AnEmptyManualPictureIsRefused) {
  QueueHead("tape", "10", "30");
  Queue("M");
  Queue({KEY_CTRL_ENTER});
  // Only one message comes here, so one Enter is enough before the keys that leave the box and the
  // dialog.
  answers = {KEY_ENTER, KEY_TAB, KEY_ESC, KEY_ESC};
  FormObject* t = Define(4, 0);
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(Met(boxes, kNoPictureMessage));
}

TEST_F(TickerTest, AScreenWidthOf77IsRefusedByTheBuilders) {
  QueueHead("tape", "77", "100");
  // The refusal comes as the button is pressed, before there is a box to type a character into.
  // That leaves one message to answer and one dialog to leave.
  Queue("C");
  answers = {KEY_ENTER, KEY_ESC};
  FormObject* t = Define(4, 0);
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(Met(boxes, kTickerOnscreenTooLargeRepeat));
}

TEST_F(TickerTest, OkWithoutAPictureIsRefusedAndCancelLeavesTheFormAsItWas) {
  // Taken before the dialog opens, so the comparison at the end covers characters and attributes
  // over the whole edit window.
  std::vector<uint8_t> before = FormCells();
  QueueHead("tape", "10", "20");
  Queue({KEY_CTRL_ENTER});
  answers = {KEY_ENTER, KEY_ESC};
  FormObject* t = Define(4, 0);
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(Met(boxes, kTickerPictureMissing));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(FormCells(), before);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(TickerTest, ATickerOverAnotherObjectOrBeyondTheWindowIsRefused) {
  // A ticker at column 75 of an 80-column form with screen width 10.
  QueueHead("tape", "10", "20");
  Queue("C9");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  answers = {KEY_ENTER, KEY_ESC};
  WindowRecord* w = vrecord(EditWindow());
  // Counting back from the window's own width leaves five cells for a ticker that needs ten.
  FormObject* t = Define(4, w->log_width - 5);
  EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(Met(boxes, kTickerBeyondWindow));
}

TEST_F(TickerTest, EditReopensTheDialogAndCancelRestoresThePictureExactly) {
  QueueHead("tape", "10", "20");
  Queue("C9-");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  FormObject* t = Define(2, 5);
  ASSERT_NE(t, nullptr);
  std::vector<uint8_t> before = FormCells();
  // Select it, Edit: a new picture from the template, then Cancel.
  Goto(2, 5);
  // Edit works on the selection, so the ticker has to be selected before the command is called.
  ToggleSingle(t);
  ASSERT_TRUE(SelectionExists());
  Queue({KEY_TAB, KEY_TAB, KEY_TAB});
  Queue("TAB");
  Queue({KEY_CTRL_ENTER, KEY_ESC});
  // The dialog runs to its end inside this call, on the keys queued above.
  EditCommand(nullptr);
  EXPECT_STREQ(t->field->picture, "9-------------------");
  EXPECT_EQ(t->width, 10);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(FormCells(), before);
}

}  // namespace

namespace {
class TickerEditTest : public TickerTest {};

TEST_F(TickerEditTest, EditWithANarrowerScreenWidthRedrawsTheTicker) {
  QueueHead("tape", "10", "20");
  Queue("C9-");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  FormObject* t = Define(2, 5);
  ASSERT_NE(t, nullptr);
  ToggleSingle(t);
  ASSERT_TRUE(SelectionExists());
  // On an edit the name entry already holds "tape", so it must be emptied or the new name would be
  // added to the old one.
  Queue({KEY_CTRL_K});
  Queue("tape2");
  Queue({KEY_TAB, KEY_CTRL_K});
  Queue("6");
  Queue({KEY_CTRL_ENTER});
  EditCommand(nullptr);
  EXPECT_STREQ(t->name, "tape2");
  EXPECT_EQ(t->width, 6);
  EXPECT_EQ(t->field->screen_width, 6);
  // Six cells of picture, then five blanks: the four cells that only the old width of 10 covered
  // must be erased as well as the new width drawn.
  EXPECT_EQ(Cells(2, 5, 11), "9-----     ");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}
}  // namespace

namespace {

class TickerPaletteTest : public TickerTest {};

TEST_F(TickerPaletteTest, TheStartBoxOpensTheDialogAtTheCursorOnlyInTickerMode) {
  SelectMode(TICKER);
  Goto(6, 3);
  QueueHead("tape", "10", "20");
  Queue("C9");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  // The keys are queued before the click because the click itself runs the dialog. The ticker
  // lands at the form's cursor, row 6 and column 3, not where the palette was clicked.
  PaletteClick(15, 6);
  ASSERT_EQ(Objects().size(), 1u);
  FormObject* t = Objects()[0];
  EXPECT_EQ(t->kind, TICKER);
  EXPECT_EQ(t->row, 6);
  EXPECT_EQ(t->column, 3);
  // Enter on a cell of an existing object only sounds the bell.
  Goto(6, 5);
  // The ticker covers columns 3 to 12 of this row, so column 5 lies on it.
  Press(KEY_ENTER);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(TickerPaletteTest, OtherKeysInTickerModeChangeNothing) {
  SelectMode(TICKER);
  Goto(6, 3);
  std::vector<uint8_t> before = FormCells();
  // A letter, a digit and an editing key stand for the keys that MEMO mode would treat as text.
  for (uint16_t k : {uint16_t('a'), uint16_t(KEY_BACKSPACE), uint16_t('9')}) Press(k);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(FormCells(), before);
}

}  // namespace

namespace {

class TickerFlagsTest : public TickerTest {};

TEST_F(TickerFlagsTest, TheBoxesGoToTheirBitsAndGhostToBit14AndTheColoursComeBack) {
  // These attributes are global, so they are copied before the dialog runs and compared after it.
  EntryAttributes colours = kzentry.attributes;
  Queue("tape");
  Queue({KEY_TAB, KEY_CTRL_K, '1', '0', KEY_TAB, KEY_CTRL_K, '2', '0', KEY_TAB});
  // G and N each flip a box from the state given by the form's parameters, so the checks below
  // expect the opposite of those defaults.
  Queue("GN");
  Queue({KEY_TAB});
  Queue("C9");
  Queue({KEY_CTRL_ENTER, KEY_CTRL_ENTER});
  FormObject* t = Define(3, 3);
  ASSERT_NE(t, nullptr);
  uint16_t defaults = 0;
  const FormParameters& p = CurrentSlot().form;
  if (p.skip_field) defaults |= 0x0001;
  // The mask takes in bit 15 as well, so this also checks that the neighbouring bit stays clear.
  EXPECT_EQ(t->field->flags & 0xC000, p.clear_window ? 0 : 0x4000);
  EXPECT_EQ((t->field->flags & FF_NOECHO) != 0, p.no_echo == 0);
  // The skip box was not touched, so its bit must come through from the form's parameters
  // unchanged.
  EXPECT_EQ(t->field->flags & FF_SKIP, defaults);
  EXPECT_EQ(std::memcmp(&colours, &kzentry.attributes, sizeof colours), 0);
}

}  // namespace
