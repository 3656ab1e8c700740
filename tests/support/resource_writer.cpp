/*
 * Writes resource and window files byte by byte for tests, from specs that the caller fills in. A
 * form spec starts as an empty 20 x 60 form; objects are appended to it already encoded, in call
 * order, and text is drawn into its image. Build then joins header, window, parameters, colours,
 * objects and image, and compresses all but the header on request. Most values go out as given, so
 * a test can also describe odd files.
 */
#include "tests/support/resource_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "designer/core/param_codecs.h"
#include "designer/core/settings.h"
#include "lib/entry/stored_words.h"

void PutWord(Bytes& out, int value) {
  // Low byte first, and only the low 16 bits are kept: 0x0299 gives 99 02, and -1 gives FF FF.
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutString(Bytes& out, const std::string& text) {
  // The length counts the closing zero, so "Form" is stored as 5, four letters and 0. An empty
  // string has length 1, which keeps it distinct from an absent one with length 0.
  PutWord(out, static_cast<int>(text.size()) + 1);
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

void PutAbsent(Bytes& out) { PutWord(out, 0); }

namespace {

void set_frame(StoredWindowRecord& r, const char* frame) {
  // Clearing first leaves zeros after the frame characters, which are copied without their
  // terminator.
  std::memset(r.frame, 0, sizeof r.frame);
  std::memcpy(r.frame, frame, std::strlen(frame));
}

Bytes blank_image(int rows, int cols, int attr) {
  Bytes image;
  for (int i = 0; i < rows * cols; ++i) {
    image.push_back(' ');
    image.push_back(static_cast<uint8_t>(attr));
  }
  return image;
}

}  // namespace

void PutWindow(Bytes& out, StoredWindowRecord r, const std::string titles[4], const Bytes& image) {
  // The lengths must be in place before the record is sealed and encoded. `r` is a copy, so the
  // caller's record stays as it was. An empty title has length 0 and adds no bytes below.
  for (int i = 0; i < 4; ++i)
    r.title_length[i] = static_cast<int16_t>(titles[i].empty() ? 0 : titles[i].size() + 1);
  r.check_words[0] = r.title_length[0];
  SealWindowRecord(r);
  uint8_t bytes[kWindowRecordSize];
  EncodeWindowRecord(r, bytes);
  out.insert(out.end(), bytes, bytes + sizeof bytes);
  for (int i = 0; i < 4; ++i) {
    if (titles[i].empty()) continue;
    out.insert(out.end(), titles[i].begin(), titles[i].end());
    out.push_back(0);
  }
  out.insert(out.end(), image.begin(), image.end());
}

Bytes WindowFileBytes(StoredWindowRecord r, const std::string titles[4], const Bytes& image) {
  Bytes body;
  PutWindow(body, r, titles, image);
  // The record at the start of a 256-byte description.
  Bytes out(256, 0);
  // Only the record is moved into the padded block; titles and image follow from offset 256.
  std::copy(body.begin(), body.begin() + kWindowRecordSize, out.begin());
  out.insert(out.end(), body.begin() + kWindowRecordSize, body.end());
  return out;
}

StoredWindowRecord MemoWindowRecord(int rows, int cols) {
  StoredWindowRecord r;
  r.check_words[1] = 0x0101;
  r.check_words[2] = 0x0202;
  r.frame_on = 1;
  r.word_wrap = 1;
  r.screen_row = 8;
  r.screen_col = 20;
  r.phys_rows = r.log_rows = static_cast<int16_t>(rows);
  r.phys_cols = r.log_cols = static_cast<int16_t>(cols);
  r.element_size = 2;
  // The product has to fit a signed 16-bit word. The first check word is not set here because
  // PutWindow fills it in.
  r.element_count = static_cast<int16_t>(rows * cols);
  r.frame_attr = 2;
  r.clear_char = ' ';
  r.clear_attr = 1;
  r.default_attr = 1;
  set_frame(r, SINGLEFRAME);
  return r;
}

FormFileSpec::FormFileSpec() {
  StoredWindowRecord& r = window;
  r.check_words[1] = 0x0033;
  r.check_words[2] = 0x0044;
  r.frame_on = 1;
  r.screen_row = 1;
  r.screen_col = 10;
  r.phys_rows = 18;
  r.phys_cols = 60;
  r.log_rows = 20;
  r.log_cols = 60;
  r.element_size = 2;
  r.element_count = 20 * 60;
  r.frame_attr = 2;
  r.title_attr[0] = 3;
  r.title_just[0] = CENTERJUST;
  r.clear_char = ' ';
  r.clear_attr = 1;
  r.default_attr = 1;
  set_frame(r, DOUBLEFRAME);
  titles[0] = "Form";
  params = DefaultFormParameters();
  AttributeSet set = DefaultAttributeSet(true);
  // Colours are numbered from 1, so entry 0 is not filled from the set, though Build writes it as
  // well.
  for (int i = 1; i <= 64; ++i) colours[i] = static_cast<uint8_t>(set.colours[i]);
  image = blank_image(20, 60, 1);
}

void FormFileSpec::Resize(int rows, int cols) {
  window.log_rows = static_cast<int16_t>(rows);
  window.log_cols = static_cast<int16_t>(cols);
  window.element_count = static_cast<int16_t>(rows * cols);
  // The image is replaced by a blank one, so Resize has to come before any Write. The visible size
  // is left alone.
  image = blank_image(rows, cols, 1);
}

void FormFileSpec::Write(int row, int col, const std::string& text, int attr) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Two bytes per cell: in a 60-column form, row 1, column 2 is at (60 + 2) * 2 = 124. Text too
    // long for its row runs on into the next, and stops at the end of the image.
    size_t at = (static_cast<size_t>(row) * window.log_cols + col + i) * 2;
    if (at + 1 >= image.size()) return;
    image[at] = static_cast<uint8_t>(text[i]);
    image[at + 1] = static_cast<uint8_t>(attr);
  }
}

