// The printout of a form's window: its cells as UTF-8 lines, inside its
// frame with every title where the screen puts it.
#include <gtest/gtest.h>

#include <cstring>

#include "casement/resource.h"

namespace {

// Builds rows x cols cells of attribute 7. Missing lines and short ones are filled with blanks,
// and longer ones are cut at cols: "ab" in a window 8 wide becomes "ab" and six blanks.
ResourceWindow window(int rows, int cols, const std::vector<std::string>& lines) {
  ResourceWindow w;
  w.record.log_rows = static_cast<int16_t>(rows);
  w.record.log_cols = static_cast<int16_t>(cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      char ch = r < static_cast<int>(lines.size()) && c < static_cast<int>(lines[r].size()) ? lines[r][c] : ' ';
      w.image.push_back(static_cast<uint8_t>(ch));
      w.image.push_back(7);
    }
  return w;
}

void title(ResourceWindow& w, int side, const std::string& text, int just) {
  w.titles.present[side] = true;
  w.titles.text[side] = text;
  w.record.title_just[side] = static_cast<int16_t>(just);
}

TEST(WindowText, UnframedRowsLoseTheirTrailingBlanks) {
  // The length 2 is given because the literal would otherwise end at its NUL byte. That NUL prints
  // as a blank inside the row, while the empty second row leaves just its newline.
  ResourceWindow w = window(3, 10, {"Name:  ", "", std::string("\x01\x00", 2) + "x"});
  EXPECT_EQ(WindowAsText(w), "Name:\n\n\u263A x\n");
}

TEST(WindowText, FrameAndTitlesLieWhereTheScreenDrawsThem) {
  ResourceWindow w = window(4, 8, {"ab", "", "", "      cd"});
  w.record.frame_on = 1;
  // Only the frame's characters are copied, without the terminating NUL.
  std::memcpy(w.record.frame, SINGLEFRAME, std::strlen(SINGLEFRAME));
  title(w, TI_TOP, "Top", CENTERJUST);
  title(w, TI_BOTTOM, "Bot", RIGHTJUST);
  title(w, TI_LEFT, "LT", LEFTJUST);
  title(w, TI_RIGHT, "RIGHTSIDE", RIGHTJUST);  // longer than the edge: cut
  // "Top" leaves five of the eight edge cells, two before it and three after. Side titles run
  // downwards from the first row, so four rows show only "RIGH".
  EXPECT_EQ(WindowAsText(w),
            "┌──Top───┐\n"
            "Lab      R\n"
            "T        I\n"
            "│        G\n"
            "│      cdH\n"
            "└─────Bot┘\n");
}

TEST(WindowText, DoubleFrameAndLineDrawingBecomeTheirUnicodeLookAlikes) {
  ResourceWindow w = window(1, 3, {"\xC4\xC5\xB3"});
  w.record.frame_on = 1;
  std::memcpy(w.record.frame, DOUBLEFRAME, std::strlen(DOUBLEFRAME));
  EXPECT_EQ(WindowAsText(w), "╔═══╗\n║─┼│║\n╚═══╝\n");
}

}  // namespace
