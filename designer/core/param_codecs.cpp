/*
 * Converts the parameter records to and from fixed-size byte blocks. Each record has a table
 * pairing byte offsets with its 16-bit members, and the same table drives both encoding and
 * decoding, so the two directions cannot drift apart on those words. Texts, single bytes and small
 * arrays lie in the gaps the tables leave and are handled by name in each function. The default
 * pictures have no table: their layout follows from the order and capacity of the rooms.
 */
#include "designer/core/param_codecs.h"

#include <cstring>

namespace {

// Going through the unsigned type makes the shift bring down plain bits for negative values too:
// -3 becomes FFFDh and is stored as FD FF.
void PutWord(uint8_t* out, size_t offset, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  out[offset] = static_cast<uint8_t>(v & 0xFF);
  out[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// The bytes are joined as an int and then narrowed, which restores the sign: FD FF gives FFFDh,
// which is -3 again.
int16_t GetWord(const uint8_t* in, size_t offset) {
  return static_cast<int16_t>(in[offset] | (in[offset + 1] << 8));
}

// A text room stored as it is, except that the room always ends in NUL.
void PutText(uint8_t* out, size_t offset, const char* text, size_t room) {
  // The whole room is copied, including whatever follows the text's NUL, so the source must really
  // be that many bytes long. A 12-byte room keeps at most 11 characters.
  std::memcpy(out + offset, text, room);
  out[offset + room - 1] = 0;
}

void GetText(const uint8_t* in, size_t offset, char* text, size_t room) {
  std::memcpy(text, in + offset, room);
  text[room - 1] = '\0';
}

// Ties a byte offset in the block to a member of the record. The member pointer allows only
// int16_t members, so texts and single bytes cannot be listed by mistake.
template <typename Record>
struct WordField {
  size_t offset;
  int16_t Record::*member;
};

// The record type is deduced from both the record and the table, so pairing a record with another
// record's table does not compile. Offsets are not checked against the size of the block.
template <typename Record, size_t N>
void PutWords(uint8_t* out, const Record& r, const WordField<Record> (&table)[N]) {
  for (const auto& f : table) PutWord(out, f.offset, r.*f.member);
}

template <typename Record, size_t N>
void GetWords(const uint8_t* in, Record& r, const WordField<Record> (&table)[N]) {
  for (const auto& f : table) r.*f.member = GetWord(in, f.offset);
}

using FP = FormParameters;
// Offsets are written out, so reordering the struct's members leaves the stored layout unchanged.
// The jump from 60 to 74 is the 12-byte line-draw text at 62; the last word ends at 108, where the
// 14 reserved bytes complete the 122.
constexpr WordField<FP> kFormWords[] = {
    {0, &FP::normal_prompt},       {2, &FP::selected_prompt},
    {4, &FP::normal_field},        {6, &FP::selected_field},
    {8, &FP::protected_field},     {10, &FP::alt_normal_prompt},
    {12, &FP::alt_selected_prompt}, {14, &FP::alt_normal_field},
    {16, &FP::alt_selected_field}, {18, &FP::alt_protected_field},
    {20, &FP::atsay},              {22, &FP::subform_attr},
    {24, &FP::word24},             {26, &FP::background},
    {28, &FP::title},              {30, &FP::line_draw},
    {32, &FP::current_background}, {34, &FP::current_line_draw},
    {36, &FP::current_atsay},      {38, &FP::screen_clear_char},
    {40, &FP::screen_clear_attr},  {42, &FP::no_echo_char},
    {44, &FP::word44},             {46, &FP::next_field_number},
    {48, &FP::prompt_count},       {50, &FP::field_count},
    {52, &FP::atsay_count},        {54, &FP::subform_count},
    {56, &FP::memo_count},         {58, &FP::reserved_counter},
    {60, &FP::object_count},
    {74, &FP::skip_field},         {76, &FP::right_justify},
    {78, &FP::mandatory},          {80, &FP::edit_enable},
    {82, &FP::select_enable},      {84, &FP::no_echo},
    {86, &FP::use_previous},       {88, &FP::strip_picture},
    {90, &FP::use_external},       {92, &FP::alt_attribute},
    {94, &FP::print_fixed},        {96, &FP::print_fields},
    {98, &FP::clear_window},       {100, &FP::auto_skip},
    {102, &FP::scrollable},        {104, &FP::refresh},
    {106, &FP::file_compressed},
};
constexpr size_t kLineDrawOffset = 62;
constexpr size_t kFormReservedOffset = 108;

using WP = WindowParameters;
// Columns come before rows in each pair here, while the title arrays at 22 to 37 are left to loops
// in the encoder and decoder.
constexpr WordField<WP> kWindowWords[] = {
    {0, &WP::screen_col},  {2, &WP::screen_row},        {4, &WP::phys_cols},
    {6, &WP::phys_rows},   {8, &WP::first_col},         {10, &WP::first_row},
    {12, &WP::log_cols},   {14, &WP::log_rows},         {16, &WP::frame},
    {18, &WP::shadow_direction}, {20, &WP::frame_attr},
    // 22..29 title attributes, 30..37 title justifications
    {38, &WP::shadow_char}, {40, &WP::shadow_attr},     {42, &WP::clear_char},
    {44, &WP::clear_attr},
};
constexpr size_t kTitleAttrOffset = 22;
constexpr size_t kTitleJustOffset = 30;
constexpr size_t kWindowFrameOffset = 46;

using MD = MemoDefaults;
// The frame text sits in the middle of the words, at 30 to 41, so the words resume at 42 and the
// last one ends at byte 50, the full size of the block.
constexpr WordField<MD> kMemoWords[] = {
    {0, &MD::phys_cols},     {2, &MD::phys_rows},   {4, &MD::offset_left},
    {6, &MD::offset_top},    {8, &MD::log_cols},    {10, &MD::log_rows},
    {12, &MD::frame},        {14, &MD::shadow_direction}, {16, &MD::frame_attr},
    {18, &MD::window_attr},  {20, &MD::title_attr}, {22, &MD::shadow_char},
    {24, &MD::shadow_attr},  {26, &MD::clear_char}, {28, &MD::clear_attr},
    // 30..41 frame string
    {42, &MD::wordwrap},     {44, &MD::zoom},       {46, &MD::autoscroll},
    {48, &MD::extra},
};
constexpr size_t kMemoFrameOffset = 30;

using SD = SubformDefaults;
// Bytes 28 to 41 hold the frame text and two single-byte characters, which a word entry would
// wrongly merge into one value.
constexpr WordField<SD> kSubformWords[] = {
    {0, &SD::max_rows},        {2, &SD::max_scroll_rows}, {4, &SD::max_cols},
    {6, &SD::item_spacing},    {8, &SD::row_spaces},      {10, &SD::title_position},
    {12, &SD::cursor_wrap},    {14, &SD::separator},      {16, &SD::autosize},
    {18, &SD::show_row_number}, {20, &SD::ghost},         {22, &SD::frame},
    {24, &SD::hide_title},     {26, &SD::truncate_title},
    // 28..39 frame string, 40 separator character, 41 no-echo character
    {42, &SD::window_attr},    {44, &SD::frame_attr},     {46, &SD::normal_attr},
    {48, &SD::selected_field_attr}, {50, &SD::selected_line_attr},
    {52, &SD::protected_attr},
    {54, &SD::item_skip_field}, {56, &SD::item_right_justify},
    {58, &SD::item_mandatory},  {60, &SD::item_no_echo},
    {62, &SD::item_use_previous}, {64, &SD::item_strip_picture},
    {66, &SD::item_use_external},
};
constexpr size_t kSubformFrameOffset = 28;
constexpr size_t kSeparatorCharOffset = 40;
constexpr size_t kSubformNoEchoOffset = 41;

}  // namespace

std::array<uint8_t, kFormParametersSize> EncodeFormParameters(const FormParameters& p) {
  std::array<uint8_t, kFormParametersSize> out{};
  PutWords(out.data(), p, kFormWords);
  // The room is the size of the member array, so resizing that array would run into the words from
  // offset 74 on.
  PutText(out.data(), kLineDrawOffset, p.line_draw_chars, sizeof p.line_draw_chars);
  // The reserved bytes are copied raw because PutText would overwrite the last one with NUL.
  std::memcpy(out.data() + kFormReservedOffset, p.reserved, sizeof p.reserved);
  return out;
}

bool DecodeFormParameters(std::span<const uint8_t> in, FormParameters& p) {
  // The size is tested before anything is written, which is what keeps the record untouched on
  // failure. Bytes beyond the record's size are ignored.
  if (in.size() < kFormParametersSize) return false;
  GetWords(in.data(), p, kFormWords);
  GetText(in.data(), kLineDrawOffset, p.line_draw_chars, sizeof p.line_draw_chars);
  std::memcpy(p.reserved, in.data() + kFormReservedOffset, sizeof p.reserved);
  return true;
}

std::array<uint8_t, kWindowParametersSize> EncodeWindowParameters(const WindowParameters& w) {
  std::array<uint8_t, kWindowParametersSize> out{};
  PutWords(out.data(), w, kWindowWords);
  for (int i = 0; i < 4; ++i) {
    // Each side takes one word in both arrays: the bottom title, index 2, has its attribute at 26
    // and its justification at 34.
    PutWord(out.data(), kTitleAttrOffset + 2 * i, w.title_attr[i]);
    PutWord(out.data(), kTitleJustOffset + 2 * i, w.title_just[i]);
  }
  PutText(out.data(), kWindowFrameOffset, w.frame_string, sizeof w.frame_string);
  return out;
}

bool DecodeWindowParameters(std::span<const uint8_t> in, WindowParameters& w) {
  if (in.size() < kWindowParametersSize) return false;
  GetWords(in.data(), w, kWindowWords);
  for (int i = 0; i < 4; ++i) {
    w.title_attr[i] = GetWord(in.data(), kTitleAttrOffset + 2 * i);
    w.title_just[i] = GetWord(in.data(), kTitleJustOffset + 2 * i);
  }
  // The titles member is not assigned, so a caller reusing a record keeps its earlier title texts.
  GetText(in.data(), kWindowFrameOffset, w.frame_string, sizeof w.frame_string);
  return true;
}

std::array<uint8_t, kDefaultPicturesSize> EncodeDefaultPictures(const DefaultPictures& d) {
  std::array<uint8_t, kDefaultPicturesSize> out{};
  DefaultPictures copy = d;  // PictureRoomAt hands out writable rooms
  // Rooms are packed without gaps, so each offset is the sum of the capacities before it: 0, 7,
  // 13, 24 and so on. The capacities must add up to the block's 243 bytes, as nothing in the loop
  // checks the end.
  size_t offset = 0;
  for (int i = 0; i < kPictureRoomCount; ++i) {
    PictureRoom room = PictureRoomAt(copy, i);
    PutText(out.data(), offset, room.text, room.capacity);
    offset += room.capacity;
  }
  return out;
}

bool DecodeDefaultPictures(std::span<const uint8_t> in, DefaultPictures& d) {
  if (in.size() < kDefaultPicturesSize) return false;
  size_t offset = 0;
  for (int i = 0; i < kPictureRoomCount; ++i) {
    PictureRoom room = PictureRoomAt(d, i);
    // The room's text pointer leads into the caller's record, so this writes the picture straight
    // into its member.
    GetText(in.data(), offset, room.text, room.capacity);
    offset += room.capacity;
  }
  return true;
}

std::array<uint8_t, kMemoDefaultsSize> EncodeMemoDefaults(const MemoDefaults& m) {
  std::array<uint8_t, kMemoDefaultsSize> out{};
  PutWords(out.data(), m, kMemoWords);
  PutText(out.data(), kMemoFrameOffset, m.frame_string, sizeof m.frame_string);
  return out;
}

bool DecodeMemoDefaults(std::span<const uint8_t> in, MemoDefaults& m) {
  if (in.size() < kMemoDefaultsSize) return false;
  GetWords(in.data(), m, kMemoWords);
  GetText(in.data(), kMemoFrameOffset, m.frame_string, sizeof m.frame_string);
  return true;
}

std::array<uint8_t, kSubformDefaultsSize> EncodeSubformDefaults(const SubformDefaults& s) {
  std::array<uint8_t, kSubformDefaultsSize> out{};
  PutWords(out.data(), s, kSubformWords);
  PutText(out.data(), kSubformFrameOffset, s.frame_string, sizeof s.frame_string);
  // These two are single bytes at 40 and 41, stored directly beside each other.
  out[kSeparatorCharOffset] = s.separator_char;
  out[kSubformNoEchoOffset] = s.no_echo_char;
  return out;
}

bool DecodeSubformDefaults(std::span<const uint8_t> in, SubformDefaults& s) {
  if (in.size() < kSubformDefaultsSize) return false;
  GetWords(in.data(), s, kSubformWords);
  GetText(in.data(), kSubformFrameOffset, s.frame_string, sizeof s.frame_string);
  s.separator_char = in[kSeparatorCharOffset];
  s.no_echo_char = in[kSubformNoEchoOffset];
  return true;
}
