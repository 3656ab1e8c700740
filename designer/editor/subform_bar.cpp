// A subform on the form: drawn as the seven cells "SUBFORM" with its
// outline, or opened as its definition bar over the cells of its row,
// which are saved first and given back when the bar closes.
#include <algorithm>
#include <cstring>
#include <new>

#include "designer/core/settings.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/subform_edit.h"
#include "casement/screen.h"

namespace {

// The drawing loop reads kSubformCells characters from this text, so the two lengths must agree.
constexpr char kSubformText[] = "SUBFORM";



// Drops writes outside the form, so callers may run past an edge. It changes the window's cells
// directly and does not refresh.
void put_cell(WindowRecord* w, int row, int col, int ch, int attr) {
  if (row < 0 || col < 0 || row >= w->log_height || col >= w->log_width) return;
  uint8_t* cell = w->cell(row, col);
  cell[0] = static_cast<uint8_t>(ch);
  cell[1] = static_cast<uint8_t>(attr);
}

// The last bar column inside the form.
int bar_end(const StoredSubform& h, const WindowRecord* w) {
  // A bar at column 70 with 20 columns would end at 89; on a form 80 columns wide it ends at 79.
  return std::min<int>(h.column + h.max_columns - 1, w->log_width - 1);
}

// Saves the cells right of the subform's seven marker cells. A subform
// near the right edge has none there: nothing is saved.
bool save_row(const FormObject* o) {
  SubformEditing& s = SubformWork();
  WindowRecord* w = EditRecord();
  if (!w || o->row < 0 || o->row >= w->log_height) return false;
  // The marker cells need no saving, as drawing the object rewrites them. For a subform at column
  // 10 on a form of 80 columns, columns 17 to 79 are saved: 63 cells, a character and an attribute
  // byte each.
  int from = std::max(0, o->column + kSubformCells);
  int count = std::max(0, w->log_width - from);
  try {
    s.saved_cells.assign(count * 2, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Without the test, a subform at the right edge would ask for a cell beyond the row's end.
  if (count) std::memcpy(s.saved_cells.data(), w->cell(o->row, from), count * 2);
  // Set only once the cells are held: a saved_owner equal to the object is how other code knows
  // that its bar is open.
  s.saved_owner = o;
  s.saved_row = o->row;
  s.saved_col = from;
  return true;
}

void draw_as_object(const FormObject* o) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  // The order matters: the saved cells go back first, since they would otherwise overwrite the
  // outline's right side on this row, and the text comes last.
  RestoreSavedRow(o);
  if (o->subform && settings().subform_outline)
    DrawSubformOutline(o, o->subform->header.screen_rows, o->subform->header.max_columns, false);
  for (int i = 0; i < kSubformCells; ++i) put_cell(w, o->row, o->column + i, kSubformText[i], kSubformShownAttr);
}

}  // namespace

int DefinitionBarAttr() { return settings().colour(ColourRole::StatusSubformDefBar); }

void BlankBarCells(int row, int column, int count) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  int attr = DefinitionBarAttr();
  for (int c = column; c < column + count; ++c) put_cell(w, row, c, ' ', attr);
}

void RestoreSavedRow(const FormObject* o) {
  SubformEditing& s = SubformWork();
  if (!o || s.saved_owner != o) return;
  WindowRecord* w = EditRecord();
  size_t count = s.saved_cells.size() / 2;
  // The place comes from the save, not from the object, whose position may have changed since. A
  // save that no longer fits the form is dropped without being written.
  if (w && s.saved_row >= 0 && s.saved_row < w->log_height && s.saved_col + count <= static_cast<size_t>(w->log_width) &&
      count)
    std::memcpy(w->cell(s.saved_row, s.saved_col), s.saved_cells.data(), count * 2);
  s.saved_owner = nullptr;
  s.saved_row = -1;
  s.saved_cells.clear();
  s.saved_cells.shrink_to_fit();
}

