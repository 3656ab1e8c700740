// Selecting objects: the single-object toggle, block selection with its
// marker window, the marker following the cursor, ending a selection.
#include <algorithm>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "casement/menu.h"

namespace {

constexpr int kObjectMarkAttr = 15;


// The form's background attribute with its nibbles exchanged, blink off.
int marking_attribute() {
  // Background 18 (0x12) gives 33 (0x21), which is used; background 23 (0x17) gives 113, which is
  // outside 1 to 64, so the background itself serves.
  int a = CurrentSlot().form.background;
  int m = ((a & 0x0F) << 4) | ((a >> 4) & 0x07);
  return m >= 1 && m <= 64 ? m : a;
}


// More than a label: SelectCommand reads this flag back to tell opening a block from closing one.
void set_checked(bool on) {
  MenuItem* item = CommandItem(CommandId::EditSelectObjects);
  if (!item) return;
  if (on) item->flags |= MI_ALTERNATE;
  else item->flags &= static_cast<uint8_t>(~MI_ALTERNATE);
}

void mark_object_cells(HWND marker, const FormObject* o, int r, int c);

// One SUBFORM selected alone shows its definition bar, so that its marker
// shows its columns; any other selection shows none.
void update_indicator() {
  FormObject* o = gEditor.selection;
  // The count is tested first, so that the null head of an empty selection is not followed.
  gEditor.single_subform_selected = gEditor.selected_count == 1 && o->kind == SUBFORM;
  if (gEditor.single_subform_selected) {
    // The bar has to stand in the form's cells before the marker copies them, or the marker would
    // show what was there earlier.
    ShowDefinitionBar(o);
    const EditWork& k = Work();
    HWND marker = k.marker_up ? k.block_marker : k.singles.empty() ? 0 : k.singles.front().window;
    if (marker > 0) mark_object_cells(marker, o, o->rel_row, o->rel_column);
  } else {
    CloseIdleBar();
  }
  up::WriteOperationState();
}

}  // namespace

HWND NewMarkerWindow(int rows, int cols) {
  HWND m = vcreate(rows, cols, marking_attribute(), 0);
  if (m > 0) {
    vclearchar(m, ' ');
    vclear(m);
  }
  return m;
}

// Hidden while the cell is out of view.
void PlaceMarkerWindow(HWND marker, int row, int col, int rows, int cols) {
  WindowRecord* w = EditRecord();
  WindowRecord* m = vrecord(marker);
  if (!w || !m) return;
  // With the view starting at row 10 and 20 rows high, a marker of 5 rows at row 27 shows 3 of
  // them. A marker is cut only at the bottom and right; one that starts above or left of the view
  // is hidden whole.
  int vis_rows = std::min(rows, w->view_row + w->phys_height - row);
  int vis_cols = std::min(cols, w->view_col + w->phys_width - col);
  bool visible = row >= w->view_row && col >= w->view_col && vis_rows > 0 && vis_cols > 0;
  if (!visible) {
    if (m->options & WO_SHOWN) vshow(marker, 0, 0);
    return;
  }
  if (m->phys_height != vis_rows || m->phys_width != vis_cols) vview(marker, vis_rows, vis_cols, 0, 0);
  vlocate(marker, w->screen_row + row - w->view_row, w->screen_col + col - w->view_col);
  vshow(marker, 1, 0);
}

