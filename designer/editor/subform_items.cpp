// The item-edit state of a subform: items selected under the item marker,
// then edited, copied, moved or deleted on the definition bar.
#include <algorithm>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/subform_texts.h"

namespace {

// Attribute given to the cells of the marker window as the item's characters are copied into it.
constexpr int kItemMarkAttr = 15;



// All three must hold before an item may be picked: a definition in progress, an object, and the
// item-edit state.
bool item_edit() { return SubformWork().defining && SubformWork().object && gEditor.op_state == OP_ITEMEDIT; }

// Null when nothing is selected (-1) or the index is past the end. The pointer leads into the
// items vector, so adding or erasing an item makes it stale.
SubformItemDetail* selected_item() {
  SubformEditing& s = SubformWork();
  if (s.selected < 0 || s.selected >= static_cast<int>(SubformWorkDetail().items.size())) return nullptr;
  return &SubformWorkDetail().items[s.selected];
}

// An item of the selected one's width at the column would share a cell
// with another item (the selected one itself only when asked).
bool overlaps(int column, bool include_selected) {
  // Needs a selected item: its width is read without a null check.
  SubformEditing& s = SubformWork();
  const SubformItemDetail* sel = selected_item();
  // Both ends are inclusive. A width of 5 at column 10 covers 10 to 14, so an item starting at 14
  // clashes and one starting at 15 does not.
  int c1 = column, c2 = column + sel->width - 1;
  const std::vector<SubformItemDetail>& items = SubformWorkDetail().items;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    // Move leaves the selected item out, so it can shift by less than its own width. Copy counts
    // it, because the original stays where it is.
    if (i == s.selected && !include_selected) continue;
    int d1 = items[i].column, d2 = items[i].column + items[i].width - 1;
    // An item of width 0 occupies no cell. Without the width test, one at column 12 would still
    // count as a clash with the span 10 to 14.
    if (items[i].width > 0 && c1 <= d2 && d1 <= c2) return true;
  }
  return false;
}

// The checks Copy and Move make at the cursor; false after the message.
bool placement_allowed(const char* outside, bool include_selected) {
  int row, col;
  CursorAt(row, col);
  const StoredSubform& h = SubformWorkDetail().header;
  // The right limit is exclusive. With the subform at column 5 and 20 columns, an item of width 4
  // may start at 21 (21 + 4 = 25) but not at 22.
  if (col < h.column || col + selected_item()->width > h.column + h.max_columns) {
    ShowMessageBox(outside);
    return false;
  }
  if (overlaps(col, include_selected)) {
    ShowMessageBox(kOverlappingItemsMessage);
    return false;
  }
  return true;
}

// An item operation is over: the marker goes, the bar is drawn again and
// the state reads ED2.
void back_to_item_edit() {
  // Copy, Move and Delete all end here. The indexes and typing flags are dropped before the bar is
  // reopened, so no state refers to an item position from before the change.
  SubformEditing& s = SubformWork();
  CloseItemMarker();
  s.current = s.selected = -1;
  s.new_item = s.item_typing = s.load_pending = s.first_key = false;
  s.text.clear();
  OpenDefinitionBar(s.object);
  SetStateIndicator(nullptr);
  MarkModified();
}

}  // namespace

// Tests the index against zero only; selected_item() also checks it against the number of items.
bool SubformItemSelected() { return SubformWork().defining && SubformWork().selected >= 0; }

void CloseItemMarker() {
  SubformEditing& s = SubformWork();
  // Zero stands for no marker, so calling this twice, or with nothing selected, does no harm.
  if (s.item_marker > 0) vdelete(s.item_marker, 0);
  s.item_marker = 0;
}

// Lays the marker over the edit window's cursor, so the cursor has to be put in place first. Does
// nothing without a marker and a selected item. The width is cut to what the window can show.
void PlaceItemMarker() {
  SubformEditing& s = SubformWork();
  WindowRecord* w = vrecord(EditWindow());
  const SubformItemDetail* it = s.item_marker > 0 && s.object ? selected_item() : nullptr;
  if (!w || !it) return;
  PlaceMarkerWindow(s.item_marker, w->cursor_row, w->cursor_col, 1, std::min<int>(it->width, w->phys_width));
}

// Gives the first and last columns at which the selected item may start; false when there is no
// selection or no window.
bool ItemCursorRange(int& first, int& last) {
  const SubformItemDetail* it = SubformItemSelected() ? selected_item() : nullptr;
  WindowRecord* w = vrecord(EditWindow());
  if (!it || !w) return false;
  const StoredSubform& h = SubformWorkDetail().header;
  first = h.column;
  // With the subform at column 5, 20 columns, a form 80 wide and an item of width 4, last is
  // min(25, 80) - 4 = 21. An item wider than the bar gives a last below first, which the caller
  // must allow for.
  last = std::min(h.column + h.max_columns, static_cast<int>(w->log_width)) - it->width;
  return true;
}

