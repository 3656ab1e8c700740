// Turning the form's objects into the test transaction: renumbering, the
// pairing checks, and one definition per field, memo, ticker, atsay and
// subform.
#include <cstdio>
#include <cstring>

#include "designer/core/messages.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/test_form.h"
#include "designer/editor/test_form_internal.h"
#include "casement/resource.h"

namespace {

bool has_text(const char* s) { return s && *s; }

// The type name decides when there is one. Otherwise the stored code is used if it lies between
// INTEGER and BOOLEAN, and anything else counts as STRING.
int type_of(const FormObject* o) {
  if (o->type_name[0]) return FieldTypeCode(o->type_name);
  if (o->field && o->field->type >= INTEGER && o->field->type <= BOOLEAN) return o->field->type;
  return STRING;
}

// What a field shows: its picture template as typed, else its picture.
const char* field_template(const FieldDetail* d) {
  if (has_text(d->display_text)) return d->display_text;
  return has_text(d->picture) ? d->picture : nullptr;
}

// A ticker's text is its display text, wider than its place on the form;
// a ticker given only a picture uses that.
const char* ticker_template(const FieldDetail* d) {
  if (has_text(d->display_text)) return d->display_text;
  return has_text(d->picture) ? d->picture : "";
}

// Blanks cells of the test window that data entry draws itself.
void blank(TestRun& run, int row, int col, int width) {
  WindowRecord* w = vrecord(run.window);
  if (!w || row < 0 || row >= w->log_height) return;
  // Clipped on both sides: column -2 with width 5 blanks columns 0 to 2.
  for (int c = col < 0 ? 0 : col; c < col + width && c < w->log_width; ++c) {
    uint8_t* cell = w->cell(row, c);
    cell[0] = static_cast<uint8_t>(w->clear_char);
    cell[1] = static_cast<uint8_t>(w->clear_attr);
  }
}

// Numbers index the bindings, the markers and the transaction's fields, so this check comes before
// any of them is touched.
bool number_ok(const TestRun& run, int n) { return n >= 0 && n < run.numbers; }

// A zero-filled data buffer for number n, bound and marked as owned; null
// (after the out-of-memory message) when memory runs out.
void* bind_buffer(TestRun& run, int n, int bytes) {
  void* b = AllocateTestBuffer(static_cast<size_t>(bytes));
  if (!b) {
    ShowMessageBox(kOutOfMemoryMessage);
    return nullptr;
  }
  // When two objects share a number, the earlier buffer is released here. The new one is allocated
  // first, so a failure leaves the old binding in place.
  if (run.markers[n] == kOwnedBuffer) ReleaseTestBuffer(run.bindings[n]);
  run.bindings[n] = b;
  run.markers[n] = kOwnedBuffer;
  return b;
}

// Replaces just the bits in the mask and keeps the others as the library set them: flags 5, mask 6
// and source 2 give 3. The number must have passed number_ok.
void take_flags(TestRun& run, int n, uint16_t from, uint16_t bits) {
  FieldRecord& f = run.transaction->fields[n];
  f.flags = static_cast<uint16_t>((f.flags & ~bits) | (from & bits));
}

// The prompt object's own text wins, even when empty; the field's copy is used when the prompt has
// none. Without a prompt object the result is null.
const char* prompt_text(const FormObject* prompt, const FieldDetail* d) {
  if (!prompt) return nullptr;
  if (prompt->field && prompt->field->prompt_text) return prompt->field->prompt_text;
  return d ? d->prompt_text : nullptr;
}

// The cells are blanked before anything is checked, so the designer's drawing of the field goes
// even when its definition fails. A failure is reported and the remaining objects are still added.
void add_field(TestRun& run, FormObject* f, const FormObject* prompt) {
  int n = f->number;
  FieldDetail* d = f->field;
  if (prompt) blank(run, prompt->row, prompt->column, prompt->width);
  blank(run, f->row, f->column, f->width);
  if (!d || !number_ok(run, n)) {
    ShowMessageBox(kFieldDefinitionError);
    return;
  }
  int type = type_of(f);
  const char* picture = field_template(d);
  int width = f->width;
  // The buffer must hold the longer of the field and its picture: a STRING of width 8 with a
  // 12-character picture gets 13 bytes.
  int room = width;
  if (picture && static_cast<int>(std::strlen(picture)) > room) room = static_cast<int>(std::strlen(picture));
  void* buffer = bind_buffer(run, n, FieldBufferBytes(type, room));
  int rc = DefineField(run.transaction, n, type, f->row, prompt ? prompt->column : f->column,
                       prompt_text(prompt, d), f->column, width, picture, buffer, 0);
  if (rc < 0) {
    // The field stays undefined: no movement visits it.
    ShowMessageBox(kFieldDefinitionError);
    return;
  }
  take_flags(run, n, d->flags, kRunFieldFlags);
}

// A memo gets no buffer of its own: the test works in the memo's real window, which is why its
// cells and view are recorded here for ReleaseTestObjects to put back.
void add_memo(TestRun& run, FormObject* m, const FormObject* prompt) {
  int n = m->number;
  FieldDetail* d = m->field;
  MemoDetail* md = d ? d->memo : nullptr;
  // Stays null when the memo has no window; the steps on the window are then skipped and the null
  // goes to DefineField.
  WindowRecord* mw = md && md->window > 0 ? vrecord(md->window) : nullptr;
  if (prompt) blank(run, prompt->row, prompt->column, prompt->width);
  blank(run, m->row, m->column, m->width);
  if (mw) {
    // Both options are cleared first, so that one switched off in the memo's detail does not
    // linger in the window from before.
    mw->options = static_cast<uint16_t>(mw->options & ~(WO_AUTOSCROLL | WO_WORDWRAP));
    if (md->autoscroll) mw->options |= WO_AUTOSCROLL;
    if (md->wordwrap) mw->options |= WO_WORDWRAP;
    // The object's relative position is borrowed to hold the window's view until the run is over.
    m->rel_row = mw->view_row;
    m->rel_column = mw->view_col;
    // Recorded before the checks below, so the window is put back even when the definition fails.
    run.memo_cells.push_back({m, md->window, mw->buffer});
  }
  if (!d || !number_ok(run, n)) {
    ShowMessageBox(kMemoDefinitionError);
    return;
  }
  // The strip argument of a memo is its Zoom option (the same bit).
  int rc = DefineField(run.transaction, n, MEMO_FIELD, m->row, prompt ? prompt->column : m->column,
                       prompt_text(prompt, d), m->column, m->width, d->display_text ? d->display_text : "", mw,
                       md && md->zoom ? 1 : 0);
  if (rc < 0) {
    ShowMessageBox(kMemoDefinitionError);
    return;
  }
  take_flags(run, n, d->flags, kRunMemoFlags);
}

void add_ticker(TestRun& run, FormObject* k, const FormObject* prompt) {
  int n = k->number;
  FieldDetail* d = k->field;
  if (prompt) blank(run, prompt->row, prompt->column, prompt->width);
  blank(run, k->row, k->column, k->width);
  if (!d || !number_ok(run, n)) {
    ShowMessageBox(kTickerDefinitionError);
    return;
  }
  const char* text = ticker_template(d);
  // Sized by the text and not by the width, since a ticker's text may be longer than its place on
  // the form.
  char* buffer = static_cast<char*>(bind_buffer(run, n, static_cast<int>(std::strlen(text)) + 1));
  // A ticker without a width on the form falls back to the screen width in its detail.
  int width = k->width > 0 ? k->width : d->screen_width;
  SubformRecord* s = NewTicker(run.transaction, n, k->row, prompt ? prompt->column : k->column,
                               prompt_text(prompt, d), k->column, width, text, buffer, 0);
  if (!s) {
    ShowMessageBox(kTickerDefinitionError);
    return;
  }
  const FormParameters& fp = run.slot->form;
  SetSubformColors(s, -1, -1, fp.normal_field, fp.selected_field, fp.normal_field, fp.protected_field);
  take_flags(run, n, d->flags, kRunTickerFlags);
  // Keeps the record reachable for ReleaseTestObjects, which frees it after the run.
  k->test_object = s;
  DrawSubform(s, run.window);
}

void add_atsay(TestRun& run, FormObject* a) {
  const AtsayDetail* d = a->atsay;
  // A zero attribute in the detail means none was set, and the object's own is used.
  int attr = d && d->attribute ? d->attribute : a->attribute;
  if (!d || SetLabel(run.transaction, a->number, a->row, a->column, attr, d->text) < 0)
    ShowMessageBox(kAtsayDefinitionError);
}

// Clearing test_object keeps ReleaseTestObjects from freeing the record a second time.
void drop_subform(TestRun& run, FormObject* o, SubformRecord* s, int n) {
  FreeSubform(s);
  o->test_object = nullptr;
  // The field must not point at the freed record.
  run.transaction->fields[n] = FieldRecord();
  run.transaction->work[n] = FieldWork();
}

// A subform whose screen rows cannot hold its frame, titles, separator
// and a row is left out (data entry could not show it, and would end on
// reaching it), with a message naming it. Data entry keeps a title line
// even when no item has a title, unless Hide Title.
bool fits_its_rows(const SubformDetail& d) {
  // If four rows are needed, no item has a title and Hide Title is off, the need becomes five, and
  // a subform of four screen rows is refused.
  int needed = SubformRowsNeeded(d);
  if (!(d.header.options & SO_HIDETITLE) && SubformTitleLines(d) == 0) ++needed;
  if (d.header.screen_rows >= needed) return true;
  char text[160];
  std::snprintf(text, sizeof text, kSubformTooSmallError, d.name, needed);
  ShowMessageBox(text);
  return false;
}

// Creates the subform, checks its size, applies the stored header and adds the items. Once the
// record exists, any failure drops the whole subform, so a half-built one does not reach data
// entry.
void build_subform(TestRun& run, FormObject* o) {
  // The seven cells are those of the word "SUBFORM" that marks the object on the form.
  blank(run, o->row, o->column, 7);
  int n = o->number;
  const SubformDetail* d = o->subform;
  SubformRecord* s = nullptr;
  if (d && number_ok(run, n)) {
    const StoredSubform& h = d->header;
    s = NewSubform(run.transaction, o->row, o->column, h.screen_rows, h.max_rows, h.max_columns, n);
  }
  if (!s) {
    ShowMessageBox(kSubformHeaderError);
    return;
  }
  o->test_object = s;
  if (!fits_its_rows(*d)) {
    drop_subform(run, o, s, n);
    return;
  }
  TakeStoredSubform(s, d->header, d->frame_string);
  for (const SubformItemDetail& it : d->items) {
    // Item columns are kept as form columns, while the library wants them relative to the subform:
    // item 25 in a subform at 20 becomes 5. An item left of the subform is reported like one the
    // library refuses.
    int column = it.column - o->column;
    SubformItem* item = nullptr;
    if (column >= 0)
      item = AddSubformItem(FieldTypeCode(it.type_name), column, it.template_text.c_str(),
                            it.title.empty() ? nullptr : it.title.c_str(), s);
    if (!item) {
      ShowMessageBox(kSubformItemError);
      drop_subform(run, o, s, n);
      return;
    }
    SetItemSeed(item, it.seed.c_str());
    // Only the run options come from the stored item; the other bits stay as AddSubformItem set
    // them.
    item->options = static_cast<uint16_t>((item->options & ~kRunItemOptions) | (it.options & kRunItemOptions));
  }
  if (SubformGhost(*d)) DrawSubform(s, run.window);
}

}  // namespace

