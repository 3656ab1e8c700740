#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_tables.h"

using plat::InputEvent;
using plat::KeyDecoder;
using plat::TermFamily;

namespace {

// One sequence and the single key it must give. Characters have their code in the low byte; keys
// without a character have a zero low byte, such as 0x1000 for Alt-Q. The bytes end at the first
// NUL, so a sequence containing a zero byte cannot be put in a table.
struct Case {
  const char* bytes;
  uint16_t key;
};

// Feeds the bytes in one read and lets the escape timeout pass.
std::vector<InputEvent> decode(const std::string& bytes, TermFamily family = TermFamily::kXterm) {
  // A new decoder per call, so no half-read sequence or open paste leaks from one case into the
  // next.
  KeyDecoder d(family);
  std::vector<InputEvent> out;
  d.feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
  // Without this a lone Esc, or a prefix such as Esc [, would stay in the decoder and give no
  // event.
  d.timeout(out);
  return out;
}

// Keeps the order but drops mouse events, so an empty result here means no keys, not that nothing
// was decoded.
std::vector<uint16_t> keys(const std::vector<InputEvent>& events) {
  std::vector<uint16_t> k;
  for (const InputEvent& e : events)
    if (e.kind == InputEvent::kKey) k.push_back(e.key);
  return k;
}

void expect_table(const std::vector<Case>& table, TermFamily family = TermFamily::kXterm) {
  for (const Case& c : table) {
    std::vector<InputEvent> out = decode(c.bytes, family);
    // Guards out[0] below. A wrong count leaves this helper at once, so the remaining rows of the
    // table are not tried, whereas a wrong key is reported and the loop goes on.
    ASSERT_EQ(out.size(), 1u) << "sequence " << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(out[0].kind, InputEvent::kKey);
    EXPECT_EQ(out[0].key, c.key) << "sequence " << testing::PrintToString(std::string(c.bytes))
                                 << " gave " << std::hex << out[0].key;
  }
}

}  // namespace

// Both 0x7F and 0x08 must give Backspace (0x08), while CR and LF stay apart as 0x0D and 0x0A. In
// the code page rows the UTF-8 is first joined to a character: C3 A9 is U+00E9, which is 0x82 in
// code page 437.
TEST(KeyDecoder, PlainAndControlCharacters) {
  expect_table({
      {"a", 'a'}, {"Z", 'Z'}, {" ", ' '}, {"~", '~'}, {"\x01", 0x01}, {"\x1a", 0x1A},
      {"\x03", 0x03}, {"\r", 0x0D}, {"\n", 0x0A}, {"\t", 0x09}, {"\x7f", 0x08}, {"\x08", 0x08},
      {"\x1b", 0x1B},
      // UTF-8 back to code page 437
      {"\xc3\xa9", 0x82}, {"\xc3\xbc", 0x81}, {"\xe2\x94\x80", 0xC4}, {"\xc2\xa3", 0x9C},
  });
}

TEST(KeyDecoder, UnmappableCharactersAreNotTyped) {
  EXPECT_TRUE(keys(decode("\xe2\x82\xac")).empty());      // euro sign: not in CP437
  EXPECT_TRUE(keys(decode("\xe2\x98\xba")).empty());      // smiley would be Ctrl-A
  // The four-byte character has to be consumed to its last byte, leaving just the x.
  EXPECT_EQ(keys(decode("\xf0\x9f\x98\x80x")), std::vector<uint16_t>{'x'});
}

// Each is said instead, typed or pasted, so that the backend refuses it
// with the bell.
TEST(KeyDecoder, UnmappableCharactersAreSaidOnceEach) {
  for (const char* bytes : {"\xe2\x82\xac", "\xe2\x98\xba", "\xf0\x9f\x98\x80", "\x1b[200~\xe2\x82\xac\x1b[201~"}) {
    SCOPED_TRACE(bytes);
    const std::vector<InputEvent> out = decode(bytes);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEvent::kUnshown);
  }
}