namespace {

// Copies the object's cells into the marker at (r, c) in the marking
// attribute of objects.
void mark_object_cells(HWND marker, const FormObject* o, int r, int c) {
  WindowRecord* w = EditRecord();
  WindowRecord* m = vrecord(marker);
  if (!w || !m) return;
  for (int i = 0; i < ObjectCells(o); ++i) {
    int col = o->column + i;
    if (col >= w->log_width || c + i >= m->log_width) break;
    vputc(marker, r, c + i, kObjectMarkAttr, w->cell(o->row, col)[0]);
  }
}

// An object picked by a block has no window of its own, so finding nothing is normal. The return
// after the erase matters, as the loop's iterator is no longer valid then.
void drop_single(FormObject* o) {
  auto& singles = Work().singles;
  for (auto it = singles.begin(); it != singles.end(); ++it) {
    if (it->object == o) {
      vdelete(it->window, 0);
      singles.erase(it);
      return;
    }
  }
}

void toggle_single(FormObject* o) {
  if (IsSelected(o)) {
    UnselectObject(o);
    drop_single(o);
    // Removing the last object ends the whole selection, so that the operation state, the menu
    // check and the mode go back too.
    if (gEditor.selected_count == 0) EndSelection();
    else update_indicator();
    return;
  }
  HWND h = EditWindow();
  WindowRecord* w = EditRecord();
  if (!w) return;
  int cells = ObjectCells(o);
  // The view scrolls sideways until the whole object shows.
  int left = w->view_col;
  // With columns 0 to 79 in view, an object of 10 cells at column 75 ends before column 85, so the
  // view moves to 5. For an object wider than the view the next test wins and shows its start.
  if (o->column + cells > left + w->phys_width) left = o->column + cells - w->phys_width;
  if (o->column < left) left = o->column;
  if (left != w->view_col) vviewat(h, w->view_row, left);
  // Made before the object is selected, so that a failure leaves the selection as it was.
  HWND marker = NewMarkerWindow(1, cells);
  if (marker < 0) {
    ShowMessageBox(kCannotCreateSelectWindowMessage);
    return;
  }
  SelectObject(o);
  // With zero offsets PlaceMarkers puts the markers of single objects at the cursor itself, one
  // over the other.
  o->rel_row = o->rel_column = 0;
  mark_object_cells(marker, o, 0, 0);
  Work().singles.push_back({o, marker});
  // The cursor stands where the object's first cell would go.
  PutCursor(o->row, o->column);
  SetOperationState(OP_SELECT);
  update_indicator();
  up::SelectMode(o->kind);
  PlaceMarkers();
}

void evaluate_block() {
  EditWork& k = Work();
  HWND h = EditWindow();
  WindowRecord* w = EditRecord();
  if (!w) return;
  // The corners may come in any order: anchor (10, 30) and corner (4, 12) give top 4, left 12, 7
  // rows and 19 columns.
  int top = std::min(k.anchor_row, k.corner_row), bottom = std::max(k.anchor_row, k.corner_row);
  int left = std::min(k.anchor_col, k.corner_col), right = std::max(k.anchor_col, k.corner_col);
  int rows = bottom - top + 1, cols = right - left + 1;
  HWND marker = NewMarkerWindow(rows, cols);
  if (marker < 0) {
    ShowMessageBox(kCannotCreateSelectWindowMessage);
    EndSelection();
    return;
  }
  // The view moves only if it scrolled between the two corners; it then goes to the block's top
  // left, held back so that it does not run past the form's end.
  if (w->view_row != k.anchor_view_row || w->view_col != k.anchor_view_col)
    vviewat(h, std::min(top, w->log_height - w->phys_height), std::min(left, w->log_width - w->phys_width));
  if (gEditor.background_inclusion)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const uint8_t* cell = w->cell(top + r, left + c);
        vputc(marker, r, c, MarkAttribute(cell[1]), cell[0]);
      }
  const FormParameters& p = CurrentSlot().form;
  if (FormObject* head = CurrentSlot().objects) {
    FormObject* o = head;
    do {
      int last = o->column + ObjectCells(o) - 1;
      // Only objects wholly inside are taken; one that crosses the block's left or right edge
      // stays unselected.
      if (o->row >= top && o->row <= bottom && o->column >= left && last <= right) {
        SelectObject(o);
        if (o->kind == PROMPT) o->attribute = p.normal_prompt;
        else if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER) o->attribute = p.normal_field;
        // Offsets from the block's top left keep the arrangement: the markers and the paste add
        // them to the cursor position.
        o->rel_row = static_cast<int16_t>(o->row - top);
        o->rel_column = static_cast<int16_t>(o->column - left);
        mark_object_cells(marker, o, o->rel_row, o->rel_column);
      }
      o = o->next;
    } while (o != head);
  }
  // Stored before the check for an empty block, so that EndSelection finds the window and deletes
  // it.
  k.block_marker = marker;
  if (gEditor.selected_count == 0) {
    ShowMessageBox(kNoObjectsSelectedMessage);
    EndSelection();
    return;
  }
  k.block_top = top;
  k.block_left = left;
  k.block_height = rows;
  k.block_width = cols;
  k.marker_up = true;
  // Markers are placed relative to the cursor, so with the cursor here the block's marker first
  // lies exactly over the block.
  PutCursor(top, left);
  update_indicator();
  PlaceMarkers();
}

}  // namespace

// Moves an attribute 8 places round the ring 1 to 64: 7 becomes 15, 56 becomes 64, 57 becomes 1.
// No two attributes in that range share a result, which is what lets UnmarkAttribute undo it.
int MarkAttribute(int a) {
  int m = (a + 8) % 64;
  return m == 0 ? 64 : m;
}

int UnmarkAttribute(int m) {
  // The exact inverse of marking: 1..8 came from 57..64.
  int a = m - 8;
  return a < 1 ? a + 64 : a;
}

bool SelectionExists() { return gEditor.selected_count > 0; }

