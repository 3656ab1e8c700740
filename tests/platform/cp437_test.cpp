/*
 * Checks the code page 437 tables in both directions: byte to UTF-8, byte to code point, and code
 * point back to byte. A small strict decoder written here turns the UTF-8 text into a code point,
 * so the two forward tables can be compared with each other. Loops cover the whole byte range for
 * general properties, and short tables pin single glyphs.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Decodes one UTF-8 character; -1 when the bytes are not exactly one.
long decode_one(std::string_view s) {
  if (s.empty()) return -1;
  auto b = static_cast<uint8_t>(s[0]);
  // The lead byte gives the length. Four-byte forms count as invalid, which also limits results to
  // FFFFh.
  size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
  if (len == 0 || len != s.size()) return -1;
  uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : (b & 0x0F);
  for (size_t i = 1; i < len; ++i) {
    auto c = static_cast<uint8_t>(s[i]);
    if ((c & 0xC0) != 0x80) return -1;
    // Each following byte adds six bits: E2 98 BA gives 2, then 98h, then 263Ah.
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms are not valid UTF-8.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800)) return -1;
  return cp;
}

TEST(Cp437, EveryByteIsOneValidUtf8CharacterWithoutControls) {
  for (int ch = 0; ch < 256; ++ch) {
    std::string_view s = plat::cp437_utf8(static_cast<uint8_t>(ch));
    long cp = decode_one(s);
    ASSERT_GE(cp, 0) << "byte " << ch;
    EXPECT_EQ(static_cast<uint32_t>(cp), plat::cp437_to_unicode(static_cast<uint8_t>(ch))) << ch;
    EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << "control for byte " << ch;
    EXPECT_FALSE(cp >= 0xD800 && cp < 0xE000) << "surrogate for byte " << ch;
  }
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    uint8_t ch;
    uint32_t cp;
  } cases[] = {
      {0x00, 0x0020}, {0x01, 0x263A}, {0x07, 0x2022}, {0x10, 0x25BA}, {0x11, 0x25C4},
      {0x1A, 0x2192}, {0x41, 0x0041}, {0x7F, 0x2302}, {0x80, 0x00C7}, {0xB0, 0x2591},
      {0xB1, 0x2592}, {0xB3, 0x2502}, {0xC4, 0x2500}, {0xC9, 0x2554}, {0xCD, 0x2550},
      {0xDB, 0x2588}, {0xE1, 0x00DF}, {0xFA, 0x00B7}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::cp437_to_unicode(c.ch), c.cp) << int(c.ch);
}

// Bytes 00h and 20h both map to the blank, so the loop starts at 1; with 0 included, the insert
// for 20h would fail.
TEST(Cp437, GlyphsAreDistinctApartFromTheTwoBlanks) {
  std::set<uint32_t> seen;
  for (int ch = 1; ch < 256; ++ch) EXPECT_TRUE(seen.insert(plat::cp437_to_unicode(ch)).second) << ch;
}

// Byte 0 is left out because its code point, the blank, maps back to 20h.
TEST(Cp437, ReverseMapRoundTripsEveryGlyph) {
  for (int ch = 1; ch < 256; ++ch)
    EXPECT_EQ(plat::cp437_from_unicode(plat::cp437_to_unicode(static_cast<uint8_t>(ch))), ch) << ch;
}

// The reverse map accepts more than the forward one produces: E1h maps to 00DFh, yet 03B2h also
// leads back to E1h. Characters without a counterpart give -1.
TEST(Cp437, ReverseMapOfAsciiLookAlikesAndStrangers) {
  struct Case {
    uint32_t cp;
    int ch;
  } cases[] = {
      {'A', 'A'},    {' ', ' '},     {0x0D, 0x0D},  {0x03B2, 0xE1}, {0x03BC, 0xE6},
      {0x2211, 0xE4}, {0x2126, 0xEA}, {0x00E9, 0x82}, {0x20AC, -1},   {0x4E2D, -1},
      {0x1F600, -1}, {0x00A0, 0xFF},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::cp437_from_unicode(c.cp), c.ch) << std::hex << c.cp;
}

}  // namespace