// One Alt key must give one code however it is sent: Esc q, 113;3u and 27;3;113~ are all 0x1000,
// since 113 is 'q' and modifier 3 is 1 plus the Alt bit 2. Esc [ and Esc O also begin longer
// sequences, so they become Alt keys only because the timeout passes. In the eighth-bit form 0xEE
// is 'n' (0x6E) plus 0x80. Literals such as "\x1b" "a" are split because the hex escape would
// otherwise swallow the next digit.
TEST(KeyDecoder, AltKeysInEveryEncoding) {
  expect_table({
      // Esc prefix
      {"\x1bq", 0x1000}, {"\x1bQ", 0x1000}, {"\x1b" "a", 0x1E00}, {"\x1bm", 0x3200},
      {"\x1b" "1", 0x7800}, {"\x1b" "0", 0x8100}, {"\x1b-", 0x8200}, {"\x1b=", 0x8300},
      {"\x1b[", 0x1A00}, {"\x1b]", 0x1B00}, {"\x1b;", 0x2700}, {"\x1b'", 0x2800},
      {"\x1b`", 0x2900}, {"\x1b\\", 0x2B00}, {"\x1b,", 0x3300}, {"\x1b.", 0x3400},
      {"\x1b/", 0x3500}, {"\x1bO", 0x1800}, {"\x1b*", 0x3700}, {"\x1b+", 0x4E00},
      {"\x1b\x7f", 0x0E00}, {"\x1b\r", 0x1C00}, {"\x1b\t", 0xA500},
      // eighth bit (not UTF-8)
      {"\xee", 0x3100}, {"\xe1", 0x1E00},
      // kitty and modifyOtherKeys
      {"\x1b[113;3u", 0x1000}, {"\x1b[27;3;113~", 0x1000}, {"\x1b[49;3u", 0x7800},
      {"\x1b[27;3u", 0x0100}, {"\x1b[27;3;27~", 0x0100}, {"\x1b[57411;3u", 0x3700},
      {"\x1b[57413;3u", 0x4E00}, {"\x1b[13;3u", 0x1C00}, {"\x1b[127;3u", 0x0E00},
  });
}

