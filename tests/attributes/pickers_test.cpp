// The attribute grid and the colour picker as the user sees them: what
// they show, keys and clicks that choose or cancel, Esc that does nothing,
// the attribute map kept, and a window that cannot be made.
#include <gtest/gtest.h>

#include <vector>

#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/colour_picker.h"
#include "designer/core/loop_state.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "tests/attributes/attribute_fixture.h"

namespace {

using Pickers = AttributeTest;

// Screen cell of an entry's number and of its name.
int entry_row(int i) { return 5 + (i - 1) % 16; }
int number_col(int i) { return 5 + ((i - 1) / 16) * 18; }

TEST_F(Pickers, GridShowsEveryEntryInItsOwnColourWithTitleAndPrompt) {
  WhenWaiting(
      [](plat::Headless& h) {
        EXPECT_NE(h.row_text(3).find("<Current Logical Attributes>"), std::string::npos);
        EXPECT_EQ(h.text(4, 25, 13), "  Prompt here");
        EXPECT_EQ(h.colour_at(4, 25), kzscreen.attr_map[7]);
        EXPECT_EQ(h.text(5, 5, 15), " 1 NORML       ");
        EXPECT_EQ(h.text(20, 59, 15), "64 REVMARK     ");
        EXPECT_EQ(h.text(12, 23, 15), "24 MARK        ");
        EXPECT_EQ(h.text(22, 62, 12), "   CANCEL   ");
        for (int i = 1; i <= 64; ++i)
          EXPECT_EQ(h.colour_at(entry_row(i), number_col(i) + 3), kzscreen.attr_map[i]) << "entry " << i;
        // The cursor: two cells in attribute 5 over entry 1's number.
        EXPECT_EQ(h.colour_at(5, 5), kzscreen.attr_map[5]);
        EXPECT_EQ(h.colour_at(5, 6), kzscreen.attr_map[5]);
        EXPECT_EQ(h.colour_at(6, 5), kzscreen.attr_map[2]);
      },
      {KEY_DOWN, KEY_RIGHT, KEY_ENTER});
  EXPECT_EQ(AttributeGrid(GRID_ALL, 7, "  Prompt here"), 18);
  EXPECT_TRUE(boxes.empty());
  // The grid is gone.
  EXPECT_EQ(screen->row_text(3).find("<Current Logical Attributes>"), std::string::npos);
}

TEST_F(Pickers, GridCursorFollowsTheKeys) {
  WhenWaiting([](plat::Headless& h) { EXPECT_EQ(h.colour_at(entry_row(17), number_col(17)), kzscreen.attr_map[5]); },
              {KEY_UP});
  WhenWaiting([](plat::Headless& h) {
    EXPECT_EQ(h.colour_at(22, 62), kzscreen.attr_map[5]);  // CANCEL highlighted
    EXPECT_EQ(h.colour_at(entry_row(17), number_col(17)), kzscreen.attr_map[2]);
  }, {KEY_UP});
  WhenWaiting([](plat::Headless& h) {
    EXPECT_EQ(h.colour_at(22, 62), kzscreen.attr_map[1]);
    EXPECT_EQ(h.colour_at(entry_row(64), number_col(64)), kzscreen.attr_map[5]);
  }, {KEY_ENTER});
  EXPECT_EQ(AttributeGrid(GRID_USER_ONLY, 5, "x"), 64);
}

TEST_F(Pickers, GridEscDoesNothingAndCancelReturnsMinusOne) {
  WhenWaiting(nullptr, {KEY_ESC, KEY_ESC});
  WhenWaiting([](plat::Headless& h) { EXPECT_NE(h.row_text(3).find("<Current Logical"), std::string::npos); },
              {KEY_UP, KEY_ENTER});
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), -1);
}

TEST_F(Pickers, GridLeftByEscAloneKeepsWaiting) {
  Keys({KEY_ESC});
  EXPECT_THROW(AttributeGrid(GRID_ALL, 5, "x"), plat::Headless::InputExhausted);
}

TEST_F(Pickers, GridMouseReleaseChoosesTheEntryUnderThePointer) {
  Click(entry_row(40), number_col(40) + 6);
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), 40);
}

TEST_F(Pickers, GridClickOutsideCancels) {
  Click(2, 40);
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), -1);
}

TEST_F(Pickers, GridMode0ClickOnTheFirstColumnCancels) {
  Click(entry_row(3), number_col(3) + 4);
  EXPECT_EQ(AttributeGrid(GRID_USER_ONLY, 5, "x"), -1);
}

TEST_F(Pickers, GridClickBetweenColumnsChoosesTheCursorEntry) {
  WhenWaiting(nullptr, {KEY_DOWN, KEY_DOWN});
  WhenWaiting(nullptr, {}, {{10, 21}});  // between the first and second columns
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), 3);
}

// A pointer that only moves (no button) carries the cursor; Enter then
// chooses where it lies.
TEST_F(Pickers, GridPointerMovesTheCursorForEnter) {
  WhenWaiting([this](plat::Headless&) { MoveTo(entry_row(40), number_col(40) + 6); });
  WhenWaiting([](plat::Headless& h) { EXPECT_EQ(h.colour_at(entry_row(40), number_col(40)), kzscreen.attr_map[5]); },
              {KEY_ENTER});
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), 40);
}

