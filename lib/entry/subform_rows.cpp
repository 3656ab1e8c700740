// Subform rows: creating them, the cells' values and display texts,
// SetItemValues, GetTickerText and FreeSubform.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "lib/entry/conversions.h"
#include "lib/entry/subform_internal.h"

namespace sub {

// Analysed anew on each call, so a change to the item's picture, type or right-justify option
// takes effect at the next use.
PictureInfo item_picture(const SubformItem* item) {
  return AnalysePicture(item->picture, item->type, item->options & SI_RIGHTJUST);
}

bool item_strip(const SubformItem* item) { return item->options & SI_STRIP; }

// A scalar size of 0 marks a text type, which needs one byte a picture position plus the
// terminator: width 10 gives 11 bytes.
size_t value_size(const SubformItem* item) {
  size_t scalar = ScalarSize(item->type);
  return scalar ? scalar : static_cast<size_t>(item->width) + 1;
}

// Each item's cells form a vertical ring, so the cell above the first is the last. With one row,
// that is the first cell itself.
SubformCell* last_cell(const SubformItem* item) { return item->first_cell ? item->first_cell->above : nullptr; }

// Cell rows count the blank rows between them. With row_spaces 1, rows 0, 2 and 4 are data rows 0,
// 1 and 2.
int data_row(const SubformRecord* s, const SubformCell* c) { return c->row / (s->row_spaces + 1); }

// Changes only what is shown; the stored value stays, so callers that change the value must do
// both, as store_value does.
void set_display(SubformCell* cell, const std::string& text) {
  const SubformItem* item = cell->item;
  PictureInfo p = item_picture(item);
  cell->work->display = DisplayForm(p, text, item->options & SI_NOECHO, static_cast<char>(item->subform->no_echo));
}

std::string value_text(const SubformCell* cell) {
  const SubformItem* item = cell->item;
  PictureInfo p = item_picture(item);
  BooleanChars b{kzentry.true_chars, kzentry.false_chars};
  return VariableToText(p, item_strip(item), cell->value, b);
}

std::string cell_text(const SubformCell* cell) {
  if (ScalarSize(cell->item->type)) {
    std::string text = value_text(cell);
    // Input positions not filled in may be NUL, so the text is cut at the first one.
    return text.substr(0, strnlen(text.c_str(), text.size()));
  }
  const char* value = static_cast<const char*>(cell->value);
  return std::string(value, strnlen(value, cell->storage.size()));
}

// For a scalar type, value must point to at least ScalarSize bytes; for text, it must be a string,
// which is cut to the item's width.
void store_value(SubformCell* cell, const void* value) {
  const SubformItem* item = cell->item;
  size_t scalar = ScalarSize(item->type);
  if (scalar) {
    std::memcpy(cell->storage.data(), value, scalar);
  } else {
    // One byte is kept for the terminator: at width 5, "ABCDEFG" is stored as "ABCDE".
    size_t room = cell->storage.size() - 1;
    const char* text = static_cast<const char*>(value);
    size_t n = strnlen(text, room);
    std::memcpy(cell->storage.data(), text, n);
    // Clears everything behind the text, so a shorter value leaves no tail of a longer one and is
    // terminated.
    std::memset(cell->storage.data() + n, 0, cell->storage.size() - n);
  }
  // The display is built from the stored value, not the argument, so it shows any cut made above.
  set_display(cell, value_text(cell));
}

namespace {

// A new row's starting text of one item, in its edit buffer too.
std::string starting_text(SubformItem* item, const PictureInfo& p) {
  // Unfilled positions are NUL, or blanks when the item is right-justified.
  std::string text(static_cast<size_t>(p.inputs), '\0');
  if (item->options & SI_RIGHTJUST) text.assign(static_cast<size_t>(p.inputs), ' ');
  if ((item->options & SI_SEED) && item->seed) {
    // The seed is cut to the input positions and overwrites only its own length: with 5 inputs,
    // "AB" is followed by three fill characters.
    size_t n = strnlen(item->seed, static_cast<size_t>(p.inputs));
    text.replace(0, n, item->seed, n);
  }
  // The buffer has width + 1 bytes and at most width are copied, so the last stays NUL.
  std::memset(item->edit_buffer, 0, static_cast<size_t>(item->width) + 1);
  std::memcpy(item->edit_buffer, text.data(), std::min<size_t>(text.size(), static_cast<size_t>(item->width)));
  return text;
}

// Builds a cell that is not yet linked to others. Its value and work pointers lead into the cell
// itself, so it must stay at its address and its storage must not be resized.
std::unique_ptr<SubformCell> new_cell(SubformItem* item) {
  auto cell = std::make_unique<SubformCell>();
  cell->item = item;
  cell->storage.assign(value_size(item), 0);
  cell->value = cell->storage.data();
  cell->work = &cell->own_work;
  PictureInfo p = item_picture(item);
  cell->work->picture_length = item->width;
  cell->work->input_positions = static_cast<int16_t>(p.inputs);
  cell->work->display.assign(static_cast<size_t>(item->width), ' ');
  cell->flags = SC_VALIDATED | SC_EDIT;
  std::string text = starting_text(item, p);
  // A seeded cell holds its seed as its value from the start, so that
  // passing through it keeps what it shows.
  if ((item->options & SI_SEED) && item->seed) {
    BooleanChars b{kzentry.true_chars, kzentry.false_chars};
    // Numeric types are converted from a normalised copy, while text itself stays unchanged for
    // the display form below.
    std::string normal = text;
    NormaliseText(p, StartEditing(p, text).mode, normal);
    TextToVariable(p, item_strip(item), IsNumericType(item->type) ? normal : text, cell->value, b);
  }
  cell->work->display = DisplayForm(p, text, item->options & SI_NOECHO, static_cast<char>(item->subform->no_echo));
  return cell;
}

}  // namespace

// Returns success without adding when the rows are full or there are no items, so callers that
// need the row must compare rows_in_use.
int add_row(SubformRecord* s) {
  if (s->rows_in_use >= s->max_rows || !s->first_item) return KZSUCCESS;
  // Computed in long and tested first because the cell's row is 16 bits. With row_spaces 2 and 3
  // rows in use, the new row is 3 * 3 = 9, the same as 6 + 1 + 2 below.
  long next_row = s->rows_in_use == 0 ? 0 : static_cast<long>(s->rows_in_use) * (s->row_spaces + 1);
  if (next_row > 32767) return fail(KZ_BADARG);
  std::vector<std::unique_ptr<SubformCell>> cells;
  // All cells are made before any is linked, so running out of memory frees them and leaves the
  // rings as they were.
  try {
    SubformItem* item = s->first_item;
    for (int n = 0; n < s->item_count; ++n, item = item->next) cells.push_back(new_cell(item));
  } catch (const std::bad_alloc&) {
    return fail(KZ_NOMEMORY);
  }
  size_t count = cells.size();
  for (size_t i = 0; i < count; ++i) {
    SubformCell* c = cells[i].get();
    // The row is a ring too: of three cells, the right neighbour of cell 2 is cell 0, and the left
    // neighbour of cell 0 is cell 2.
    c->right = cells[(i + 1) % count].get();
    c->left = cells[(i + count - 1) % count].get();
    SubformItem* item = c->item;
    if (!item->first_cell) {
      item->first_cell = c->above = c->below = c;
      c->row = 0;
    } else {
      SubformCell* first = item->first_cell;
      // The new cell goes between the last and the first, so four links change to keep the ring
      // closed.
      SubformCell* last = first->above;
      c->above = last;
      c->below = first;
      last->below = c;
      first->above = c;
      c->row = static_cast<int16_t>(last->row + 1 + s->row_spaces);
    }
    if (!item->current_cell) item->current_cell = c;
  }
  // From here the rings own the cells, and FreeSubform deletes them.
  for (auto& c : cells) c.release();
  ++s->rows_in_use;
  return KZSUCCESS;
}

}  // namespace sub

