/*
 * Manages the form slots: it creates, switches, closes and names forms, and keeps the screen in
 * step with the current one. The live colour map and the edit view are shared by all slots, so a
 * change of form first takes the old edit view away, then exchanges colours and the current index,
 * then places the new view and selects the mode again. New slots start from the settings'
 * defaults, and closing the last form opens a fresh one. New is offered only while a slot is free.
 */
#include "designer/shell/slots.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "designer/dialogs/message_box.h"
#include "designer/core/form_objects.h"
#include "designer/core/shown_name.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/messages.h"
#include "casement/input.h"
#include "platform/files.h"

namespace {

// Keeps the attribute colours of the form being left, and loads those of
// the form coming in, so that each form shows its own colours.
void switch_slot(int from, int to) {
  // The live map holds the colours of the form being left, so they are saved before the loop below
  // overwrites it. A from of -1 means there is no form to save. Entries count from 1.
  if (from >= 0 && gSlots[from].in_use())
    for (int i = 1; i <= kAttributeCount; ++i) gSlots[from].attributes.colours[i] = kzscreen.attr_map[i];
  gEditor.current = to;
  for (int i = 1; i <= kAttributeCount; ++i) vsetattr(i, gSlots[to].attributes.colours[i]);
  WriteSlotName();
}

void copy_defaults(FormSlot& s) {
  Settings& st = settings();
  s.form = st.form_parameters;
  s.window = st.window_parameters;  // deep copy: the titles are strings of its own
  s.pictures = st.pictures;
  s.memo = st.memo;
  s.subform = st.subform;
  s.attributes = st.attributes;
  s.directory = st.default_directory;
  s.modified = false;
}

// Reports its own failure and returns the negative code, so callers only need to restore the view
// and give up.
HWND create_edit_window() {
  const Settings& st = settings();
  HWND w = vcreate(st.window_parameters.log_rows, st.window_parameters.log_cols, st.form_parameters.background, 1);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vclearchar(w, ' ');
  vclear(w);
  return w;
}

void init_slot(int index, HWND w) {
  FormSlot& s = gSlots[index];
  // Read before the slot is filled: after CloseForm empties the last form, current and index are
  // both 0, and the new form must not count as the one being left, or the old colours would
  // replace its defaults.
  int previous = gSlots[gEditor.current].in_use() ? gEditor.current : -1;
  s.edit_window = w;
  copy_defaults(s);
  s.objects = nullptr;
  s.typing = nullptr;
  // Must follow copy_defaults, since it loads the slot's attribute colours into the live map.
  switch_slot(previous, index);
  // The copied default parameters may carry counts, but a new form has no objects yet.
  s.form.next_field_number = s.form.prompt_count = s.form.field_count = s.form.atsay_count = 0;
  s.form.subform_count = s.form.memo_count = s.form.object_count = 0;
  bool all_used = true;
  for (const FormSlot& f : gSlots) all_used = all_used && f.in_use();
  if (all_used) SetCommandAvailable(CommandId::FileNew, false);
}

}  // namespace

int NewForm() {
  int slot = -1;
  for (int i = 0; i < kSlotCount && slot < 0; ++i)
    if (!gSlots[i].in_use()) slot = i;
  if (slot < 0) return -1;
  if (CurrentSlot().in_use()) PlaceEditView(false);
  HWND w = create_edit_window();
  if (w < 0) {
    if (CurrentSlot().in_use()) PlaceEditView(true);
    return -1;
  }
  init_slot(slot, w);
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
  return 0;
}

// Choosing an empty slot creates a form in it. If that fails, the previous form stays current and
// its view is put back.
int SwitchToForm(int slot) {
  if (slot == gEditor.current && gSlots[slot].in_use()) return 0;
  PlaceEditView(false);
  if (!gSlots[slot].in_use()) {
    HWND w = create_edit_window();
    if (w < 0) {
      PlaceEditView(true);
      return -1;
    }
    init_slot(slot, w);
  } else {
    switch_slot(gEditor.current, slot);
  }
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
  return 0;
}

int CloseForm() {
  int closing = gEditor.current;
  FormSlot& s = gSlots[closing];
  bool was_full = true;
  // Counted before the slot is cleared, because only a close that starts with every slot used has
  // to bring New back.
  for (const FormSlot& f : gSlots) was_full = was_full && f.in_use();
  PlaceEditView(false);
  // Every reference to the slot's objects goes before they are freed.
  if (gEditor.selection) gEditor.selection = nullptr;
  gEditor.selected_count = 0;
  FormObject* objects = s.objects;
  s.objects = nullptr;
  s.typing = nullptr;
  vdelete(s.edit_window, 0);
  FreeObjectList(objects);
  ClearSlot(s);
  // Slots to try after closing, in order: closing index 1 tries 2, then 0.
  static const int kNext[kSlotCount][2] = {{1, 2}, {2, 0}, {0, 1}};
  int next = -1;
  for (int candidate : kNext[closing])
    if (next < 0 && gSlots[candidate].in_use()) next = candidate;
  if (next < 0) {
    gEditor.current = 0;
    NewForm();
  } else {
    // The closed slot is already cleared, so -1 keeps the live colours from being saved into it.
    switch_slot(-1, next);
    PlaceEditView(true);
    SelectMode(gEditor.mode);
  }
  if (was_full) {
    SetCommandAvailable(CommandId::FileNew, true);
    // Load and Read Window come back with New when their commands exist.
  }
  RefreshSlotLabels();
  return 0;
}

void NameCurrentForm(const char* path) {
  FormSlot& s = CurrentSlot();
  bool named = path && *path;
  // The name as it is on disk: a name found without regard to case shows
  // the spelling that was opened.
  s.path = named ? plat::resolve_name(path) : "";
  // The stamp records the file's state at this moment; a later save compares against it to notice
  // a change on disk.
  s.stamp = StampOfFile(s.path.c_str());
  std::snprintf(s.file_name, sizeof s.file_name, "%s", named ? ShownLeaf(s.path, kShownFileNameWidth).c_str() : kUnnamed);
  WriteSlotName();
  RefreshSlotLabels();
}
