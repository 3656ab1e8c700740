// Edit and Delete of selected objects.
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/field_completion.h"
#include "designer/editor/object_commands.h"
#include "casement/menu.h"

namespace {
}  // namespace

int EditCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  // The subform command is asked first; when it returns true, it has dealt with the key and the
  // ordinary edit is skipped.
  if (SubformEditCommand()) return 0;
  if (gEditor.op_state == OP_EDIT || gEditor.op_state == OP_ITEMEDIT) {
    vbeep();
    return 0;
  }
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectToEditMessage);
    return 0;
  }
  if (gEditor.selected_count > 1) {
    ShowMessageBox(kMultipleObjectsToEditMessage);
    return 0;
  }
  FormObject* o = gEditor.selection;
  switch (o->kind) {
    case PROMPT:
    case FIELD:
    case MEMO:
    case ATSAY:
      // The object is kept in a local, because the selection is given up before the edit begins. A
      // subform differs: its edit starts with the selection still in place.
      EndSelection();
      BeginEdit(o);
      return 0;
    case TICKER:
      EndSelection();
      EditTicker(o);
      return 0;
    case SUBFORM:
      BeginSubformEdit(o);
      return 0;
    default:
      vbeep();
      return 0;
  }
}

int DeleteCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (SubformDeleteCommand()) return 0;
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectsToDeleteMessage);
    return 0;
  }
  if (!AskYesNo(kDeleteObjectsQuestion, 0)) return 0;
  std::vector<FormObject*> sel;
  FormObject* head = gEditor.selection;
  FormObject* o = head;
  do {
    sel.push_back(o);
    // The selection is a ring that leads back to its head, so a single object links to itself. It
    // is copied to a vector first, because unselecting and destroying objects would break the
    // walk.
    o = o->next_selected;
  } while (o != head);
  for (FormObject* d : sel) {
    PutCursor(d->row, d->column);
    // Position and extent are read from the object, so its cells are blanked before it is
    // destroyed.
    BlankCells(d->row, d->column, ObjectCells(d));
  }
  EditWork& k = Work();
  if (gEditor.background_inclusion && k.marker_up)
    for (int r = 0; r < k.block_height; ++r) BlankCells(k.block_top + r, k.block_left, k.block_width);
  for (FormObject* d : sel) {
    // Unselecting comes first, so that the ring does not keep a link to a destroyed object.
    UnselectObject(d);
    DestroyObject(d);
  }
  MarkModified();
  EndSelection();
  return 0;
}
