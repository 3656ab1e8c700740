// Loading a resource file into the current form slot: the library reads
// the file and hands over its parts; this side shapes the edit window,
// takes the window record, titles and parameters into the form, builds its
// objects and reports what went wrong.
#include "designer/shell/resource_reader.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <string>

#include "designer/core/field_types.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/param_codecs.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/resize_window.h"
#include "designer/editor/edit_work.h"
#include "designer/core/loop_state.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/file_messages.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/resource_texts.h"
#include "designer/shell/slots.h"
#include "lib/entry/stored_words.h"
#include "casement/resource.h"
#include "designer/core/window_parameters.h"

namespace {

constexpr int kFirstUserAttribute = 17;
// The flags a field keeps: every bit up to Refresh; a ticker's, those its
// dialog shows.
constexpr uint16_t kFieldFlagBits = (FF_REFRESH << 1) - 1;
constexpr uint16_t kTickerFlagBits =
    FF_SKIP | FF_RIGHTJUST | FF_MANDATORY | FF_NOECHO | FF_USEPREVIOUS | FF_STRIP | FF_EXTERNAL;
constexpr int kSubformAttribute = 3;

const char* const kCodeMessages[] = {
    nullptr,           kReadErrorMessage,         kBadChecksumMessage,
    kResourceWindowErrorMessage, kOutOfMemoryMessage, kResourceCorruptedMessage,
};

// A copy of its own; null without memory.
char* copy_text(const std::string& s) {
  char* p = new (std::nothrow) char[s.size() + 1];
  if (p) std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

// Puts an object just appended ahead of `before` in the list.
void link_ahead(FormObject* o, FormObject* before) {
  FormObject*& head = CurrentSlot().objects;
  UnlinkObject(o);
  if (!head) {  // cannot happen: `before` is in the list
    head = o->prev = o->next = o;
    return;
  }
  LinkObjectAfter(o, before->prev);
  if (head == before) head = o;
}

int object_kind(uint16_t tag) { return tag == TAG_MEMO ? MEMO : tag == TAG_TICKER ? TICKER : FIELD; }

// The form being loaded: every part of the file goes into the current slot.
struct FormBuilder : ResourceSink {
  bool begun = false;          // the form has begun to change
  bool reading_objects = false;  // the parameter block is in: objects come next

  // The edit window at the stored size with the stored options.
  int Window(const StoredWindowRecord& r) override {
    begun = true;
    if (!CurrentSlot().in_use() && NewForm() < 0) return RES_WINDOW;
    HWND h = EditWindow();
    WindowRecord* w = vrecord(h);
    if (!w) return RES_WINDOW;
    w->clear_attr = r.clear_attr;
    if (ResizeLogicalWindow(h, r.log_rows, r.log_cols, false, w->log_height, w->log_width) < 0) return RES_WINDOW;
    CurrentSlot().clear_attr = r.clear_attr;
    vusecursor(h, 1);
    if (r.char_wrap) w->options |= WO_WRAP;
    if (r.autoscroll) vautoscroll(h, 1);
    if (r.word_wrap) vwordwrap(h, 1);
    vgoto(h, r.cursor_row, r.cursor_col);
    return RES_OK;
  }

  // The record into the form's WindowParameters and the window. The edit
  // window keeps the designer's place, frame and titles; the form's own
  // presentation is shown by Show Actual Form from the record.
  int Titles(const StoredWindowRecord& r, const std::string titles[4]) override {
    TakeWindowParameters(r, titles, CurrentSlot().window);
    WindowRecord* w = vrecord(EditWindow());
    w->default_attr = r.default_attr;
    w->clear_attr = r.clear_attr;
    w->view_col = 0;
    w->view_row = 0;
    return RES_OK;
  }

  int Parameters(const uint8_t* block, bool compressed) override {
    FormParameters& p = CurrentSlot().form;
    DecodeFormParameters(std::span<const uint8_t>(block, kFormParametersSize), p);
    p.file_compressed = compressed ? 1 : 0;
    p.next_field_number = p.prompt_count = p.field_count = p.atsay_count = 0;
    p.subform_count = p.memo_count = p.reserved_counter = p.object_count = 0;
    for (int i = kFirstUserAttribute; i <= kAttributeCount; ++i)
      vsetattr(i, static_cast<uint8_t>(StoredWord(block, kFormParametersSize + 2 * i)));
    reading_objects = true;
    return RES_OK;
  }

  int Field(ResourceField& f) override {
    int kind = object_kind(f.tag);
    FormParameters& p = CurrentSlot().form;
    FormObject* o = NewObject();
    if (!o) return RES_MEMORY;
    o->kind = static_cast<int16_t>(kind);
    o->number = f.number;
    o->row = f.row;
    o->column = f.column;
    o->width = f.width;
    o->attribute = p.normal_field;
    std::snprintf(o->name, sizeof o->name, "%s", f.name.c_str());
    FieldDetail* d = new (std::nothrow) FieldDetail{};
    if (!d) {
      DestroyObject(o);
      return RES_MEMORY;
    }
    o->field = d;
    d->users = 1;
    if (kind == FIELD) {
      d->type = f.type;
      std::snprintf(o->type_name, sizeof o->type_name, "%s", FieldTypeName(f.type));
    }
    bool ok = true;
    if (kind != TICKER || f.has_picture) {
      d->picture = copy_text(f.picture);
      // What the editor shows of the field is its picture.
      d->display_text = copy_text(f.picture);
      ok = d->picture && d->display_text;
    }
    uint16_t flags = static_cast<uint16_t>(f.flags);
    d->flags = static_cast<uint16_t>(flags & (kind == TICKER ? kTickerFlagBits : kFieldFlagBits));
    if (kind == TICKER) d->screen_width = f.width;
    if (ok && kind == MEMO) {
      d->memo = new (std::nothrow) MemoDetail{};
      if (d->memo) {
        WindowRecord* mw = vrecord(f.memo_window);
        d->memo->window = f.memo_window;
        f.memo_window = 0;  // the memo owns it now
        d->memo->rows = mw->phys_height;
        d->memo->cols = mw->phys_width;
        d->memo->frame = (mw->options & WO_FRAMED) ? 1 : 0;
        d->memo->wordwrap = (mw->options & WO_WORDWRAP) ? 1 : 0;
        d->memo->autoscroll = (mw->options & WO_AUTOSCROLL) ? 1 : 0;
        d->memo->zoom = (flags & FF_ZOOM) ? 1 : 0;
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
        po->column = f.prompt_column;
        po->width = static_cast<int16_t>(f.prompt.size());
        po->attribute = p.normal_prompt;
        po->paired = o->paired = 1;
        ++p.prompt_count;
      }
    }
    if (!ok) {
      DestroyObject(o);
      return RES_MEMORY;
    }
    ++p.next_field_number;
    ++p.field_count;
    ++p.object_count;
    if (kind == MEMO) ++p.memo_count;
    return RES_OK;
  }

  int Atsay(const ResourceAtsay& r) override {
    FormObject* o = NewObject();
    AtsayDetail* a = o ? new (std::nothrow) AtsayDetail{} : nullptr;
    char* t = a ? copy_text(r.text) : nullptr;
    if (!t) {
      delete a;
      if (o) DestroyObject(o);
      return RES_MEMORY;
    }
    o->kind = ATSAY;
    o->atsay = a;
    a->text = t;
    a->attribute = o->attribute = r.attribute;
    o->number = r.number;
    o->row = r.row;
    o->column = r.column;
    o->width = static_cast<int16_t>(r.text.size());
    ++CurrentSlot().form.atsay_count;
    ++CurrentSlot().form.object_count;
    return RES_OK;
  }

  int Subform(ResourceSubform& s) override {
    SubformDetail* d = new (std::nothrow) SubformDetail{};
    if (!d) return RES_MEMORY;
    try {
      d->header = s.header;
      std::snprintf(d->name, sizeof d->name, "%s", s.name.c_str());
      std::snprintf(d->frame_string, sizeof d->frame_string, "%s", s.frame.c_str());
      for (ResourceItem& from : s.items) {
        SubformItemDetail item;
        std::snprintf(item.type_name, sizeof item.type_name, "%s", FieldTypeName(from.stored.type));
        item.column = from.stored.column;
        item.width = from.stored.width;
        item.options = from.stored.options;
        item.template_text = std::move(from.template_text);
        item.title = std::move(from.title);
        item.seed = std::move(from.seed);
        d->items.push_back(std::move(item));
      }
    } catch (const std::bad_alloc&) {
      delete d;
      return RES_MEMORY;
    }
    FormObject* o = NewObject();
    if (!o) {
      delete d;
      return RES_MEMORY;
    }
    o->kind = SUBFORM;
    o->subform = d;
    o->number = d->header.item_count;
    o->row = d->header.row;
    o->column = d->header.column;
    o->width = d->header.max_columns;
    o->attribute = kSubformAttribute;
    std::snprintf(o->name, sizeof o->name, "%s", d->name);
    FormParameters& p = CurrentSlot().form;
    ++p.next_field_number;
    ++p.object_count;
    ++p.subform_count;
    return RES_OK;
  }

  int Image(const std::vector<uint8_t>& image) override {
    WindowRecord* w = vrecord(EditWindow());
    // A file may store no image at all: the window keeps its fill.
    if (!image.empty()) std::memcpy(w->buffer.data(), image.data(), image.size());
    return RES_OK;
  }
};

// What a load changes of a form before its objects come: put back when the
// load fails, so that the form keeps its window (size, cells, shadow,
// titles), its parameters and its colours.
struct KeptForm {
  bool taken = false;
  WindowParameters window;
  FormParameters form;
  int16_t slot_clear_attr = 0;
  int rows = 0, cols = 0;
  std::vector<uint8_t> cells;
  uint16_t options = 0;
  int16_t clear_attr = 0, default_attr = 0, cursor_row = 0, cursor_col = 0, view_row = 0, view_col = 0;
  int16_t colours[kAttributeCount + 1] = {};

  void Take() {
    const FormSlot& s = CurrentSlot();
    const WindowRecord* w = s.in_use() ? vrecord(EditWindow()) : nullptr;
    if (!w) return;
    window = s.window;
    form = s.form;
    slot_clear_attr = s.clear_attr;
    rows = w->log_height;
    cols = w->log_width;
    cells = w->buffer;
    options = w->options;
    clear_attr = w->clear_attr;
    default_attr = w->default_attr;
    cursor_row = w->cursor_row;
    cursor_col = w->cursor_col;
    view_row = w->view_row;
    view_col = w->view_col;
    for (int i = kFirstUserAttribute; i <= kAttributeCount; ++i) colours[i] = kzscreen.attr_map[i];
    taken = true;
  }

  void PutBack() {
    if (!taken) return;
    FormSlot& s = CurrentSlot();
    HWND h = EditWindow();
    WindowRecord* w = vrecord(h);
    if (!w) return;
    if ((w->log_height != rows || w->log_width != cols) &&
        ResizeLogicalWindow(h, rows, cols, false, w->log_height, w->log_width) < 0)
      return;
    if (w->buffer.size() == cells.size()) w->buffer = cells;
    w->options = options;
    w->clear_attr = clear_attr;
    w->default_attr = default_attr;
    w->cursor_row = cursor_row;
    w->cursor_col = cursor_col;
    w->view_row = view_row;
    w->view_col = view_col;
    s.window = window;
    s.clear_attr = slot_clear_attr;
    // The objects the load discarded leave their counts to the form.
    const FormParameters counted = s.form;
    s.form = form;
    s.form.next_field_number = counted.next_field_number;
    s.form.prompt_count = counted.prompt_count;
    s.form.field_count = counted.field_count;
    s.form.atsay_count = counted.atsay_count;
    s.form.subform_count = counted.subform_count;
    s.form.memo_count = counted.memo_count;
    s.form.object_count = counted.object_count;
    for (int i = kFirstUserAttribute; i <= kAttributeCount; ++i) vsetattr(i, colours[i]);
  }
};

// The messages of an expansion that failed, before the read error's.
void report_expand(ExpandFailure why) {
  switch (why) {
    case ExpandFailure::kNone: break;
    case ExpandFailure::kNoMemory: ShowMessageBox(kOutOfMemoryMessage); break;
    case ExpandFailure::kTempCreate: ShowMessageBox(kTempCreateErrorMessage); break;
    case ExpandFailure::kTempOpen: ShowMessageBox(kTempOpenErrorMessage); break;
    case ExpandFailure::kTempWrite: ShowMessageBox(kTempWriteErrorMessage); break;
    case ExpandFailure::kExpandMemory:
      ShowMessageBox(kExpandNoMemoryMessage);
      ShowMessageBox(kExpandErrorMessage);
      break;
    case ExpandFailure::kExpand: ShowMessageBox(kExpandErrorMessage); break;
  }
}

bool name_clash(const FormObject* a, const FormObject* b) {
  auto named = [](const FormObject* o) -> const char* {
    if (o->kind == SUBFORM) return o->subform ? o->subform->name : "";
    if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER) return o->name;
    return "";
  };
  const char* x = named(a);
  return x[0] && std::strcmp(x, named(b)) == 0;
}

// The name of the first field, memo, ticker or subform whose nonempty name
// another of them shares; "" when there is none.
std::string first_duplicate_name() {
  FormObject* head = CurrentSlot().objects;
  if (!head) return "";
  FormObject* a = head;
  do {
    for (FormObject* b = a->next; b != head; b = b->next)
      if (name_clash(a, b)) return a->kind == SUBFORM ? a->subform->name : a->name;
    a = a->next;
  } while (a != head);
  return "";
}

}  // namespace

