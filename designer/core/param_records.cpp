/*
 * Gives access to the picture texts by storage position or by field type code. Both ways return a
 * pointer into the caller's record, valid only as long as that record lives.
 */
#include "designer/core/param_records.h"

namespace {

// Taking the array by reference lets its size become the capacity.
template <size_t N>
PictureRoom Room(int type, char (&text)[N]) {
  return PictureRoom{type, text, static_cast<int>(N)};
}

}  // namespace

// This order fixes the stored layout of the pictures, so swapping cases changes the block format.
PictureRoom PictureRoomAt(DefaultPictures& p, int order) {
  switch (order) {
    case 0: return Room(1, p.integer);
    case 1: return Room(5, p.unsigned_word);
    case 2: return Room(12, p.date);
    case 3: return Room(13, p.time);
    case 4: return Room(14, p.boolean);
    case 5: return Room(2, p.long_word);
    case 6: return Room(6, p.unsigned_long);
    case 7: return Room(3, p.comma);
    case 8: return Room(4, p.dollar);
    case 9: return Room(7, p.double_float);
    case 10: return Room(10, p.ddecimal);
    case 11: return Room(8, p.dcomma);
    case 12: return Room(9, p.ddollar);
    case 13: return Room(11, p.string);
    default: return PictureRoom{0, nullptr, 0};
  }
}

PictureRoom PictureRoomForType(DefaultPictures& p, int field_type) {
  // Position and type code differ: type 12 is found at position 2.
  for (int i = 0; i < kPictureRoomCount; ++i) {
    PictureRoom room = PictureRoomAt(p, i);
    if (room.field_type == field_type) return room;
  }
  return PictureRoom{0, nullptr, 0};
}