TEST(KeyDecoder, XtermFunctionAndCursorKeys) {
  expect_table({
      {"\x1bOP", 0x3B00}, {"\x1bOQ", 0x3C00}, {"\x1bOR", 0x3D00}, {"\x1bOS", 0x3E00},
      {"\x1b[15~", 0x3F00}, {"\x1b[17~", 0x4000}, {"\x1b[18~", 0x4100}, {"\x1b[19~", 0x4200},
      {"\x1b[20~", 0x4300}, {"\x1b[21~", 0x4400}, {"\x1b[23~", 0x8500}, {"\x1b[24~", 0x8600},
      {"\x1b[1;2P", 0x5400}, {"\x1b[1;2R", 0x5600}, {"\x1b[15;2~", 0x5800},
      {"\x1b[21;2~", 0x5D00}, {"\x1b[23;2~", 0x8700}, {"\x1b[24;2~", 0x8800},
      {"\x1b[1;5P", 0x5E00}, {"\x1b[21;5~", 0x6700}, {"\x1b[23;5~", 0x8900},
      {"\x1b[24;5~", 0x8A00}, {"\x1b[1;3P", 0x6800}, {"\x1b[21;3~", 0x7100},
      {"\x1b[23;3~", 0x8B00}, {"\x1b[24;3~", 0x8C00}, {"\x1b[1;6P", 0x5E00},
      {"\x1b[A", 0x4800}, {"\x1b[B", 0x5000}, {"\x1b[C", 0x4D00}, {"\x1b[D", 0x4B00},
      {"\x1bOA", 0x4800}, {"\x1bOD", 0x4B00}, {"\x1b[H", 0x4700}, {"\x1b[F", 0x4F00},
      {"\x1bOH", 0x4700}, {"\x1bOF", 0x4F00}, {"\x1b[1~", 0x4700}, {"\x1b[4~", 0x4F00},
      {"\x1b[2~", 0x5200}, {"\x1b[3~", 0x5300}, {"\x1b[5~", 0x4900}, {"\x1b[6~", 0x5100},
      {"\x1b[1;5D", 0x7300}, {"\x1b[1;5C", 0x7400}, {"\x1b[1;5F", 0x7500},
      {"\x1b[6;5~", 0x7600}, {"\x1b[1;5H", 0x7700}, {"\x1b[5;5~", 0x8400},
      {"\x1b[1;5A", 0x8D00}, {"\x1b[1;5B", 0x9100}, {"\x1b[2;5~", 0x9200},
      {"\x1b[3;5~", 0x9300}, {"\x1b[1;3H", 0x9700}, {"\x1b[1;3A", 0x9800},
      {"\x1b[5;3~", 0x9900}, {"\x1b[1;3D", 0x9B00}, {"\x1b[1;3C", 0x9D00},
      {"\x1b[1;3F", 0x9F00}, {"\x1b[1;3B", 0xA000}, {"\x1b[6;3~", 0xA100},
      {"\x1b[2;3~", 0xA200}, {"\x1b[3;3~", 0xA300}, {"\x1b[1;2A", 0x4800},
      {"\x1b[Z", 0x0F00}, {"\x1bOM", 0x0D},
      // modifyOtherKeys level 2
      {"\x1b[27;5;9~", 0x9400}, {"\x1b[27;2;9~", 0x0F00}, {"\x1b[27;5;13~", 0x0A},
      {"\x1b[27;5;97~", 0x01}, {"\x1b[27;5;42~", 0x9600}, {"\x1b[27;5;43~", 0x9000},
      {"\x1b[27;6;65~", 0x01}, {"\x1b[27;2;65~", 'A'},
      {"\x1b[27;5;32~", 0x0300}, {"\x1b[32;5u", 0x0300},  // Ctrl-Space, the PC's character 0
  });
  // The Menu key: the PC has none, so it is not read as Shift-F6.
  EXPECT_TRUE(decode("\x1b[29~").empty());
  EXPECT_EQ(keys(decode("\x1b[29~", TermFamily::kRxvt)), std::vector<uint16_t>{0x5900});
}

// The number names the unshifted key, so the modifier has to be applied to it: 97;2u is 'a' with
// Shift and must give 'A', and 97;5u gives 0x01. Numbers above ASCII pass through the code page as
// typed text does: 233 becomes 0x82.
TEST(KeyDecoder, KittyKeys) {
  expect_table({
      {"\x1b[27u", 0x1B}, {"\x1b[9;5u", 0x9400}, {"\x1b[9;2u", 0x0F00}, {"\x1b[13;5u", 0x0A},
      {"\x1b[97;5u", 0x01}, {"\x1b[97;2u", 'A'}, {"\x1b[97:65;2u", 'A'},
      {"\x1b[57411;5u", 0x9600}, {"\x1b[57413;5u", 0x9000}, {"\x1b[57361;5u", 0x7200},
      {"\x1b[57419;5u", 0x8D00}, {"\x1b[57399u", '0'}, {"\x1b[13~", 0x3D00},
      {"\x1b[233u", 0x82},
  });
  // releases and keys the PC does not have are not typed
  EXPECT_TRUE(keys(decode("\x1b[97;1:3u")).empty());
  EXPECT_TRUE(keys(decode("\x1b[57441;2u")).empty());
}

