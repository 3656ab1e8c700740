#include "designer/core/form_objects.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "designer/core/designer_hooks.h"
#include "designer/core/memo_window.h"
#include "designer/core/subform_detail.h"
#include "casement/screen.h"

namespace {

// Drops one object's claim on its field record. With two users, releasing the field frees
// display_text and leaves the record to the prompt; the picture stays until the last user goes.
void release_field(FormObject* o) {
  FieldDetail* f = o->field;
  if (!f) return;
  o->field = nullptr;
  // A paired prompt and field share the record: each frees its own half.
  if (o->kind == PROMPT) {
    delete[] f->prompt_text;
    // The pointer must be cleared, because the last user deletes both texts again below.
    f->prompt_text = nullptr;
  } else {
    delete[] f->display_text;
    f->display_text = nullptr;
    // The memo window is the memo's half: a prompt left behind keeps none.
    if (o->kind == MEMO && f->memo && f->users > 1) {
      if (f->memo->window > 0) vdelete(f->memo->window, 0);
      delete f->memo;
      f->memo = nullptr;
    }
  }
  if (--f->users > 0) return;
  delete[] f->prompt_text;
  delete[] f->display_text;
  delete[] f->picture;
  if (f->memo) {
    if (f->memo->window > 0) vdelete(f->memo->window, 0);
    delete f->memo;
  }
  delete f;
}

// A copy of a text of its own; null for null (and on lack of memory, with
// `ok` cleared).
char* dup_text(const char* s, bool& ok) {
  if (!s) return nullptr;
  size_t n = std::strlen(s);
  char* d = new (std::nothrow) char[n + 1];
  if (!d) {
    // The flag is only ever cleared, so a caller can make several copies with one flag and test it
    // once at the end.
    ok = false;
    return nullptr;
  }
  std::memcpy(d, s, n + 1);
  return d;
}

// Returns false so that a failing copy can set the library error and leave in a single return
// statement.
bool out_of_memory() {
  _kzerror = KZ_NOMEMORY;
  return false;
}

// The ten default field flags of the form, as bits of a flag word.
uint16_t default_flags() {
  const FormParameters& p = CurrentSlot().form;
  uint16_t f = 0;
  if (p.skip_field) f |= FF_SKIP;
  if (p.right_justify) f |= FF_RIGHTJUST;
  if (p.mandatory) f |= FF_MANDATORY;
  if (p.edit_enable) f |= FF_EDIT;
  if (p.select_enable) f |= FF_SELECT;
  if (p.no_echo) f |= FF_NOECHO;
  if (p.use_previous) f |= FF_USEPREVIOUS;
  if (p.strip_picture) f |= FF_STRIP;
  if (p.use_external) f |= FF_EXTERNAL;
  if (p.alt_attribute) f |= FF_ALTATTR;
  return f;
}

}  // namespace

// A subform's width holds the columns of its table, so it cannot serve as the cell count here.
int ObjectCells(const FormObject* o) { return o->kind == SUBFORM ? kSubformCells : o->width; }

// Does not touch the list or the partner's paired mark; DestroyObject sees to both before it calls
// this.
void FreeObject(FormObject* o) {
  if (!o) return;
  release_field(o);
  if (o->atsay) {
    delete[] o->atsay->text;
    delete o->atsay;
  }
  delete o->subform;
  delete o;
}

// Reads each next link before the object is freed, and ends at the head or at a null link. Pairs
// need no special care: the first of the two lowers users and the second frees the record.
void FreeObjectList(FormObject* head) {
  if (!head) return;
  FormObject* o = head;
  do {
    FormObject* next = o->next;
    FreeObject(o);
    o = next;
  } while (o && o != head);
}

// Leaves the head alone, so linking after head->prev appends to the list. The old successor must
// be updated before after->next is overwritten.
void LinkObjectAfter(FormObject* o, FormObject* after) {
  o->prev = after;
  o->next = after->next;
  after->next->prev = o;
  after->next = o;
}