// Takes an array of pointers ended by a null one. Missing rows are added first, and each added row
// gets cells for all items, not just this one.
int SetItemValues(SubformItem* item, const void* const* values) {
  if (!item || !values || !item->subform) return sub::fail(KZ_BADARG);
  SubformRecord* s = item->subform;
  size_t count = 0;
  while (values[count]) ++count;
  // All or nothing: values past the maximum rows are refused instead of
  // landing on the last row again.
  if (count > static_cast<size_t>(s->max_rows)) return sub::fail(KZ_BADARG);
  for (size_t i = 0; i < count; ++i) {
    if (static_cast<int>(i) >= s->rows_in_use) {
      int rc = sub::add_row(s);
      // The row count is checked as well because add_row can succeed without adding anything.
      if (rc < 0 || static_cast<int>(i) >= s->rows_in_use) return sub::fail(rc < 0 ? rc : KZ_NOMEMORY);
    }
  }
  // Rows beyond the given values keep what they hold.
  SubformCell* cell = item->first_cell;
  for (size_t i = 0; i < count; ++i, cell = cell->below) sub::store_value(cell, values[i]);
  // All items go back to their first cell together, so that their current cells lie in the same
  // row.
  SubformItem* it = s->first_item;
  for (int n = 0; it && n < s->item_count; ++n, it = it->next) it->current_cell = it->first_cell;
  return sub::fail(KZSUCCESS);
}

int GetTickerText(SubformRecord* s, char* buffer, size_t size) {
  if (!s || !s->first_item || !s->first_item->first_cell || !s->first_item->first_cell->value || !buffer ||
      size == 0)
    return sub::fail(KZ_BADARG);
  CopyProgramText(ProgramText(sub::cell_text(s->first_item->first_cell)), buffer, size);
  return sub::fail(KZSUCCESS);
}

// Releases cells, items, title lines, windows and the record, but not the transaction. The field
// defined by NewSubform still holds this pointer as its data, so it must not be used afterwards.
int FreeSubform(SubformRecord* s) {
  if (!s) return sub::fail(KZ_BADARG);
  SubformItem* item = s->first_item;
  // Both walks go by count, since the links form rings and never reach null. Each successor is
  // read before its node is deleted.
  for (int n = 0; item && n < s->item_count; ++n) {
    SubformCell* cell = item->first_cell;
    for (int r = 0; cell && r < s->rows_in_use; ++r) {
      SubformCell* below = cell->below;
      delete cell;
      cell = below;
    }
    SubformItem* next = item->next;
    delete item;
    item = next;
  }
  delete s->title_lines;
  for (HWND h : {s->data_window, s->title_window, s->number_window, s->outer_window})
    if (h > 0) vdelete(h, 0);
  delete s;
  return sub::fail(KZSUCCESS);
}
