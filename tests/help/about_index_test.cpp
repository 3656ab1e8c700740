// The About box and the help index over the headless screen.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/shell/help.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/help/help_fixture.h"

namespace {

// The rows are taken before and after, so the box must also put back what it covered. The look
// callback examines the screen while the box is still up.
TEST_F(HelpTest, AboutBoxShowsItsHeadingAndCreditsThenGoes) {
  std::vector<std::string> before = Rows();
  auto look = [&] {
    // Interior at row 2, column 47; the frame of single and double lines.
    EXPECT_EQ(screen->text(2, 48, 19), "About Scrivo 2.0...");
    EXPECT_EQ(screen->text(2, 70, 5), "Alt B");
    // In code page 437 this is the corner with a double upright and a single horizontal line. At
    // row 1, column 46 it puts the interior's first cell at row 2, column 47.
    EXPECT_EQ(screen->char_at(1, 46), 0xD6);
    EXPECT_EQ(screen->char_at(3, 47), 0xC4);
    EXPECT_EQ(screen->char_at(3, 76), 0xC4);
    // Only some text is required here, so the credits can be reworded without touching the test.
    EXPECT_NE(screen->text(4, 48, 28), std::string(28, ' '));
    EXPECT_EQ(screen->char_at(5, 78), 0xB1);
  };
  EXPECT_TRUE(Run({{"About Scrivo 2.0...", {KEY_ESC}, {}, look}}, [] { AboutHandler(nullptr); })) << failure;
  EXPECT_EQ(Rows(), before);
}

// No key is given, so the click alone has to end the box. Both coordinates are 12, left of the
// frame's edge at column 46, so a click outside the box counts too.
TEST_F(HelpTest, AboutBoxGoesWithAClick) {
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{"About Scrivo 2.0...", {}, {12, 12}}}, [] { AboutHandler(nullptr); })) << failure;
  EXPECT_EQ(Rows(), before);
}

// With no steps to feed them, both handlers must return at once without waiting for input.
TEST_F(HelpTest, ProtectedItemsDoNothing) {
  MenuItem item;
  item.flags = MI_PROTECTED;
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({}, [&] {
    AboutHandler(&item);
    HelpIndexHandler(&item);
  }));
  EXPECT_EQ(Rows(), before);
}

TEST_F(HelpTest, HelpIndexListsTheTopicsAndShowsTheChosenOne) {
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{" PROMPT MODE ", {KEY_DOWN, KEY_ENTER}}, {"Field mode text.", {'x'}}},
                  [] { HelpIndexHandler(nullptr); }))
      << failure;
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(gLoop.help_topic, 44);
}

TEST_F(HelpTest, HelpIndexShowsItsListAtItsPlace) {
  // A double frame round 18 rows of titles; later titles are out of view.
  auto look = [&] {
    int row = -1;
    for (int r = 0; r < 25; ++r)
      if (screen->row_text(r).find(" PROMPT MODE ") != std::string::npos) row = r;
    // Besides catching -1 for a title not found, this keeps row - 1 below on the screen.
    ASSERT_GE(row, 1);
    size_t col = screen->row_text(row).find(" PROMPT MODE ");
    // The first title's row fixes both corners: with it on row 3, the double corners are expected
    // on rows 2 and 21, and the 18 titles fill rows 3 to 20.
    EXPECT_EQ(screen->char_at(row - 1, static_cast<int>(col) - 3), 0xC9);
    EXPECT_EQ(screen->char_at(row + 18, static_cast<int>(col) - 3), 0xC8);
    EXPECT_FALSE(Shows(" SELECT OBJECT(S) "));
  };
  EXPECT_TRUE(Run({{" PROMPT MODE ", {KEY_ESC}, {}, look}}, [] { HelpIndexHandler(nullptr); })) << failure;
}

TEST_F(HelpTest, HelpIndexEscReturnsWithNothingShown) {
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{" PROMPT MODE ", {KEY_ESC}}}, [] { HelpIndexHandler(nullptr); })) << failure;
  EXPECT_EQ(Rows(), before);
}

// Up on the first topic has to bring the end of the list into view, where a list that stopped at
// its top would not show TITLE.
TEST_F(HelpTest, HelpIndexScrollsToTheLastTopic) {
  EXPECT_TRUE(Run({{" PROMPT MODE ", {KEY_UP}}, {" TITLE ", {KEY_ESC}}}, [] { HelpIndexHandler(nullptr); }))
      << failure;
}

}  // namespace
