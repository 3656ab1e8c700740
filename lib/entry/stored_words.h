// Words of the stored records (window files, resource files): 16-bit,
// little-endian, read and written at their byte offsets.
#pragma once
#include <cstddef>
#include <cstdint>

// A logical attribute (0 to 64) as a stored record may hold it.
inline bool StoredAttributeOk(int a) { return a >= 0 && a <= 64; }

inline int16_t StoredWord(const uint8_t* bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

inline void PutStoredWord(uint8_t* bytes, size_t offset, int value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
