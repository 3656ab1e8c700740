#include "designer/shell/form_store.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "designer/core/window_parameters.h"
#include "designer/core/field_types.h"
#include "designer/core/form_objects.h"
#include "designer/core/memo_window.h"
#include "designer/core/param_codecs.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/subform_edit.h"
#include "lib/entry/stored_words.h"

namespace {

// Stored for a subform item whose type name yields code 0.
constexpr int kStringType = 11;

// A stored item string is cut to the reader's room (NUL included) rather
// than written so long that the file would be refused.
std::string cut(const std::string& s, size_t room) { return s.size() < room ? s : s.substr(0, room - 1); }

// Returns the field's window if its handle still has a record; otherwise it makes one at the
// object's place and keeps it in the memo detail. The result is 0 when memory or window creation
// fails.
HWND memo_window_of(const FormObject* o) {
  MemoDetail*& m = o->field->memo;
  if (!m) m = new (std::nothrow) MemoDetail{};
  if (!m) return 0;
  if (m->window > 0 && vrecord(m->window)) return m->window;
  const MemoDefaults& d = CurrentSlot().memo;
  // The frame string is copied first because the window is created from the field's own copy, not
  // from the defaults.
  std::memcpy(m->frame_string, d.frame_string, sizeof m->frame_string);
  HWND h = CreateMemoWindow(d, m->frame_string, o->row, o->column);
  if (h <= 0) return 0;
  WindowRecord* w = vrecord(h);
  m->window = h;
  // Size and frame are read back from the window that was made, so the detail matches what exists
  // rather than what was asked for.
  m->rows = w->phys_height;
  m->cols = w->phys_width;
  m->frame = (w->options & WO_FRAMED) ? 1 : 0;
  return h;
}

// Needs o->field to be set, which StoredCurrentForm checks. The type is kept only for plain
// fields; memo and ticker records carry 0 and are told apart by their tag.
ResourceObject field_record(const FormObject* o) {
  ResourceObject r;
  r.tag = o->kind == MEMO ? TAG_MEMO : o->kind == TICKER ? TAG_TICKER : TAG_FIELD;
  ResourceField& f = r.field;
  const FieldDetail* d = o->field;
  f.tag = r.tag;
  f.number = o->number;
  f.type = o->kind == FIELD ? d->type : 0;
  f.row = o->row;
  f.column = o->column;
  f.width = o->width;
  f.name = o->name;
  f.has_name = !f.name.empty();
  // A partner counts only if it really is a prompt; otherwise the record says it has none.
  const FormObject* prompt = o->paired ? PartnerOf(o) : nullptr;
  if (prompt && prompt->kind == PROMPT) {
    f.has_prompt = true;
    f.prompt = d->prompt_text ? d->prompt_text : "";
    f.prompt_column = prompt->column;
  }
  // The separate flag keeps a missing picture distinct from an empty one.
  f.has_picture = d->picture != nullptr;
  f.picture = d->picture ? d->picture : "";
  f.flags = static_cast<int16_t>(d->flags);
  if (o->kind == MEMO) {
    f.memo_window = memo_window_of(o);
    bool zoom = d->memo && d->memo->zoom;
    // For memos the zoom bit follows the memo detail: it is cleared from the field's flags and set
    // again only if the detail has it. The detail is read after memo_window_of, which may have
    // just created it.
    f.flags = static_cast<int16_t>((d->flags & ~FF_ZOOM) | (zoom ? FF_ZOOM : 0));
  }
  return r;
}

ResourceObject atsay_record(const FormObject* o) {
  ResourceObject r;
  r.tag = TAG_ATSAY;
  r.atsay.number = o->number;
  r.atsay.row = o->row;
  r.atsay.column = o->column;
  r.atsay.attribute = o->attribute;
  r.atsay.text = o->atsay && o->atsay->text ? o->atsay->text : "";
  return r;
}

ResourceObject subform_record(const FormObject* o) {
  ResourceObject r;
  r.tag = TAG_SUBFORM;
  const SubformDetail& d = *o->subform;
  ResourceSubform& s = r.subform;
  s.header = d.header;
  // The object's place and number are where moves and renumbering leave them.
  s.header.row = o->row;
  s.header.column = o->column;
  // The header's item_count takes the object's number, not the length of d.items.
  s.header.item_count = o->number;
  s.name = d.name;
  s.frame = d.frame_string;
  for (const SubformItemDetail& item : d.items) {
    ResourceItem stored;
    int type = FieldTypeNameCode(item.type_name);
    stored.stored.type = static_cast<int16_t>(type ? type : kStringType);
    stored.stored.column = item.column;
    stored.stored.width = item.width;
    stored.stored.options = item.options;
    // Each limit counts the closing NUL, so with room for 10 a string of 10 characters is stored
    // as its first 9.
    stored.seed = cut(item.seed, kMaxItemSeed);
    stored.template_text = cut(item.template_text, kMaxItemTemplate);
    stored.title = cut(item.title, kMaxItemTitle);
    s.items.push_back(std::move(stored));
  }
  return r;
}

// The prompt's field when that field has a record of its own.
bool prompt_with_record(const FormObject* o) {
  if (o->kind != PROMPT || !o->paired) return false;
  const FormObject* f = PartnerOf(o);
  return f && (f->kind == FIELD || f->kind == MEMO || f->kind == TICKER) && f->field;
}

bool has_record(const FormObject* o) {
  switch (o->kind) {
    case FIELD: case MEMO: case TICKER: return o->field != nullptr;
    case SUBFORM: return o->subform != nullptr;
    case ATSAY: return true;  // written whatever its text
    case PROMPT: return prompt_with_record(o);
    default: return false;
  }
}

// The cells of the image that an object's record draws again when the form
// is loaded: its text as the editor writes it (a ticker's screen width of
// it), a subform's marker.
int drawn_cells(const FormObject* o) {
  if (o->kind == SUBFORM) return ObjectCells(o);
  int n = static_cast<int>(std::strlen(ObjectText(o)));
  return o->kind == TICKER && n > o->width ? o->width : n;
}

// The window's clear character in its attribute over the cells of every
// object that has a record, atsays included: the image keeps the
// background text and line drawing only, and a prompt of no field, which
// has no record, stays.
void blank_object_cells(ResourceWindow& w, const FormSlot& slot) {
  const StoredWindowRecord& r = w.record;
  const FormObject* head = slot.objects;
  if (!head) return;
  const FormObject* o = head;
  do {
    if (has_record(o) && o->row >= 0 && o->row < r.log_rows) {
      for (int c = std::max<int>(o->column, 0), end = std::min<int>(o->column + drawn_cells(o), r.log_cols); c < end;
           ++c) {
        uint8_t* cell = w.image.data() + (static_cast<size_t>(o->row) * r.log_cols + c) * 2;
        cell[0] = static_cast<uint8_t>(slot.window.clear_char);
        cell[1] = static_cast<uint8_t>(slot.window.clear_attr);
      }
    }
    o = o->next;
  } while (o != head);
}

// The counters as the reader counts the records written (a prompt counts
// as a prompt, not as an object): the form's own words drift with copies
// and deletions.
void count_records(FormParameters& p, const std::vector<ResourceObject>& objects) {
  p.prompt_count = p.field_count = p.atsay_count = p.subform_count = p.memo_count = p.object_count = 0;
  for (const ResourceObject& o : objects) {
    ++p.object_count;
    switch (o.tag) {
      case TAG_FIELD: case TAG_MEMO: case TAG_TICKER:
        ++p.field_count;
        if (o.tag == TAG_MEMO) ++p.memo_count;
        if (o.field.has_prompt) ++p.prompt_count;
        break;
      case TAG_ATSAY: ++p.atsay_count; break;
      case TAG_SUBFORM: ++p.subform_count; break;
      default: break;
    }
  }
  p.next_field_number = static_cast<int16_t>(p.field_count + p.subform_count);
}

}  // namespace