namespace {

// The box around a subform's `screen_rows` rows and `max_columns` columns,
// within `rows` by `cols` cells: each cell with the place of its character
// in a frame string.
void outline_cells(const FormObject* o, int screen_rows, int max_columns, int rows, int cols,
                   const std::function<void(int, int, int)>& put) {
  // The box lies just outside the subform's area: at row 5, column 10, with 4 rows and 20 columns,
  // it runs along rows 4 and 9 and columns 9 and 30.
  int top = o->row - 1, bottom = o->row + screen_rows;
  int left = o->column - 1, right = o->column + max_columns;
  auto at = [&](int r, int c, int index) {
    if (r >= 0 && c >= 0 && r < rows && c < cols) put(r, c, index);
  };
  for (int c = left + 1; c < right; ++c) {
    at(top, c, 0);
    at(bottom, c, 0);
  }
  for (int r = top + 1; r < bottom; ++r) {
    at(r, left, 1);
    at(r, right, 1);
  }
  // The corners are numbered clockwise from the top left, after 0 for horizontal and 1 for
  // vertical lines.
  at(top, left, 2);
  at(top, right, 3);
  at(bottom, right, 4);
  at(bottom, left, 5);
}

// Searches the list it is given, so ForEachOutlineCell can serve a slot that is not the current
// one.
bool covered(const FormObject* head, int row, int col) {
  const FormObject* o = head;
  if (!o) return false;
  do {
    if (o->row == row && col >= o->column && col < o->column + ObjectCells(o)) return true;
    o = o->next;
  } while (o && o != head);
  return false;
}

}  // namespace

// The size is passed in rather than read from the header, so that an outline of an earlier size
// can still be erased after the header has changed.
void DrawSubformOutline(const FormObject* o, int screen_rows, int max_columns, bool erase) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  const WindowParameters& wp = CurrentSlot().window;
  outline_cells(o, screen_rows, max_columns, w->log_height, w->log_width, [&](int r, int c, int index) {
    // Cells held by an object are left alone in drawing and erasing alike, so the outline seems to
    // pass behind objects.
    if (ObjectAt(r, c)) return;
    put_cell(w, r, c, erase ? wp.clear_char : static_cast<unsigned char>(SINGLEFRAME[index]), wp.clear_attr);
  });
}

void ForEachOutlineCell(const FormSlot& slot, int rows, int cols, const std::function<void(int row, int col)>& cell) {
  const FormObject* head = slot.objects;
  const FormObject* o = head;
  if (!o) return;
  do {
    if (o->kind == SUBFORM && o->subform) {
      const StoredSubform& h = o->subform->header;
      outline_cells(o, h.screen_rows, h.max_columns, rows, cols, [&](int r, int c, int) {
        if (!covered(head, r, c)) cell(r, c);
      });
    }
    o = o->next;
  } while (o && o != head);
}

void DrawDefinitionBar(const FormObject* o) {
  WindowRecord* w = EditRecord();
  if (!w || !o->subform || o->row < 0 || o->row >= w->log_height) return;
  const SubformDetail& d = *o->subform;
  int attr = DefinitionBarAttr();
  int end = bar_end(d.header, w);
  // The whole bar is blanked first, so that no text of a moved or shortened item stays behind.
  for (int c = std::max<int>(0, d.header.column); c <= end; ++c) put_cell(w, o->row, c, ' ', attr);
  for (const SubformItemDetail& it : d.items)
    for (int i = 0; i < static_cast<int>(it.template_text.size()) && i < it.width; ++i)
      if (it.column + i <= end) put_cell(w, o->row, it.column + i, static_cast<unsigned char>(it.template_text[i]), attr);
}

void ShowDefinitionBar(FormObject* o) {
  SubformEditing& s = SubformWork();
  if (!o || !o->subform) return;
  // An open bar is only redrawn. Saving its row again would store the bar's own cells and lose the
  // ones beneath it.
  if (s.saved_owner != o) {
    // One bar at a time: another's row goes back first.
    if (s.saved_owner) CloseIdleBar();
    if (!save_row(o)) return;
  }
  DrawDefinitionBar(o);
}

void OpenDefinitionBar(FormObject* o) {
  ShowDefinitionBar(o);
  if (o && o->subform) PutCursor(o->subform->header.row, o->subform->header.column);
}

void CloseDefinitionBar(FormObject* o) {
  if (!o) return;
  o->attribute = kSubformShownAttr;
  draw_as_object(o);
}

