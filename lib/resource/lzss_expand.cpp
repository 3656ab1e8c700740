#include "casement/resource.h"

LzssExpander::LzssExpander() {
  // The compressor primes the same ring, so early references may reach
  // the blanks (and the zeros at its end).
  ring_.fill(0);
  for (int i = 0; i < kLzssStart; ++i) ring_[i] = ' ';
}

void LzssExpander::put(uint8_t c, std::vector<uint8_t>& out) {
  out.push_back(c);
  ring_[r_] = c;
  r_ = (r_ + 1) & (kLzssRingSize - 1);
}

void LzssExpander::Feed(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  size_t in = 0;
  for (;;) {
    if (held_ < 0) {
      if (items_left_ == 0) {
        if (in >= size) return;
        flags_ = data[in++];
        items_left_ = 8;
      }
      if (in >= size) return;
      bool literal = flags_ & 1;
      flags_ >>= 1;
      --items_left_;
      if (literal) {
        put(data[in++], out);
        continue;
      }
      held_ = data[in++];
    }
    // The second byte of a reference, perhaps from the next piece.
    if (in >= size) return;
    uint8_t b1 = data[in++];
    int position = held_ | ((b1 & 0xF0) << 4);
    int length = (b1 & 0x0F) + kLzssThreshold + 1;
    held_ = -1;
    for (int k = 0; k < length; ++k) put(ring_[(position + k) & (kLzssRingSize - 1)], out);
  }
}

std::vector<uint8_t> LzssExpand(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  LzssExpander e;
  e.Feed(data, size, out);
  return out;
}