int LoadResourceFile(const char* name) {
  KeptForm kept;
  kept.Take();
  FormBuilder form;
  ResourceResult r = ReadResourceFile(name, form);
  if (r.code == RES_OPEN) {
    // The full edition says which file and why: a Linux user has folders,
    // permissions and things that are not files to tell apart.
    if (gLoop.full_edition) ShowMessageBox(MessageAboutUnopenedFile(kOpenForReadFailedMessage, name).c_str());
    else ShowMessageBox(kOpenForReadErrorMessage);
    return -1;
  }
  if (r.code != RES_OK) {
    report_expand(r.expand);
    if (!kept.taken) for (std::string& t : CurrentSlot().window.titles) t.clear();
    // The objects already on the form stay when the file failed before its
    // objects, in the window as it was.
    if (form.reading_objects) DiscardFormObjects();  // the form is left empty
    kept.PutBack();
    WindowRecord* w = vrecord(EditWindow());
    if (form.begun && w && !ObjectsFitIn(CurrentSlot().objects, w->log_height, w->log_width))
      DiscardFormObjects();
    else if (form.begun)
      RedrawObjects();
    if (r.code >= RES_READ && r.code <= RES_CORRUPT) ShowMessageBox(kCodeMessages[r.code]);
    return -1;
  }
  RedrawObjects();
  std::string duplicate = first_duplicate_name();
  if (!duplicate.empty()) {
    char text[160];
    std::snprintf(text, sizeof text, kDuplicateObjectNameWarning, duplicate.c_str());
    ShowMessageBox(text);
  }
  vgoto(EditWindow(), 0, 0);
  return 0;
}

void LoadNamedResource(const char* name) {
  PlaceEditView(false);
  if (LoadResourceFile(name) == 0) {
    NameCurrentForm(name);
    ClearModified();
  } else {
    CloseForm();
  }
  WriteSlotName();
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
}
