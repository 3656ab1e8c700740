// The detail record of a SUBFORM object: its header as the library's
// stored subform record, its frame string, its name and its items.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "lib/entry/special_fields.h"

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
inline int SubformGhost(const SubformDetail& d) { return (d.header.options >> 10) & 0x3F; }
