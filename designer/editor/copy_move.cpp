// Copy and Move of the selected objects to the cursor, with the placement
// checks both make before anything changes.
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/object_commands.h"
#include "casement/menu.h"

namespace {

// Copies the marker's background rows to the target with their
// attributes unmarked.
void paste_background(int row, int col) {
  EditWork& k = Work();
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  WindowRecord* m = vrecord(k.block_marker);
  // Without a shown block marker there is no background to paste, as when objects were toggled one
  // by one.
  if (!w || !m || !k.marker_up) return;
  for (int r = 0; r < m->log_height; ++r)
    for (int c = 0; c < m->log_width; ++c) {
      int tr = row + r, tc = col + c;
      // Cells that would land off the form are skipped one at a time; the rest of the block is
      // still copied.
      if (tr < 0 || tr >= w->log_height || tc < 0 || tc >= w->log_width) continue;
      const uint8_t* cell = m->cell(r, c);
      w->cell(tr, tc)[0] = cell[0];
      w->cell(tr, tc)[1] = static_cast<uint8_t>(UnmarkAttribute(cell[1]));
    }
}

}  // namespace

// Tests each selected object where it would land and stops at the first failure, after one message
// box. Both commands call it before they touch a cell or an object, so a refusal needs no undoing.
bool PlacementAllowed(bool copy) {
  WindowRecord* w = vrecord(EditWindow());
  if (!w) return false;
  int row = w->cursor_row, col = w->cursor_col;
  const char* outside = copy ? kCopyOutsideMessage : kMoveOutsideMessage;
  const char* overlap = copy ? kCopyOverlapMessage : kMoveOverlapMessage;
  std::vector<FormObject*> sel = SelectedObjects();
  for (size_t i = 0; i < sel.size(); ++i) {
    FormObject* o = sel[i];
    // The cursor stands for the selection's origin: at (5, 10), an object with offsets (1, 3)
    // lands at (6, 13).
    int tr = row + o->rel_row, tc = col + o->rel_column;
    // A subform's whole table must fit as well.
    if (!ObjectFitsAt(o, tr, tc, w->log_height, w->log_width)) {
      ShowMessageBox(outside);
      return false;
    }
    // Subforms take no part in the overlap tests made here, either as the object tested or as the
    // earlier one it is compared with.
    if (o->kind != SUBFORM) {
      bool hit = Overlaps(o, tr, tc, copy);
      // A copy also meets its own source, which stays.
      if (copy && o->row == tr && RangesMeet(tc, tc + o->width - 1, o->column, o->column + o->width - 1)) hit = true;
      // Two objects of one selection never land on the same cell.
      for (size_t j = 0; j < i && !hit; ++j) {
        // Comparing with earlier objects only is enough, since each pair is met when its later
        // member is tested. With the cursor at column 10, offset 0 and width 5 cover 10 to 14, so
        // an object at offset 4 on the same row hits at 14.
        FormObject* p = sel[j];
        if (p->kind == SUBFORM || row + p->rel_row != tr) continue;
        int pc = col + p->rel_column;
        hit = RangesMeet(tc, tc + o->width - 1, pc, pc + p->width - 1);
      }
      if (hit) {
        ShowMessageBox(overlap);
        return false;
      }
    }
    if (o->kind == MEMO && o->field && o->field->memo) {
      const MemoDetail& m = *o->field->memo;
      int f = m.frame ? 2 : 0;
      if (row + m.rows + f > w->log_height - 1 || col + m.cols + f > w->log_width - 1) {
        ShowMessageBox(copy ? kCopyMemoOutsideMessage : kMoveMemoOutsideMessage);
        return false;
      }
    }
  }
  return true;
}

int CopyCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (SubformCopyCommand()) return 0;
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectsToCopyMessage);
    return 1;
  }
  int row, col;
  CursorAt(row, col);
  if (!PlacementAllowed(true)) return 0;
  EditWork& k = Work();
  // The markers are hidden rather than destroyed, because paste_background still reads the block
  // marker's cells.
  if (k.block_marker > 0) vshow(k.block_marker, 0, 0);
  for (auto& s : k.singles) vshow(s.window, 0, 0);
  // The background goes in before RedrawObjects, so that objects are drawn over it.
  if (gEditor.background_inclusion) paste_background(row, col);
  bool named = false;
  FormParameters& p = CurrentSlot().form;
  for (FormObject* src : SelectedObjects()) {
    FormObject* copy = CopyObjectAt(src, row + src->rel_row, col + src->rel_column);
    // Running out of memory ends the loop but keeps the copies already made; they are counted,
    // drawn and marked as a change like a full copy.
    if (!copy) {
      ShowMessageBox(kOutOfMemoryMessage);
      break;
    }
    ++p.object_count;
    if (src->kind == FIELD || src->kind == MEMO || src->kind == TICKER || src->kind == SUBFORM) named = true;
  }
  RedrawObjects();
  if (named) ShowMessageBox(kSameObjectNamesWarning);
  MarkModified();
  EndSelection();
  PutCursor(row, col);
  return 0;
}

int MoveCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (SubformMoveCommand()) return 0;
  if (!SelectionExists()) {
    ShowMessageBox(kNoObjectsToMoveMessage);
    return 0;
  }
  int row, col;
  CursorAt(row, col);
  if (!PlacementAllowed(false)) return 0;
  EditWork& k = Work();
  std::vector<FormObject*> sel = SelectedObjects();
  // The old cells are blanked while row and column still hold the old place, so this pass must
  // finish before the positions change.
  for (FormObject* o : sel) {
    BlankCells(o->row, o->column, ObjectCells(o));
    if (o->kind == SUBFORM) SubformLeaving(o);
  }
  for (FormObject* o : sel) {
    int tr = row + o->rel_row, tc = col + o->rel_column;
    // MoveSubform is called while the object still has its old position.
    if (o->kind == SUBFORM) MoveSubform(o, tr, tc);
    o->row = static_cast<int16_t>(tr);
    o->column = static_cast<int16_t>(tc);
  }
  if (gEditor.background_inclusion && k.marker_up) {
    // The old block is blanked before pasting because source and target may share cells. Moving
    // columns 10 to 14 to column 12 writes 12 to 16; blanking afterwards would wipe 12 to 14. The
    // text itself comes from the marker, so it survives the blanking.
    for (int r = 0; r < k.block_height; ++r) BlankCells(k.block_top + r, k.block_left, k.block_width);
    paste_background(row, col);
  }
  // Redrawing all objects also restores any whose cells the blanking or the pasted background
  // covered.
  RedrawObjects();
  MarkModified();
  EndSelection();
  PutCursor(row, col);
  return 0;
}
