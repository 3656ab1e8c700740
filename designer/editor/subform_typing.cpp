// Typing on the definition bar: one template per item, in insert or
// overwrite mode; Enter gives an item its dialog, Esc drops it; the mouse
// is kept on the bar.
#include <algorithm>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/editor/edit_work.h"
#include "casement/input.h"

namespace {

// The pointer goes straight into the items vector, so it holds only until an item is added or
// erased; callers fetch it again after such a step. Null covers both "no current item" (-1) and an
// index past the end.
SubformItemDetail* current_item() {
  SubformEditing& s = SubformWork();
  if (s.current < 0 || s.current >= static_cast<int>(SubformWorkDetail().items.size())) return nullptr;
  return &SubformWorkDetail().items[s.current];
}


// Writes the cell in the window's own buffer and leaves the cursor alone. A cell outside the
// window's logical size is skipped, so callers need not clip.
void put_char(int row, int col, char ch) {
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w || row < 0 || row >= w->log_height || col < 0 || col >= w->log_width) return;
  uint8_t* cell = w->cell(row, col);
  cell[0] = static_cast<uint8_t>(ch);
  cell[1] = static_cast<uint8_t>(DefinitionBarAttr());
}

// Ends the typing or editing of an item without touching the items or the bar. The shift count is
// not reset here: FinishSubformItem and CancelSubformItemEdit do that themselves, the latter after
// using it.
void clear_current(SubformEditing& s) {
  s.current = s.edited = s.selected = -1;
  s.new_item = s.item_typing = s.load_pending = s.first_key = false;
  s.text.clear();
  s.text.shrink_to_fit();
}

// An item chosen with Edit takes its template into the text buffer with
// the first key, whatever the key is.
void load_if_pending(SubformEditing& s) {
  // Both an edited index and an existing current item are needed, since the text is copied from
  // that item's template.
  SubformItemDetail* it = current_item();
  if (!s.load_pending || s.edited < 0 || !it) return;
  s.load_pending = false;
  try {
    s.text = it->template_text;
  } catch (const std::bad_alloc&) {
    s.text.clear();
  }
  s.shift = 0;
  s.item_typing = true;
  s.first_key = true;
}

// True when the cursor is on the bar: the subform's row, from its first
// column to its last, inside the form.
bool on_bar(int row, int col) {
  WindowRecord* w = vrecord(EditWindow());
  const StoredSubform& h = SubformWorkDetail().header;
  return w && row == h.row && col >= h.column && col <= SubformLastColumn(SubformWorkDetail()) && col < w->log_width;
}

