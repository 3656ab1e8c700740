/*
 * Checks two steps in a row: look_of turns a PC attribute byte into a pen and a glyph, and
 * append_sgr writes the escape sequence that takes a terminal from one pen to another. The helpers
 * chain them, so the tests can compare whole strings. A from value of -1 stands for an unknown
 * terminal state, while a real pen there lets append_sgr send only the difference.
 */
#include "platform/terminal_style.h"

#include <gtest/gtest.h>

using namespace plat;

namespace {

std::string sgr(int from, Pen to, bool bright_is_bold = false) {
  std::string s;
  append_sgr(from, to, s, {.bright_is_bold = bright_is_bold});
  return s;
}

// Starting from -1 makes each result open with a 0 reset, so it spells out the full look and
// depends on no earlier pen.
std::string colour_sgr(uint8_t colour) { return sgr(-1, look_of('A', colour, false).pen); }

TEST(TerminalStyle, PcColoursMapToAnsiInPcOrder) {
  struct Case {
    // Bits 0 to 3 are the foreground, 4 to 6 the background and 7 is blink. PC order has blue as 1
    // and red as 4, which ANSI swaps: 1Fh is foreground 15 on background 1, giving 97 and 44.
    uint8_t colour;
    const char* sgr;
  } cases[] = {
      {0x07, "\x1b[0;37;40m"},  // light grey on black
      {0x1F, "\x1b[0;97;44m"},  // bright white on blue
      {0x4E, "\x1b[0;93;41m"},  // yellow on red
      {0x60, "\x1b[0;30;43m"},  // black on brown (dark yellow)
      {0x31, "\x1b[0;34;46m"},  // blue on cyan
      {0x52, "\x1b[0;32;45m"},  // green on magenta
      {0x08, "\x1b[0;90;40m"},  // dark grey
      {0x8C, "\x1b[0;5;91;40m"},  // blinking light red
      {0x7D, "\x1b[0;95;47m"},  // light magenta on grey
      {0x0B, "\x1b[0;96;40m"},  // light cyan
  };
  for (const Case& c : cases) EXPECT_EQ(colour_sgr(c.colour), c.sgr) << std::hex << int(c.colour);
}

TEST(TerminalStyle, MonoReadsTheByteLikeAMonochromeAdapter) {
  struct Case {
    // Bit 3 adds bold and low bits of 1 underline, but a background other than 0 reverses instead:
    // 17h is reversed, not underlined. The invisible bytes 00h and 88h keep no attribute at all,
    // only a blank.
    uint8_t colour;
    Pen pen;
    uint8_t glyph;
  } cases[] = {
      {0x07, kPenDefaultColours, 'A'},
      {0x0F, kPenDefaultColours | kPenBold, 'A'},
      {0x70, kPenDefaultColours | kPenReverse, 'A'},
      {0x01, kPenDefaultColours | kPenUnderline, 'A'},
      {0x09, kPenDefaultColours | kPenUnderline | kPenBold, 'A'},
      {0x00, kPenDefaultColours, ' '},  // invisible
      {0x88, kPenDefaultColours, ' '},
      {0x87, kPenDefaultColours | kPenBlink, 'A'},
      {0x17, kPenDefaultColours | kPenReverse, 'A'},  // any background reverses
      {0x4F, kPenDefaultColours | kPenReverse | kPenBold, 'A'},
      {0x03, kPenDefaultColours, 'A'},
      {0x0E, kPenDefaultColours | kPenBold, 'A'},
  };
  for (const Case& c : cases) {
    Look l = look_of('A', c.colour, true);
    EXPECT_EQ(l.pen, c.pen) << std::hex << int(c.colour);
    EXPECT_EQ(l.glyph, c.glyph) << std::hex << int(c.colour);
  }
}

TEST(TerminalStyle, MonoSgrSequences) {
  EXPECT_EQ(sgr(kResetPen, look_of('A', 0x0F, true).pen), "\x1b[1m");
  EXPECT_EQ(sgr(kResetPen, look_of('A', 0x70, true).pen), "\x1b[7m");
  EXPECT_EQ(sgr(kResetPen, look_of('A', 0x01, true).pen), "\x1b[4m");
  EXPECT_EQ(sgr(look_of('A', 0x70, true).pen, kResetPen), "\x1b[m");
  EXPECT_EQ(sgr(-1, kResetPen), "\x1b[m");
}

TEST(TerminalStyle, CellsThatShowNoGlyphBecomeBlanks) {
  EXPECT_EQ(look_of('X', 0x11, false).glyph, ' ');
  // Comparing whole looks shows that the hidden character leaves no trace in the pen either.
  EXPECT_EQ(look_of('X', 0x11, false), look_of('Y', 0x11, false));
  EXPECT_EQ(look_of(0, 0x07, false).glyph, ' ');
  EXPECT_EQ(look_of('X', 0x19, false).glyph, 'X');  // bright blue on blue shows
}

TEST(TerminalStyle, SgrChangesOnlyWhatDiffers) {
  Pen white_on_blue = look_of('A', 0x17, false).pen;
  Pen red_on_blue = look_of('A', 0x14, false).pen;
  Pen red_on_black = look_of('A', 0x04, false).pen;
  Pen blink_red_on_black = look_of('A', 0x84, false).pen;
  EXPECT_EQ(sgr(white_on_blue, white_on_blue), "");
  EXPECT_EQ(sgr(white_on_blue, red_on_blue), "\x1b[31m");
  EXPECT_EQ(sgr(red_on_blue, red_on_black), "\x1b[40m");
  EXPECT_EQ(sgr(red_on_black, blink_red_on_black), "\x1b[5m");
  EXPECT_EQ(sgr(blink_red_on_black, red_on_black), "\x1b[25m");
  // Three differences are joined in one sequence: blink first, then foreground, then background.
  EXPECT_EQ(sgr(white_on_blue, blink_red_on_black), "\x1b[5;31;40m");
  // On the Linux console leaving a bright foreground also ends its bold.
  Pen bright_on_blue = look_of('A', 0x1F, false).pen;
  EXPECT_EQ(sgr(bright_on_blue, white_on_blue), "\x1b[37m");
  // The 22 has to come before the new colour, and only on the way out of a bright foreground;
  // entering one adds nothing.
  EXPECT_EQ(sgr(bright_on_blue, white_on_blue, true), "\x1b[22;37m");
  EXPECT_EQ(sgr(white_on_blue, bright_on_blue, true), "\x1b[97m");
}

TEST(TerminalStyle, SgrFromUnknownOrDefaultSetsBothColours) {
  Pen p = look_of('A', 0x1E, false).pen;
  EXPECT_EQ(sgr(-1, p), "\x1b[0;93;44m");
  // A known reset pen needs no leading 0, but its default colours match no PC colour, so both are
  // sent.
  EXPECT_EQ(sgr(kResetPen, p), "\x1b[93;44m");
}

}  // namespace
