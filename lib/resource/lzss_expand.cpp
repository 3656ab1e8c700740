#include "lib/resource/resource.h"

#include <array>

std::vector<uint8_t> LzssExpand(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  std::array<uint8_t, kLzssRingSize> ring;
  // The compressor primes the same ring, so early references may reach
  // the blanks (and the zeros at its end).
  ring.fill(0);
  for (int i = 0; i < kLzssStart; ++i) ring[i] = ' ';
  int r = kLzssStart;
  size_t in = 0;
  unsigned flags = 0;
  int items_left = 0;
  for (;;) {
    if (items_left == 0) {
      if (in >= size) break;
      flags = data[in++];
      items_left = 8;
    }
    bool literal = flags & 1;
    flags >>= 1;
    --items_left;
    if (literal) {
      if (in >= size) break;
      uint8_t c = data[in++];
      out.push_back(c);
      ring[r] = c;
      r = (r + 1) & (kLzssRingSize - 1);
    } else {
      if (in + 1 >= size) break;
      uint8_t b0 = data[in++], b1 = data[in++];
      int position = b0 | ((b1 & 0xF0) << 4);
      int length = (b1 & 0x0F) + kLzssThreshold + 1;
      for (int k = 0; k < length; ++k) {
        uint8_t c = ring[(position + k) & (kLzssRingSize - 1)];
        out.push_back(c);
        ring[r] = c;
        r = (r + 1) & (kLzssRingSize - 1);
      }
    }
  }
  return out;
}