// The object must be linked in the current form, since only that form's head is moved on when it
// is the one taken out. The cleared links tell DestroyObject that there is nothing left to unlink.
void UnlinkObject(FormObject* o) {
  FormObject*& head = CurrentSlot().objects;
  if (o->next == o) {
    head = nullptr;
  } else {
    o->prev->next = o->next;
    o->next->prev = o->prev;
    if (head == o) head = o->next;
  }
  o->prev = o->next = nullptr;
}

FormObject* NewObject() {
  FormObject* o = new (std::nothrow) FormObject{};
  if (!o) {
    _kzerror = KZ_NOMEMORY;
    return nullptr;
  }
  FormObject*& head = CurrentSlot().objects;
  if (!head) {
    // A lone object is its own neighbour on both sides, so the ring has no null links to test for.
    head = o->prev = o->next = o;
  } else {
    LinkObjectAfter(o, head->prev);
  }
  return o;
}

FormObject* CreateObjectAtCursor(int kind) {
  WindowRecord* w = vrecord(EditWindow());
  if (!w) return nullptr;
  FormObject* o = NewObject();
  if (!o) return nullptr;
  o->row = w->cursor_row;
  o->column = w->cursor_col;
  o->kind = static_cast<int16_t>(kind);
  FormParameters& p = CurrentSlot().form;
  bool ok = true;
  switch (kind) {
    case ATSAY:
      o->atsay = new (std::nothrow) AtsayDetail{};
      if (!o->atsay) ok = false;
      else {
        // Atsays are numbered in a series of their own; prompts, fields and subforms draw from
        // next_field_number.
        o->number = p.atsay_count++;
        o->attribute = p.atsay;
        o->atsay->attribute = p.atsay;
      }
      break;
    case FIELD:
    case TICKER:
    case MEMO: {
      o->attribute = p.normal_field;
      // The new object is already the tail, so its prev is the object made last, or itself when
      // the list was empty.
      FormObject* before = o->prev != o ? o->prev : nullptr;
      if (before && before->kind == PROMPT && !before->paired && before->row == o->row &&
          before->column < o->column && before->field) {
        // The pair shares one number and one record, so next_field_number does not advance for the
        // second half.
        before->paired = o->paired = 1;
        o->number = before->number;
        o->field = before->field;
        ++o->field->users;
      } else {
        o->field = new (std::nothrow) FieldDetail{};
        if (!o->field) ok = false;
        else {
          o->field->users = 1;
          o->number = p.next_field_number++;
        }
      }
      if (ok) {
        // The mask 0x0FB7 is the sum of the ten bits default_flags can set. Bits 0x0008 and 0x0040
        // lie outside it and keep what a prompt's shared record already holds.
        o->field->flags = static_cast<uint16_t>((o->field->flags & ~0x0FB7) | default_flags());
        if (kind == MEMO) {
          o->field->memo = new (std::nothrow) MemoDetail{};
          if (!o->field->memo) ok = false;
          else {
            const MemoDefaults& m = CurrentSlot().memo;
            o->field->memo->rows = m.phys_rows;
            o->field->memo->cols = m.phys_cols;
            o->field->memo->frame = m.frame;
            o->field->memo->wordwrap = m.wordwrap;
            o->field->memo->zoom = m.zoom;
            o->field->memo->autoscroll = m.autoscroll;
          }
        }
        if (ok) ++p.field_count;
      }
      break;
    }
    case PROMPT:
      o->attribute = p.normal_prompt;
      o->field = new (std::nothrow) FieldDetail{};
      if (!o->field) ok = false;
      else {
        o->field->users = 1;
        o->number = p.next_field_number++;
        ++p.prompt_count;
      }
      break;
    case SUBFORM:
      o->subform = new (std::nothrow) SubformDetail{};
      if (!o->subform) ok = false;
      else {
        InitSubformDetail(*o->subform, CurrentSlot().subform, o->row, o->column);
        o->number = p.next_field_number++;
        o->subform->header.item_count = o->number;  // where the stored header keeps it
        o->attribute = p.subform_attr;
        o->width = o->subform->header.max_columns;
        ++p.subform_count;
      }
      break;
    default:
      break;
  }
  if (!ok) {
    // Also clears the paired mark of a prompt that was joined above, so the prompt can pair again.
    // It must see the object still holding its record to find that prompt.
    DestroyObject(o);
    _kzerror = KZ_NOMEMORY;
    return nullptr;
  }
  ++p.object_count;
  return o;
}

