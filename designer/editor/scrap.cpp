// Cut and Copy to the scrap, the scrap list itself and the scrap window
// that carries a block's background.
#include "designer/editor/scrap.h"

#include <cstring>
#include <new>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/scrap_texts.h"
#include "casement/menu.h"

namespace {

// A cut object whose partner stays in the form takes its half of the
// shared field record into a record of its own, so that the scrap and the
// form share nothing. The record is made before anything changes.
struct Split {
  FormObject* object;
  FormObject* partner;
  // Owned by the Split until apply_split hands it to the object.
  FieldDetail* record;
};

char* copy_of(const char* s) {
  if (!s) return nullptr;
  size_t n = std::strlen(s) + 1;
  char* d = new (std::nothrow) char[n];
  if (d) std::memcpy(d, s, n);
  return d;
}

// For use only before apply_split: until then a record owns nothing but its picture copy, so its
// texts and memo need no freeing.
void free_splits(std::vector<Split>& splits) {
  for (Split& s : splits) {
    delete[] s.record->picture;
    delete s.record;
  }
  splits.clear();
}

// Only an object that shares its record with an unselected partner needs a split; when both halves
// are selected they go to the scrap together and keep sharing one record. On false, splits is
// empty and the form is unchanged.
bool prepare_splits(const std::vector<FormObject*>& sel, std::vector<Split>& splits) {
  for (FormObject* o : sel) {
    if (!o->field || o->field->users < 2) continue;
    FormObject* partner = PartnerOf(o);
    if (!partner || IsSelected(partner)) continue;
    FieldDetail* r = new (std::nothrow) FieldDetail{};
    if (!r) {
      free_splits(splits);
      return false;
    }
    // Listed before the picture is copied, so that free_splits also finds this record if the copy
    // fails.
    splits.push_back({o, partner, r});
    if (FieldLike(o) && o->field->picture) {
      r->picture = copy_of(o->field->picture);
      if (!r->picture) {
        free_splits(splits);
        return false;
      }
    }
  }
  return true;
}

// Nothing here allocates, so a split cannot fail halfway. Texts and memo move by pointer and the
// old pointer is cleared, leaving each with one owner; the old picture stays with the old record.
// With two users before, the old record and the new one end with one each.
void apply_split(const Split& s) {
  FieldDetail* old = s.object->field;
  FieldDetail* r = s.record;
  r->flags = old->flags;
  r->type = old->type;
  r->screen_width = old->screen_width;
  r->users = 1;
  if (s.object->kind == PROMPT) {
    r->prompt_text = old->prompt_text;
    old->prompt_text = nullptr;
  } else {
    r->display_text = old->display_text;
    old->display_text = nullptr;
    r->memo = old->memo;
    old->memo = nullptr;
  }
  --old->users;
  s.object->field = r;
  s.object->paired = 0;
  s.partner->paired = 0;
}

}  // namespace

// Follows next_selected, which AppendToScrap keeps in step with next, so the objects come in the
// order they were added.
std::vector<FormObject*> ScrapObjects() {
  std::vector<FormObject*> v;
  if (FormObject* head = gEditor.scrap) {
    FormObject* o = head;
    do {
      v.push_back(o);
      o = o->next_selected;
    } while (o && o != head);
  }
  return v;
}

void EmptyScrap() {
  FreeObjectList(gEditor.scrap);
  gEditor.scrap = nullptr;
}

// Overwrites all four links, so the object must already be out of the form's lists. A first object
// links to itself; later ones go between tail and head: adding C to A-B gives A-B-C with the head
// still A.
void AppendToScrap(FormObject* o) {
  FormObject*& head = gEditor.scrap;
  if (!head) {
    head = o;
    o->prev = o->next = o->prev_selected = o->next_selected = o;
    return;
  }
  FormObject* tail = head->prev_selected;
  o->prev_selected = o->prev = tail;
  o->next_selected = o->next = head;
  tail->next_selected = tail->next = o;
  head->prev_selected = head->prev = o;
}

void DropScrapBackground() {
  if (gEditor.scrap_window > 0) vdelete(gEditor.scrap_window, 0);
  gEditor.scrap_window = 0;
}

