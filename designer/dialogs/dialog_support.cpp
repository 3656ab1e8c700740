/*
 * Supplies the building blocks from which dialogs are assembled: the window first, then labels,
 * fields and control groups added to a transaction. Builders that can fail return a negative
 * handle, null or false, and the caller is expected to stop there. While the dialog runs,
 * StoreChosenValue brings a value picked elsewhere into a field, keeping variable, backup, text
 * and screen in step.
 */
#include "designer/dialogs/dialog_support.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "designer/core/graphic_map.h"
#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "casement/entry.h"

namespace {
}  // namespace

HWND OpenDialogWindow(int rows, int cols, int screen_row, int screen_col, const char* title, bool shadow,
                      int title_just) {
  int attr = Colour(ColourRole::DialogWindow);
  HWND w = vcreate(rows, cols, attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vclearchar(w, ' ');
  vclear(w);
  vframe(w, attr, DOUBLEFRAME);
  if (title) vtitle(w, TITLE_TOP, title_just, attr, title);
  vlocate(w, screen_row, screen_col);
  if (shadow) vshadow(w, Colour(ColourRole::DialogShadow), kDialogShadowChar, SHADOW_BOTTOMRIGHT);
  // Shown last, once frame, title, position and shadow are set.
  vshow(w, 1, 0);
  return w;
}

// Clears the mark bit alone and draws nothing.
void UnmarkSetButton(Control* c) { c->state &= static_cast<uint8_t>(~CS_MARKED); }

int DialogLabelAttribute() { return Colour(ColourRole::DialogPromptUnselected); }

void StyleGroup(ControlGroup* g) {
  // Marked and unmarked controls share one colour, so colour does not tell them apart.
  g->normal_attr = g->marked_attr = static_cast<int16_t>(Colour(ColourRole::DialogPromptUnselected));
  g->accel_attr = static_cast<int16_t>(Colour(ColourRole::DialogXcelerator));
}

Control* AddSetButton(ControlGroup* g, int row, int col, Control* set, ControlAction action) {
  // No variable is bound to the button, so its action has to deliver the result.
  return AddControl("( )Set", 0, 1, CHECKBOX, row, col, set, g, nullptr, action);
}

Control* AddOkCancel(ControlGroup* g, int row, int ok_col, int cancel_col, ControlAction ok_action) {
  // The number after the accelerator is its offset in the label: 'O' stands at 3 here, 'C' at 1 in
  // " CANCEL ". OK starts the set that CANCEL then joins.
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, row, ok_col, nullptr, g, nullptr, ok_action);
  if (!ok || !AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, row, cancel_col, ok, g, nullptr, CancelButton))
    return nullptr;
  ok->state |= CS_MARKED;
  g->current = ok;
  return ok;
}

bool AddShownAttribute(TransactionRecord* t, int index, int row, int prompt_col, const char* prompt, int entry_col,
                       int16_t* variable) {
  if (DefineField(t, index, INTEGER, row, prompt_col, prompt, entry_col, 2, "99", variable, 0) < 0) return false;
  t->fields[index].flags |= FF_EXTERNAL;
  // With FF_EDIT off, StoreChosenValue later draws this field in the protected colour.
  t->fields[index].flags &= static_cast<uint16_t>(~(FF_SELECT | FF_EDIT));
  return true;
}

bool AddEntries(TransactionRecord* t, const DialogEntry* entries, int count) {
  for (int i = 0; i < count; ++i) {
    const DialogEntry& e = entries[i];
    // With no prompt, the entry's column serves for both prompt and field. Entries defined before
    // a failure stay in the transaction.
    if (DefineField(t, e.index, e.type, e.row, e.col, nullptr, e.col, e.width, e.mask, e.data, 0) < 0) return false;
    t->fields[e.index].flags |= FF_EXTERNAL;
  }
  return true;
}

void AddLabels(TransactionRecord* t, int first, const DialogLabel* labels, int count, int attr) {
  for (int i = 0; i < count; ++i) SetLabel(t, first + i, labels[i].row, labels[i].col, attr, labels[i].text);
}

int GraphicKeyChar(int key) {
  if (key < 0x100) return key;
  // A key without a graphic character comes back unchanged, so the result can be 0x100 or more.
  int ch = GraphicCharOf(static_cast<uint16_t>(key));
  return ch > 0 ? ch : key;
}

uint16_t PutFlagBits(uint16_t flags, uint16_t bits, bool on) {
  // For example, flags 5 with bits 4 become 1 when off and 5 when on.
  flags = static_cast<uint16_t>(flags & ~bits);
  return on ? static_cast<uint16_t>(flags | bits) : flags;
}

void StoreChosenValue(TransactionRecord* t, int index, int16_t value) {
  // A missing transaction, an index out of range, an unbound field or one that is not INTEGER is
  // ignored.
  if (!t || index < 0 || index > t->last_field) return;
  FieldRecord& f = t->fields[index];
  FieldWork& w = t->work[index];
  if (!f.data || f.type != INTEGER) return;
  std::memcpy(f.data, &value, sizeof value);
  // The backup is overwritten too, or abandoning the entry would bring back the old value.
  if (w.has_backup && w.backup.size() == sizeof value) std::memcpy(w.backup.data(), &value, sizeof value);
  // The entries these buttons fill have pictures of nines: the digits from
  // the left, blanks after them.
  const size_t room = f.picture ? std::strlen(f.picture) : static_cast<size_t>(f.width);
  std::string text = std::to_string(value);
  // Only the shown digits are cut: 123 under picture "99" appears as 12 while the variable holds
  // 123. The cut also limits the copy into f.text to room characters and a NUL.
  if (text.size() > room) text.resize(room);
  if (f.text) std::memcpy(f.text, text.c_str(), text.size() + 1);
  std::string shown = text;
  // Blanks erase digits left from a longer value: 7 after 12 is drawn as "7 ", while f.text holds
  // just "7".
  shown.resize(room, ' ');
  const EntryAttributes& a = kzentry.attributes;
  const int role = (f.flags & FF_EDIT) ? EA_FIELD : EA_PROTECTED;
  vputs(t->window, f.row, f.field_col, (f.flags & FF_ALTATTR) ? a.alternate[role] : a.normal[role], shown.c_str());
}
