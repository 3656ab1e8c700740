// How the screen's characters are sent in a locale that is not UTF-8, and
// how typed bytes of its set are read back.
#include "platform/glyph_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace {

// Every CP437 character, as sent from a known state with line drawing off.
std::string all_glyphs(const plat::GlyphEncoding& e) {
  std::string out;
  int acs = 0;
  for (int ch = 0; ch < 256; ++ch) e.append(static_cast<uint8_t>(ch), acs, out);
  e.end(acs, out);
  return out;
}

bool has_high_bytes(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

plat::TerminalDescription without_line_drawing() {
  plat::TerminalDescription d = plat::built_in_xterm_description();
  d.acs_on.clear();
  d.acs_off.clear();
  d.acs_chars.clear();
  return d;
}

TEST(GlyphEncoding, Utf8IsTheDefault) {
  for (const char* set : {"UTF-8", "utf8", "Utf_8"}) {
    plat::GlyphEncoding e = plat::GlyphEncoding::for_charset(set, plat::built_in_xterm_description());
    EXPECT_TRUE(e.utf8()) << set;
    EXPECT_EQ(e.bytes(0xCD), plat::cp437_utf8(0xCD)) << set;
    EXPECT_FALSE(e.eight_bit_input()) << set;
  }
}

// ASCII (LANG=C): no byte of 80h or more ever goes out, so none can be
// taken for a C1 control. Frames use the line-drawing set where the
// terminal has one, + - | # where not.
TEST(GlyphEncoding, AsciiSendsNoHighBytes) {
  struct Case {
    plat::TerminalDescription d;
    std::string corner, line, shade, block;  // C9, CD, B1, DB
  } cases[] = {
      {plat::built_in_xterm_description(), "l", "q", "a", "#"},  // xterm draws no solid block
      {without_line_drawing(), "+", "-", "#", "#"},
  };
  for (const Case& c : cases) {
    plat::GlyphEncoding e = plat::GlyphEncoding::for_charset("ANSI_X3.4-1968", c.d);
    EXPECT_FALSE(e.utf8());
    EXPECT_EQ(e.uses_line_drawing(), !c.d.acs_on.empty());
    EXPECT_FALSE(has_high_bytes(all_glyphs(e)));
    EXPECT_EQ(e.bytes(0xC9), c.corner);
    EXPECT_EQ(e.bytes(0xCD), c.line);
    EXPECT_EQ(e.bytes(0xB1), c.shade);
    EXPECT_EQ(e.bytes(0xDB), c.block);
    EXPECT_EQ(e.bytes(0x82), "e");  // é without its accent
    EXPECT_EQ(e.bytes('A'), "A");
    // Nothing typed above 7Fh is a character of ASCII: each is an Alt key.
    ASSERT_TRUE(e.eight_bit_input());
    for (uint8_t pc : *e.eight_bit_input()) EXPECT_EQ(pc, 0);
  }
}

// The switch into the line-drawing set is sent only where a run of line
// characters starts, and the set is left at the end.
TEST(GlyphEncoding, LineDrawingIsSwitchedPerRun) {
  plat::GlyphEncoding e = plat::GlyphEncoding::for_charset("ANSI_X3.4-1968", plat::built_in_xterm_description());
  std::string out;
  int acs = -1;
  for (int ch : {0xC9, 0xCD, 0xCD, 0x41, 0x42, 0xBB}) e.append(static_cast<uint8_t>(ch), acs, out);
  e.end(acs, out);
  EXPECT_EQ(out, "\x1b(0lqq\x1b(BAB\x1b(0k\x1b(B");
  EXPECT_EQ(acs, 0);
}

// Latin-1: the accented letters CP437 shares go out as the set's own bytes
// and are read back as CP437; the frames still use line drawing.
TEST(GlyphEncoding, Latin1KeepsItsLetters) {
  plat::GlyphEncoding e = plat::GlyphEncoding::for_charset("ISO-8859-1", plat::built_in_xterm_description());
  EXPECT_FALSE(e.utf8());
  EXPECT_EQ(e.bytes(0x82), "\xe9");  // é
  EXPECT_EQ(e.bytes(0x9C), "\xa3");  // £
  EXPECT_EQ(e.bytes(0xCD), "q");
  std::string sent = all_glyphs(e);
  for (char c : sent) EXPECT_FALSE(static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0);
  ASSERT_TRUE(e.eight_bit_input());
  const auto& in = *e.eight_bit_input();
  EXPECT_EQ(in[0xE9 - 0x80], 0x82);
  EXPECT_EQ(in[0xA3 - 0x80], 0x9C);
  EXPECT_EQ(in[0xFC - 0x80], 0x81);  // ü
  EXPECT_EQ(in[0x85 - 0x80], 0);     // a C1 control: not typed
}

}  // namespace

namespace {

// Sets LC_ALL for the scope of one case, and puts it back.
class ScopedLcAll {
 public:
  explicit ScopedLcAll(const char* value) {
    const char* old = std::getenv("LC_ALL");
    if (old) saved_ = old;
    had_ = old != nullptr;
    ::setenv("LC_ALL", value, 1);
  }
  ~ScopedLcAll() {
    if (had_) {
      ::setenv("LC_ALL", saved_.c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// The locale's set, also where the system lacks the locale itself: the set
// its name gives, ASCII for a name without one.
TEST(GlyphEncoding, TheLocalesCharacterSet) {
  struct Case {
    const char* lc_all;
    bool utf8;
    const char* e_acute;  // what é (82h) goes out as
  } cases[] = {
      {"C", false, "e"},
      {"POSIX", false, "e"},
      {"C.UTF-8", true, "\xc3\xa9"},
      {"xx_XX.UTF-8", true, "\xc3\xa9"},          // no such locale, but UTF-8 it says
      {"xx_XX.ISO-8859-1", false, "\xe9"},        // Latin-1 it says
      {"xx_XX.ISO-8859-1@euro", false, "\xe9"},
      {"xx_XX", false, "e"},
      {"xx_XX.NO-SUCH-SET", false, "e"},
  };
  for (const Case& c : cases) {
    ScopedLcAll scope(c.lc_all);
    std::string set = plat::locale_codeset();
    plat::GlyphEncoding e = plat::GlyphEncoding::for_charset(set, plat::built_in_xterm_description());
    EXPECT_EQ(e.utf8(), c.utf8) << c.lc_all << " gave " << set;
    EXPECT_EQ(e.bytes(0x82), c.e_acute) << c.lc_all << " gave " << set;
    EXPECT_FALSE(has_high_bytes(std::string(e.bytes(0xCD))) && !c.utf8) << c.lc_all;
  }
}

}  // namespace
