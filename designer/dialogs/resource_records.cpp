// The object records of a resource file: fields with their prompts, memo
// fields with their windows, ticker fields, atsays and subforms with their
// items. Each record is read and checked whole before any object is made,
// so a damaged record leaves nothing half-built behind.
#include "designer/dialogs/resource_records.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "designer/editor/field_dialog.h"
#include "designer/editor/form_objects.h"
#include "designer/editor/subform_detail.h"
#include "lib/entry/special_fields.h"
#include "lib/entry/stored_words.h"
#include "lib/entry/window_record.h"
#include "platform/files.h"

// A request for 0 bytes succeeds without touching the file, so an empty image needs no special
// case. Anything but the full count, a negative result included, ends as RES_READ.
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
  // Refused before the buffer is sized, because a negative length turned into size_t would ask for
  // an enormous vector. With limit 32, a length of 32 passes and 33 does not.
  if (n < 0 || (limit > 0 && n > limit)) return Fail(RES_CORRUPT);
  if (n == 0) return true;
  std::vector<char> bytes(static_cast<size_t>(n));
  if (!Read(bytes.data(), bytes.size())) return false;
  // The stored bytes end with the NUL; a missing one is supplied.
  size_t used = static_cast<size_t>(n) - 1;
  // The last stored byte is dropped whatever it holds, and an earlier NUL ends the text sooner.
  // Length 5 holding "AB", a NUL and two more bytes gives "AB"; length 1 gives empty text with
  // `present` still true.
  size_t len = strnlen(bytes.data(), used);
  text.assign(bytes.data(), len);
  return true;
}