ResourceWindow StoredFormWindow(bool resolve_titles) {
  const FormSlot& slot = CurrentSlot();
  const WindowParameters& wp = slot.window;
  WindowRecord* e = vrecord(slot.edit_window);
  ResourceWindow out = e ? StoredWindowOf(*e) : ResourceWindow{};
  StoredWindowRecord& r = out.record;
  r.shown = 1;
  r.cursor_wanted = 1;
  PutWindowParameters(wp, r, out.titles);
  if (resolve_titles)
    for (int16_t& attr : r.title_attr)
      if (attr < 0) attr = slot.form.title;
  if (e && settings().subform_outline)
    ForEachOutlineCell(slot, e->log_height, e->log_width, [&](int row, int col) {
      uint8_t* cell = out.image.data() + (static_cast<size_t>(row) * e->log_width + col) * 2;
      cell[0] = static_cast<uint8_t>(wp.clear_char);
      cell[1] = static_cast<uint8_t>(wp.clear_attr);
    });
  return out;
}

ResourceForm StoredCurrentForm() {
  const FormSlot& slot = CurrentSlot();
  ResourceForm form;
  form.compressed = slot.form.file_compressed != 0;
  form.window = StoredFormWindow(false);
  FormParameters counted = slot.form;
  if (const FormObject* head = slot.objects) {
    const FormObject* o = head;
    do {
      switch (o->kind) {
        case FIELD: case MEMO: case TICKER:
          if (o->field) form.objects.push_back(field_record(o));
          break;
        case ATSAY: form.objects.push_back(atsay_record(o)); break;
        case SUBFORM:
          if (o->subform) form.objects.push_back(subform_record(o));
          break;
        default: break;  // prompts travel with their fields
      }
      o = o->next;
    } while (o != head);
  }
  blank_object_cells(form.window, slot);
  count_records(counted, form.objects);
  auto params = EncodeFormParameters(counted);
  std::memcpy(form.parameters.data(), params.data(), params.size());
  for (int i = 0; i <= kAttributeCount; ++i)
    PutStoredWord(form.parameters.data(), kFormParametersSize + 2 * static_cast<size_t>(i), kzscreen.attr_map[i]);
  return form;
}