// While the demonstration drives the designer each event is followed by a
// pause of six clock ticks.
TEST_F(Pickers, DemoDrivenPausesSixTicksAfterEachEvent) {
  Keys({KEY_DOWN, KEY_DOWN, KEY_ENTER});
  uint32_t start = screen->ticks();
  ASSERT_EQ(AttributeGrid(GRID_ALL, 5, "x"), 3);
  uint32_t plain = screen->ticks() - start;
  gLoop.demo_driven = true;
  Keys({KEY_DOWN, KEY_DOWN, KEY_ENTER});
  start = screen->ticks();
  ASSERT_EQ(ColourPicker("p", -1), 2);
  EXPECT_GE(screen->ticks() - start, plain + 3 * 6);
}

TEST_F(Pickers, ChooseAttributeOffersEveryEntryWithHelpTopic28) {
  int topic = -1;
  WhenWaiting([&](plat::Headless& h) {
    topic = gLoop.help_topic;
    EXPECT_EQ(h.text(4, 25, 32), "            Menu Bar            ");
    EXPECT_EQ(h.colour_at(4, 25), kzscreen.attr_map[9]);
  }, {KEY_DOWN, KEY_ENTER});
  gLoop.help_topic = 1;
  EXPECT_EQ(ChooseAttribute("            Menu Bar            ", 9), 2);
  EXPECT_EQ(topic, 28);
  EXPECT_EQ(gLoop.help_topic, 1);
}

TEST_F(Pickers, BackgroundPickerShowsEightColoursAndRestoresTheMap) {
  int16_t before[65];
  for (int i = 0; i <= 64; ++i) before[i] = kzscreen.attr_map[i];
  int topic = -1;
  WhenWaiting([&](plat::Headless& h) {
    topic = gLoop.help_topic;
    EXPECT_NE(h.row_text(3).find("<Create Attribute>"), std::string::npos);
    EXPECT_EQ(h.text(4, 26, 17), "Select background");
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(h.text(5 + i, 25, 2), (i < 9 ? " " : "") + std::to_string(i + 1));
      EXPECT_EQ(h.text(5 + i, 28, 12), "            ");
      EXPECT_EQ(h.colour_at(5 + i, 28), i * 16 + i) << i;
    }
    EXPECT_EQ(h.text(13, 28, 12), "            ");  // the empty row
    EXPECT_EQ(h.text(14, 28, 12), "   CANCEL   ");
  }, {KEY_DOWN, KEY_ESC, KEY_DOWN, KEY_ENTER});
  EXPECT_EQ(ColourPicker("Select background", -1), 2);
  EXPECT_EQ(topic, 31);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], before[i]) << i;
}

TEST_F(Pickers, ForegroundPickerShowsSixteenOnTheBackground) {
  int topic = -1;
  WhenWaiting([&](plat::Headless& h) {
    topic = gLoop.help_topic;
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(h.text(5 + i, 28, 12), " FOREGROUND ");
      EXPECT_EQ(h.colour_at(5 + i, 28), 3 * 16 + i) << i;
    }
    EXPECT_EQ(h.text(22, 28, 12), "   CANCEL   ");
  }, {KEY_UP, KEY_UP, KEY_ENTER});
  EXPECT_EQ(ColourPicker("Select foreground", 3), 15);
  EXPECT_EQ(topic, 30);
}

TEST_F(Pickers, PickerCancelByKeyOrClick) {
  Keys({KEY_UP, KEY_ENTER});
  EXPECT_EQ(ColourPicker("p", -1), -1);
  Click(14, 30);  // the CANCEL row
  EXPECT_EQ(ColourPicker("p", -1), -1);
  Click(8, 70);  // a choice's row, far right: still that choice
  EXPECT_EQ(ColourPicker("p", 1), 3);
}

TEST_F(Pickers, PickerLeftByEscAloneKeepsWaiting) {
  Keys({KEY_ESC});
  EXPECT_THROW(ColourPicker("p", -1), plat::Headless::InputExhausted);
}

// Windows until the table is full: the pickers then report and give -1,
// and the colour picker leaves the map as it found it.
TEST_F(Pickers, PickerWindowThatCannotBeMadeIsReported) {
  std::vector<HWND> filler;
  for (HWND w; (w = vcreate(1, 1, 1, 0)) > 0;) filler.push_back(w);
  ASSERT_FALSE(filler.empty());
  int16_t before[65];
  for (int i = 0; i <= 64; ++i) before[i] = kzscreen.attr_map[i];
  EXPECT_EQ(ColourPicker("p", -1), -1);
  EXPECT_EQ(ColourPicker("p", 4), -1);
  EXPECT_EQ(AttributeGrid(GRID_ALL, 5, "x"), -1);
  EXPECT_EQ(ChooseAttribute("x", 5), -1);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], before[i]) << i;
  ASSERT_EQ(boxes.size(), 4u);
  for (const std::string& b : boxes) EXPECT_EQ(b, "Error on creating logical window");
  for (HWND w : filler) vdelete(w, 0);
}

}  // namespace