void FormFileSpec::AddField(const FieldSpec& f) {
  static const int kTags[4][2] = {{0, 0}, {0x0200, 0x0299}, {0x0400, 0x0499}, {0x0600, 0x0699}};
  Bytes& o = objects;
  // The kind picks the opening and closing tags, with real ones for kinds 1 to 3. An empty name is
  // written as absent, but prompt and picture follow their own flags, so they can be present and
  // empty.
  PutWord(o, kTags[f.kind][0]);
  for (int w : {f.number, f.type, f.row, f.prompt_col, f.col, f.width}) PutWord(o, w);
  if (f.name.empty()) PutAbsent(o);
  else PutString(o, f.name);
  if (f.has_prompt) PutString(o, f.prompt);
  else PutAbsent(o);
  if (f.has_picture) PutString(o, f.picture);
  else PutAbsent(o);
  PutWord(o, f.flags);
  if (f.kind == 2) {
    std::string none[4];
    StoredWindowRecord memo = MemoWindowRecord(f.memo_rows, f.memo_cols);
    memo.screen_row = static_cast<int16_t>(f.memo_screen_row);
    memo.screen_col = static_cast<int16_t>(f.memo_screen_col);
    memo.shadow_char = f.memo_shadow_char;
    memo.shadow_attr = f.memo_shadow_attr;
    PutWindow(o, memo, none, blank_image(f.memo_rows, f.memo_cols, 1));
  }
  PutWord(o, kTags[f.kind][1]);
}

void FormFileSpec::AddAtsay(const AtsaySpec& a) {
  PutWord(objects, 0x0300);
  for (int w : {a.number, a.row, a.col, a.attr}) PutWord(objects, w);
  PutString(objects, a.text);
  PutWord(objects, 0x0399);
}

void FormFileSpec::AddSubform(const SubformSpec& s) {
  Bytes& o = objects;
  PutWord(o, 0x0500);
  // The header is encoded as the caller filled it; nothing in it is derived from the items.
  uint8_t header[kSubformRecordSize];
  EncodeSubformRecord(s.header, header);
  o.insert(o.end(), header, header + sizeof header);
  if (s.name.empty()) PutAbsent(o);
  else PutString(o, s.name);
  if (s.frame.empty()) PutAbsent(o);
  else PutString(o, s.frame);
  for (const ItemSpec& it : s.items) {
    PutWord(o, 0x0550);
    StoredSubformItem stored;
    stored.type = static_cast<int16_t>(it.type);
    stored.column = static_cast<int16_t>(it.column);
    stored.width = static_cast<int16_t>(it.width);
    stored.options = it.options;
    uint8_t item[kSubformItemSize];
    EncodeSubformItem(stored, item);
    o.insert(o.end(), item, item + sizeof item);
    for (const std::string* t : {&it.seed, &it.template_text, &it.title}) {
      if (t->empty()) PutAbsent(o);
      else PutString(o, *t);
    }
    PutWord(o, 0x0559);
  }
  PutWord(o, 0x0599);
}