// Here the last byte carries the modifier: $ for Shift, ^ for Ctrl, @ for both, where Ctrl wins
// again (23@ gives 0x8900). An Esc in front of a whole sequence means Alt. The family must be
// passed, because the same bytes differ between terminals: 25~ is 0x5600 here but 0x5400 on the
// Linux console.
TEST(KeyDecoder, RxvtKeys) {
  expect_table({
      {"\x1b[11~", 0x3B00}, {"\x1b[12~", 0x3C00}, {"\x1b[13~", 0x3D00}, {"\x1b[14~", 0x3E00},
      {"\x1b[25~", 0x5600}, {"\x1b[34~", 0x5D00}, {"\x1b[23$", 0x8700}, {"\x1b[24$", 0x8800},
      {"\x1b[11^", 0x5E00}, {"\x1b[24^", 0x8A00}, {"\x1b[23@", 0x8900},
      {"\x1b[7~", 0x4700}, {"\x1b[8~", 0x4F00}, {"\x1b[7^", 0x7700}, {"\x1b[8^", 0x7500},
      {"\x1b[5^", 0x8400}, {"\x1b[6^", 0x7600}, {"\x1b[2^", 0x9200}, {"\x1b[3^", 0x9300},
      {"\x1b[3$", 0x5300}, {"\x1bOa", 0x8D00}, {"\x1bOb", 0x9100}, {"\x1bOc", 0x7400},
      {"\x1bOd", 0x7300}, {"\x1b[a", 0x4800}, {"\x1b[d", 0x4B00},
      {"\x1b\x1b[A", 0x9800}, {"\x1b\x1b[5~", 0x9900}, {"\x1b\x1bOP", 0x6800},
  }, TermFamily::kRxvt);
}

// In Esc [ [ A the second [ must not end the sequence, though [ is a valid final byte in other
// sequences. One more byte has to be read, or the A would come out as typed text.
TEST(KeyDecoder, LinuxConsoleKeys) {
  expect_table({
      {"\x1b[[A", 0x3B00}, {"\x1b[[B", 0x3C00}, {"\x1b[[C", 0x3D00}, {"\x1b[[D", 0x3E00},
      {"\x1b[[E", 0x3F00}, {"\x1b[17~", 0x4000}, {"\x1b[25~", 0x5400}, {"\x1b[26~", 0x5500},
      {"\x1b[28~", 0x5600}, {"\x1b[34~", 0x5B00}, {"\x1b[1~", 0x4700}, {"\x1b[4~", 0x4F00},
  }, TermFamily::kLinux);
}

TEST(KeyDecoder, ModifiersAreReportedAsShiftBits) {
  std::vector<InputEvent> out = decode("\x1b[1;6D");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, 0x7300);
  // 6 - 1 = 5 is Shift plus Ctrl. The key holds just the Ctrl code, but both bits are reported.
  // The sequence does not tell which Shift was held, so it is given as the left one.
  EXPECT_EQ(out[0].shift, plat::kLeftShift | plat::kCtrl);
  out = decode("\x1bq");
  EXPECT_EQ(out[0].shift, plat::kAlt);
  out = decode("q");
  EXPECT_EQ(out[0].shift, 0);
}

// Covers plain codes combined with separately known shift bits. They must agree with the
// sequences: 0x4B00 with Ctrl gives 0x7300, as 1;5D does. Codes with no combined form come back
// unchanged, among them Shift-Enter, Ctrl-Backspace and a letter with Ctrl, and so does a key with
// no bits set.
TEST(KeyDecoder, ShiftStateAppliedToPlainKeys) {
  EXPECT_EQ(plat::apply_shift_state(0x4B00, plat::kCtrl), 0x7300);
  EXPECT_EQ(plat::apply_shift_state(0x3B00, plat::kLeftShift), 0x5400);
  EXPECT_EQ(plat::apply_shift_state(0x8600, plat::kAlt), 0x8C00);
  EXPECT_EQ(plat::apply_shift_state(0x09, plat::kRightShift), 0x0F00);
  EXPECT_EQ(plat::apply_shift_state(0x0D, plat::kLeftShift), 0x0D);
  EXPECT_EQ(plat::apply_shift_state(0x0D, plat::kCtrl), 0x0A);
  EXPECT_EQ(plat::apply_shift_state(0x08, plat::kCtrl), 0x08);
  EXPECT_EQ(plat::apply_shift_state('a', plat::kCtrl), 'a');
  EXPECT_EQ(plat::apply_shift_state(0x4800, 0), 0x4800);
}

