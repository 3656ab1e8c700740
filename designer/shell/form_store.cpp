#include "designer/shell/form_store.h"

#include <cstring>
#include <new>

#include "designer/core/window_parameters.h"
#include "designer/core/field_types.h"
#include "designer/core/form_objects.h"
#include "designer/core/memo_window.h"
#include "designer/core/param_codecs.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/editor/subform_edit.h"
#include "lib/entry/stored_words.h"

namespace {

constexpr int kStringType = 11;

// A stored item string is cut to the reader's room (NUL included) rather
// than written so long that the file would be refused.
std::string cut(const std::string& s, size_t room) { return s.size() < room ? s : s.substr(0, room - 1); }

HWND memo_window_of(const FormObject* o) {
  MemoDetail*& m = o->field->memo;
  if (!m) m = new (std::nothrow) MemoDetail{};
  if (!m) return 0;
  if (m->window > 0 && vrecord(m->window)) return m->window;
  const MemoDefaults& d = CurrentSlot().memo;
  std::memcpy(m->frame_string, d.frame_string, sizeof m->frame_string);
  HWND h = CreateMemoWindow(d, m->frame_string, o->row, o->column);
  if (h <= 0) return 0;
  WindowRecord* w = vrecord(h);
  m->window = h;
  m->rows = w->phys_height;
  m->cols = w->phys_width;
  m->frame = (w->options & WO_FRAMED) ? 1 : 0;
  return h;
}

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
  const FormObject* prompt = o->paired ? PartnerOf(o) : nullptr;
  if (prompt && prompt->kind == PROMPT) {
    f.has_prompt = true;
    f.prompt = d->prompt_text ? d->prompt_text : "";
    f.prompt_column = prompt->column;
  }
  f.has_picture = d->picture != nullptr;
  f.picture = d->picture ? d->picture : "";
  f.flags = static_cast<int16_t>(d->flags);
  if (o->kind == MEMO) {
    f.memo_window = memo_window_of(o);
    bool zoom = d->memo && d->memo->zoom;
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
    stored.seed = cut(item.seed, kMaxItemSeed);
    stored.template_text = cut(item.template_text, kMaxItemTemplate);
    stored.title = cut(item.title, kMaxItemTitle);
    s.items.push_back(std::move(stored));
  }
  return r;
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
  auto params = EncodeFormParameters(slot.form);
  std::memcpy(form.parameters.data(), params.data(), params.size());
  for (int i = 0; i <= kAttributeCount; ++i)
    PutStoredWord(form.parameters.data(), kFormParametersSize + 2 * static_cast<size_t>(i), kzscreen.attr_map[i]);
  FormObject* head = slot.objects;
  if (!head) return form;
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
  return form;
}
