// Expansion of the LZSS-compressed body of a resource file: a 4096-byte
// ring, flag bytes read from bit 0 upward, literals on a 1 bit and
// (position, length 3..18) references on a 0 bit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kLzssRingSize = 4096;
constexpr int kLzssMaxMatch = 18;
constexpr int kLzssThreshold = 2;  // a reference copies more than this
constexpr int kLzssStart = kLzssRingSize - kLzssMaxMatch;  // first write position

// The expanded bytes. The end of the input ends the expansion wherever it
// falls (a flag byte with no items after it, half a reference): that is
// not an error. Throws std::bad_alloc when memory runs out.
std::vector<uint8_t> LzssExpand(const uint8_t* data, size_t size);
