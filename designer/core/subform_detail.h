// The detail record of a SUBFORM object: its header as the library's
// stored subform record, its frame string, its name and its items; and
// what every part of the designer does with one: start it from a form's
// defaults, copy and move it, split and join item titles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "casement/special_fields.h"
#include "casement/resource.h"

struct SubformDefaults;

// One item of a subform, as the definition bar and the item dialog leave it.
struct SubformItemDetail {
  char type_name[12] = {};     // "INTEGER" ... "STRING"; unknown counts as STRING
  int16_t column = 0;          // absolute column on the form
  int16_t width = 0;           // cells of its template
  std::string template_text;   // the characters typed on the definition bar
  std::string title;           // up to three lines joined by line feeds
  std::string seed;
  // Item option bits: 0 Skip Field, 1 Right Justify, 2 Mandatory, 4 No Echo,
  // 5 Use Previous, 6 Strip Picture, 7 Use External (read as seed present).
  uint16_t options = 0;
};

struct SubformDetail {
  // Row, column, screen rows, maximum scroll rows, maximum columns, item
  // spacing, the six attributes, no-echo and separator characters, row
  // spaces and the option bits (frame, autosize, truncate title, title
  // position in bits 3 and 4, separator, hide title, show row number,
  // cursor wrap, ghost in bits 10-15).
  StoredSubform header;
  char frame_string[12] = {};  // 11 characters and a NUL
  char name[32] = {};
  std::vector<SubformItemDetail> items;  // in creation order
};

// The header's Ghost value (bits 10-15 of its options).
inline int SubformGhost(const SubformDetail& d) { return SubformGhostValue(d.header.options); }

// The item option bits the designer keeps (0, 1, 2, 4, 5, 6, 7): those a
// running item takes.
constexpr uint16_t kItemOptionBits = kRunItemOptions;

// --- starting from the form's defaults ----------------------------------------
// A new subform at (row, column): geometry, attributes, characters, frame
// string and options from the defaults, no items, no name.
void InitSubformDetail(SubformDetail& d, const SubformDefaults& defaults, int row, int column);
// The option bits the defaults give a new subform.
uint16_t SubformOptionsFrom(const SubformDefaults& defaults);
// The option bits the defaults give a new item, and the defaults' seven
// item flag words set from such bits.
uint16_t ItemOptionsFrom(const SubformDefaults& defaults);
void SetItemOptions(SubformDefaults& defaults, uint16_t options);
// Title position: 0 left, -3 centred, -2 right, from option bits 3 and 4.
int TitlePositionOf(uint16_t options);
uint16_t WithTitlePosition(uint16_t options, int position);

// --- placing ----------------------------------------------------------------------
// The subform with its first cell at (row, column): the header and every
// item column move along.
void MoveSubformDetail(SubformDetail& d, int row, int column);
// The item of the subform (on its row) covering the column, first in list
// order; -1 when none does.
int SubformItemAt(const SubformDetail& d, int row, int column);
// The last column of the subform's width on the form.
inline int SubformLastColumn(const SubformDetail& d) { return d.header.column + d.header.max_columns - 1; }

// --- item titles --------------------------------------------------------------------
// Three lines of at most 40 characters, as the item dialog edits them.
constexpr int kTitleLineCount = 3;
constexpr int kTitleLineLength = 40;
constexpr int kTitleLineRoom = kTitleLineLength + 1;
using TitleLines = char[kTitleLineCount][kTitleLineRoom];
// Line 1 up to the first line feed, lines 2 and 3 after it; a line longer
// than 40 characters is cut there.
void SplitItemTitle(const std::string& title, TitleLines lines);
// Line 1, then line 2 and line 3 each after a line feed when not empty.
std::string JoinItemTitle(const TitleLines lines);
// Title lines the subform's column titles need (0 to 3): none with Hide
// Title, else the most any item's title has.
int SubformTitleLines(const SubformDetail& d);
// Rows the subform needs to show one row of data: the row, its title
// lines, a separator line, a frame.
int SubformRowsNeeded(const SubformDetail& d);
