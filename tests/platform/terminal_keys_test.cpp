// Every key string of the descriptions of the terminals tried, fed to the
// decoder as the terminal backend sets it up, gives the PC key code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "tests/platform/installed_terminals.h"

namespace {

// The PC code of each key capability.
struct KeyMeaning {
  const char* cap;
  uint16_t key;  // 0: a key the PC lacks, which gives nothing
};
constexpr KeyMeaning kMeanings[] = {
    {"kcuu1", 0x4800}, {"kcud1", 0x5000}, {"kcub1", 0x4B00}, {"kcuf1", 0x4D00}, {"khome", 0x4700},
    {"kend", 0x4F00},  {"kpp", 0x4900},   {"knp", 0x5100},   {"kich1", 0x5200}, {"kdch1", 0x5300},
    {"kcbt", 0x0F00},  {"kent", 0x000D},
    {"kf1", 0x3B00},   {"kf2", 0x3C00},   {"kf3", 0x3D00},   {"kf4", 0x3E00},   {"kf5", 0x3F00},
    {"kf6", 0x4000},   {"kf7", 0x4100},   {"kf8", 0x4200},   {"kf9", 0x4300},   {"kf10", 0x4400},
    {"kf11", 0x8500},  {"kf12", 0x8600},
    // Shift alone leaves the cursor and editing keys as they are.
    {"kHOM", 0x4700},  {"kEND", 0x4F00},  {"kIC", 0x5200},   {"kDC", 0x5300},   {"kLFT", 0x4B00},
    {"kRIT", 0x4D00},  {"kPRV", 0x4900},  {"kNXT", 0x5100},  {"kUP", 0x4800},   {"kDN", 0x5000},
    // xterm's modifier digits: 3 Alt, 4 Alt-Shift, 5 Ctrl, 6 Ctrl-Shift, 7 Ctrl-Alt
    {"kDC3", 0xA300},  {"kDC4", 0xA300},  {"kDC5", 0x9300},  {"kDC6", 0x9300},  {"kDC7", 0xA300},
    {"kIC3", 0xA200},  {"kIC5", 0x9200},  {"kUP3", 0x9800},  {"kUP5", 0x8D00},  {"kUP7", 0x9800},
    {"kDN3", 0xA000},  {"kDN5", 0x9100},  {"kLFT3", 0x9B00}, {"kLFT5", 0x7300}, {"kLFT6", 0x7300},
    {"kRIT3", 0x9D00}, {"kRIT5", 0x7400}, {"kHOM3", 0x9700}, {"kHOM5", 0x7700}, {"kEND3", 0x9F00},
    {"kEND5", 0x7500}, {"kPRV3", 0x9900}, {"kPRV5", 0x8400}, {"kNXT3", 0xA100}, {"kNXT5", 0x7600},
    // the application keypad of PuTTY and xterm
    {"kpADD", '+'},    {"kpSUB", '-'},    {"kpMUL", '*'},    {"kpDIV", '/'},    {"kpDOT", '.'},
    {"kpCMA", ','},    {"kpNUM", 0},
};

constexpr uint16_t kShiftF[12] = {0x5400, 0x5500, 0x5600, 0x5700, 0x5800, 0x5900,
                                  0x5A00, 0x5B00, 0x5C00, 0x5D00, 0x8700, 0x8800};
constexpr uint16_t kCtrlF[12] = {0x5E00, 0x5F00, 0x6000, 0x6100, 0x6200, 0x6300,
                                 0x6400, 0x6500, 0x6600, 0x6700, 0x8900, 0x8A00};
constexpr uint16_t kAltF[12] = {0x6800, 0x6900, 0x6A00, 0x6B00, 0x6C00, 0x6D00,
                                0x6E00, 0x6F00, 0x7000, 0x7100, 0x8B00, 0x8C00};

// kf13 and up: twelve per modifier (Shift, Ctrl, Ctrl-Shift, Alt,
// Alt-Shift) where the description has kf25; else F13..F20 are the
// shifted keys of the console (Shift F1..F8) or of rxvt and PuTTY (Shift
// F3..F10).
uint16_t high_function_key(int n, bool grouped, bool linux_console) {
  if (!grouped) return kShiftF[n - 13 + (linux_console ? 0 : 2)];
  int i = (n - 1) % 12;
  switch ((n - 1) / 12) {
    case 1: return kShiftF[i];
    case 2: case 3: return kCtrlF[i];
    default: return kAltF[i];
  }
}

std::vector<uint16_t> decoded(const plat::TerminalDescription& d, const char* term, const std::string& bytes) {
  plat::KeyDecoder decoder(plat::family_from_term(term));
  decoder.set_key_strings(d.keys);
  std::vector<plat::InputEvent> out;
  decoder.feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
  decoder.timeout(out);
  std::vector<uint16_t> keys;
  for (const plat::InputEvent& e : out) keys.push_back(e.kind == plat::InputEvent::kKey ? e.key : 0xFFFF);
  return keys;
}

TEST(TerminalKeys, EveryKeyStringOfTheTerminalsTriedDecodes) {
  int checked = 0, terminals = 0;
  for (const char* term : kTriedTerminals) {
    std::optional<plat::TermInfo> entry = InstalledEntry(term);
    if (!entry) continue;
    ++terminals;
    plat::TerminalDescription d = *InstalledDescription(term);
    auto check = [&](const std::string& cap, uint16_t want) {
      const std::string* s = entry->text(cap);
      if (!s) return;
      std::vector<uint16_t> got = decoded(d, term, *s);
      std::vector<uint16_t> expected;
      if (want) expected.push_back(want);
      EXPECT_EQ(got, expected) << term << " " << cap << " " << testing::PrintToString(*s);
      ++checked;
    };
    for (const KeyMeaning& m : kMeanings) check(m.cap, m.key);
    const bool grouped = entry->text("kf25") != nullptr;
    for (int n = 13; n <= (grouped ? 63 : 20); ++n)
      check("kf" + std::to_string(n), high_function_key(n, grouped, std::string(term) == "linux"));
  }
  if (terminals == 0) GTEST_SKIP() << "no terminal descriptions on this machine";
  EXPECT_GT(checked, 20 * terminals);
}

// Bytes a terminal sends and the key they are there.
struct KeyCase {
  const char* term;
  const char* bytes;
  uint16_t key;
};

// What went wrong before the descriptions were read, terminal by terminal.
TEST(TerminalKeys, KeysTheGrammarAloneMisread) {
  const KeyCase cases[] = {
      {"linux", "\x1b\t", 0x0F00},           // the console's Shift-Tab, not Alt-Tab
      {"putty-256color", "\x1bOQ", '/'},     // PuTTY's keypad /, not F2
      {"putty-256color", "\x1bOR", '*'},
      {"st-256color", "\x1b[2~", 0x5200},    // with keypad transmit mode on
      {"st-256color", "\x1b[3;5~", 0x9300},  // Ctrl-Del
      {"alacritty", "\x1bOM", 0x000D},       // keypad Enter is Enter
      {"xterm-256color", "\x1b\t", 0xA500},  // where ESC TAB is Alt-Tab it stays so
  };
  int tried = 0;
  for (const KeyCase& c : cases) {
    std::optional<plat::TerminalDescription> d = InstalledDescription(c.term);
    if (!d) continue;
    EXPECT_EQ(decoded(*d, c.term, c.bytes), std::vector<uint16_t>{c.key}) << c.term;
    ++tried;
  }
  if (tried == 0) GTEST_SKIP() << "no terminal descriptions on this machine";
}

// st in keypad transmit mode sends its keypad's arrows (Num Lock off) as
// the application keypad's digit codes, which no description names: there
// they are the arrows, while xterm sends those codes for the digits.
TEST(TerminalKeys, StsKeypadArrowsInKeypadMode) {
  const KeyCase cases[] = {
      {"st-256color", "\x1bOx", 0x4800}, {"st-256color", "\x1bOr", 0x5000}, {"st-256color", "\x1bOt", 0x4B00},
      {"st-256color", "\x1bOv", 0x4D00}, {"st", "\x1bOx", 0x4800},          {"xterm-256color", "\x1bOx", '8'},
      {"xterm-256color", "\x1bOt", '4'},
  };
  for (const KeyCase& c : cases) {
    plat::TerminalDescription d = plat::terminal_description(c.term);
    EXPECT_EQ(decoded(d, c.term, c.bytes), std::vector<uint16_t>{c.key}) << c.term << " " << c.bytes + 1;
  }
}

// A key string cut by the reads still decodes whole, and one that only
// begins like a key string is read by the grammar.
TEST(TerminalKeys, KeyStringsAcrossReads) {
  plat::KeyDecoder d(plat::TermFamily::kLinux);
  d.set_key_strings({{"\x1b\t", 0x0F00, plat::kModShift}, {"\x1b[[A", 0x3B00, 0}});
  std::vector<plat::InputEvent> out;
  const std::string stream = "\x1b\tx\x1b[[A\x1b[A";
  for (char c : stream) d.feed(reinterpret_cast<const uint8_t*>(&c), 1, out);
  d.timeout(out);
  std::vector<uint16_t> keys;
  for (const plat::InputEvent& e : out) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<uint16_t>{0x0F00, 'x', 0x3B00, 0x4800}));
  EXPECT_EQ(out[0].shift, plat::kLeftShift);
  // A lone Esc is still Esc after the timeout.
  out.clear();
  const std::string esc = "\x1b";
  d.feed(reinterpret_cast<const uint8_t*>(esc.data()), 1, out);
  EXPECT_TRUE(out.empty());
  d.timeout(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, 0x1B);
}

}  // namespace