namespace {

constexpr uint16_t kFieldFlagBits = 0x3FFF;   // bits 0 to 13
constexpr uint16_t kTickerFlagBits = 0x0787;  // 0, 1, 2, 7, 8, 9, 10
constexpr uint16_t kZoomFlag = 0x0200;
constexpr int kSubformAttribute = 3;

FormParameters& form() { return CurrentSlot().form; }

int stop(ResourceInput& in, int code) {
  in.code = code;
  return code;
}

// A copy of its own; null without memory.
char* copy_text(const std::string& s) {
  char* p = new (std::nothrow) char[s.size() + 1];
  if (p) std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

// The object's cells lie inside the form's logical window.
bool fits(const ResourceInput& in, int row, int column, int width) {
  // The sum is made in int, so two large words from the file do not wrap. With 80 columns, column
  // 70 and width 10 fit and width 11 does not; width 0 still needs a column inside the window.
  return row >= 0 && row < in.log_rows && column >= 0 && column < in.log_cols && width >= 0 &&
         column + width <= in.log_cols;
}

bool end_word(ResourceInput& in, uint16_t expected) {
  int16_t w = 0;
  if (!in.Word(w)) return false;
  if (static_cast<uint16_t>(w) != expected) return in.Fail(RES_CORRUPT);
  return true;
}

// Puts an object just appended ahead of `before` in the list.
void link_ahead(FormObject* o, FormObject* before) {
  FormObject*& head = CurrentSlot().objects;
  // Unlinked first, since the appended object may itself be `before->prev`: with field F alone in
  // the list, appending prompt P gives F, P, and P would be linked after itself.
  UnlinkObject(o);
  if (!head) {  // cannot happen: `before` is in the list
    head = o->prev = o->next = o;
    return;
  }
  LinkObjectAfter(o, before->prev);
  // When `before` is the head, its `prev` is the tail of the circular list, so moving the head is
  // what turns F, P into P, F.
  if (head == before) head = o;
}

// The memo's own window: record, titles and image, built hidden.
bool read_memo_window(ResourceInput& in, HWND& window) {
  uint8_t bytes[kWindowRecordSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  StoredWindowRecord r;
  DecodeWindowRecord(bytes, sizeof bytes, r);
  // The three words are added in int and the sum is cut to 16 bits before the comparison: 30000 +
  // 30000 + 10000 = 70000 is compared as 4464.
  if (static_cast<int16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]) != r.check)
    return in.Fail(RES_CHECK);
  // Comes before the title lengths and the image size from this record are used as buffer sizes.
  if (CheckWindowRecord(r, kzscreen.rows, kzscreen.columns) != 0) return in.Fail(RES_CORRUPT);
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
  int h = BuildStoredWindow(r, titles, image.data(), image.size());
  if (h == KZ_NOMEMORY) return in.Fail(RES_MEMORY);
  if (h == KZ_FILE) return in.Fail(RES_CORRUPT);
  if (h <= 0) return in.Fail(RES_WINDOW);
  window = static_cast<HWND>(h);
  return true;
}

// One record as read, held apart from the form until all of it has passed. `memo_window` is
// nonzero while the window still belongs to the read; build_field clears it when a memo takes the
// window over.
struct FieldRead {
  int16_t head[6] = {};  // number, type, row, prompt column, column, width
  std::string name, prompt, picture;
  bool has_name = false, has_prompt = false, has_picture = false;
  int16_t flags = 0;
  HWND memo_window = 0;
};

bool read_field(ResourceInput& in, int kind, FieldRead& f) {
  for (int16_t& w : f.head)
    if (!in.Word(w)) return false;
  int type = f.head[1], row = f.head[2], width = f.head[5];
  // The type later indexes kFieldTypeNames as type - 1, hence 1 to 14. Memo and ticker records
  // carry the word too, but it is not used for them.
  if (kind == FIELD && (type < 1 || type > 14)) return in.Fail(RES_CORRUPT);
  if (!fits(in, row, f.head[4], width)) return in.Fail(RES_CORRUPT);
  if (!in.String(f.name, f.has_name, kMaxStoredName)) return false;
  if (!in.String(f.prompt, f.has_prompt, 0)) return false;
  // The prompt shares the field's row and is measured by its text: in 80 columns a prompt of 10
  // characters may start no later than column 70.
  if (f.has_prompt && !fits(in, row, f.head[3], static_cast<int>(f.prompt.size())))
    return in.Fail(RES_CORRUPT);
  if (!in.String(f.picture, f.has_picture, 0)) return false;
  if (!in.Word(f.flags)) return false;
  // The window sits between the flags and the end word, so a bad end word can still fail the
  // record with the window already built.
  if (kind == MEMO && !read_memo_window(in, f.memo_window)) return false;
  uint16_t end = kind == FIELD ? 0x0299 : kind == MEMO ? 0x0499 : 0x0699;
  return end_word(in, end);
}

// Turns a checked record into a list object with its detail. From here only memory can run out,
// and then the object is destroyed and the form's counts stay as they were.
bool build_field(ResourceInput& in, int kind, FieldRead& f) {
  FormParameters& p = form();
  FormObject* o = NewObject();
  if (!o) return in.Fail(RES_MEMORY);
  o->kind = static_cast<int16_t>(kind);
  o->number = f.head[0];
  o->row = f.head[2];
  o->column = f.head[4];
  o->width = f.head[5];
  o->attribute = p.normal_field;
  std::snprintf(o->name, sizeof o->name, "%s", f.name.c_str());
  FieldDetail* d = new (std::nothrow) FieldDetail{};
  if (!d) {
    DestroyObject(o);
    return in.Fail(RES_MEMORY);
  }
  o->field = d;
  // Counts the objects sharing this detail: 1 for the field itself, 2 once a prompt points at it.
  d->users = 1;
  if (kind == FIELD) {
    d->type = f.head[1];
    std::snprintf(o->type_name, sizeof o->type_name, "%s", kFieldTypeNames[f.head[1] - 1]);
  }
  bool ok = true;
  // A ticker without a picture leaves both texts null; a field or memo without one gets empty
  // strings.
  if (kind != TICKER || f.has_picture) {
    d->picture = copy_text(f.picture);
    // What the editor shows of the field is its picture.
    d->display_text = copy_text(f.picture);
    ok = d->picture && d->display_text;
  }
  uint16_t flags = static_cast<uint16_t>(f.flags);
  d->flags = static_cast<uint16_t>(flags & (kind == TICKER ? kTickerFlagBits : kFieldFlagBits));
  if (kind == TICKER) d->screen_width = f.head[5];
  if (ok && kind == MEMO) {
    d->memo = new (std::nothrow) MemoDetail{};
    if (d->memo) {
      WindowRecord* mw = vrecord(f.memo_window);
      d->memo->window = f.memo_window;
      // Clearing the handle keeps ReadFieldRecord from deleting the window under the memo.
      f.memo_window = 0;  // the memo owns it now
      d->memo->rows = mw->phys_height;
      d->memo->cols = mw->phys_width;
      d->memo->frame = (mw->options & WO_FRAMED) ? 1 : 0;
      d->memo->wordwrap = (mw->options & WO_WORDWRAP) ? 1 : 0;
      d->memo->autoscroll = (mw->options & WO_AUTOSCROLL) ? 1 : 0;
      d->memo->zoom = (flags & kZoomFlag) ? 1 : 0;
      std::snprintf(d->memo->frame_string, sizeof d->memo->frame_string, "%s", mw->frame ? mw->frame : "");
    }
    ok = d->memo != nullptr;
  }
  if (ok && f.has_prompt) {
    char* text = copy_text(f.prompt);
    FormObject* po = text ? NewObject() : nullptr;
    if (!po) {
      delete[] text;
      ok = false;
    } else {
      link_ahead(po, o);
      po->kind = PROMPT;
      po->field = d;
      ++d->users;
      d->prompt_text = text;
      po->number = o->number;
      po->row = o->row;
      po->column = f.head[3];
      po->width = static_cast<int16_t>(f.prompt.size());
      po->attribute = p.normal_prompt;
      po->paired = o->paired = 1;
      ++p.prompt_count;
    }
  }
  if (!ok) {
    DestroyObject(o);
    return in.Fail(RES_MEMORY);
  }
  // Raised only after everything succeeded. A prompt has its own count, so a field with a prompt
  // still raises object_count by 1.
  ++p.next_field_number;
  ++p.field_count;
  ++p.object_count;
  if (kind == MEMO) ++p.memo_count;
  return true;
}

bool read_item(ResourceInput& in, SubformItemDetail& item) {
  uint8_t bytes[kSubformItemSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  StoredSubformItem s;
  DecodeSubformItem(bytes, sizeof bytes, s);
  // An item stores a column but no row, so row 0 is passed to have its columns tested.
  if (s.type < 1 || s.type > 14 || !fits(in, 0, s.column, s.width)) return in.Fail(RES_CORRUPT);
  bool present = false;
  if (!in.String(item.seed, present, kMaxItemSeed)) return false;
  if (!in.String(item.template_text, present, kMaxItemTemplate)) return false;
  if (!in.String(item.title, present, kMaxItemTitle)) return false;
  if (!end_word(in, TAG_ITEM_END)) return false;
  std::snprintf(item.type_name, sizeof item.type_name, "%s", kFieldTypeNames[s.type - 1]);
  item.column = s.column;
  item.width = s.width;
  item.options = s.options;
  return true;
}

bool read_subform(ResourceInput& in, SubformDetail& d) {
  uint8_t bytes[kSubformRecordSize];
  if (!in.Read(bytes, sizeof bytes)) return false;
  DecodeSubformRecord(bytes, sizeof bytes, d.header);
  const StoredSubform& h = d.header;
  if (!fits(in, h.row, h.column, 0) || h.max_columns < 0 || h.screen_rows < 0 || h.max_rows < 0)
    return in.Fail(RES_CORRUPT);
  std::string text;
  bool present = false;
  if (!in.String(text, present, kMaxStoredName)) return false;
  std::snprintf(d.name, sizeof d.name, "%s", text.c_str());
  if (!in.String(text, present, kMaxSubformFrame)) return false;
  std::snprintf(d.frame_string, sizeof d.frame_string, "%s", text.c_str());
  // The loop goes by tags, not by the header's item_count: 0x0550, the item, its 0x0559, then
  // 0x0550 again or 0x0599 to finish. Another word in that place refuses the record.
  for (;;) {
    int16_t tag = 0;
    if (!in.Word(tag)) return false;
    if (static_cast<uint16_t>(tag) == TAG_SUBFORM_END) return true;
    if (static_cast<uint16_t>(tag) != TAG_ITEM) return in.Fail(RES_CORRUPT);
    SubformItemDetail item;
    if (!read_item(in, item)) return false;
    d.items.push_back(std::move(item));
  }
}

bool name_clash(const FormObject* a, const FormObject* b) {
  auto named = [](const FormObject* o) -> const char* {
    if (o->kind == SUBFORM) return o->subform ? o->subform->name : "";
    if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER) return o->name;
    return "";
  };
  // Objects without a name, atsays and prompts among them, yield "" and so never clash, not even
  // with each other.
  const char* x = named(a);
  return x[0] && std::strcmp(x, named(b)) == 0;
}

}  // namespace