// Works as a toggle: choosing the selected item again only deselects it, while choosing another
// item drops the old marker and then marks the new one.
void SelectSubformItem(int index) {
  SubformEditing& s = SubformWork();
  if (!item_edit() || index < 0 || index >= static_cast<int>(SubformWorkDetail().items.size())) return;
  if (s.selected >= 0) {
    int was = s.selected;
    CloseItemMarker();
    // The bar is redrawn once the old marker is gone and before the new marker copies its
    // characters from the edit window.
    DrawDefinitionBar(s.object);
    s.selected = s.current = -1;
    SetStateIndicator(nullptr);
    if (was == index) return;
  }
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return;
  const SubformItemDetail& it = SubformWorkDetail().items[index];
  // The view scrolls sideways until the whole item shows.
  int left = w->view_col;
  while (it.column + it.width - 1 >= left + w->phys_width) ++left;
  while (it.column < left) --left;
  // With the view at 0, 40 columns wide, and an item at column 38 of width 5, left becomes 3. For
  // an item wider than the window the second loop wins, so its first column shows.
  if (left != w->view_col) vviewat(h, w->view_row, left);
  int cols = std::max(1, std::min<int>(it.width, w->phys_width));
  HWND marker = NewMarkerWindow(1, cols);
  // The earlier selection has already been dropped by now, so a failure here leaves nothing
  // selected.
  if (marker < 0) {
    ShowMessageBox(kCannotCreateSelectWindowMessage);
    return;
  }
  // The marker repeats the characters beneath it, so the item stays readable. The loop stops at
  // the form's right edge, where there are no more cells to read.
  for (int i = 0; i < cols && it.column + i < w->log_width; ++i)
    vputc(marker, 0, i, kItemMarkAttr, w->cell(SubformWorkDetail().header.row, it.column + i)[0]);
  // PlaceItemMarker reads the marker handle, the selection and the cursor, so all three are set
  // before it is called.
  s.item_marker = marker;
  s.current = s.selected = index;
  s.object->rel_row = s.object->rel_column = 0;
  PutCursor(SubformWorkDetail().header.row, it.column);
  SetStateIndicator("SE2");
  PlaceItemMarker();
}

// False means that no subform is being defined; a refused choice beeps and still returns true.
bool SubformSelectCommand() {
  SubformEditing& s = SubformWork();
  if (!s.defining) return false;
  int row, col;
  CursorAt(row, col);
  int at = s.object && s.object->subform ? SubformItemAt(SubformWorkDetail(), row, col) : -1;
  // Typing blocks the command unless an item is selected. The index is also -1 when the object has
  // no subform, so that case ends in the beep too.
  if (!item_edit() || s.edited >= 0 || (s.item_typing && s.selected < 0) || at < 0) {
    vbeep();
    return true;
  }
  SelectSubformItem(at);
  return true;
}

// Turns the selected item into the edited one. Its template is not loaded here: load_pending
// leaves that to the first key that reaches SubformKey.
bool SubformEditCommand() {
  SubformEditing& s = SubformWork();
  if (!s.defining) return false;
  if (!item_edit() || s.edited >= 0 || (s.item_typing && s.selected < 0)) {
    vbeep();
    return true;
  }
  const SubformItemDetail* it = selected_item();
  if (!it) {
    ShowMessageBox(kNoObjectToEditMessage);
    return true;
  }
  CloseItemMarker();
  DrawDefinitionBar(s.object);
  s.edited = s.current = s.selected;
  s.selected = -1;
  s.item_typing = false;
  s.load_pending = true;
  s.first_key = false;
  SetStateIndicator(nullptr);
  // The cursor goes to the item's last cell, column 14 for an item at 10 of width 5.
  // type_item_char treats a first character typed there as a fresh start. The max keeps an item of
  // width 0 at its own column.
  PutCursor(SubformWorkDetail().header.row, it->column + std::max<int>(it->width - 1, 0));
  up::SelectMode(SUBFORM);
  return true;
}

bool SubformCopyCommand() {
  SubformEditing& s = SubformWork();
  if (!SubformItemSelected()) return false;
  // On a refusal the selection stays, so the user can move the cursor and try again.
  if (!placement_allowed(kCopyItemOutsideMessage, true)) return true;
  int row, col;
  CursorAt(row, col);
  // The source is kept as an index because NewSubformItem appends to the vector, which may move
  // the items in memory. References are taken only after that.
  int source = s.selected;
  int copy = NewSubformItem();
  // NewSubformItem has already shown its message, and the item stays selected.
  if (copy < 0) return true;
  std::vector<SubformItemDetail>& items = SubformWorkDetail().items;
  // Copying the strings can run out of memory. The half-filled copy is then taken out again, and
  // the original is untouched.
  try {
    SubformItemDetail& c = items[copy];
    const SubformItemDetail& from = items[source];
    std::copy(std::begin(from.type_name), std::end(from.type_name), std::begin(c.type_name));
    c.template_text = from.template_text;
    c.seed = from.seed;
    c.title = from.title;
    c.width = from.width;
    c.options = static_cast<uint16_t>(from.options & kItemOptionBits);
    c.column = static_cast<int16_t>(col);
  } catch (const std::bad_alloc&) {
    items.erase(items.begin() + copy);
    ShowMessageBox(kOutOfMemoryMessage);
  }
  // Also clears the current, new_item and item_typing values that NewSubformItem set, since a copy
  // is complete and not being typed.
  back_to_item_edit();
  return true;
}

bool SubformMoveCommand() {
  if (!SubformItemSelected()) return false;
  if (!placement_allowed(kMoveItemOutsideMessage, false)) return true;
  int row, col;
  CursorAt(row, col);
  // Only the column changes; the item keeps its place in the vector.
  selected_item()->column = static_cast<int16_t>(col);
  back_to_item_edit();
  return true;
}

bool SubformDeleteCommand() {
  SubformEditing& s = SubformWork();
  if (!SubformItemSelected()) return false;
  if (!AskYesNo(kDeleteItemQuestion, 0)) return true;
  CloseItemMarker();
  // DiscardSubformItem removes the current item, not the selected one, so the index is handed over
  // first.
  s.current = s.selected;
  s.item_typing = false;
  DiscardSubformItem();
  back_to_item_edit();
  return true;
}
