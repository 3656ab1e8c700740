// Shared inside the subform and ticker implementation.
#pragma once
#include <string>

#include "lib/entry/picture.h"
#include "casement/special_fields.h"

namespace sub {

// Stores the code in _kzerror and returns it.
int fail(int code);
template <typename T>
T* fail_null(int code) {
  fail(code);
  return nullptr;
}

// Title position from the options: 0 left, 1 right, 2 centred.
enum TitlePosition { kTitleLeft = 0, kTitleRight = 1, kTitleCentre = 2 };
TitlePosition title_position(uint16_t options);

// Lines in the title area (0 with Hide Title) and the rows left for data.
int title_line_count(const SubformRecord* s);
int data_rows(const SubformRecord* s, int title_lines);
// Width of the row numbers: 2 below 10 rows, 3 below 100, else 4.
int number_width(const SubformRecord* s);

// The item's picture as the editor sees it.
PictureInfo item_picture(const SubformItem* item);
bool item_strip(const SubformItem* item);
// Bytes of a cell's value storage for the item's type.
size_t value_size(const SubformItem* item);

// Creates one row (nothing when the rows in use equal the maximum).
// 0, or -103 with nothing added.
int add_row(SubformRecord* s);
// The cell of the item's last row, or null when there is none.
SubformCell* last_cell(const SubformItem* item);
// Rebuilds the display text from a text of input characters.
void set_display(SubformCell* cell, const std::string& text);
// The text of input characters that shows the cell's value.
std::string value_text(const SubformCell* cell);
// What an application reads of a cell: a string as stored, a number or
// BOOLEAN as its input characters.
std::string cell_text(const SubformCell* cell);
// Copies the value (of the item's type) into the cell and rebuilds its
// display text.
void store_value(SubformCell* cell, const void* value);

// Builds the title lines from the items (pure, no windows).
void build_title_lines(const SubformRecord* s, SubformTitleLines& out);
// Writes one title line into a row-width buffer (one entry of the
// placement table). `first` tells whether this is the list's first item.
void place_title_line(std::string& buffer, const std::string& text, int column, int width, int extra,
                      int spacing, TitlePosition position, bool truncate, bool autosize, bool first);

// Creates the windows and first rows, unless the data window exists.
// 0, -105 (a geometry that leaves no room) or -103.
int set_up(SubformRecord* s);
// Draws one data row (the row of this cell) in the data and row-number
// windows with the attribute; rows not on the data window are skipped.
void draw_row(SubformRecord* s, SubformCell* any_cell_of_row, int attr);
void draw_all_rows(SubformRecord* s);
// The data row of a cell.
int data_row(const SubformRecord* s, const SubformCell* c);

}  // namespace sub

namespace sub {

// --- movement (subform_movement.cpp) -----------------------------------------
// Moves the current cell for one of the movement keys. Returns 0 after a
// move (or none), the key to leave with (F10 or F9), or ABORT_NOMEMORY when
// a row could not be added. The current cell is kept in view after each
// step when the subform has its windows.
int move(SubformRecord* s, int key);
bool is_movement_key(int key);
// Steps right past Skip Field items, at most one full cycle.
void skip_forward(SubformRecord* s);
// Scrolls the data (and row-number, title) windows until the current cell
// is in view; nothing without windows.
void keep_in_view(SubformRecord* s);
// Scrolls the data window's view column so that this data-window column
// is shown (the cursor while a cell is edited).
void follow_column(SubformRecord* s, int column);

// --- editing one cell (subform_cell.cpp) ------------------------------------
// Edits the current cell; returns the key that ended it or an abort code.
int edit_cell(SubformRecord* s, TransactionRecord* t);
int cell_attr(const SubformRecord* s, const SubformCell* c, int selected);

}  // namespace sub