// Compares record pointers and not numbers, and searches the current form only. Fewer than two
// users means there is no partner, which saves the walk.
FormObject* PartnerOf(const FormObject* o) {
  if (!o->field || o->field->users < 2) return nullptr;
  FormObject* head = CurrentSlot().objects;
  if (!head) return nullptr;
  FormObject* it = head;
  do {
    if (it != o && it->field == o->field) return it;
    it = it->next;
  } while (it != head);
  return nullptr;
}

void DestroyObject(FormObject* o) {
  if (!o) return;
  // The subform must still be linked and hold its record when the hook runs, so this comes before
  // unlinking and freeing.
  if (o->kind == SUBFORM && o->prev) up::SubformLeaving(o);
  // The partner is found through the shared record, so its mark must be cleared before FreeObject
  // lets go of that record.
  if (o->paired)
    if (FormObject* partner = PartnerOf(o)) partner->paired = 0;
  if (o->prev) UnlinkObject(o);
  if (CurrentSlot().typing == o) CurrentSlot().typing = nullptr;
  FreeObject(o);
}

FormObject* ObjectAt(int row, int column) {
  FormObject* head = CurrentSlot().objects;
  if (!head) return nullptr;
  FormObject* o = head;
  do {
    int cells = ObjectCells(o);
    // An object at column 10 with width 5 covers columns 10 to 14; one with width 0 covers
    // nothing.
    if (o->row == row && column >= o->column && column <= o->column + cells - 1) return o;
    o = o->next;
  } while (o != head);
  return nullptr;
}

bool Overlaps(const FormObject* object, int row, int column, bool include_selected) {
  FormObject* head = CurrentSlot().objects;
  if (!head || object->kind == SUBFORM) return false;
  int c1 = column, c2 = column + object->width - 1;
  FormObject* o = head;
  do {
    if (o != object && o->kind != SUBFORM && o->row == row && (include_selected || !IsSelected(o))) {
      int d1 = o->column, d2 = o->column + o->width - 1;
      // The first two tests find an end of the placed object inside the other, the last two the
      // reverse. Columns 5 to 20 against 8 to 10 pass only the last two, because the other object
      // lies wholly inside.
      if ((c1 >= d1 && c1 <= d2) || (c2 >= d1 && c2 <= d2) || (d1 >= c1 && d1 <= c2) || (d2 >= c1 && d2 <= c2))
        return true;
    }
    o = o->next;
  } while (o != head);
  return false;
}

FormObject* FindPromptFor(const FormObject* object) {
  FormObject* head = CurrentSlot().objects;
  if (!head) return nullptr;
  FormObject* o = head;
  do {
    // A prompt at column 2 with width 5 ends at column 6, so the object must start at 7 or later.
    // The first match in list order is taken, even if another prompt stands nearer.
    if (o != object && o->kind == PROMPT && !o->paired && o->field && o->row == object->row &&
        o->column + o->width - 1 < object->column)
      return o;
    o = o->next;
  } while (o != head);
  return nullptr;
}

