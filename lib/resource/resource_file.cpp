// Reading a resource file: header and check words, expansion of a
// compressed body through a temporary file, the form's window record and
// titles, the parameter block, the object section and the window image,
// each handed to the sink in that order.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "lib/entry/stored_words.h"
#include "casement/window_file.h"
#include "lib/resource/resource_internal.h"
#include "platform/files.h"
#include "platform/save_files.h"

namespace {

constexpr uint8_t kCompressedFlag = 0x01;

// How much of the source is read, and expanded, at a time.
constexpr size_t kExpandPiece = 64 * 1024;

// What one read holds while it runs; the destructor closes.
struct Read {
  ResourceInput in;
  int source = -1;  // the resource file itself
  ExpandFailure expand = ExpandFailure::kNone;

  ~Read() {
    if (in.file >= 0 && in.file != source) plat::file_close(in.file);
    if (source >= 0) plat::file_close(source);
  }
};

bool header_sound(const uint8_t* h) {
  uint16_t sum = static_cast<uint16_t>(200 + StoredWord(h, 6) + StoredWord(h, 8) + StoredWord(h, 10));
  return static_cast<uint16_t>(StoredWord(h, 4)) == sum;
}

int fail_expand(Read& r, ExpandFailure why) {
  r.expand = why;
  return RES_READ;
}

// Expands the body into a scratch file that then becomes the input,
// positioned after its copy of the header. The file has no name (only the
// handle holds it) and lies where the system keeps temporaries, so a form
// loads from any folder, writable or not. A write that fails (a full disk,
// or the file-size limit) fails the expansion. Returns RES_OK, RES_READ
// (with r.expand saying why when the expansion itself failed) or
// RES_CORRUPT for a body that expands past any form's size.
int expand(Read& r, const uint8_t* header) {
  int out = plat::scratch_file_create();
  if (out < 0) return fail_expand(r, ExpandFailure::kTempCreate);
  r.in.file = out;
  if (plat::file_write(out, header, kResourceHeaderSize) != static_cast<long>(kResourceHeaderSize))
    return fail_expand(r, ExpandFailure::kTempWrite);
  try {
    LzssExpander expander;
    std::vector<uint8_t> packed(kExpandPiece), body;
    size_t total = 0;
    for (;;) {
      long got = plat::file_read(r.source, packed.data(), packed.size());
      if (got < 0) return fail_expand(r, ExpandFailure::kExpand);
      if (got == 0) break;
      body.clear();
      expander.Feed(packed.data(), static_cast<size_t>(got), body);
      total += body.size();
      if (total > kMaxExpandedBody) return RES_CORRUPT;
      if (plat::file_write(out, body.data(), body.size()) != static_cast<long>(body.size()))
        return fail_expand(r, ExpandFailure::kExpand);
    }
  } catch (const std::bad_alloc&) {
    return fail_expand(r, ExpandFailure::kExpandMemory);
  }
  plat::file_close(r.source);
  r.source = -1;
  if (plat::file_seek(out, kResourceHeaderSize, plat::SeekFrom::kStart) != kResourceHeaderSize) return RES_READ;
  return RES_OK;
}

// Values of the form's window record that sizes, reads and copies rely on.
bool window_record_sound(const StoredWindowRecord& r) {
  auto attr_ok = [](int a) { return a >= 0 && a <= 64; };
  if (r.top_title_length() < 0 || r.top_title_length() > kMaxStoredTitle) return false;
  for (int i = 1; i < 4; ++i)
    if (r.title_length[i] < 0 || r.title_length[i] > kMaxStoredTitle) return false;
  if (r.element_size < 0 || r.element_count < 0) return false;
  long cells = static_cast<long>(r.log_rows) * r.log_cols;
  if (r.log_rows > 0 && r.log_cols > 0 && WindowImageBytes(r) > 2 * cells) return false;
  if (!std::memchr(r.frame, 0, kMaxFrameChars + 1)) return false;
  if (!attr_ok(r.frame_attr) || !attr_ok(r.clear_attr) || !attr_ok(r.default_attr) || !attr_ok(r.shadow_attr))
    return false;
  for (int a : r.title_attr)
    if (a > 64) return false;
  switch (r.shadow_dir) {
    case 0: case 5: case 6: case 9: case 10: break;
    default: return false;
  }
  return true;
}

void read_titles(Read& l, const StoredWindowRecord& r, std::string titles[4]) {
  for (int i = 0; i < 4; ++i) {
    int n = i == 0 ? r.top_title_length() : r.title_length[i];
    if (n == 0) continue;
    std::vector<char> text(static_cast<size_t>(n));
    if (!l.in.Read(text.data(), text.size())) throw static_cast<int>(RES_READ);
    titles[i].assign(text.data(), strnlen(text.data(), text.size() - 1));
  }
}

void read_objects(Read& l, ResourceSink& sink) {
  int16_t w = 0;
  if (!l.in.Word(w)) throw static_cast<int>(RES_READ);
  if (static_cast<uint16_t>(w) != TAG_OBJECTS) throw static_cast<int>(RES_CORRUPT);
  for (;;) {
    if (!l.in.Word(w)) throw static_cast<int>(RES_READ);
    int rc = 0;
    switch (uint16_t tag = static_cast<uint16_t>(w)) {
      case TAG_END: return;
      case TAG_FIELD: case TAG_MEMO: case TAG_TICKER: rc = ReadFieldRecord(l.in, tag, sink); break;
      case TAG_ATSAY: rc = ReadAtsayRecord(l.in, sink); break;
      case TAG_SUBFORM: rc = ReadSubformRecord(l.in, sink); break;
      default: throw static_cast<int>(RES_CORRUPT);
    }
    if (rc != 0) throw rc;
  }
}

void read_image(Read& l, const StoredWindowRecord& r, ResourceSink& sink) {
  size_t bytes = static_cast<size_t>(WindowImageBytes(r));
  std::vector<uint8_t> image(bytes);
  if (!l.in.Read(image.data(), bytes)) throw static_cast<int>(RES_READ);
  for (size_t i = 1; i < bytes; i += 2)
    if (image[i] > 64) throw static_cast<int>(RES_CORRUPT);
  if (int rc = sink.Image(image)) throw rc;
}

ResourceResult failed(const Read& l, int code) { return ResourceResult{code, l.expand}; }

}  // namespace