void CloseIdleBar() {
  SubformEditing& s = SubformWork();
  const FormObject* owner = s.saved_owner;
  // The bar of a subform being defined stays open; only one shown for a selection is closed here.
  if (!owner || (s.defining && owner == s.object)) return;
  draw_as_object(owner);
}

void DrawSubformObject(const FormObject* o) {
  SubformEditing& s = SubformWork();
  if (s.defining && s.object == o) {
    DrawDefinitionBar(o);
    return;
  }
  draw_as_object(o);
}

void SubformLeaving(const FormObject* o) {
  // Goes before the erasing, because the saved cells can hold the outline's right side and would
  // bring it back.
  RestoreSavedRow(o);
  // A new subform still being defined has drawn no outline yet.
  const SubformEditing& s = SubformWork();
  bool drawn = !(s.object == o && gEditor.op_state == OP_DEFINE);
  if (drawn && o && o->subform && settings().subform_outline)
    DrawSubformOutline(o, o->subform->header.screen_rows, o->subform->header.max_columns, true);
}

void MoveSubform(FormObject* o, int row, int column) {
  // The detail is moved along because its header and items hold form positions of their own. Only
  // the records change; nothing is drawn.
  if (o->subform) MoveSubformDetail(*o->subform, row, column);
  o->row = static_cast<int16_t>(row);
  o->column = static_cast<int16_t>(column);
}

bool ShiftDefinitionBar(int row, int column, int count) {
  SubformEditing& s = SubformWork();
  WindowRecord* w = EditRecord();
  FormObject* o = s.object;
  if (!w || !o || !o->subform || row != o->row || row < 0 || row >= w->log_height) {
    vbeep();
    return false;
  }
  SubformDetail& d = *o->subform;
  const int first = std::max<int>(0, d.header.column);
  const int end = bar_end(d.header, w);
  auto free_cell = [&](int c) {
    uint8_t ch = w->cell(row, c)[0];
    return ch == ' ' || ch == static_cast<uint8_t>(w->clear_char);
  };
  // One less than the starting column means that nothing from there on is in use.
  int last = column - 1;
  for (int c = end; c >= column && c >= first; --c)
    if (!free_cell(c)) {
      last = c;
      break;
    }
  // The items' own extents count as used, blanks and all; the current
  // item's is its text so far.
  for (int i = 0; i < static_cast<int>(d.items.size()); ++i) {
    const SubformItemDetail& it = d.items[i];
    int width = i == s.current && s.item_typing ? static_cast<int>(s.text.size()) : it.width;
    if (width > 0) last = std::max(last, std::min(end, it.column + width - 1));
  }
  // With the bar's end at 29 and the last used cell at 25, at most 4 cells can be inserted. A
  // column just past the end is allowed, so that the bar's last cell can still be deleted. A
  // refusal changes nothing.
  if (count == 0 || column + count < first || column < first || column > end + 1 || count > end - last) {
    vbeep();
    return false;
  }
  // Items that start at or after the column move whole; one that starts before it keeps its place,
  // even if its text is being shifted.
  for (SubformItemDetail& it : d.items)
    if (it.column >= column && it.width != 0) it.column = static_cast<int16_t>(it.column + count);
  int attr = DefinitionBarAttr();
  auto copy_cell = [&](int from, int to) {
    w->cell(row, to)[0] = w->cell(row, from)[0];
    w->cell(row, to)[1] = w->cell(row, from)[1];
  };
  if (count > 0) {
    // Copies from the right end, so that no cell is overwritten before it has been read; deleting
    // goes the other way for the same reason.
    for (int c = last; c >= column; --c) copy_cell(c, c + count);
    for (int c = column; c < column + count; ++c) put_cell(w, row, c, ' ', attr);
  } else {
    last = std::max(last, column - 1);
    for (int c = column; c <= last; ++c) copy_cell(c, c + count);
    // Blanks the cells freed at the end: with last at 25 and count -2, columns 24 and 25.
    for (int c = last + count + 1; c <= last; ++c) put_cell(w, row, c, ' ', attr);
  }
  // Adds up the net shift over several calls; it starts again from 0 when the definition's item
  // state is cleared.
  s.shift += count;
  return true;
}