namespace {

// Gives the copy its own records. A FIELD, MEMO or TICKER copy shares the
// record of `host` (a prompt copy or a prompt of the form) when one is
// given. With `renumber` the copy takes new numbers from the form's
// counters; otherwise it keeps its source's.
bool copy_detail(FormObject* copy, const FormObject* source, FormObject* host, bool renumber) {
  FormParameters& p = CurrentSlot().form;
  bool ok = true;
  // The copy was assigned from its source, so these pointers may still name the source's records.
  // Clearing them first keeps the clean-up after a failure from freeing what the source owns.
  copy->field = nullptr;
  copy->atsay = nullptr;
  copy->subform = nullptr;
  copy->paired = 0;
  switch (source->kind) {
    case ATSAY: {
      if (!source->atsay) return true;
      copy->atsay = new (std::nothrow) AtsayDetail{};
      if (!copy->atsay) return out_of_memory();
      copy->atsay->attribute = source->atsay->attribute;
      copy->atsay->text = dup_text(source->atsay->text, ok);
      if (!ok) return out_of_memory();
      if (renumber) copy->number = p.atsay_count++;
      return true;
    }
    case PROMPT: {
      if (!source->field) return true;
      FieldDetail* f = new (std::nothrow) FieldDetail{};
      if (!f) return out_of_memory();
      f->flags = source->field->flags;
      f->type = source->field->type;
      f->users = 1;
      // Attached before the text is copied, so that after a failure the record is freed along with
      // the copy.
      copy->field = f;
      f->prompt_text = dup_text(source->field->prompt_text, ok);
      if (!ok) return out_of_memory();
      if (renumber) copy->number = p.next_field_number++;
      return true;
    }
    case FIELD:
    case TICKER:
    case MEMO: {
      if (!source->field) return true;
      const FieldDetail& s = *source->field;
      FieldDetail* f = host ? host->field : new (std::nothrow) FieldDetail{};
      if (!f) return out_of_memory();
      if (!host) {
        // Starts at 0 because the shared path below adds one user: a new record ends with 1, a
        // prompt's record with 2.
        f->users = 0;
        f->prompt_text = nullptr;  // the prompt stays with the source's pair
      }
      // The new texts and memo are built completely before the target record changes, so a failure
      // leaves a host prompt as it was.
      char* display = dup_text(s.display_text, ok);
      char* picture = dup_text(s.picture, ok);
      MemoDetail* memo = nullptr;
      if (ok && s.memo) {
        memo = new (std::nothrow) MemoDetail(*s.memo);
        if (!memo) ok = false;
        else memo->window = 0;
        // The copy's window is made anew where the copy stands.
        if (memo && s.memo->window > 0) {
          // The window gets the new memo's frame_string, as it keeps the pointer; the source's
          // string would dangle once the source is freed.
          HWND w = CopyMemoWindow(s.memo->window, memo->frame_string, copy->row, copy->column);
          if (w > 0) memo->window = w;
          else ok = false;
        }
      }
      if (!ok) {
        delete[] display;
        delete[] picture;
        if (memo && memo->window > 0) vdelete(memo->window, 0);
        delete memo;
        if (!host) delete f;
        return out_of_memory();
      }
      delete[] f->display_text;
      // A host prompt can still hold the picture of a field that was destroyed earlier, so the old
      // one is freed before it is replaced.
      delete[] f->picture;
      f->display_text = display;
      f->picture = picture;
      f->flags = s.flags;
      f->type = s.type;
      f->screen_width = s.screen_width;
      if (f->memo && f->memo != memo) {
        if (f->memo->window > 0) vdelete(f->memo->window, 0);
        delete f->memo;
      }
      f->memo = memo;
      ++f->users;
      copy->field = f;
      if (host) {
        host->paired = copy->paired = 1;
        copy->number = host->number;
      } else if (renumber) {
        copy->number = p.next_field_number++;
      }
      return true;
    }
    case SUBFORM: {
      if (!source->subform) return true;
      // A copy of the header, the name, the frame string and every item,
      // placed where the copy stands.
      try {
        // nothrow covers only the record's own allocation; copying its members can still throw,
        // which is why the catch turns that into a null pointer too.
        copy->subform = new (std::nothrow) SubformDetail(*source->subform);
      } catch (const std::bad_alloc&) {
        copy->subform = nullptr;
      }
      if (!copy->subform) return out_of_memory();
      MoveSubformDetail(*copy->subform, copy->row, copy->column);
      if (renumber) {
        copy->number = p.next_field_number++;
        copy->subform->header.item_count = copy->number;
        ++p.subform_count;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool CloneDetail(FormObject* copy, const FormObject* source) {
  FormObject* host = nullptr;
  if (FieldLike(source) && source->field) {
    // Its own prompt was copied just before it: the two copies pair. The
    // head of the selection or of the scrap has no object before it.
    FormObject* before = copy->prev != copy ? copy->prev : nullptr;
    const FormObject* sprev = source->prev_selected;
    // Holds for a selected source whose predecessor in the selection is its own prompt. It relies
    // on the caller copying in selection order, so that the prompt's copy is the object just
    // before this one.
    if (sprev && sprev != source && source != gEditor.selection && source != gEditor.scrap && IsSelected(source) &&
        sprev->kind == PROMPT && sprev->number == source->number && source->paired && before &&
        before->kind == PROMPT && !before->paired && before->field)
      host = before;
    else if (source->kind == FIELD && (host = FindPromptFor(copy)) != nullptr && host->next != copy) {
      // A pair must be adjacent for PairsWith to recognise it, so the copy moves up behind the
      // prompt found. If it already stands there, host is set all the same and only the move is
      // left out.
      UnlinkObject(copy);
      LinkObjectAfter(copy, host);
    }
  }
  return copy_detail(copy, source, host, true);
}

bool CloneDetachedDetail(FormObject* copy, const FormObject* source, FormObject* prompt_copy) {
  FormObject* host = nullptr;
  if (FieldLike(source) && prompt_copy && prompt_copy->kind == PROMPT && prompt_copy->field && !prompt_copy->paired)
    host = prompt_copy;
  return copy_detail(copy, source, host, false);
}

// Works because the selection is a ring: even a lone selected object points to itself, and an
// unselected one has null links.
bool IsSelected(const FormObject* o) { return o->next_selected != nullptr; }

void SelectObject(FormObject* o) {
  if (IsSelected(o)) return;
  FormObject*& head = gEditor.selection;
  if (!head) {
    head = o->prev_selected = o->next_selected = o;
  } else {
    // Inserting before the head puts the object last, which keeps SelectedObjects in the order of
    // selecting.
    o->prev_selected = head->prev_selected;
    o->next_selected = head;
    head->prev_selected->next_selected = o;
    head->prev_selected = o;
  }
  ++gEditor.selected_count;
}

void UnselectObject(FormObject* o) {
  if (!IsSelected(o)) return;
  FormObject*& head = gEditor.selection;
  if (o->next_selected == o) {
    head = nullptr;
  } else {
    o->prev_selected->next_selected = o->next_selected;
    o->next_selected->prev_selected = o->prev_selected;
    if (head == o) head = o->next_selected;
  }
  o->prev_selected = o->next_selected = nullptr;
  --gEditor.selected_count;
}

FormObject* CopyObjectAt(const FormObject* src, int row, int column) {
  FormObject* copy = NewObject();
  if (!copy) return nullptr;
  // The assignment below overwrites all members, so the links NewObject made are saved here and
  // put back after it.
  FormObject* prev = copy->prev;
  FormObject* next = copy->next;
  *copy = *src;
  copy->prev = prev;
  copy->next = next;
  // Without this the copy would count as selected while the ring does not contain it.
  copy->prev_selected = copy->next_selected = nullptr;
  copy->test_object = nullptr;
  // The position must be set before CloneDetail, which uses it to look for a prompt, to place a
  // memo window and to move a subform.
  copy->row = static_cast<int16_t>(row);
  copy->column = static_cast<int16_t>(column);
  if (!CloneDetail(copy, src)) {
    DestroyObject(copy);
    return nullptr;
  }
  return copy;
}

const char* ObjectName(const FormObject* o) {
  if (o->kind == SUBFORM) return o->subform ? o->subform->name : "";
  if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER) return o->name;
  return "";
}

// Another object, than this one, whose name equals its name.
bool ObjectNameClashes(const FormObject* o) {
  const char* name = ObjectName(o);
  // Unnamed objects never clash, and kinds without a name answer "" and so cannot equal the name
  // sought.
  if (!name[0]) return false;
  FormObject* head = CurrentSlot().objects;
  FormObject* it = head;
  do {
    if (it != o && std::strcmp(ObjectName(it), name) == 0) return true;
    it = it->next;
  } while (it != head);
  return false;
}

bool ObjectFitsAt(const FormObject* o, int row, int column, int rows, int cols) {
  int bottom = row, right = column + ObjectCells(o) - 1;
  // A subform's table takes its screen rows and its width.
  if (o->kind == SUBFORM && o->subform) {
    const StoredSubform& h = o->subform->header;
    // A subform at row 5 with 10 screen rows ends at row 14 and needs a form of at least 15 rows;
    // a row count of 0 is taken as one row.
    bottom = row + (h.screen_rows > 0 ? h.screen_rows - 1 : 0);
    right = std::max(right, column + h.max_columns - 1);
  }
  return row >= 0 && column >= 0 && bottom < rows && right < cols;
}

bool FieldLike(const FormObject* o) { return o && (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER); }

// Turns the ring into a walk with an end: the object whose next is the head is the last one.
FormObject* ObjectAfter(const FormObject* o, const FormObject* head) { return o->next == head ? nullptr : o->next; }

bool PairsWith(const FormObject* prompt, const FormObject* next) {
  return prompt->paired && FieldLike(next) && next->number == prompt->number;
}

// Numbers start at 0. An atsay, a paired prompt and field, a single field and a subform get 0,
// then 0 and 0, 1 and 2, which leaves next_field_number at 3. field_count is then 3, because it
// includes the subform.
void RenumberForm(FormSlot& slot) {
  FormParameters& fp = slot.form;
  fp.next_field_number = fp.prompt_count = fp.field_count = fp.atsay_count = 0;
  fp.subform_count = fp.memo_count = fp.object_count = 0;
  FormObject* head = slot.objects;
  auto count_entry = [&](const FormObject* o) {
    ++fp.object_count;
    if (o->kind == PROMPT) ++fp.prompt_count;
    if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER || o->kind == SUBFORM) ++fp.field_count;
    if (o->kind == MEMO) ++fp.memo_count;
    if (o->kind == SUBFORM) ++fp.subform_count;
  };
  for (FormObject* o = head; o;) {
    count_entry(o);
    FormObject* next = ObjectAfter(o, head);
    switch (o->kind) {
      case PROMPT:
        // The pair is recognised by its old numbers, so the test must come before either object is
        // renumbered.
        if (PairsWith(o, next)) {
          count_entry(next);
          o->number = next->number = fp.next_field_number++;
          // Steps past both halves, as the second has been counted and numbered here already.
          o = ObjectAfter(next, head);
          continue;
        }
        o->number = fp.next_field_number++;
        break;
      case FIELD:
      case MEMO:
      case TICKER:
        o->number = fp.next_field_number++;
        break;
      case SUBFORM:
        o->number = fp.next_field_number++;
        // The stored header keeps the data-entry number.
        if (o->subform) o->subform->header.item_count = o->number;
        break;
      case ATSAY:
        o->number = fp.atsay_count++;
        break;
      default:
        break;
    }
    o = next;
  }
}

void DiscardFormObjects() {
  FormSlot& s = CurrentSlot();
  // The ring is dropped whole and not object by object, since its members are about to be freed.
  gEditor.selection = nullptr;
  gEditor.selected_count = 0;
  FormObject* objects = s.objects;
  // The form lets go of the list before it is freed, so the slot never points at freed objects.
  s.objects = nullptr;
  s.typing = nullptr;
  FreeObjectList(objects);
  FormParameters& p = s.form;
  p.next_field_number = p.prompt_count = p.field_count = p.atsay_count = 0;
  p.subform_count = p.memo_count = p.reserved_counter = p.object_count = 0;
}

// The result is a snapshot of pointers, so a caller can unselect or relink objects while going
// through it; an object destroyed meanwhile leaves a dead pointer in it.
std::vector<FormObject*> SelectedObjects() {
  std::vector<FormObject*> v;
  if (FormObject* head = gEditor.selection) {
    FormObject* o = head;
    do {
      v.push_back(o);
      o = o->next_selected;
    } while (o != head);
  }
  return v;
}