// Walks the list once in order, taking a prompt together with the object after it. Only a prompt
// without a partner, or on a different row from it, stops the build with -1; other failures are
// reported and the walk goes on, so 0 does not mean that every object was defined.
int AddObjectsToTransaction(TestRun& run) {
  FormObject* head = run.slot->objects;
  for (FormObject* o = head; o;) {
    FormObject* next = ObjectAfter(o, head);
    switch (o->kind) {
      case PROMPT: {
        if (!PairsWith(o, next)) {
          char text[160];
          const char* p = o->field && o->field->prompt_text ? o->field->prompt_text : "";
          std::snprintf(text, sizeof text, kPromptWithoutFieldError, p);
          ShowMessageBox(text);
          return -1;
        }
        if (next->row != o->row) {
          ShowMessageBox(next->kind == FIELD  ? kPromptFieldRowError
                         : next->kind == MEMO ? kPromptMemoRowError
                                              : kPromptTickerRowError);
          return -1;
        }
        if (next->kind == FIELD) add_field(run, next, o);
        else if (next->kind == MEMO) add_memo(run, next, o);
        else add_ticker(run, next, o);
        // The partner was added along with its prompt, so the walk resumes after it; otherwise it
        // would be defined twice.
        o = ObjectAfter(next, head);
        continue;
      }
      case FIELD: add_field(run, o, nullptr); break;
      case MEMO: add_memo(run, o, nullptr); break;
      case TICKER: add_ticker(run, o, nullptr); break;
      case SUBFORM: build_subform(run, o); break;
      case ATSAY: add_atsay(run, o); break;
      default: break;
    }
    o = next;
  }
  return 0;
}

// Undoes what the build left on the form's objects. It also works after a build that stopped
// early, since it frees only records that were set and restores only memos that were recorded.
void ReleaseTestObjects(TestRun& run) {
  FormObject* head = run.slot->objects;
  for (FormObject* o = head; o;) {
    if (o->test_object) {
      FreeSubform(static_cast<SubformRecord*>(o->test_object));
      o->test_object = nullptr;
    }
    o = ObjectAfter(o, head);
  }
  for (TestRun::MemoCells& m : run.memo_cells) {
    WindowRecord* w = vrecord(m.window);
    // A memo window that no longer exists is passed over, and its object's position is left alone.
    if (!w) continue;
    // The old cells go back only if the buffer still has the same size, as they would not fit a
    // window of other dimensions.
    if (w->buffer.size() == m.cells.size()) w->buffer = m.cells;
    // The view returns to the position add_memo stored in the object, and those two fields are
    // then set to zero.
    vviewat(m.window, m.object->rel_row, m.object->rel_column);
    m.object->rel_row = m.object->rel_column = 0;
  }
  run.memo_cells.clear();
}
