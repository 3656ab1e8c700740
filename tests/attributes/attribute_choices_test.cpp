// Save Attributes and new forms, each form keeping its colours, the three
// attribute choices with their labels and bullets, Set Current, and what
// typing takes from the choices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "designer/core/form_objects.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "tests/attributes/attribute_fixture.h"

namespace {

using Saved = AttributeTest;

// Saving must reach forms opened afterwards and leave open ones alone. So form B is opened before
// the save and form C after it, and the two are compared on entry 30.
TEST_F(Saved, SaveAttributesThenNewStartsFromTheSavedSet) {
  vsetattr(30, 0x4F);
  // Twelve characters, padded with blanks, and the NUL make 13 bytes.
  std::memcpy(CurrentSlot().attributes.names[30], "SAVEDNAME   ", 13);
  ASSERT_EQ(SwitchToForm(1), 0);  // form B from the old saved set
  EXPECT_NE(kzscreen.attr_map[30], 0x4F);
  // Kept so that the end of the test can show that the save did not touch B.
  int16_t b_colour = kzscreen.attr_map[30];
  ASSERT_EQ(SwitchToForm(0), 0);
  EXPECT_EQ(kzscreen.attr_map[30], 0x4F);
  EXPECT_EQ(Run(CommandId::MiscSaveAttributes), 0);
  EXPECT_EQ(settings().attributes.colours[30], 0x4F);
  ASSERT_EQ(NewForm(), 0);  // slot C
  // Slots 0 and 1 are taken by forms A and B, so the new form lands in slot 2.
  ASSERT_EQ(gEditor.current, 2);
  EXPECT_EQ(kzscreen.attr_map[30], 0x4F);
  EXPECT_STREQ(CurrentSlot().attributes.names[30], "SAVEDNAME   ");
  // Form B keeps what it had.
  ASSERT_EQ(SwitchToForm(1), 0);
  EXPECT_EQ(kzscreen.attr_map[30], b_colour);
  EXPECT_STRNE(CurrentSlot().attributes.names[30], "SAVEDNAME   ");
}

TEST_F(Saved, SwitchingAwayAndBackRestoresEveryColourExactly) {
  // As 37 is odd, no two of these entries get the same value, so a colour restored to the wrong
  // entry shows up. Entry 17 gets 629 & 0xFF = 0x75.
  for (int i = 17; i <= 64; ++i) vsetattr(i, (i * 37) & 0xFF);
  int16_t mine[65];
  for (int i = 0; i <= 64; ++i) mine[i] = kzscreen.attr_map[i];
  ASSERT_EQ(SwitchToForm(1), 0);
  // Entry 40 holds 0xC8 in the first form; changing it in B shows that the edit does not leak
  // back.
  vsetattr(40, 0x01);
  ASSERT_EQ(SwitchToForm(0), 0);
  for (int i = 1; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], mine[i]) << i;
}

using Choices = AttributeTest;

// Screen cells of the choice panels: interior of the sub-palette from
// screen row 10, column 1.
constexpr int kCurrentRow = 16, kDefaultRow = 17, kBulletCol = 2;

// One kind of attribute choice. The member pointer lets the same test body read whichever of the
// three EditorState fields belongs to the command.
struct ChoiceCase {
  const char* name;
  int mode;
  int row_offset;  // 0 atsay/background panel, 4 line-draw panel
  CommandId use;
  int EditorState::*choice;
};

class ChoiceCommands : public AttributeTest, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  void SetUp() override {
    AttributeTest::SetUp();
    // The line-draw panel is on screen only while line drawing is on, and its case needs those
    // rows; the other cases run with it on as well.
    gEditor.line_draw = true;
    SelectMode(GetParam().mode);
  }
  // Character 7 is the bullet glyph of CP437. The offset moves the row to the panel under test:
  // for line drawing, row 16 becomes 20 and row 17 becomes 21.
  bool bullet_on(int row) { return screen->char_at(row + GetParam().row_offset, kBulletCol) == 7; }
  bool blank_at(int row) { return screen->char_at(row + GetParam().row_offset, kBulletCol) == ' '; }
};

