// The LZSS expander: literals, references into the primed ring, runs that
// copy what they have just written, the ring's wrap, and an input that
// ends anywhere.
#include <gtest/gtest.h>

#include <random>

#include "tests/resource/lzss_bytes.h"

namespace {

struct ExpandCase {
  const char* what;
  Bytes in;
  std::string out;
};

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(LzssExpand, Table) {
  const ExpandCase cases[] = {
      {"empty input", {}, ""},
      {"a flag byte and nothing after it", {0xFF}, ""},
      {"three literals", {0x07, 'A', 'B', 'C'}, "ABC"},
      {"literal bits are read from bit 0 upward", {0x05, 'A', 0x00, 0x00, 'B'}, "A   B"},
      {"reference to the primed blanks, shortest", {0x00, 0x00, 0x00}, "   "},
      {"reference to the primed blanks, longest", {0x00, 0x10, 0x0F}, std::string(18, ' ')},
      {"the ring's last 18 positions start as zeros", {0x00, 0xEF, 0xF1}, std::string(4, '\0')},
      {"position wraps from 4095 to 0", {0x00, 0xFF, 0xF0}, std::string("\0  ", 3)},
      {"a run copies what it has just written", {0x01, 'A', 0xEE, 0xF2}, "AAAAAA"},
      {"half a reference at the end", {0x01, 'A', 0x12}, "A"},
      {"a literal missing at the end", {0x03, 'A'}, "A"},
      {"nine items take a second flag byte",
       {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'},
       "123456789"},
      {"flag byte after eight items ends cleanly",
       {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x00},
       "12345678"},
  };
  for (const ExpandCase& c : cases) EXPECT_EQ(text(expand(c.in)), c.out) << c.what;
}

// Read piece by piece, as the loader does, a body expands exactly as it
// does whole, wherever the pieces are cut (inside a reference too).
TEST(LzssExpand, PiecesGiveTheSameBytesAsTheWhole) {
  Bytes in = LzssCompress(Bytes(300, 'q'));
  Bytes more = {0x0F, 'A', 'B', 'C', 'D', 0xEF, 0xF0, 0x01, 'Z', 0x12};
  in.insert(in.end(), more.begin(), more.end());
  const Bytes whole = expand(in);
  for (size_t cut = 0; cut <= in.size(); ++cut) {
    for (size_t second = cut; second <= in.size(); second += 3) {
      LzssExpander e;
      Bytes out;
      e.Feed(in.data(), cut, out);
      e.Feed(in.data() + cut, second - cut, out);
      e.Feed(in.data() + second, in.size() - second, out);
      ASSERT_EQ(out, whole) << "cut at " << cut << " and " << second;
    }
  }
}

TEST(LzssExpand, ReferenceBitsSplitAcrossTheTwoBytes) {
  // "ABCD" lands at 4078..4081; position 0xFEF (4079) length 3 is "BCD".
  Bytes in = {0x0F, 'A', 'B', 'C', 'D', 0xEF, 0xF0};
  EXPECT_EQ(text(expand(in)), "ABCDBCD");
}

TEST(LzssExpand, RoundTripsTheTestCompressor) {
  std::mt19937 rng(7);
  std::vector<Bytes> inputs = {Bytes(), Bytes(5000, 'x'), Bytes(3, ' ')};
  Bytes mixed;
  for (int i = 0; i < 9000; ++i) mixed.push_back(static_cast<uint8_t>(i % 7 == 0 ? rng() : 'a' + i % 5));
  inputs.push_back(mixed);
  Bytes noise;
  for (int i = 0; i < 3000; ++i) noise.push_back(static_cast<uint8_t>(rng()));
  inputs.push_back(noise);
  for (const Bytes& in : inputs) {
    Bytes packed = LzssCompress(in);
    EXPECT_EQ(expand(packed), in) << "input of " << in.size() << " bytes";
  }
  EXPECT_LT(LzssCompress(Bytes(5000, 'x')).size(), 700u);
}

}  // namespace