// Starts from 1 by 1, or from the block's size, and grows to reach each object's last cell: offset
// 4 with 10 cells needs 14 columns.
void SelectionExtent(int& rows, int& cols) {
  const EditWork& k = Work();
  rows = cols = 1;
  if (k.marker_up) {
    rows = k.block_height;
    cols = k.block_width;
  }
  FormObject* head = gEditor.selection;
  if (!head) return;
  FormObject* o = head;
  do {
    rows = std::max(rows, o->rel_row + 1);
    cols = std::max(cols, o->rel_column + ObjectCells(o));
    o = o->next_selected;
  } while (o != head);
}

void PlaceMarkers() {
  EditWork& k = Work();
  WindowRecord* w = EditRecord();
  PlaceItemMarker();
  if (!w || !SelectionExists()) return;
  int r = w->cursor_row, c = w->cursor_col;
  if (k.marker_up && k.block_marker > 0) PlaceMarkerWindow(k.block_marker, r, c, k.block_height, k.block_width);
  for (auto& s : k.singles) PlaceMarkerWindow(s.window, r + s.object->rel_row, c + s.object->rel_column, 1, ObjectCells(s.object));
}

void EndSelection() {
  EditWork& k = Work();
  // Tested while the selection still stands, as the loop below empties it.
  if (gEditor.selected_count == 1 && gEditor.selection && gEditor.selection->kind == SUBFORM)
    DrawObject(gEditor.selection);
  while (gEditor.selection) UnselectObject(gEditor.selection);
  CloseIdleBar();
  gEditor.selected_count = 0;
  gEditor.single_subform_selected = false;
  if (k.block_marker > 0) vdelete(k.block_marker, 0);
  k.block_marker = 0;
  for (auto& s : k.singles) vdelete(s.window, 0);
  k.singles.clear();
  k.block_open = false;
  k.marker_up = false;
  set_checked(false);
  SetOperationState(OP_NONE);
  up::SelectMode(gEditor.mode);
  if (HWND h = EditWindow()) vrefresh(h);
}

void ToggleSingle(FormObject* o) { toggle_single(o); }

void SetBackgroundInclusion(bool on) {
  gEditor.background_inclusion = on;
  // The menu's label says which the next choice does.
  if (MenuItem* item = CommandItem(CommandId::MiscBkgrndInclusion))
    SetMenuItemFlags(item, on ? MI_ALTERNATE : 0, on ? 0 : MI_ALTERNATE);
}

int BackgroundInclusionCommand(MenuItem* item) {
  // A null item is accepted: it skips the protection test and the switch still happens.
  if (item && (item->flags & MI_PROTECTED)) return 0;
  SetBackgroundInclusion(!gEditor.background_inclusion);
  return 0;
}

int SelectCommand(MenuItem* item) {
  if (!item) return 0;
  // The flag as it arrives picks the branch further down: set opens a block at the cursor, clear
  // closes the open one there. It is read once here because the paths below change it.
  bool checked = (item->flags & MI_ALTERNATE) != 0;
  EditWork& k = Work();
  int state = gEditor.op_state;
  // The label is set here, so that the menu path and the key path agree.
  // While a subform is being defined, Select picks its items.
  if (SubformDefining()) {
    set_checked(!checked);
    SubformSelectCommand();
    return 0;
  }
  if (state == OP_EDIT || state == OP_DEFINE || state == OP_ITEMEDIT) {
    vbeep();
    set_checked(!checked);
    return 0;
  }
  if (k.marker_up) {
    vbeep();
    set_checked(false);
    return 0;
  }
  int row, col;
  CursorAt(row, col);
  // With a block open the cursor marks its second corner, so an object under it must not be
  // toggled.
  if (!k.block_open) {
    if (FormObject* o = ObjectAt(row, col)) {
      // Set before the toggle, because unselecting the last object runs EndSelection, whose
      // clearing of the flag has to be the final word.
      set_checked(!checked);
      toggle_single(o);
      return 0;
    }
  }
  if (!CurrentSlot().objects) {
    ShowMessageBox(kNoObjectsToSelectMessage);
    set_checked(false);
    return 0;
  }
  WindowRecord* w = EditRecord();
  if (!w) return 0;
  if (checked) {
    // EndSelection clears the flag, block_open and the operation state, so it has to come before
    // they are set for the new block.
    if (SelectionExists()) EndSelection();
    set_checked(true);
    k.block_open = true;
    k.anchor_row = row;
    k.anchor_col = col;
    k.anchor_view_row = w->view_row;
    k.anchor_view_col = w->view_col;
    SetOperationState(OP_SELECT);
    return 0;
  }
  k.corner_row = row;
  k.corner_col = col;
  evaluate_block();
  k.block_open = false;
  return 0;
}