// The command is a toggle and its label names what the next run will do, so the label reads "Use
// Current" while the default is in force. The second run must bring back label, bullet and choice
// together.
TEST_P(ChoiceCommands, UseCurrentAndUseDefaultFlipLabelAndBullet) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(gEditor.*c.choice, CHOICE_DEFAULT);
  EXPECT_EQ(Label(c.use), "Use Current");
  EXPECT_TRUE(bullet_on(kDefaultRow));
  EXPECT_TRUE(blank_at(kCurrentRow));
  Run(c.use);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_CURRENT);
  EXPECT_EQ(Label(c.use), "Use Default");
  EXPECT_TRUE(bullet_on(kCurrentRow));
  EXPECT_TRUE(blank_at(kDefaultRow));
  Run(c.use);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_DEFAULT);
  EXPECT_EQ(Label(c.use), "Use Current");
  EXPECT_TRUE(bullet_on(kDefaultRow));
  EXPECT_TRUE(blank_at(kCurrentRow));
}

// The palette rows set the choice absolutely, with the same label.
TEST_P(ChoiceCommands, PaletteRowsSetTheChoice) {
  const ChoiceCase& c = GetParam();
  PaletteClick(kCurrentRow + c.row_offset, 5);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_CURRENT);
  EXPECT_EQ(Label(c.use), "Use Default");
  EXPECT_TRUE(bullet_on(kCurrentRow));
  // A second click on the row already chosen must change nothing, where the command would flip the
  // choice back.
  PaletteClick(kCurrentRow + c.row_offset, 5);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_CURRENT);
  PaletteClick(kDefaultRow + c.row_offset, 5);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_DEFAULT);
  EXPECT_EQ(Label(c.use), "Use Current");
  EXPECT_TRUE(bullet_on(kDefaultRow));
  PaletteClick(kDefaultRow + c.row_offset, 5);
  EXPECT_EQ(gEditor.*c.choice, CHOICE_DEFAULT);
}

// Background and line drawing share the BKGRND mode and differ in their rows, hence the offset of
// 4. The lambda puts each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    ThreeKinds, ChoiceCommands,
    ::testing::Values(
        ChoiceCase{"atsay", ATSAY, 0, CommandId::MiscAtsayUseCurrent, &EditorState::atsay_choice},
        ChoiceCase{"background", BKGRND, 0, CommandId::MiscBackgrndUseCurrent, &EditorState::background_choice},
        ChoiceCase{"linedraw", BKGRND, 4, CommandId::MiscLineDrawUseCurrent, &EditorState::linedraw_choice}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Choices, ChoicesSurviveSwitchingForms) {
  SelectMode(ATSAY);
  Run(CommandId::MiscAtsayUseCurrent);
  ASSERT_EQ(SwitchToForm(1), 0);
  // The choice is read from gEditor, not from the form's slot, so one setting serves all forms;
  // the bullet must still be drawn after the switch.
  EXPECT_EQ(gEditor.atsay_choice, CHOICE_CURRENT);
  EXPECT_EQ(screen->char_at(kCurrentRow, kBulletCol), 7);
}

TEST_F(Choices, PaletteRowsOfOtherModesDoNothing) {
  // In PROMPT mode row 16 is no choice row, so the same click that works in the other modes must
  // leave both choices alone.
  SelectMode(PROMPT);
  PaletteClick(kCurrentRow, 5);
  EXPECT_EQ(gEditor.atsay_choice, CHOICE_DEFAULT);
  EXPECT_EQ(gEditor.background_choice, CHOICE_DEFAULT);
  SelectMode(BKGRND);  // line drawing off: rows 20-22 are not there
  PaletteClick(20, 5);
  EXPECT_EQ(gEditor.linedraw_choice, CHOICE_DEFAULT);
}

