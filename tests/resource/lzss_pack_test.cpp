// The LZSS packer against the expander: whatever it packs expands back to
// the same bytes, across the ring's edge and its primed blanks, and it
// packs what forms are made of (runs of blanks and attributes) small.
#include <gtest/gtest.h>

#include <random>

#include "tests/resource/lzss_bytes.h"

namespace {

Bytes periodic(size_t size, size_t period) {
  Bytes out;
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>('a' + (i % period) % 26 + (i % period) / 26));
  return out;
}

TEST(LzssPack, ExpandsBackToTheSameBytes) {
  std::mt19937 rng(11);
  Bytes noise;
  for (int i = 0; i < 5000; ++i) noise.push_back(static_cast<uint8_t>(rng()));
  Bytes sparse;
  for (int i = 0; i < 20000; ++i) sparse.push_back(static_cast<uint8_t>(rng() % 9 == 0 ? rng() : ' '));
  struct Case {
    const char* what;
    Bytes in;
  } cases[] = {
      {"nothing", {}},
      {"one byte", {'A'}},
      {"two blanks", Bytes(2, ' ')},
      {"three blanks, all in the primed ring", Bytes(3, ' ')},
      {"a long run of one byte", Bytes(5000, 'x')},
      {"zeros, which the ring's end starts with", Bytes(40, 0)},
      {"noise", noise},
      {"mostly blanks", sparse},
      {"a period just under the ring", periodic(20000, 4095)},
      {"a period of the ring", periodic(20000, 4096)},
      {"a period just over the ring", periodic(20000, 4097)},
      {"a short period", periodic(3000, 7)},
      {"the demonstration's form body", DemoFormSpec().Build()},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(pack(c.in)), c.in) << c.what;
}

TEST(LzssPack, PacksRunsSmallAndNoiseBarelyLarger) {
  EXPECT_LE(pack(Bytes(18, ' ')).size(), 3u);  // one reference to the primed blanks
  EXPECT_LT(pack(Bytes(5000, 'x')).size(), 700u);
  std::mt19937 rng(5);
  Bytes noise;
  for (int i = 0; i < 8000; ++i) noise.push_back(static_cast<uint8_t>(rng()));
  EXPECT_LE(pack(noise).size(), noise.size() + noise.size() / 8 + 1);
  // The demonstration's form packs as small as the test compressor's
  // exhaustive search packs it, within a few bytes.
  FormFileSpec demo = DemoFormSpec();
  Bytes body = demo.Build();
  body.erase(body.begin(), body.begin() + 30);
  EXPECT_LE(pack(body).size(), LzssCompress(body).size() + 16);
}

}  // namespace