ResourceResult ReadResourceFile(const char* name, ResourceSink& sink) {
  Read l;
  l.source = plat::file_open(name, plat::OpenMode::kRead);
  if (l.source < 0) return failed(l, RES_OPEN);
  l.in.file = l.source;
  uint8_t header[kResourceHeaderSize];
  if (!l.in.Read(header, sizeof header)) return failed(l, RES_READ);
  if (!header_sound(header)) return failed(l, RES_CHECK);
  bool compressed = header[12] & kCompressedFlag;
  if (compressed) {
    if (int rc = expand(l, header)) return failed(l, rc);
  }

  uint8_t bytes[kWindowRecordSize];
  if (!l.in.Read(bytes, sizeof bytes)) return failed(l, RES_READ);
  StoredWindowRecord r;
  DecodeWindowRecord(bytes, sizeof bytes, r);
  if (static_cast<int16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]) != r.check)
    return failed(l, RES_CHECK);
  if (!window_record_sound(r)) return failed(l, RES_CORRUPT);
  if (int rc = sink.Window(r)) return failed(l, rc);
  try {
    std::string titles[4];
    read_titles(l, r, titles);
    if (int rc = sink.Titles(r, titles)) throw rc;
    l.in.log_rows = r.log_rows;
    l.in.log_cols = r.log_cols;
    uint8_t block[kParameterBlockSize];
    if (!l.in.Read(block, sizeof block)) throw static_cast<int>(RES_READ);
    if (int rc = sink.Parameters(block, compressed)) throw rc;
    read_objects(l, sink);
    read_image(l, r, sink);
  } catch (int code) {
    return failed(l, code);
  } catch (const std::bad_alloc&) {
    return failed(l, RES_MEMORY);
  }
  return ResourceResult{};
}