// Cuts the stream after each byte but the last, so both reads hold something and each sequence in
// it, the two-byte character included, gets broken at its inner positions.
TEST(KeyDecoder, SplitReadsGiveTheSameKeys) {
  const std::string stream =
      "a\x1b[1;5D\x1bOP\x1b[15;2~\xc3\xa9\x1bq\x1b[<0;10;5M\x1b[<0;10;5m\x1b[27;5;9~z";
  std::vector<InputEvent> whole = decode(stream);
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    KeyDecoder d;
    std::vector<InputEvent> out;
    d.feed(reinterpret_cast<const uint8_t*>(stream.data()), cut, out);
    // No timeout between the two reads: with cut = 2 the first read ends just after an Esc, and a
    // timeout there would turn it into an Esc key and the rest into text.
    d.feed(reinterpret_cast<const uint8_t*>(stream.data()) + cut, stream.size() - cut, out);
    d.timeout(out);
    ASSERT_EQ(out.size(), whole.size()) << "cut at " << cut;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].kind, whole[i].kind) << "cut at " << cut;
      EXPECT_EQ(out[i].key, whole[i].key) << "cut at " << cut;
    }
  }
  // Comparing cuts with the whole would miss an error common to both, so the whole is checked
  // against fixed codes too. The two mouse events are not in this list.
  EXPECT_EQ(keys(whole), (std::vector<uint16_t>{'a', 0x7300, 0x3B00, 0x5800, 0x82, 0x1000,
                                                0x9400, 'z'}));
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder d;
  std::vector<InputEvent> out;
  const uint8_t esc = 0x1B;
  d.feed(&esc, 1, out);
  EXPECT_TRUE(out.empty());
  // pending() is how the caller learns that it must call timeout() if no more bytes come; feed()
  // alone cannot tell an Esc key from the start of a sequence.
  EXPECT_TRUE(d.pending());
  d.timeout(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, 0x1B);
  EXPECT_FALSE(d.pending());
}

TEST(KeyDecoder, EscThenARealKey) {
  // Esc pressed, the timeout passes, then a key: two keys.
  KeyDecoder d;
  std::vector<InputEvent> out;
  const std::string up = "\x1b[A";
  const uint8_t esc = 0x1B;
  d.feed(&esc, 1, out);
  d.timeout(out);
  d.feed(reinterpret_cast<const uint8_t*>(up.data()), up.size(), out);
  EXPECT_EQ(keys(out), (std::vector<uint16_t>{0x1B, 0x4800}));
  // Two Esc keys arriving together are two Esc keys.
  EXPECT_EQ(keys(decode("\x1b\x1b")), (std::vector<uint16_t>{0x1B, 0x1B}));
  // The first Esc stands alone and the second joins the x as Alt-X, 0x2D00.
  EXPECT_EQ(keys(decode("\x1b\x1bx")), (std::vector<uint16_t>{0x1B, 0x2D00}));
}

// Each sequence has to be swallowed up to its final byte, including markers like ? and >,
// parameters, and the space or $ before the last letter. Stopping early would type the remainder,
// so a trailing x shows where reading resumed.
TEST(KeyDecoder, UnknownSequencesAreSkippedWhole) {
  EXPECT_EQ(keys(decode("\x1b[?1;2cx")), std::vector<uint16_t>{'x'});    // device attributes
  EXPECT_EQ(keys(decode("\x1b[>0;95;0cx")), std::vector<uint16_t>{'x'});
  // 200~ opens a paste, so this x arrives as pasted text and not as a typed key.
  EXPECT_EQ(keys(decode("\x1b[200~x")), std::vector<uint16_t>{'x'});
  EXPECT_EQ(keys(decode("\x1b[99~x")), std::vector<uint16_t>{'x'});
  EXPECT_EQ(keys(decode("\x1b[Ix\x1b[O")), std::vector<uint16_t>{'x'});  // focus
  EXPECT_EQ(keys(decode("\x1b[1;2 qx")), std::vector<uint16_t>{'x'});
  EXPECT_EQ(keys(decode("\x1b[?2026;2$yx")), std::vector<uint16_t>{'x'});
  EXPECT_EQ(keys(decode("\x1b[E")), std::vector<uint16_t>{});            // keypad centre
  // a sequence broken by another one: the second still comes out
  EXPECT_EQ(keys(decode("\x1b[1;5\x1b[B")), std::vector<uint16_t>{0x5000});
  // an endless sequence is dropped, what follows it is read
  std::string endless = "\x1b[" + std::string(200, '1') + "\x1bOP";
  EXPECT_EQ(keys(decode(endless)), std::vector<uint16_t>{0x3B00});
}

