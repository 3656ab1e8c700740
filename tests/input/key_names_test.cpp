/*
 * Checks the names given to extended keys, the conversion between characters and Alt keys, and
 * that a terminal can produce the named keys. Such a key carries its scan code in the high byte
 * and zero in the low byte. The last test joins the two sides: it decodes many terminal sequences,
 * gathers the scan codes they give, and compares these with the codes vkeyname has a name for.
 */
#include <cstdlib>
#include <set>
#include <string>

#include "casement/input.h"
#include "platform/key_decoder.h"
#include "tests/input/input_fixture.h"

namespace {

// vkeyname hands over a string the caller must free, so it is copied first. A null result becomes
// "(null)", which matches no expected name.
std::string name_of(int key) {
  char* t = vkeyname(key);
  std::string s = t ? t : "(null)";
  std::free(t);
  return s;
}

// Codes with a character in the low byte, such as 0x1E61, have no name although 0x1E00 is "Alt A";
// -1 has none either. Arrow names are single control characters, such as 0x18 for up.
TEST(KeyNames, Table) {
  struct {
    int key;
    const char* name;
  } const cases[] = {
      {0x1000, "Alt Q"},      {0x3B00, "F1"},          {0x4800, "\x18"},
      {0x8400, "Ctrl PgUp"},  {0x0001, ""},            {0x1E00, "Alt A"},
      {0x0F00, "Shift Tab"},  {0x5400, "Shift F1"},    {0x5D00, "Shift F10"},
      {0x6700, "Ctrl F10"},   {0x7100, "Alt F10"},     {0x8500, "F11"},
      {0x8C00, "Alt F12"},    {0x7200, "Ctrl Prt Scr"}, {0x0E00, "Alt Back Sp"},
      {0x0100, "Alt Esc"},    {0x1C00, "Alt Enter"},   {0x3700, "Alt *"},
      {0x4E00, "Alt +"},      {0x9000, "Ctrl +"},      {0x9600, "Ctrl *"},
      {0x7300, "Ctrl \x1B"},  {0x7400, "Ctrl \x1A"},   {0x9100, "Ctrl \x19"},
      {0x9B00, "Alt \x1B"},   {0xA500, "Alt Tab"},     {0x9400, "Ctrl Tab"},
      {0x3300, "Alt ,"},      {0x2B00, "Alt \\"},      {0x8100, "Alt 0"},
      {0x8300, "Alt ="},      {0x5300, "Del"},         {0x9300, "Ctrl Del"},
      {0xA300, "Alt Del"},    {0x4C00, ""},            {0x3A00, ""},
      {0xA400, ""},           {0xA600, ""},            {0xFF00, ""},
      {0x000D, ""},           {0x1E61, ""},            {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(name_of(c.key), c.name) << std::hex << c.key;
}

TEST(KeyNames, NamesFitTheFifteenBytes) {
  // Fewer than 15 characters leaves room for the closing zero.
  for (int scan = 0; scan <= 0xFF; ++scan) EXPECT_LT(name_of(scan << 8).size(), 15u);
}

// Both cases of a letter give the same Alt key, and valtchar returns the capital. Characters
// without an Alt key, and codes that are not Alt keys, give 0.
TEST(KeyNames, AltLettersAndDigits) {
  EXPECT_EQ(valtkey('q'), KEY_ALT_Q);
  EXPECT_EQ(valtkey('Q'), KEY_ALT_Q);
  EXPECT_EQ(valtkey('5'), KEY_ALT_5);
  EXPECT_EQ(valtkey('='), KEY_ALT_EQUALS);
  EXPECT_EQ(valtkey('!'), 0);
  EXPECT_EQ(valtkey(0xE0), 0);
  for (int c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(valtchar(valtkey(c)), c);
  for (int c = '0'; c <= '9'; ++c) EXPECT_EQ(valtchar(valtkey(c)), c);
  EXPECT_EQ(valtchar(KEY_F1), 0);
  EXPECT_EQ(valtchar('a'), 0);
}

// Every key the name table knows comes from at least one common terminal.
TEST(KeyNames, EveryNamedKeyIsReachableFromATerminal) {
  std::vector<std::string> seqs;
  for (int c = 0x20; c < 0x7F; ++c) seqs.push_back(std::string("\x1b") + char(c));
  seqs.push_back("\x1b\x7f");
  seqs.push_back("\x1b\r");
  seqs.push_back("\x1b[Z");
  // The modifier number is one more than the sum of Shift 1, Alt 2 and Ctrl 4, so 1 to 8 covers
  // each mix of the three; 5 is Ctrl alone.
  for (int m = 1; m <= 8; ++m) {
    std::string ms = std::to_string(m);
    for (char f : std::string("ABCDHFPQRS")) seqs.push_back("\x1b[1;" + ms + f);
    for (int n : {2, 3, 5, 6, 15, 17, 18, 19, 20, 21, 23, 24})
      seqs.push_back("\x1b[" + std::to_string(n) + ";" + ms + "~");
    for (int cp : {9, 13, 27, 127, 57361, 57411, 57413})
      seqs.push_back("\x1b[" + std::to_string(cp) + ";" + ms + "u");
  }
  std::set<int> reached;
  for (const std::string& s : seqs) {
    plat::KeyDecoder d;
    std::vector<plat::InputEvent> out;
    d.feed(reinterpret_cast<const uint8_t*>(s.data()), s.size(), out);
    // Some sequences, such as Esc followed by [, are also the start of longer ones; the timeout
    // makes the decoder settle them.
    d.timeout(out);
    for (const auto& e : out)
      if (e.kind == plat::InputEvent::kKey && (e.key & 0xFF) == 0) reached.insert(e.key >> 8);
  }
  for (int scan = 0; scan <= 0xA5; ++scan) {
    if (name_of(scan << 8).empty()) continue;
    EXPECT_TRUE(reached.count(scan)) << "no terminal sends scan code " << std::hex << scan << " ("
                                     << name_of(scan << 8) << ")";
  }
}

}  // namespace