// Order matters here: the cell is checked, a new item is made if none is current, and only then
// are the text, the bar and the width changed.
void type_item_char(int key) {
  SubformEditing& s = SubformWork();
  int row, col;
  CursorAt(row, col);
  SubformDetail& d = SubformWorkDetail();
  int at = SubformItemAt(d, row, col);
  // Refused while an item is selected, off the bar, or on a cell of another item. A free cell
  // passes, because it may start an item or extend the current one.
  if (s.selected >= 0 || !on_bar(row, col) || (at >= 0 && at != s.current)) {
    vbeep();
    return;
  }
  bool fresh = false;
  // The first character typed on a free cell creates the item at the cursor column.
  if (s.current < 0) {
    if (NewSubformItem() < 0) return;
    fresh = true;
  }
  // Fetched after NewSubformItem, whose push_back may move the whole vector.
  SubformItemDetail* it = current_item();
  if (gEditor.op_state == OP_ITEMEDIT && s.first_key && s.edited == s.current) {
    s.first_key = false;
    // Edit leaves the cursor on the last cell: a key there starts anew.
    if (col == it->column + it->width - 1) {
      BlankBarCells(row, it->column, it->width);
      s.text.clear();
      it->width = 0;
      col = it->column;
    }
  }
  // p is the place in the text. It may equal the length, which appends; a larger value would leave
  // a gap between the text and the new character.
  int p = col - it->column;
  if (p < 0 || p > static_cast<int>(s.text.size())) {
    vbeep();
    return;
  }
  // Room for one more character is reserved before the bar is shifted, so the insert or push_back
  // below cannot run out of memory with the bar already changed.
  try {
    s.text.reserve(s.text.size() + 1);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  char ch = static_cast<char>(key);
  // With "ABC" at column 10 and the cursor on column 11, typing X gives "AXBC" and width 4 in
  // insert mode, "AXC" and width 3 in overwrite mode.
  if (gEditor.insert_mode) {
    int16_t keep = it->column;
    if (!ShiftDefinitionBar(row, col, 1)) {
      // An item made by this very key would be left empty when the shift is refused, so it is
      // dropped again.
      if (fresh) DiscardSubformItem();
      return;
    }
    it->column = keep;  // the typed item grows, it does not move
    s.text.insert(s.text.begin() + p, ch);
  } else if (p == static_cast<int>(s.text.size())) {
    s.text.push_back(ch);
  } else {
    s.text[p] = ch;
  }
  it->width = static_cast<int16_t>(s.text.size());
  put_char(row, col, ch);
  PutCursor(row, col + 1);
}

// Removes the character left of the cursor. p must be at least 1 and at most the text length, so
// the cursor may stand just after the text but not on its first cell.
void item_backspace() {
  SubformEditing& s = SubformWork();
  SubformItemDetail* it = current_item();
  if (!s.item_typing || s.selected >= 0 || !it) return;
  int row, col;
  CursorAt(row, col);
  int p = col - it->column;
  int size = static_cast<int>(s.text.size());
  if (row != SubformWorkDetail().header.row || p <= 0 || size == 0 || p > size) {
    vbeep();
    return;
  }
  s.first_key = false;
  s.text.erase(s.text.begin() + (p - 1));
  if (gEditor.insert_mode) {
    ShiftDefinitionBar(row, col, -1);
  } else {
    // Overwrite mode moves nothing outside the item: the tail is redrawn one cell to the left and
    // the last cell blanked. With "ABCD" at column 10 and the cursor on 12, B goes, C and D land
    // on 11 and 12, and 13 is blanked.
    for (int i = p - 1; i < size - 1; ++i) put_char(row, it->column + i, s.text[i]);
    BlankBarCells(row, it->column + size - 1, 1);
  }
  it->width = static_cast<int16_t>(s.text.size());
  PutCursor(row, col - 1);
}

// Works only while an item is being typed. The cursor may be on that item or on a free cell of the
// bar, not on another item.
void item_delete_key() {
  SubformEditing& s = SubformWork();
  SubformItemDetail* it = current_item();
  int row, col;
  CursorAt(row, col);
  int at = SubformItemAt(SubformWorkDetail(), row, col);
  if (!s.item_typing || s.selected >= 0 || !it || !on_bar(row, col) || (at >= 0 && at != s.current)) {
    vbeep();
    return;
  }
  s.first_key = false;
  // Decided before the shift, while column and text still match the bar. On a free cell the bar
  // closes up but the item's text stays as it is.
  bool inside = col >= it->column && col < it->column + static_cast<int>(s.text.size());
  if (!ShiftDefinitionBar(row, col + 1, -1)) return;
  if (inside) {
    s.text.erase(s.text.begin() + (col - it->column));
    it->width = static_cast<int16_t>(s.text.size());
  }
  PutCursor(row, col);
}

// The same key closes first the item and then the definition: with an item in progress its dialog
// comes up, without one the whole definition ends.
void enter() {
  SubformEditing& s = SubformWork();
  if (s.selected >= 0) return;
  if (s.item_typing || s.edited >= 0) FinishSubformItem();
  else EndSubformDefinition();
}

// Backs out one level at a time: a selected or existing item returns to its stored template, an
// item just typed is removed, and with neither the definition itself is cancelled.
void escape() {
  SubformEditing& s = SubformWork();
  if (s.selected >= 0 || (s.edited >= 0 && !s.new_item)) CancelSubformItemEdit();
  else if (s.item_typing) DiscardSubformItem();
  else CancelSubformDefinition();
}

}  // namespace