// The wheel (codes 64 and 65, also with modifier bits) is a reading of its
// own that keeps the buttons; the sideways wheel, the extra buttons and a
// wheel "release" give nothing.
TEST(KeyDecoder, SgrMouse) {
  // Fifteen sequences go in and eleven readings come out, as codes 66, 67, 128 and the wheel
  // release give none.
  std::vector<InputEvent> out =
      decode("\x1b[<0;10;5M\x1b[<32;12;6M\x1b[<0;12;6m\x1b[<2;1;1M\x1b[<2;1;1m\x1b[<1;3;3M"
             "\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<66;3;3M\x1b[<67;3;3M\x1b[<128;3;3M\x1b[<64;3;3m"
             "\x1b[<35;4;4M\x1b[<81;7;9M\x1b[<16;2;2M");
  struct Want {
    int x, y, buttons, wheel;
  };
  // Positions are one-based cells turned into steps of 8: column 10, row 5 is (10 - 1) * 8 = 72
  // and (5 - 1) * 8 = 32. Button codes 0, 1 and 2 become bits 1, 4 and 2. The two wheel readings
  // keep the middle button's 4 until code 35, motion with no button, clears it. Code 81 is 64 + 16
  // + 1: wheel down with Ctrl.
  const Want want[] = {{72, 32, 1, 0}, {88, 40, 1, 0}, {88, 40, 0, 0}, {0, 0, 2, 0},  {0, 0, 0, 0},   {16, 16, 4, 0},
                       {16, 16, 4, -1}, {16, 16, 4, 1}, {24, 24, 0, 0}, {48, 64, 0, 1}, {8, 8, 1, 0}};
  ASSERT_EQ(out.size(), std::size(want));
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].kind, InputEvent::kMouse) << i;
    EXPECT_EQ(out[i].mouse.x, want[i].x) << i;
    EXPECT_EQ(out[i].mouse.y, want[i].y) << i;
    EXPECT_EQ(out[i].mouse.buttons, want[i].buttons) << i;
    EXPECT_EQ(out[i].mouse.wheel, want[i].wheel) << i;
  }
  // The last code is 16, the Ctrl bit with button 0.
  EXPECT_EQ(out.back().shift, plat::kCtrl);
}

TEST(KeyDecoder, X10Mouse) {
  // Three raw bytes follow Esc [ M: the button plus 32, then column and row, plus 33 when counted
  // from zero. So 33 + 9 is column 9, x = 72. Button value 3 (byte 35) is a release that does not
  // say which button. The literal is made a std::string first, because adding a char to a plain
  // literal would move a pointer.
  std::vector<InputEvent> out = decode(std::string("\x1b[M") + char(32) + char(33 + 9) + char(33 + 4) +
                                       "\x1b[M" + char(35) + char(33 + 9) + char(33 + 4));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].mouse.x, 72);
  EXPECT_EQ(out[0].mouse.y, 32);
  EXPECT_EQ(out[0].mouse.buttons, 1);
  EXPECT_EQ(out[1].mouse.buttons, 0);
  // The wheel in the old form: 32 + 64 up, 32 + 65 down.
  out = decode(std::string("\x1b[M") + char(96) + char(33 + 2) + char(33 + 1) + "\x1b[M" + char(97) + char(33 + 2) +
               char(33 + 1));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].mouse.wheel, -1);
  EXPECT_EQ(out[1].mouse.wheel, 1);
  EXPECT_EQ(out[1].mouse.x, 16);
  EXPECT_EQ(out[1].mouse.y, 8);
}

