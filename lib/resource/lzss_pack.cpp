#include "casement/resource.h"

#include <algorithm>


namespace {

constexpr int kMinMatch = kLzssThreshold + 1;
constexpr size_t kHashSize = 1 << 13;
// Candidates looked at per position: enough for forms, which are mostly
// runs of blanks and repeated attribute bytes.
constexpr int kMaxProbes = 256;

// The expander's history as one stream: the primed blanks, then every byte
// written so far. Stream index t sits at ring position t mod 4096, so a
// reference to stream index s is ring position s & 4095. Any s in the last
// 4095 bytes before t reads back the bytes compared here, even when the
// reference runs into the bytes it is writing.
struct Stream {
  std::vector<uint8_t> bytes;
  std::vector<int> head, prev;  // hash chains of 3-byte prefixes

  Stream(const uint8_t* data, size_t size) : head(kHashSize, -1) {
    bytes.assign(static_cast<size_t>(kLzssStart), ' ');
    bytes.insert(bytes.end(), data, data + size);
    prev.assign(bytes.size(), -1);
  }
  size_t hash(size_t t) const {
    return ((bytes[t] << 10) ^ (bytes[t + 1] << 5) ^ bytes[t + 2]) & (kHashSize - 1);
  }
  void insert(size_t t) {
    if (t + kMinMatch > bytes.size()) return;
    size_t h = hash(t);
    prev[t] = head[h];
    head[h] = static_cast<int>(t);
  }
};

}  // namespace

std::vector<uint8_t> LzssPack(const uint8_t* data, size_t size) {
  Stream s(data, size);
  // The primed blanks can be referenced like any earlier bytes. Their
  // chain is long and all alike, so only the last ones are entered.
  for (size_t t = static_cast<size_t>(kLzssStart) - kLzssMaxMatch; t < static_cast<size_t>(kLzssStart); ++t)
    s.insert(t);
  std::vector<uint8_t> out;
  out.reserve(size + size / 8 + 1);
  size_t flag_at = 0;
  int items = 8;
  size_t t = kLzssStart;
  const size_t end = s.bytes.size();
  while (t < end) {
    if (items == 8) {
      flag_at = out.size();
      out.push_back(0);
      items = 0;
    }
    int room = static_cast<int>(std::min<size_t>(kLzssMaxMatch, end - t));
    int best_len = 0;
    size_t best = 0;
    if (room >= kMinMatch) {
      size_t oldest = t >= static_cast<size_t>(kLzssRingSize) - 1 ? t - (kLzssRingSize - 1) : 0;
      int probes = 0;
      for (int c = s.head[s.hash(t)]; c >= 0 && static_cast<size_t>(c) >= oldest && probes < kMaxProbes;
           c = s.prev[static_cast<size_t>(c)], ++probes) {
        size_t cand = static_cast<size_t>(c);
        int len = 0;
        while (len < room && s.bytes[cand + len] == s.bytes[t + len]) ++len;
        if (len > best_len) {
          best_len = len;
          best = cand;
          if (len == room) break;
        }
      }
    }
    int step = 1;
    if (best_len >= kMinMatch) {
      int position = static_cast<int>(best & (kLzssRingSize - 1));
      out.push_back(static_cast<uint8_t>(position & 0xFF));
      out.push_back(static_cast<uint8_t>(((position >> 4) & 0xF0) | (best_len - kMinMatch)));
      step = best_len;
    } else {
      out[flag_at] = static_cast<uint8_t>(out[flag_at] | (1u << items));
      out.push_back(s.bytes[t]);
    }
    for (int k = 0; k < step; ++k) s.insert(t + static_cast<size_t>(k));
    t += static_cast<size_t>(step);
    ++items;
  }
  return out;
}
