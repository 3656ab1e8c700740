// The too-small notice laid out for terminals of many sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/size_notice.h"

namespace {

using Lines = std::vector<std::string>;

const char kWayOut[] = "Ctrl-C ends the program.";
const char kShortWayOut[] = "Ctrl-C quits.";

// Puts back the one space that each line break replaced, so a correctly wrapped notice equals its
// sentence again.
std::string joined(const Lines& lines) {
  std::string s;
  for (const std::string& l : lines) s += (s.empty() ? "" : " ") + l;
  return s;
}

// Text split over two lines is not found, which is how a size broken after "80 x" shows up.
bool on_one_line(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(SizeNotice, LaidOutForEachSize) {
  struct Case {
    int need_rows, cols, rows;
    Lines want;
  } cases[] = {
      // The way out under the sentence, where a row is left.
      {25, 80, 24, {"Please enlarge the terminal to at least 80 x 25 (it is 80 x 24 now).", kWayOut}},
      {25, 66, 20, {"Please enlarge the terminal to at least 80 x 25 (it is 66 x 20", "now).", kWayOut}},
      {25, 36, 10, {"Please enlarge the terminal to at", "least 80 x 25 (it is 36 x 10 now).", kWayOut}},
      {50, 79, 49, {"Please enlarge the terminal to at least 80 x 50 (it is 79 x 49 now).", kWayOut}},
      {25, 20, 5, {"Please enlarge the", "terminal to at least", "80 x 25 (it is", "20 x 5 now).", kShortWayOut}},
      {25, 13, 3, {"Need 80 x 25,", "have 13 x 3", kShortWayOut}},
      // Too few rows for the sentence: a shorter one.
      {25, 20, 3, {"Enlarge the terminal", "to 80 x 25 (now", "20 x 3)."}},
      {25, 30, 2, {"Enlarge the terminal to", "80 x 25 (now 30 x 2)."}},
      {25, 13, 2, {"Need 80 x 25,", "have 13 x 2"}},
      {25, 12, 2, {"80x25>12x2"}},
      {25, 40, 1, {"Need 80 x 25, have 40 x 1"}},
      {25, 11, 1, {"80x25>11x1"}},
      {25, 5, 1, {"80x25"}},
  };
  for (const Case& c : cases) {
    Lines got = plat::size_notice_lines(80, c.need_rows, c.cols, c.rows);
    EXPECT_EQ(got, c.want) << c.cols << " x " << c.rows;
  }
}

// From 20 x 5 up the whole sentence is there and both sizes are readable,
// the way out under it where a row is left; no line is wider than the
// terminal and none falls below it.
TEST(SizeNotice, EverySizeFromTwentyByFiveReadsWhole) {
  for (int need : {25, 50}) {
    for (int cols = 20; cols <= 80; ++cols) {
      for (int rows = 5; rows < need; ++rows) {
        Lines got = plat::size_notice_lines(80, need, cols, rows);
        std::string at = std::to_string(cols) + " x " + std::to_string(rows);
        ASSERT_LE(got.size(), static_cast<size_t>(rows)) << at;
        for (const std::string& l : got) ASSERT_LE(l.size(), static_cast<size_t>(cols)) << at;
        Lines sentence = got;
        const bool way_out = !got.empty() && (got.back() == kWayOut || got.back() == kShortWayOut);
        if (way_out) sentence.pop_back();
        EXPECT_EQ(way_out, sentence.size() < static_cast<size_t>(rows)) << at;
        EXPECT_EQ(joined(sentence), "Please enlarge the terminal to at least 80 x " + std::to_string(need) + " (it is " +
                                   at + " now).")
            << at;
        EXPECT_TRUE(on_one_line(got, "80 x " + std::to_string(need))) << at;
        EXPECT_TRUE(on_one_line(got, at)) << at;
      }
    }
  }
}

TEST(SizeNotice, BytesPlaceEachLineOnItsRow) {
  EXPECT_EQ(plat::size_notice_bytes(80, 25, 36, 10),
            "\x1b[m\x1b[?25l\x1b[H\x1b[2J"
            "Please enlarge the terminal to at\x1b[2H"
            "least 80 x 25 (it is 36 x 10 now).\x1b[3H"
            "Ctrl-C ends the program.");
  EXPECT_EQ(plat::size_notice_bytes(80, 25, 0, 0), "\x1b[m\x1b[?25l\x1b[H\x1b[2J");
}

}  // namespace