TEST_F(Choices, SetCurrentStoresTheChoiceAndRedrawsThePanel) {
  SelectMode(ATSAY);
  FormParameters& fp = CurrentSlot().form;
  fp.current_atsay = 3;
  // The field was written directly, so the panel has to be redrawn by hand to follow it.
  RedrawSubPalette();
  // Starts at a value the test does not expect, so the check after Run also fails if the callback
  // was never called.
  int topic = -1;
  // The callback and the keys are set up before Run, because the grid asks for input while the
  // command is still running. The grid's title shows in the colour of entry 3, the attribute
  // current until then; KEY_RIGHT goes 14 entries on, from 3 to 17.
  WhenWaiting([&](plat::Headless& h) {
    topic = gLoop.help_topic;
    EXPECT_EQ(h.text(4, 25, 32), "    Current Atsay Attribute     ");
    EXPECT_EQ(h.colour_at(4, 25), kzscreen.attr_map[3]);
  }, {KEY_RIGHT, KEY_ENTER});  // entry 17
  Run(CommandId::MiscAtsaySetCurrent);
  EXPECT_EQ(topic, 28);
  EXPECT_EQ(fp.current_atsay, 17);
  EXPECT_EQ(screen->text(kCurrentRow, 4, 9), " Current ");
  EXPECT_EQ(screen->colour_at(kCurrentRow, 4), kzscreen.attr_map[17]);
}

TEST_F(Choices, SetCurrentCancelledKeepsTheAttribute) {
  SelectMode(BKGRND);
  CurrentSlot().form.current_background = 4;
  WhenWaiting(nullptr, {KEY_UP, KEY_ENTER});
  Run(CommandId::MiscBackgrndSetCurrent);
  EXPECT_EQ(CurrentSlot().form.current_background, 4);
}

// The Set Current rows of the panels open the grid with their prompt.
TEST_F(Choices, SetCurrentPaletteRows) {
  gEditor.line_draw = true;
  SelectMode(BKGRND);
  WhenWaiting([](plat::Headless& h) { EXPECT_EQ(h.text(4, 25, 32), "  Current Background Attribute  "); },
              {KEY_DOWN, KEY_ENTER});
  PaletteClick(18, 5);
  // One KEY_DOWN ends on entry 2 and two end on 3 below, so both grids are expected to open on
  // entry 1.
  EXPECT_EQ(CurrentSlot().form.current_background, 2);
  WhenWaiting([](plat::Headless& h) { EXPECT_EQ(h.text(4, 25, 32), "   Current LineDraw Attribute   "); },
              {KEY_DOWN, KEY_DOWN, KEY_ENTER});
  PaletteClick(22, 5);
  EXPECT_EQ(CurrentSlot().form.current_line_draw, 3);
  // Row 20 is the line-draw panel's Current row, 16 + 4, which must take the new colour at once.
  EXPECT_EQ(screen->colour_at(20, 4), kzscreen.attr_map[3]);
}

TEST_F(Choices, TypingUsesTheChoiceInForce) {
  FormParameters& fp = CurrentSlot().form;
  // Current and default differ for both kinds (12 and 11 against 1), so the attribute found in a
  // cell tells which choice was used.
  fp.current_atsay = 12;
  fp.atsay = 1;
  fp.current_background = 11;
  fp.background = 1;
  SelectMode(ATSAY);
  Run(CommandId::MiscAtsayUseCurrent);
  vgoto(EditWindow(), 3, 4);
  DispatchKey('A');
  DispatchKey(KEY_ENTER);
  // The second byte of a cell is the attribute's entry number, not its colour, so it is compared
  // with 12 itself.
  EXPECT_EQ(vrecord(EditWindow())->cell(3, 4)[1], 12);
  Run(CommandId::MiscAtsayUseCurrent);  // back to default
  vgoto(EditWindow(), 5, 4);
  DispatchKey('B');
  DispatchKey(KEY_ENTER);
  EXPECT_EQ(vrecord(EditWindow())->cell(5, 4)[1], 1);
  SelectMode(BKGRND);
  // The at-say choice is back on default by now; setting only the background one shows that typing
  // follows the choice of the mode it happens in.
  PaletteClick(kCurrentRow, 5);
  vgoto(EditWindow(), 7, 4);
  DispatchKey('c');
  EXPECT_EQ(vrecord(EditWindow())->cell(7, 4)[1], 11);
}

}  // namespace