// A bracketed paste is text, in order: escapes and control characters in it
// are never keys, each line break (CR, LF or CR LF) is one paste break,
// and keys after its end marker are keys again.
TEST(KeyDecoder, PastesAreTextOnly) {
  constexpr uint16_t br = plat::kPastedLineBreak;
  // Control characters, Tab included, vanish, and an escape sequence loses its Esc but keeps its
  // printable rest: Esc [ A leaves "[A". That holds for a second start marker too, so pastes do
  // not nest. Byte 0xEE, an Alt key when typed, is dropped here, and an end marker with no paste
  // open gives nothing.
  struct PasteCase {
    const char* bytes;
    std::vector<uint16_t> keys;
  } cases[] = {
      {"\x1b[200~hello\x1b[201~", {'h', 'e', 'l', 'l', 'o'}},
      {"\x1b[200~a\rb\nc\r\nd\r\r\x1b[201~", {'a', br, 'b', br, 'c', br, 'd', br, br}},
      {"\x1b[200~\x1bq\x03\t\x1a\x7f\x1b[A\x1b[201~x", {'q', '[', 'A', 'x'}},
      {"\x1b[200~\xc3\xa9\xff\xee\x1b[201~\x1bq", {0x82, 0x1000}},
      {"\x1b[200~\x1b[200~a\x1b[201~b", {'[', '2', '0', '0', '~', 'a', 'b'}},
      {"\x1b[200~q\x1b[201~\x1b[A\r", {'q', 0x4800, 0x0D}},
      {"\x1b[201~x", {'x'}},
  };
  for (const PasteCase& c : cases)
    EXPECT_EQ(keys(decode(c.bytes)), c.keys) << testing::PrintToString(std::string(c.bytes));
}

// The hard cuts are between CR and LF, which must still make one break, between the two bytes of
// 0x82, and inside either marker. The timeout is run only when the cut lies in the paste; before
// or after it, half a sequence would rightly be given up as keys.
TEST(KeyDecoder, APasteSplitAnywhereGivesTheSameText) {
  const std::string stream = "x\x1b[200~a\r\n\xc3\xa9\x1bq\x1b[201~\x1b[A";
  std::vector<uint16_t> whole = keys(decode(stream));
  EXPECT_EQ(whole, (std::vector<uint16_t>{'x', 'a', plat::kPastedLineBreak, 0x82, 'q', 0x4800}));
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    KeyDecoder d;
    std::vector<InputEvent> out;
    d.feed(reinterpret_cast<const uint8_t*>(stream.data()), cut, out);
    // A pause inside a paste does not end it, nor cut its end marker.
    if (d.in_paste()) d.timeout(out);
    d.feed(reinterpret_cast<const uint8_t*>(stream.data()) + cut, stream.size() - cut, out);
    d.timeout(out);
    EXPECT_EQ(keys(out), whole) << "cut at " << cut;
  }
}

TEST(KeyDecoder, APasteHasNoEscapeTimeout) {
  KeyDecoder d;
  std::vector<InputEvent> out;
  // Ends in the first four bytes of the end marker. They are held back, not given as text, until
  // the next read shows whether the marker is complete.
  const std::string start = "\x1b[200~ab\x1b[20";
  d.feed(reinterpret_cast<const uint8_t*>(start.data()), start.size(), out);
  EXPECT_EQ(keys(out), (std::vector<uint16_t>{'a', 'b'}));
  EXPECT_TRUE(d.in_paste());
  EXPECT_FALSE(d.pending());  // nothing to time out: the caller waits as usual
  const std::string end = "1~";
  d.feed(reinterpret_cast<const uint8_t*>(end.data()), end.size(), out);
  EXPECT_FALSE(d.in_paste());
  // The marker's bytes must be gone from the buffer once it is recognised, or they would be read
  // again as input.
  EXPECT_EQ(d.buffered(), 0u);
}