// The previous background is dropped first, so after a failure there is none, and background
// inclusion is switched off. With move, each copied cell is also blanked in the form.
bool SaveScrapBackground(bool move) {
  DropScrapBackground();
  const EditWork& k = Work();
  const WindowParameters& wp = CurrentSlot().window;
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  HWND s = w && k.block_height > 0 && k.block_width > 0 ? vcreate(k.block_height, k.block_width, wp.clear_attr, 0)
                                                         : -1;
  WindowRecord* sw = s > 0 ? vrecord(s) : nullptr;
  if (!sw) {
    if (s > 0) vdelete(s, 0);
    ShowMessageBox(kCannotSaveBackgroundMessage);
    SetBackgroundInclusion(false);
    return false;
  }
  gEditor.scrap_window = s;
  w->clear_attr = wp.clear_attr;
  for (int r = 0; r < k.block_height; ++r) {
    int fr = k.block_top + r;
    // Parts of the block outside the form are skipped but keep their place: with block_top -1, row
    // 0 of the scrap window is left alone and row 1 takes form row 0.
    if (fr < 0 || fr >= w->log_height) continue;
    for (int c = 0; c < k.block_width; ++c) {
      int fc = k.block_left + c;
      if (fc < 0 || fc >= w->log_width) continue;
      uint8_t* from = w->cell(fr, fc);
      uint8_t* to = sw->cell(r, c);
      to[0] = from[0];
      to[1] = from[1];
      if (move) {
        from[0] = static_cast<uint8_t>(w->clear_char);
        from[1] = static_cast<uint8_t>(w->clear_attr);
      }
    }
  }
  return true;
}

int CutToScrapCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectsToCutToScrapMessage);
    return 0;
  }
  std::vector<FormObject*> sel = SelectedObjects();
  std::vector<Split> splits;
  // Everything that needs memory for the splits is done before the old scrap is emptied, so a
  // failure leaves both form and scrap as they were.
  if (!prepare_splits(sel, splits)) {
    ShowMessageBox(kOutOfMemoryMessage);
    return 0;
  }
  EmptyScrap();
  for (const Split& s : splits) apply_split(s);
  for (FormObject* o : sel) {
    BlankCells(o->row, o->column, ObjectCells(o));
    // A subform gives back the row its bar covered, and its outline.
    if (o->kind == SUBFORM) SubformLeaving(o);
    // The form must not go on pointing at an object that now belongs to the scrap.
    if (CurrentSlot().typing == o) CurrentSlot().typing = nullptr;
    UnlinkObject(o);
    // The form's count follows its list (a paste counts its copies in).
    if (CurrentSlot().form.object_count > 0) --CurrentSlot().form.object_count;
  }
  // The selection list itself becomes the scrap.
  gEditor.selection = nullptr;
  gEditor.selected_count = 0;
  // Works from the vector taken at the start, because AppendToScrap rewrites the links the
  // selection was chained by.
  for (FormObject* o : sel) {
    o->prev_selected = o->next_selected = nullptr;
    AppendToScrap(o);
  }
  // Comes after the objects' cells were blanked, so the saved block holds the background without
  // their text.
  if (gEditor.background_inclusion && Work().marker_up) SaveScrapBackground(true);
  else DropScrapBackground();
  MarkModified();
  EndSelection();
  return 0;
}

int CopyToScrapCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectsToCopyToScrapMessage);
    return 0;
  }
  // The old scrap goes before the first copy is made; if memory runs out later, the copies already
  // appended remain as the scrap.
  EmptyScrap();
  FormObject* last_copy = nullptr;
  for (FormObject* src : SelectedObjects()) {
    FormObject* copy = new (std::nothrow) FormObject{};
    if (!copy) {
      ShowMessageBox(kOutOfMemoryMessage);
      break;
    }
    *copy = *src;
    // The structure copy brought along the source's links into the form's lists; they are cleared
    // so that the copy stands alone until it is appended.
    copy->prev = copy->next = copy->prev_selected = copy->next_selected = nullptr;
    copy->test_object = nullptr;
    // A field copied right after its own prompt joins the prompt's copy.
    FormObject* prompt_copy = nullptr;
    // The first selected object is excluded because no copy precedes it. Otherwise the pair must
    // be neighbours in the selection and share one record, which makes last_copy the prompt's
    // copy.
    if (last_copy && src != gEditor.selection && src->paired && src->prev_selected->kind == PROMPT &&
        src->prev_selected->field == src->field)
      prompt_copy = last_copy;
    if (!CloneDetachedDetail(copy, src, prompt_copy)) {
      FreeObject(copy);
      ShowMessageBox(kOutOfMemoryMessage);
      break;
    }
    AppendToScrap(copy);
    last_copy = copy;
  }
  if (gEditor.background_inclusion && Work().marker_up) SaveScrapBackground(false);
  else DropScrapBackground();
  // Cleared only after the test above has read it.
  Work().marker_up = false;
  EndSelection();
  return 0;
}
