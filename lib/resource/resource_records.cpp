// The object records of a resource file: fields with their prompts, memo
// fields with their windows, ticker fields, atsays and subforms with their
// items. Each record is read and checked whole before the sink sees it, so
// that a damaged record leaves nothing half-built behind.
#include <cstring>
#include <new>
#include <vector>

#include "lib/entry/stored_words.h"
#include "lib/resource/resource_internal.h"
#include "platform/files.h"

bool ResourceInput::Read(void* buffer, size_t n) {
  if (n == 0) return true;
  long got = plat::file_read(file, buffer, n);
  if (got != static_cast<long>(n)) return Fail(RES_READ);
  return true;
}

bool ResourceInput::Word(int16_t& w) {
  uint8_t b[2];
  if (!Read(b, 2)) return false;
  w = StoredWord(b, 0);
  return true;
}

bool ResourceInput::String(std::string& text, bool& present, int limit) {
  int16_t n = 0;
  if (!Word(n)) return false;
  present = n != 0;
  text.clear();
  if (n < 0 || (limit > 0 && n > limit)) return Fail(RES_CORRUPT);
  if (n == 0) return true;
  std::vector<char> bytes(static_cast<size_t>(n));
  if (!Read(bytes.data(), bytes.size())) return false;
  // The stored bytes end with the NUL; a missing one is supplied.
  size_t used = static_cast<size_t>(n) - 1;
  size_t len = strnlen(bytes.data(), used);
  text.assign(bytes.data(), len);
  return true;
}

namespace {

int stop(ResourceInput& in, int code) {
  in.code = code;
  return code;
}

// The object's cells lie inside the form's logical window.
bool fits(const ResourceInput& in, int row, int column, int width) {
  return row >= 0 && row < in.log_rows && column >= 0 && column < in.log_cols && width >= 0 &&
         column + width <= in.log_cols;
}

bool end_word(ResourceInput& in, uint16_t expected) {
  int16_t w = 0;
  if (!in.Word(w)) return false;
  if (static_cast<uint16_t>(w) != expected) return in.Fail(RES_CORRUPT);
  return true;
}

// A memo window stands at a place of the form and is no larger than it.
bool inside_form(const ResourceInput& in, const StoredWindowRecord& r) {
  return r.screen_row >= 0 && r.screen_row < in.log_rows && r.screen_col >= 0 && r.screen_col < in.log_cols &&
         r.phys_rows <= in.log_rows && r.phys_cols <= in.log_cols;
}

// The memo's own window: record, titles and image, built hidden.
bool read_memo_window(ResourceInput& in, HWND& window) {
  uint8_t bytes[kWindowRecordSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  StoredWindowRecord r;
  DecodeWindowRecord(bytes, sizeof bytes, r);
  if (static_cast<int16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]) != r.check)
    return in.Fail(RES_CHECK);
  // The memo's window is checked against its own sizes and the form, not
  // against this screen: data entry places it beside its field whenever it
  // is shown, so a legal form loads whatever the terminal's height.
  if (CheckWindowShape(r) != 0 || !inside_form(in, r)) return in.Fail(RES_CORRUPT);
  StoredWindowTexts titles;
  for (int i = 0; i < 4; ++i) {
    int16_t n = r.title_length[i];
    if (i == 0) n = r.top_title_length();
    if (n == 0) continue;
    std::vector<char> text(static_cast<size_t>(n));
    if (!in.Read(text.data(), text.size())) return false;
    titles.present[i] = true;
    titles.text[i].assign(text.data(), strnlen(text.data(), text.size() - 1));
  }
  long image_bytes = WindowImageBytes(r);
  std::vector<uint8_t> image(static_cast<size_t>(image_bytes));
  if (!in.Read(image.data(), image.size())) return false;
  int h = BuildUnplacedWindow(r, titles, image.data(), image.size());
  if (h == KZ_NOMEMORY) return in.Fail(RES_MEMORY);
  if (h == KZ_FILE) return in.Fail(RES_CORRUPT);
  if (h <= 0) return in.Fail(RES_WINDOW);
  window = static_cast<HWND>(h);
  return true;
}