Bytes FormFileSpec::Build() const {
  Bytes header(30, 0);
  header[0] = 'S';
  header[1] = 'Z';
  header[2] = 'F';
  PutStoredWord(header.data(), 6, header_words[0]);
  PutStoredWord(header.data(), 8, header_words[1]);
  PutStoredWord(header.data(), 10, header_words[2]);
  // The word at offset 4 is 200 plus the sum of the three after it, so words 1, 2 and 3 would give
  // 206.
  PutStoredWord(header.data(), 4, 200 + header_words[0] + header_words[1] + header_words[2]);
  header[12] = compressed ? 1 : 0;
  Bytes body;
  // The window goes out without its image, because in a form file the cells come last, after the
  // objects.
  PutWindow(body, window, titles, Bytes());
  auto block = EncodeFormParameters(params);
  body.insert(body.end(), block.begin(), block.end());
  for (int i = 0; i <= 64; ++i) PutWord(body, colours[i]);
  PutWord(body, 0x0100);
  body.insert(body.end(), objects.begin(), objects.end());
  PutWord(body, 0x0999);
  body.insert(body.end(), image.begin(), image.end());
  if (compressed) body = LzssCompress(body);
  header.insert(header.end(), body.begin(), body.end());
  return header;
}

Bytes LzssCompress(const Bytes& in) {
  // Matches are looked up in a 4096-byte ring that starts with 4078 spaces and 18 zeros, with
  // writing beginning at 4078. An expander must start from the same ring, as even the first bytes
  // may refer to it: three spaces alone become 00 00 00, a flag byte and a match at position 0.
  constexpr int N = 4096, F = 18, START = N - F;
  uint8_t ring[N];
  std::memset(ring, 0, sizeof ring);
  std::memset(ring, ' ', START);
  int r = START;
  Bytes out, group;
  uint8_t flags = 0;
  int items = 0;
  auto flush = [&] {
    out.push_back(flags);
    out.insert(out.end(), group.begin(), group.end());
    group.clear();
    flags = 0;
    items = 0;
  };
  size_t i = 0;
  while (i < in.size()) {
    int best_len = 0, best_pos = 0;
    int room = static_cast<int>(std::min<size_t>(F, in.size() - i));
    for (int p = 0; p < N && room >= 3; ++p) {
      // Source and destination never overlap, so the expander copies
      // exactly the bytes compared here.
      int d = (r - p) & (N - 1);
      if (d < F || d > N - F) continue;
      int len = 0;
      while (len < room && ring[(p + len) & (N - 1)] == in[i + len]) ++len;
      // Among matches of equal length the lowest ring position wins, so the output is the same on
      // every run.
      if (len > best_len) {
        best_len = len;
        best_pos = p;
      }
    }
    int step = 1;
    if (best_len >= 3) {
      // A match takes two bytes: the low 8 bits of the position, then its top 4 bits beside the
      // length less 3. Position 0x123 with length 5 gives 23 12. Lengths 3 to 18 fill the 4 bits
      // exactly.
      group.push_back(static_cast<uint8_t>(best_pos & 0xFF));
      group.push_back(static_cast<uint8_t>(((best_pos >> 4) & 0xF0) | (best_len - 3)));
      step = best_len;
    } else {
      // A set bit marks a literal, with the first item of a group in the lowest bit.
      flags = static_cast<uint8_t>(flags | (1 << items));
      group.push_back(in[i]);
    }
    // Every input byte enters the ring, whether it went out as a literal or in a match.
    for (int k = 0; k < step; ++k) {
      ring[r] = in[i + k];
      r = (r + 1) & (N - 1);
    }
    i += static_cast<size_t>(step);
    if (++items == 8) flush();
  }
  // Writes out a last group of fewer than eight items; empty input gives empty output.
  if (items) flush();
  return out;
}

std::string WriteBytes(const std::string& name, const Bytes& bytes) {
  // The temporary stream is closed at the end of this statement, before the name is returned for
  // reading.
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return name;
}