int ReadFieldRecord(ResourceInput& in, int kind) {
  in.code = RES_READ;
  FieldRead f;
  bool ok = read_field(in, kind, f) && build_field(in, kind, f);
  // Left over when the record failed after its window was built but before a memo took it.
  if (f.memo_window > 0) vdelete(f.memo_window, 0);
  return ok ? 0 : in.code;
}

int ReadAtsayRecord(ResourceInput& in) {
  in.code = RES_READ;
  int16_t words[4] = {};  // number, row, column, attribute
  for (int16_t& w : words)
    if (!in.Word(w)) return in.code;
  std::string text;
  bool present = false;
  if (!in.String(text, present, 0)) return in.code;
  // An atsay without text would have no cells.
  if (!present || words[3] < 0 || words[3] > 64 || !fits(in, words[1], words[2], static_cast<int>(text.size())))
    return stop(in, RES_CORRUPT);
  if (!end_word(in, 0x0399)) return in.code;
  FormObject* o = NewObject();
  AtsayDetail* a = o ? new (std::nothrow) AtsayDetail{} : nullptr;
  char* t = a ? copy_text(text) : nullptr;
  // Each step is tried only if the one before it succeeded, so a null `t` covers a failure of any
  // of the three. The detail is not attached to the object yet and has to be deleted separately.
  if (!t) {
    delete a;
    if (o) DestroyObject(o);
    return stop(in, RES_MEMORY);
  }
  o->kind = ATSAY;
  o->atsay = a;
  a->text = t;
  a->attribute = o->attribute = words[3];
  o->number = words[0];
  o->row = words[1];
  o->column = words[2];
  o->width = static_cast<int16_t>(text.size());
  ++form().atsay_count;
  ++form().object_count;
  return 0;
}