bool read_field(ResourceInput& in, ResourceField& f) {
  int16_t head[6] = {};  // number, type, row, prompt column, column, width
  for (int16_t& w : head)
    if (!in.Word(w)) return false;
  f.number = head[0];
  f.type = head[1];
  f.row = head[2];
  f.prompt_column = head[3];
  f.column = head[4];
  f.width = head[5];
  if (f.tag == TAG_FIELD && (f.type < 1 || f.type > 14)) return in.Fail(RES_CORRUPT);
  if (!fits(in, f.row, f.column, f.width)) return in.Fail(RES_CORRUPT);
  if (!in.String(f.name, f.has_name, kMaxStoredName)) return false;
  if (!in.String(f.prompt, f.has_prompt, 0)) return false;
  if (f.has_prompt && !fits(in, f.row, f.prompt_column, static_cast<int>(f.prompt.size())))
    return in.Fail(RES_CORRUPT);
  if (!in.String(f.picture, f.has_picture, 0)) return false;
  if (!in.Word(f.flags)) return false;
  if (f.tag == TAG_MEMO && !read_memo_window(in, f.memo_window)) return false;
  return end_word(in, static_cast<uint16_t>(f.tag + 0x0099));
}

bool read_item(ResourceInput& in, ResourceItem& item) {
  uint8_t bytes[kSubformItemSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  StoredSubformItem& s = item.stored;
  DecodeSubformItem(bytes, sizeof bytes, s);
  if (s.type < 1 || s.type > 14 || !fits(in, 0, s.column, s.width)) return in.Fail(RES_CORRUPT);
  bool present = false;
  if (!in.String(item.seed, present, kMaxItemSeed)) return false;
  if (!in.String(item.template_text, present, kMaxItemTemplate)) return false;
  if (!in.String(item.title, present, kMaxItemTitle)) return false;
  return end_word(in, TAG_ITEM_END);
}

bool read_subform(ResourceInput& in, ResourceSubform& d) {
  uint8_t bytes[kSubformRecordSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  DecodeSubformRecord(bytes, sizeof bytes, d.header);
  const StoredSubform& h = d.header;
  if (!fits(in, h.row, h.column, 0) || h.max_columns < 0 || h.screen_rows < 0 || h.max_rows < 0)
    return in.Fail(RES_CORRUPT);
  bool present = false;
  if (!in.String(d.name, present, kMaxStoredName)) return false;
  if (!in.String(d.frame, present, kMaxSubformFrame)) return false;
  for (;;) {
    int16_t tag = 0;
    if (!in.Word(tag)) return false;
    if (static_cast<uint16_t>(tag) == TAG_SUBFORM_END) return true;
    if (static_cast<uint16_t>(tag) != TAG_ITEM) return in.Fail(RES_CORRUPT);
    ResourceItem item;
    if (!read_item(in, item)) return false;
    d.items.push_back(std::move(item));
  }
}

}  // namespace

int ReadFieldRecord(ResourceInput& in, uint16_t tag, ResourceSink& sink) {
  in.code = RES_READ;
  ResourceField f;
  f.tag = tag;
  int rc = read_field(in, f) ? sink.Field(f) : in.code;
  if (f.memo_window > 0) vdelete(f.memo_window, 0);
  return rc ? stop(in, rc) : 0;
}

int ReadAtsayRecord(ResourceInput& in, ResourceSink& sink) {
  in.code = RES_READ;
  ResourceAtsay a;
  int16_t* words[4] = {&a.number, &a.row, &a.column, &a.attribute};
  for (int16_t* w : words)
    if (!in.Word(*w)) return in.code;
  bool present = false;
  if (!in.String(a.text, present, 0)) return in.code;
  // An atsay without text would have no cells.
  if (!present || a.attribute < 0 || a.attribute > 64 || !fits(in, a.row, a.column, static_cast<int>(a.text.size())))
    return stop(in, RES_CORRUPT);
  if (!end_word(in, 0x0399)) return in.code;
  if (int rc = sink.Atsay(a)) return stop(in, rc);
  return 0;
}

int ReadSubformRecord(ResourceInput& in, ResourceSink& sink) {
  in.code = RES_READ;
  ResourceSubform d;
  bool ok = false;
  try {
    ok = read_subform(in, d);
  } catch (const std::bad_alloc&) {
    in.code = RES_MEMORY;
  }
  if (!ok) return in.code;
  if (int rc = sink.Subform(d)) return stop(in, rc);
  return 0;
}