int NewSubformItem() {
  SubformEditing& s = SubformWork();
  int row, col;
  CursorAt(row, col);
  SubformDetail& d = SubformWorkDetail();
  try {
    SubformItemDetail it;
    it.column = static_cast<int16_t>(col);
    it.options = ItemOptionsFrom(CurrentSlot().subform);
    // The item goes to the end of the list whatever its column, so list order is the order of
    // creation, not of position on the bar.
    d.items.push_back(std::move(it));
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  MarkModified();
  s.current = static_cast<int>(d.items.size()) - 1;
  s.new_item = true;
  s.item_typing = true;
  s.text.clear();
  return s.current;
}

void DiscardSubformItem() {
  SubformEditing& s = SubformWork();
  SubformItemDetail* it = current_item();
  if (!it) return;
  // The larger of width and text length is blanked, so no typed cell stays on the bar if the two
  // differ.
  int cells = std::max<int>(it->width, static_cast<int>(s.text.size()));
  // Done before the erase, which ends the life of the item the pointer refers to.
  BlankBarCells(SubformWorkDetail().header.row, it->column, cells);
  SubformWorkDetail().items.erase(SubformWorkDetail().items.begin() + s.current);
  clear_current(s);
}

void CancelSubformItemEdit() {
  SubformEditing& s = SubformWork();
  int row, col;
  CursorAt(row, col);
  if (s.shift)
    for (SubformItemDetail& it : SubformWorkDetail().items)
      if (it.column >= col) it.column = static_cast<int16_t>(it.column - s.shift);
  s.shift = 0;
  CloseItemMarker();
  // Typing changes an item's width but not its stored template, so the width is taken back from
  // the template before the bar is redrawn.
  if (s.edited >= 0 && s.edited < static_cast<int>(SubformWorkDetail().items.size())) {
    SubformItemDetail& it = SubformWorkDetail().items[s.edited];
    it.width = static_cast<int16_t>(it.template_text.size());
  }
  clear_current(s);
  OpenDefinitionBar(s.object);
  SetStateIndicator(nullptr);
  up::SelectMode(SUBFORM);
}

void FinishSubformItem() {
  SubformEditing& s = SubformWork();
  SubformItemDetail* it = current_item();
  if (!it) return;
  bool editing = s.edited >= 0 && !s.new_item;
  // An item typed away to nothing is no item.
  if (s.text.empty()) {
    if (editing) CancelSubformItemEdit();
    else DiscardSubformItem();
    return;
  }
  // The cursor is noted now because OpenDefinitionBar below moves it to the subform's first cell.
  int row, col;
  CursorAt(row, col);
  // The dialog works on a copy: nothing changes unless it is confirmed.
  SubformItemDetail edited;
  try {
    edited = *it;
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  if (SubformItemDialog(edited, s.text.c_str()) != 1) {
    if (editing) CancelSubformItemEdit();
    else DiscardSubformItem();
    return;
  }
  it = current_item();
  // The text goes into the copy first; if that fails, the live item is unchanged and the typing
  // state is kept. The column comes from the live item, not from the dialog's copy.
  try {
    edited.template_text = s.text;
    edited.width = static_cast<int16_t>(s.text.size());
    edited.column = it->column;
    *it = std::move(edited);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  CloseItemMarker();
  s.shift = 0;
  clear_current(s);
  OpenDefinitionBar(s.object);
  PutCursor(row, col);
}

void SubformKey(int key) {
  SubformEditing& s = SubformWork();
  if (!s.defining || !s.object || !s.object->subform) {
    if (key == KEY_ENTER) StartSubformDefinition();
    else vbeep();
    return;
  }
  // Must come before the key is dispatched: Enter leads to FinishSubformItem, which takes empty
  // text as a cancel or discard.
  load_if_pending(s);
  if (key == KEY_ENTER) enter();
  else if (key == KEY_ESC) escape();
  else if (key == KEY_BACKSPACE) item_backspace();
  else if (key == KEY_DEL) item_delete_key();
  else if (PrintableKey(key)) type_item_char(key);
  else vbeep();
}

void SubformClick(int row, int col) {
  SubformEditing& s = SubformWork();
  if (!s.defining || !s.object || !s.object->subform) return;
  const StoredSubform& h = SubformWorkDetail().header;
  SubformItemDetail* it = current_item();
  bool typing = s.item_typing && s.selected < 0 && it;
  // Anywhere but the bar (and the cell after it): back to the bar.
  if (row != h.row || col < h.column || col > h.column + h.max_columns) {
    vbeep();
    if (typing) PutCursor(h.row, it->column + static_cast<int>(s.text.size()));
    else PutCursor(h.row, h.column);
    return;
  }
  int at = SubformItemAt(SubformWorkDetail(), row, col);
  // A click on the bar during typing asks whether to give the item up. On "no" the cursor returns
  // to just after the text, where typing goes on.
  if (typing) {
    if (!AskCancelDefinition()) PutCursor(h.row, it->column + static_cast<int>(s.text.size()));
    else if (s.edited >= 0 && !s.new_item) CancelSubformItemEdit();
    else DiscardSubformItem();
    return;
  }
  // Items can be picked only in the item-edit state with none being edited. Otherwise a click on
  // an item beeps and one on a free cell leaves the cursor there.
  if (gEditor.op_state != OP_ITEMEDIT || s.edited >= 0) {
    if (at >= 0) vbeep();
    return;
  }
  if (at >= 0) {
    SelectSubformItem(at);
    return;
  }
  // The marker of a selected item follows the cursor, kept on the bar.
  int first, last;
  // std::clamp needs its lower bound not above its upper one, so the upper is raised to first when
  // the range is empty: for 5 to 3 the cursor goes to 5.
  if (ItemCursorRange(first, last)) PutCursor(h.row, std::clamp(col, first, std::max(first, last)));
}