int ReadSubformRecord(ResourceInput& in) {
  in.code = RES_READ;
  SubformDetail* d = new (std::nothrow) SubformDetail{};
  if (!d) return stop(in, RES_MEMORY);
  bool ok = false;
  // The item list and its strings grow by throwing allocations; catching here turns a lack of
  // memory into a code like the other failures.
  try {
    ok = read_subform(in, *d);
  } catch (const std::bad_alloc&) {
    in.code = RES_MEMORY;
  }
  // The object is made last, so a refused record only has its detail to free and leaves the form's
  // list as it was.
  FormObject* o = ok ? NewObject() : nullptr;
  if (!o) {
    if (ok) in.code = RES_MEMORY;
    delete d;
    return in.code;
  }
  o->kind = SUBFORM;
  o->subform = d;
  o->number = d->header.item_count;
  o->row = d->header.row;
  o->column = d->header.column;
  o->width = d->header.max_columns;
  o->attribute = kSubformAttribute;
  std::snprintf(o->name, sizeof o->name, "%s", d->name);
  FormParameters& p = form();
  ++p.next_field_number;
  ++p.object_count;
  ++p.subform_count;
  return 0;
}

std::string FirstDuplicateName() {
  FormObject* head = CurrentSlot().objects;
  if (!head) return "";
  FormObject* a = head;
  do {
    // Each pair is compared once: A, B, C gives A-B, A-C, B-C. The last object's `next` is the
    // head, so it starts no comparison.
    for (FormObject* b = a->next; b != head; b = b->next)
      if (name_clash(a, b)) return a->kind == SUBFORM ? a->subform->name : a->name;
    a = a->next;
  } while (a != head);
  return "";
}
