// Starting, ending and cancelling a subform definition: a new subform at
// the cursor, or Edit on an existing one, each through the subform
// definition dialog, then the definition bar until Enter or "End".
#include <cstdio>
#include <new>

#include "designer/core/palette_layout.h"
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"
#include "casement/screen.h"

namespace {

void clear_items(SubformEditing& s) {
  CloseItemMarker();
  s.current = s.edited = s.selected = -1;
  s.new_item = s.item_typing = s.load_pending = s.first_key = false;
  s.shift = 0;
  s.text.clear();
  s.text.shrink_to_fit();
}

// The definition is over: no object being typed, state none, SUBFORM mode.
void finish(SubformEditing& s) {
  clear_items(s);
  s.defining = false;
  s.object = nullptr;
  s.has_backup = false;
  s.backup = SubformDetail{};
  CurrentSlot().typing = nullptr;
  SetOperationState(OP_NONE);
  up::SelectMode(SUBFORM);
}

// A new subform goes again as an object being typed does on Esc.
void discard_new(SubformEditing& s) {
  FormObject* o = s.object;
  if (!o) return;
  // Only a subform whose bar was opened has drawn anything.
  if (s.saved_owner == o) BlankCells(o->row, o->column, kSubformCells);
  s.defining = false;
  DestroyObject(o);
  s.object = nullptr;
  PutCursor(s.return_row, s.return_col);
}

// An edited subform as Edit found it.
void restore_backup(SubformEditing& s) {
  FormObject* o = s.object;
  if (!o || !o->subform || !s.has_backup) return;
  // Its outline never left the old size: an outline of a new size is only
  // drawn when the definition ends.
  s.defining = false;
  std::swap(*o->subform, s.backup);
  o->row = s.backup_row;
  o->column = s.backup_col;
  o->width = s.backup_width;
  CloseDefinitionBar(o);
  PutCursor(s.return_row, s.return_col);
}

// Opens the bar of a confirmed dialog; false (after the message) when the
// row cannot be saved.
bool open_bar(SubformEditing& s) {
  s.defining = true;
  OpenDefinitionBar(s.object);
  if (s.saved_owner == s.object) return true;
  s.defining = false;
  ShowMessageBox(kOutOfMemoryMessage);
  return false;
}

}  // namespace

bool SubformDefining() { return SubformWork().defining; }

int StartSubformDefinition() {
  SubformEditing& s = SubformWork();
  if (s.defining || s.object || SelectionExists() || gEditor.op_state != OP_NONE) return -1;
  CursorAt(s.return_row, s.return_col);
  FormObject* o = CreateObjectAtCursor(SUBFORM);
  if (!o) {
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  s.object = o;
  CurrentSlot().typing = o;
  MarkModified();
  SetOperationState(OP_DEFINE);
  if (SubformDefinitionDialog(o) != 1 || !open_bar(s)) {
    discard_new(s);
    finish(s);
    return -1;
  }
  up::SelectMode(SUBFORM);
  return 0;
}

void BeginSubformEdit(FormObject* o) {
  SubformEditing& s = SubformWork();
  if (!o || !o->subform || s.defining || s.object) return;
  EndSelection();
  try {
    s.backup = *o->subform;
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  s.has_backup = true;
  s.backup_row = o->row;
  s.backup_col = o->column;
  s.backup_width = o->width;
  CursorAt(s.return_row, s.return_col);
  s.object = o;
  CurrentSlot().typing = o;
  MarkModified();
  SetOperationState(OP_ITEMEDIT);
  SetStateIndicator("ED1");
  up::SelectMode(SUBFORM);
  PutCursor(o->row, o->column);
  const int old_rows = o->subform->header.screen_rows, old_cols = o->subform->header.max_columns;
  if (SubformDefinitionDialog(o) != 1) {
    restore_backup(s);
    finish(s);
    return;
  }
  const StoredSubform& h = o->subform->header;
  if (settings().subform_outline && (h.screen_rows != old_rows || h.max_columns != old_cols))
    DrawSubformOutline(o, old_rows, old_cols, true);
  if (!open_bar(s)) {
    restore_backup(s);
    finish(s);
    return;
  }
  SetOperationState(OP_ITEMEDIT);
  up::SelectMode(SUBFORM);
}

void EndSubformDefinition() {
  SubformEditing& s = SubformWork();
  FormObject* o = s.object;
  if (!s.defining || !o || !o->subform) return;
  clear_items(s);
  const SubformDetail& d = *o->subform;
  int needed = SubformRowsNeeded(d);
  if (d.header.screen_rows < needed) {
    char text[160];
    std::snprintf(text, sizeof text, kScreenRowsTooFewWarning, needed);
    ShowMessageBox(text);
  }
  s.defining = false;
  if (gEditor.op_state == OP_DEFINE && d.items.empty()) {
    discard_new(s);
    o = nullptr;
  } else {
    CloseDefinitionBar(o);
  }
  if (o && ObjectNameClashes(o)) {
    char text[96];
    std::snprintf(text, sizeof text, kDuplicateObjectNameWarning, ObjectName(o));
    ShowMessageBox(text);
  }
  finish(s);
}

void CancelSubformDefinition() {
  SubformEditing& s = SubformWork();
  if (!s.defining) return;
  clear_items(s);
  if (gEditor.op_state == OP_DEFINE) discard_new(s);
  else restore_backup(s);
  finish(s);
}

void SubformPaletteClick(int row) {
  SubformEditing& s = SubformWork();
  if (row == kStartRow) {
    if (!s.defining) StartSubformDefinition();
    else if (s.item_typing || s.selected >= 0 || s.edited >= 0) vbeep();
    else EndSubformDefinition();
  } else if (row == kCancelRow && s.defining) {
    CancelSubformDefinition();
  }
}