// In a locale of an 8-bit set the bytes 80h and up are its characters;
// one the set has and CP437 lacks is the eighth bit of an Alt key.
TEST(KeyDecoder, EightBitCharacterSet) {
  KeyDecoder::EightBitInput latin1{};
  latin1[0xE9 - 0x80] = 0x82;  // é
  latin1[0xA3 - 0x80] = 0x9C;  // £
  KeyDecoder d;
  d.set_eight_bit_input(latin1);
  std::vector<InputEvent> out;
  const std::string typed = "\xe9\xa3\xe1\x1b\xe9";
  d.feed(reinterpret_cast<const uint8_t*>(typed.data()), typed.size(), out);
  d.timeout(out);
  EXPECT_EQ(keys(out), (std::vector<uint16_t>{0x82, 0x9C, 0x1E00, 0x82}));
  // A paste keeps the set's characters and drops the others.
  out.clear();
  const std::string paste = "\x1b[200~\xe9\xe1\x1b[201~";
  d.feed(reinterpret_cast<const uint8_t*>(paste.data()), paste.size(), out);
  EXPECT_EQ(keys(out), (std::vector<uint16_t>{0x82}));
}

// Names carry suffixes, so rxvt is recognised inside a longer name. Unlisted names such as tmux,
// and a null pointer when TERM is not set, fall back to xterm.
TEST(KeyDecoder, FamilyFromTerm) {
  EXPECT_EQ(plat::family_from_term("linux"), TermFamily::kLinux);
  EXPECT_EQ(plat::family_from_term("rxvt-unicode-256color"), TermFamily::kRxvt);
  EXPECT_EQ(plat::family_from_term("xterm-256color"), TermFamily::kXterm);
  EXPECT_EQ(plat::family_from_term("tmux-256color"), TermFamily::kXterm);
  EXPECT_EQ(plat::family_from_term(nullptr), TermFamily::kXterm);
}

TEST(KeyDecoder, OlderAndRarerForms) {
  expect_table({
      {"\x1bO2P", 0x5400},     // modifier after O (old Konsole, old xterm)
      {"\x1bO5A", 0x8D00},
      {"\x1bO1;3S", 0x6B00},
      {"\x1bOj", 0x2A}, {"\x1bOk", 0x2B}, {"\x1bOm", 0x2D}, {"\x1bOp", '0'}, {"\x1bOy", '9'},
      {"\x1bO5k", 0x9000},     // Ctrl keypad + in application keypad mode
      {"\x1b[1;9A", 0x4800},   // Meta/Super alone: no PC modifier
      {"\x1b[1;13C", 0x7400},  // Super with Ctrl: Ctrl
      {"\x1b[13;5u", 0x0A},
  });
  // The eighth bit followed by a real character: Alt key, then the character.
  EXPECT_EQ(keys(decode("\xe1x")), (std::vector<uint16_t>{0x1E00, 'x'}));
  // Three eighth-bit Alt keys in one read look like the UTF-8 of a
  // character CP437 lacks (Alt-a Alt-1 Alt-2): they are the three keys.
  EXPECT_EQ(keys(decode("\xe1\xb1\xb2")), (std::vector<uint16_t>{0x1E00, 0x7800, 0x7900}));
  // Real UTF-8 of a character CP437 has stays that character.
  EXPECT_EQ(keys(decode("\xe2\x94\x80")), (std::vector<uint16_t>{0xC4}));
  // Alt-[ and Alt-O followed by another key are not taken for sequences.
  EXPECT_EQ(keys(decode("\x1b[\x1b[A")), (std::vector<uint16_t>{0x1A00, 0x4800}));
  EXPECT_EQ(keys(decode("\x1bO\r")), (std::vector<uint16_t>{0x1800, 0x0D}));
}
