// Building a read form: its window from the stored window record, and its
// transaction with one field per data-entry object, as the designer's
// Test Form builds them, so that a form runs in an application as it ran
// there. Texts the library keeps pointers to are owned by the record that
// keeps them (the window, the transaction or the subform).
#include <cstring>
#include <memory>
#include <new>

#include "lib/entry/stored_words.h"
#include "lib/forms/forms_internal.h"

namespace forms {

namespace {

using TextStore = std::deque<std::string>;

// The unique_ptr keeps the copy until the library call has accepted it; the caller then releases
// it to the window record.
std::unique_ptr<char[]> copy_of(const std::string& s) {
  std::unique_ptr<char[]> p(new char[s.size() + 1]);
  std::memcpy(p.get(), s.c_str(), s.size() + 1);
  return p;
}

// A copy the store owns; null for an absent text.
const char* keep(TextStore& store, const std::string& s, bool present = true) {
  // A deque does not move its elements on push_back, so pointers handed out earlier stay valid. In
  // a vector, growth could move short strings and leave the library with dangling pointers.
  if (!present) return nullptr;
  store.push_back(s);
  return store.back().c_str();
}

// A code for what went wrong building from the file's values: memory, or
// values the library refused (a damaged file).
Failure refused(const std::string& what, const std::string& form_name) {
  // Reads the _kzerror left by the call that failed, so no other library call may come between
  // that failure and this one.
  if (_kzerror == KZ_NOMEMORY) return Failure{KZ_NOMEMORY, "Out of memory building form " + form_name};
  return Failure{KZ_FILE, what + " of form " + form_name + " cannot be built from its stored definition"};
}

// A stored value the library would not take: the build stops.
[[noreturn]] void refuse() {
  // Set explicitly so that a KZ_NOMEMORY left from earlier is not reported for a bad stored value.
  // The thrown Failure is empty; BuildTransaction's handler writes the message.
  _kzerror = KZ_BADARG;
  throw Failure{};
}

// Replaces only the bits in the mask and keeps the rest as the library set them. Flags 0x0F with
// mask 0x06 and stored 0x02 give 0x09 | 0x02 = 0x0B.
void take_flags(FieldRecord& f, uint16_t from, uint16_t bits) {
  f.flags = static_cast<uint16_t>((f.flags & ~bits) | (from & bits));
}

// The cells data entry draws itself are cleared in the window, as the
// designer clears them before a test: prompts, fields and a subform's mark.
void blank(WindowRecord* w, int row, int col, int width) {
  if (!w || row < 0 || row >= w->log_height) return;
  // Columns are clipped to the window on both sides: col -2 with width 5 clears cells 0 to 2.
  for (int c = col < 0 ? 0 : col; c < col + width && c < w->log_width; ++c) {
    uint8_t* cell = w->cell(row, c);
    cell[0] = static_cast<uint8_t>(w->clear_char);
    cell[1] = static_cast<uint8_t>(w->clear_attr);
  }
}

constexpr int kSubformMarkWidth = 7;

// The window image over the window's cells (the block both have), then the
// objects' own cells cleared.
void paint_image(const FormContents& form, WindowRecord* w) {
  const int cols = form.window.log_cols;
  // An image row takes two bytes per cell, so 4000 bytes at 80 columns make 25 rows. Zero columns
  // give no rows instead of a division by zero, and an incomplete last row is dropped.
  const int rows = cols > 0 ? static_cast<int>(form.image.size() / (2 * static_cast<size_t>(cols))) : 0;
  // The source steps by the stored column count even when the window is narrower; only the copied
  // length is clipped.
  for (int r = 0; r < rows && r < w->log_height; ++r)
    std::memcpy(w->cell(r, 0), &form.image[static_cast<size_t>(r) * cols * 2],
                static_cast<size_t>(cols < w->log_width ? cols : w->log_width) * 2);
  // Must follow the copy, or the image would put the cleared cells back.
  for (const FormEntry& e : form.entries) {
    if (e.tag == TAG_SUBFORM) {
      blank(w, e.subform.header.row, e.subform.header.column, kSubformMarkWidth);
      continue;
    }
    // Memo fields and tickers keep their place in the same field record, so they are cleared here
    // too.
    const ResourceField& f = e.field;
    if (f.has_prompt) blank(w, f.row, f.prompt_column, static_cast<int>(f.prompt.size()));
    blank(w, f.row, f.column, f.width);
  }
}

// Window titles in the order the designer applies them.
constexpr int kTitleOrder[4] = {TI_TOP, TI_BOTTOM, TI_LEFT, TI_RIGHT};
// Runs parallel to kTitleOrder: that one holds the slot in the stored arrays, this one the side
// vtitle expects. Change both together.
constexpr int kTitleSide[4] = {TITLE_TOP, TITLE_BOTTOM, TITLE_LEFT, TITLE_RIGHT};
constexpr size_t kFullFrame = 11;  // a frame string with all its characters

// Stops at the first refusal. The window is already in Built by then, so the caller's Release
// deletes it with whatever it was given.
Failure dress_window(const FormContents& form, HWND w, const std::string& form_name) {
  const StoredWindowRecord& r = form.window;
  WindowRecord* rec = vrecord(w);
  if (r.frame_on) {
    std::string frame = FrameText(r);
    // A stored frame with fewer than 11 characters is replaced whole by the double frame, not
    // padded.
    if (frame.size() < kFullFrame) frame = DOUBLEFRAME;
    std::unique_ptr<char[]> text = copy_of(frame);
    if (vframe(w, r.frame_attr, text.get()) < 0) return refused("The frame of the window", form_name);
    // Ownership passes to the window only after vframe has succeeded; on failure the unique_ptr
    // still frees the text. The state bit below records the new owner.
    text.release();
    rec->state |= WS_OWNS_FRAME;
  }
  if (r.shadow_dir && vshadow(w, r.shadow_attr, r.shadow_char & 0xFF, r.shadow_dir) < 0)
    return refused("The shadow of the window", form_name);
  for (int i = 0; i < 4; ++i) {
    const int slot = kTitleOrder[i];
    if (form.titles[slot].empty()) continue;
    // A negative stored attribute means the title takes the form's general title attribute.
    const int attr = r.title_attr[slot] < 0 ? form.look.title_attr : r.title_attr[slot];
    std::unique_ptr<char[]> text = copy_of(form.titles[slot]);
    if (vtitle(w, kTitleSide[i], r.title_just[slot], attr, text.get()) < 0)
      return refused("A title of the window", form_name);
    text.release();
    // Shifted by slot, not by i, since the ownership bits follow the stored order and not the
    // order of application.
    rec->state |= static_cast<uint16_t>(WS_OWNS_TITLE << slot);
  }
  return Failure{};
}

// Failure is signalled by throwing, which BuildTransaction catches to name the entry. Without a
// prompt, the field's own column stands in for the prompt column.
void add_field(TransactionRecord* t, int i, const ResourceField& f, const DATAPTR& data) {
  const char* prompt = keep(t->own_texts, f.prompt, f.has_prompt);
  // An empty picture is passed as null, the same case in which FieldTextBytes measures the default
  // picture.
  const char* picture = keep(t->own_texts, f.picture, f.has_picture && !f.picture.empty());
  if (DefineField(t, i, f.type, f.row, f.has_prompt ? f.prompt_column : f.column, prompt, f.column, f.width, picture,
                  data.address, 0) < 0 ||
      SetFieldVariable(t, i, data.kind, data.size) < 0)
    throw Failure{};
  take_flags(t->fields[i], static_cast<uint16_t>(f.flags), kRunFieldFlags);
}

// The memo's window already exists from reading the file. The transaction gets its record, while
// the form contents keep ownership until hand_over.
void add_memo(TransactionRecord* t, int i, const ResourceField& f) {
  const char* prompt = keep(t->own_texts, f.prompt, f.has_prompt);
  // The memo's text is what the form shows in its place.
  const char* text = keep(t->own_texts, f.has_picture ? f.picture : std::string());
  const bool zoom = (f.flags & FF_ZOOM) != 0;
  if (DefineField(t, i, MEMO_FIELD, f.row, f.has_prompt ? f.prompt_column : f.column, prompt, f.column, f.width,
                  text, vrecord(f.memo_window), zoom ? 1 : 0) < 0)
    throw Failure{};
  take_flags(t->fields[i], static_cast<uint16_t>(f.flags), kRunMemoFlags);
}

void add_ticker(TransactionRecord* t, int i, const ResourceField& f, const FormLook& look, Built& built) {
  const char* prompt = keep(t->own_texts, f.prompt, f.has_prompt);
  // This string ends with the function, so the item's picture has to be pointed at a kept copy
  // before returning.
  const std::string text = f.has_picture ? f.picture : std::string();
  SubformRecord* s = NewTicker(t, i, f.row, f.has_prompt ? f.prompt_column : f.column, prompt, f.column, f.width,
                               text.c_str(), nullptr, 0);
  if (!s) throw Failure{};
  built.subforms[static_cast<size_t>(i)] = s;  // released with the build from here on
  // The ticker's item keeps its picture: it becomes the ticker's own copy.
  s->first_item->picture = keep(s->own_texts, text);
  const int16_t* a = look.attributes.normal;
  SetSubformColors(s, -1, -1, a[EA_FIELD], a[EA_CURRENT], a[EA_FIELD], a[EA_PROTECTED]);
  take_flags(t->fields[i], static_cast<uint16_t>(f.flags), kRunTickerFlags);
}

void add_subform(TransactionRecord* t, int i, const ResourceSubform& d, Built& built) {
  const StoredSubform& h = d.header;
  // Checked before NewSubform, so a bad attribute stops the build with no subform made.
  for (int a : {h.window_attr, h.frame_attr, h.normal_attr, h.selected_field_attr, h.selected_line_attr,
                h.protected_attr})
    if (!StoredAttributeOk(a)) refuse();
  SubformRecord* s = NewSubform(t, h.row, h.column, h.screen_rows, h.max_rows, h.max_columns, i);
  if (!s) throw Failure{};
  built.subforms[static_cast<size_t>(i)] = s;  // released with the build from here on
  TakeStoredSubform(s, h, keep(s->own_texts, d.frame));
  for (const ResourceItem& it : d.items) {
    // Stored item columns count from the form's edge, the library's from the subform's: item
    // column 25 in a subform at column 20 becomes 5. An item left of its subform is refused.
    const int column = it.stored.column - h.column;
    if (column < 0 || it.template_text.empty()) refuse();
    const char* picture = keep(s->own_texts, it.template_text);
    const char* title = keep(s->own_texts, it.title, !it.title.empty());
    SubformItem* item = AddSubformItem(it.stored.type, column, picture, title, s);
    if (!item) throw Failure{};
    SetItemSeed(item, keep(s->own_texts, it.seed));
    item->options = static_cast<uint16_t>((item->options & ~kRunItemOptions) | (it.stored.options & kRunItemOptions));
  }
}

}  // namespace

// Fields are reset as they are released, so a second call does nothing. Entries that are plain
// fields or memos hold null in subforms and are skipped.
void Built::Release() {
  for (SubformRecord* s : subforms)
    if (s) FreeSubform(s);
  subforms.clear();
  if (transaction) FreeTransaction(transaction);
  transaction = nullptr;
  if (window > 0) vdelete(window, 0);
  window = 0;
  memos.clear();  // the form's contents still hold them
}

Failure BuildFormWindow(const FormContents& form, HWND parent, Built& built, const std::string& form_name) {
  const StoredWindowRecord& r = form.window;
  HWND w = vcreate(r.log_rows, r.log_cols, r.clear_attr, 0);
  // A negative result is itself the error code; zero carries none and is reported as KZ_TOOMANY.
  if (w <= 0) return Failure{w < 0 ? static_cast<int>(w) : static_cast<int>(KZ_TOOMANY), "Cannot create the window of form " + form_name};
  // Recorded at once, so that a failure in any later step lets the caller's Release delete the
  // window.
  built.window = w;
  vclearchar(w, r.clear_char & 0xFF);
  vclear(w);
  if (vview(w, r.phys_rows, r.phys_cols, r.view_row, r.view_col) < 0)
    return Failure{_kzerror, "Error on creating the physical window of form " + form_name};
  int row = r.screen_row, col = r.screen_col;
  // Stored positions are relative to the parent: row 3 under a parent whose screen row is 5 lands
  // on row 8. Without a parent they are screen positions.
  if (parent > 0) {
    const WindowRecord* p = vrecord(parent);
    row += p->screen_row;
    col += p->screen_col;
  }
  if (vlocate(w, row, col) < 0)
    return Failure{_kzerror, Format("The window of form %s does not fit on the screen at row %d, column %d",
                                    form_name.c_str(), row, col)};
  return dress_window(form, w, form_name);
}

void DrawForm(const FormContents& form, const Built& built, HWND window, bool load_all) {
  // The image goes first, since painting it later would cover the tickers and subforms drawn
  // below.
  if (load_all)
    if (WindowRecord* w = vrecord(window)) paint_image(form, w);
  // The window may be 0 when the form is read with neither a parent nor WINFROMFILE; nothing is
  // drawn then.
  if (window <= 0) return;
  for (size_t i = 0; i < form.entries.size(); ++i) {
    const FormEntry& e = form.entries[i];
    const bool drawn = e.tag == TAG_TICKER || (e.tag == TAG_SUBFORM && SubformGhostValue(e.subform.header.options));
    if (drawn && built.subforms[i]) DrawSubform(built.subforms[i], window);
  }
}

Failure BuildTransaction(FormContents& form, const DATAPTR* data, const TransactionHooks* hooks, bool load_all,
                         Built& built, const std::string& form_name) {
  // An empty table stands in for a missing one, so the code below can test each hook without
  // checking the pointer.
  const TransactionHooks none;
  const TransactionHooks& h = hooks ? *hooks : none;
  const int n = static_cast<int>(form.entries.size());
  const int labels = load_all ? static_cast<int>(form.atsays.size()) : 0;
  TransactionRecord* t = NewTransaction(n, labels, h.entry_check, h.field_validation, h.accept_check, h.help);
  if (!t) return refused("The transaction", form_name);
  built.transaction = t;
  // Sized before the loop because the helpers store by entry number. The null entries mark what
  // has not been built, which Release relies on.
  built.subforms.assign(static_cast<size_t>(n), nullptr);
  built.memos.assign(static_cast<size_t>(n), 0);
  t->options = form.look.options;
  // Zero leaves the character NewTransaction set.
  if (form.look.no_echo) t->no_echo = static_cast<uint8_t>(form.look.no_echo);
  t->own_attributes = true;
  t->attributes = form.look.attributes;
  // Each optional hook is copied only when given, so an absent one leaves what NewTransaction put
  // there.
  if (h.accepted_hook) t->accepted_hook = h.accepted_hook;
  if (h.refused_hook) t->refused_hook = h.refused_hook;
  if (h.field_entry_check) t->field_entry_check = h.field_entry_check;
  if (h.field_valid_hook) t->field_valid_hook = h.field_valid_hook;
  if (h.field_invalid_hook) t->field_invalid_hook = h.field_invalid_hook;
  if (h.input) {
    t->input = h.input;
    t->input_argument = h.input_argument;
  }
  // Declared outside the try so that the handler can tell which entry was being built.
  int i = 0;
  try {
    for (; i < n; ++i) {
      FormEntry& e = form.entries[static_cast<size_t>(i)];
      switch (e.tag) {
        case TAG_FIELD: add_field(t, i, e.field, data[i]); break;
        case TAG_MEMO:
          add_memo(t, i, e.field);
          // Only a copy of the handle: Release forgets it without deleting the window.
          built.memos[static_cast<size_t>(i)] = e.field.memo_window;
          break;
        case TAG_TICKER: add_ticker(t, i, e.field, form.look, built); break;
        default: add_subform(t, i, e.subform, built); break;
      }
    }
    for (int a = 0; a < labels; ++a) {
      const ResourceAtsay& at = form.atsays[static_cast<size_t>(a)];
      if (SetLabel(t, a, at.row, at.column, at.attribute, keep(t->own_texts, at.text)) < 0) throw Failure{};
    }
  } catch (const Failure&) {
    std::string what = "An atsay";
    // With 4 entries, a failure in the third leaves i at 2 and names that entry; a failure among
    // the labels finds i at 4 and is reported as an atsay.
    if (i < n) {
      const FormEntry& e = form.entries[static_cast<size_t>(i)];
      what = Format("The %s %s", EntryKindName(e), e.name().c_str());
    }
    return refused(what, form_name);
  } catch (const std::bad_alloc&) {
    // A failed C++ allocation does not set _kzerror, so the code is given here directly and not
    // through refused.
    return Failure{KZ_NOMEMORY, "Out of memory building form " + form_name};
  }
  return Failure{};
}

}  // namespace forms
