// The default records as they are stored, byte for byte, and the codecs
// that read them back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "designer/core/param_codecs.h"
#include "designer/core/settings.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each record encodes to an array of its own size; as vectors they share one type and can be
// compared with the expected bytes.
template <size_t N>
Bytes ToBytes(const std::array<uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

// Little-endian words.
void Words(Bytes& b, std::initializer_list<int> words) {
  for (int w : words) {
    // Negative values are stored in two's complement, so -1 becomes the bytes FF FF.
    b.push_back(static_cast<uint8_t>(w & 0xFF));
    b.push_back(static_cast<uint8_t>((w >> 8) & 0xFF));
  }
}
// The text is padded with zeros to its room: "99999" in a room of 7 gives five digits and two
// zeros. A text as long as its room would get no NUL.
void Text(Bytes& b, const char* text, size_t room) {
  size_t n = std::strlen(text);
  for (size_t i = 0; i < room; ++i) b.push_back(i < n ? static_cast<uint8_t>(text[i]) : 0);
}

// Both strings are eleven bytes long, so a room of 12 keeps one byte for the NUL.
const char kDouble[] = "\xCD\xBA\xC9\xBB\xBC\xC8\xCB\xB9\xCA\xCC\xCE";
const char kSingle[] = "\xC4\xB3\xDA\xBF\xD9\xC0\xC2\xB4\xC1\xC3\xC5";

TEST(DefaultRecords, FormParametersAsStored) {
  Bytes want;
  Words(want, {1, 9, 7, 15, 13, 3, 4, 3, 12, 5});        // 0..18 attributes
  Words(want, {1, 1, 1, 1, 1, 1, 1, 1, 1});              // 20..36
  Words(want, {0x20, 9, 0x2A, 8});                       // 38..44
  Words(want, {0, 0, 0, 0, 0, 0, 0, 0});                 // 46..60 counters
  Text(want, "\xC4\xBA\xD6\xB7\xBD\xD3\xD2\xB6\xD0\xC7\xD7", 12);  // 62..73
  Words(want, {0, 0, 0, 1, 1, 0, 0, 1, 0, 0});           // 74..92 field flags
  Words(want, {1, 1, 0, 0, 1});                          // 94..102
  Words(want, {0, 0});                                   // 104, 106
  want.resize(122, 0);                                   // 108..121
  // The size is checked first, so a miscounted list of words stops here instead of showing up as a
  // long byte difference.
  ASSERT_EQ(want.size(), kFormParametersSize);
  EXPECT_EQ(ToBytes(EncodeFormParameters(DefaultFormParameters())), want);
}

TEST(DefaultRecords, WindowParametersAsStoredFollowTheRowCount) {
  for (int rows : {25, 43, 50}) {
    Bytes want;
    // Two of these values come from the row count: with 25 rows they are 23 and 25, with 50 rows
    // 48 and 50.
    Words(want, {1, 1, 78, rows - 2, 0, 0, 80, rows, 1, 0, 1});
    Words(want, {-1, -1, -1, -1, 0, 0, 0, 0});
    Words(want, {0xB0, 9, 0x20, 1});
    Text(want, kDouble, 12);
    ASSERT_EQ(want.size(), kWindowParametersSize);
    EXPECT_EQ(ToBytes(EncodeWindowParameters(DefaultWindowParameters(rows))), want) << rows;
  }
}

TEST(DefaultRecords, DefaultPicturesAsStored) {
  // The rooms are stored back to back in an order that is not that of the field type numbers;
  // together they take 243 bytes.
  Bytes want;
  Text(want, "99999", 7);
  Text(want, "9999", 6);
  Text(want, "99/99/99", 11);
  Text(want, "99:99:99", 9);
  Text(want, "!", 2);
  Text(want, "999999", 12);
  Text(want, "999999", 11);
  Text(want, "$999,999.99", 15);
  Text(want, "$999999.99", 15);
  Text(want, "999999999999.99", 23);
  Text(want, "999999.9999", 29);
  Text(want, "$999,999,999.99", 29);
  Text(want, "$999999999.99", 29);
  Text(want, std::string(40, 'X').c_str(), 45);
  ASSERT_EQ(want.size(), kDefaultPicturesSize);
  EXPECT_EQ(ToBytes(EncodeDefaultPictures(DefaultDefaultPictures())), want);
}

TEST(DefaultRecords, MemoDefaultsAsStored) {
  Bytes want;
  Words(want, {8, 8, 0, 0, 8, 8, 1, 0, 1, 1, 1, 0xB0, 1, 0x20, 1});
  Text(want, kSingle, 12);
  Words(want, {0, 0, 0, 0});
  ASSERT_EQ(want.size(), kMemoDefaultsSize);
  EXPECT_EQ(ToBytes(EncodeMemoDefaults(DefaultMemoDefaults())), want);
}

TEST(DefaultRecords, SubformDefaultsAsStored) {
  Bytes want;
  Words(want, {10, 10, 25, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0});
  Text(want, kSingle, 12);
  // These two are single bytes, not words, so Words would put everything after them in the wrong
  // place.
  want.push_back(0xC4);
  want.push_back(0x20);
  Words(want, {1, 1, 1, 9, 1, 13});
  Words(want, {0, 0, 0, 0, 0, 1, 1});
  ASSERT_EQ(want.size(), kSubformDefaultsSize);
  EXPECT_EQ(ToBytes(EncodeSubformDefaults(DefaultSubformDefaults())), want);
}

// Every byte of a block survives a decode and an encode, so no field is
// missed or misplaced by either direction.
template <typename Record, size_t N>
void ExpectRoundTrip(bool (*decode)(std::span<const uint8_t>, Record&),
                     std::array<uint8_t, N> (*encode)(const Record&),
                     const std::vector<size_t>& text_ends) {
  Bytes block(N);
  // Stepping by 7, an odd number, gives no value twice within 256 bytes, and the largest block has
  // 243. Two fields that were swapped therefore cannot look right by chance.
  for (size_t i = 0; i < N; ++i) block[i] = static_cast<uint8_t>(i * 7 + 3);
  // Decoding puts a NUL in the last byte of each text, so another value there could not come back.
  // The bytes before it must all return: in the pictures block byte 219 is 0 in the middle of the
  // last room, and the encoder may not stop at it.
  for (size_t end : text_ends) block[end] = 0;  // rooms end in NUL when stored
  Record r{};
  ASSERT_TRUE(decode(block, r));
  EXPECT_EQ(ToBytes(encode(r)), block);
}

TEST(ParamCodecs, EveryByteRoundTrips) {
  // The offset is the last byte of the one text room: 62 + 12 - 1 = 73.
  ExpectRoundTrip(DecodeFormParameters, EncodeFormParameters, {73});
  ExpectRoundTrip(DecodeWindowParameters, EncodeWindowParameters, {57});
  ExpectRoundTrip(DecodeMemoDefaults, EncodeMemoDefaults, {41});
  ExpectRoundTrip(DecodeSubformDefaults, EncodeSubformDefaults, {39});
  std::vector<size_t> ends;
  size_t offset = 0;
  for (int room : {7, 6, 11, 9, 2, 12, 11, 15, 15, 23, 29, 29, 29, 45}) {
    // The rooms lie back to back, so a running sum finds their last bytes: 6, 12, 23 and so on up
    // to 242.
    offset += room;
    ends.push_back(offset - 1);
  }
  ExpectRoundTrip(DecodeDefaultPictures, EncodeDefaultPictures, ends);
}

TEST(ParamCodecs, ShortBlocksAreRefusedAndLeaveTheRecord) {
  // One byte too few is enough to be refused. The filler 0x55 differs from the defaults, so a
  // decode that had copied part of the block before failing would show.
  Bytes block(kFormParametersSize - 1, 0x55);
  FormParameters p = DefaultFormParameters();
  EXPECT_FALSE(DecodeFormParameters(block, p));
  EXPECT_EQ(ToBytes(EncodeFormParameters(p)), ToBytes(EncodeFormParameters(DefaultFormParameters())));
  WindowParameters w;
  EXPECT_FALSE(DecodeWindowParameters(Bytes(kWindowParametersSize - 1), w));
  DefaultPictures d;
  EXPECT_FALSE(DecodeDefaultPictures(Bytes(kDefaultPicturesSize - 1), d));
  MemoDefaults m;
  EXPECT_FALSE(DecodeMemoDefaults(Bytes(kMemoDefaultsSize - 1), m));
  SubformDefaults s;
  EXPECT_FALSE(DecodeSubformDefaults(Bytes(kSubformDefaultsSize - 1), s));
}

TEST(ParamCodecs, UnterminatedTextsAreEndedWithinTheirRooms) {
  // There is no NUL anywhere in the block, so the strlen calls below depend on the decoder ending
  // each text itself, at capacity - 1.
  Bytes block(kDefaultPicturesSize, 'Z');
  DefaultPictures d;
  ASSERT_TRUE(DecodeDefaultPictures(block, d));
  for (int i = 0; i < kPictureRoomCount; ++i) {
    PictureRoom room = PictureRoomAt(d, i);
    EXPECT_EQ(std::strlen(room.text), static_cast<size_t>(room.capacity - 1)) << i;
  }
  Bytes form(kFormParametersSize, 0xC4);
  FormParameters p;
  ASSERT_TRUE(DecodeFormParameters(form, p));
  EXPECT_EQ(std::strlen(p.line_draw_chars), 11u);
  Bytes window(kWindowParametersSize, 0xCD);
  WindowParameters w;
  // The titles are not part of the stored block, so decoding must leave them as they were.
  w.titles[0] = "kept";
  ASSERT_TRUE(DecodeWindowParameters(window, w));
  EXPECT_EQ(std::strlen(w.frame_string), 11u);
  EXPECT_EQ(w.titles[0], "kept");
}

TEST(DefaultPictures, RoomsServeTheirFieldTypes) {
  DefaultPictures d = DefaultDefaultPictures();
  struct Case { int type; const char* picture; int capacity; };
  const Case cases[] = {
      {1, "99999", 7}, {2, "999999", 12}, {3, "$999,999.99", 15}, {4, "$999999.99", 15},
      {5, "9999", 6}, {6, "999999", 11}, {7, "999999999999.99", 23},
      {8, "$999,999,999.99", 29}, {9, "$999999999.99", 29}, {10, "999999.9999", 29},
      {12, "99/99/99", 11}, {13, "99:99:99", 9}, {14, "!", 2},
  };
  for (const Case& c : cases) {
    PictureRoom room = PictureRoomForType(d, c.type);
    // This stops the test before a null text reaches the string comparison.
    ASSERT_NE(room.text, nullptr) << c.type;
    EXPECT_STREQ(room.text, c.picture) << c.type;
    // The capacity tells rooms with the same picture apart: types 2 and 6 both hold "999999", but
    // in rooms of 12 and 11 bytes.
    EXPECT_EQ(room.capacity, c.capacity) << c.type;
  }
  EXPECT_EQ(PictureRoomForType(d, 11).capacity, 45);
  // A type without a room is answered with a null text, which callers have to check before they
  // use it.
  EXPECT_EQ(PictureRoomForType(d, 15).text, nullptr);
}

}  // namespace
