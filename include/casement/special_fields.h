// Casement memo, ticker and subform fields.
//
// A memo field (type 15) edits the cells of its own window. A subform
// (type 16) is a scrollable table of rows of items; a ticker is a subform
// of one row and one item, wider than its place on the form. vread runs
// them when the cursor reaches their field; subforms keep their rows and
// values between runs until FreeSubform.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "transaction.h"

struct SubformRecord;
struct SubformItem;

// --- subform options --------------------------------------------------------
enum : uint16_t {
  SO_FRAME = 0x0001,
  SO_AUTOSIZE = 0x0002,
  SO_TRUNCATE = 0x0004,      // Truncate Title
  SO_TITLE_CENTRE = 0x0008,  // with SO_TITLE_RIGHT: centred
  SO_TITLE_RIGHT = 0x0010,   // alone: right
  SO_SEPARATOR = 0x0020,
  SO_HIDETITLE = 0x0040,
  SO_ROWNUMBERS = 0x0080,
  SO_CURSORWRAP = 0x0100,
  SO_VALIDATED = 0x0200,     // run time: last left validly
  SO_GHOST = 0xFC00,         // kept for the designer
};
constexpr uint16_t kNewSubformOptions =
    SO_FRAME | SO_AUTOSIZE | SO_TRUNCATE | SO_TITLE_CENTRE | SO_HIDETITLE | SO_CURSORWRAP;

// --- item options ---------------------------------------------------------------
enum : uint16_t {
  SI_SKIP = 0x0001,
  SI_RIGHTJUST = 0x0002,
  SI_MANDATORY = 0x0004,
  SI_NOECHO = 0x0010,
  SI_USEPREVIOUS = 0x0020,
  SI_STRIP = 0x0040,
  SI_SEED = 0x0080,
};

// --- cell flags ------------------------------------------------------------------
enum : uint16_t {
  SC_VALIDATED = 0x0002,
  SC_EDIT = 0x0004,
  SC_ESCAPE = 0x0008,  // the cell escape routine's last result
};

// A cell's work record: its display text and the picture's counts.
struct SubformWork {
  std::string display;  // picture-length characters
  int16_t picture_length = 0;
  int16_t input_positions = 0;
};

struct SubformCell {
  SubformCell* right = nullptr;  // same row, circular
  SubformCell* left = nullptr;
  SubformCell* above = nullptr;  // same item, circular over the rows
  SubformCell* below = nullptr;
  SubformItem* item = nullptr;
  int16_t row = 0;       // data row x (row spaces + 1)
  void* value = nullptr;  // the cell's variable, in `storage`
  SubformWork* work = nullptr;
  uint16_t flags = 0;
  std::vector<unsigned char> storage;
  SubformWork own_work;
};

struct SubformItem {
  SubformRecord* subform = nullptr;
  SubformItem* next = nullptr;  // circular list in column order
  SubformItem* previous = nullptr;
  SubformCell* first_cell = nullptr;
  SubformCell* current_cell = nullptr;  // the cell SetItemValues fills next
  int16_t type = STRING;
  int16_t column = 0;
  int16_t width = 0;
  int16_t title_extra = 0;
  char* edit_buffer = nullptr;  // width + 1 bytes
  const char* seed = nullptr;
  const char* picture = nullptr;
  const char* title = nullptr;  // up to three lines separated by line feeds
  uint16_t options = 0;
  std::vector<char> own_buffer;
};

// Title area: line 1 (index 0) is the bottom line.
struct SubformTitleLines {
  std::string line[3];
  int16_t count = 1;
};

struct SubformRecord {
  SubformItem* first_item = nullptr;
  SubformCell* current_cell = nullptr;
  SubformTitleLines* title_lines = nullptr;
  TransactionRecord* transaction = nullptr;
  // The subform's windows (0 = none yet).
  HWND data_window = 0;
  HWND title_window = 0;
  HWND number_window = 0;
  HWND outer_window = 0;
  int16_t row = 0;
  int16_t column = 0;
  int16_t screen_rows = 0;
  int16_t max_rows = 0;
  int16_t max_columns = 0;
  int16_t item_spacing = 3;
  int16_t row_width = 0;
  int16_t item_count = 0;
  int16_t rows_in_use = 0;
  int16_t first_shown_row = 0;
  int16_t window_attr = 1;
  int16_t frame_attr = 1;
  int16_t normal_attr = 7;
  int16_t selected_field_attr = 15;
  int16_t selected_line_attr = 7;
  int16_t protected_attr = 13;
  const char* frame = SINGLEFRAME;
  uint8_t no_echo = '*';
  uint8_t separator = 0xC4;
  int16_t row_spaces = 0;
  uint16_t options = kNewSubformOptions;
  TransactionRoutine entry_check = nullptr;
  TransactionRoutine validation = nullptr;
  TransactionRoutine valid_hook = nullptr;
  TransactionRoutine after_valid_hook = nullptr;
  TransactionRoutine invalid_hook = nullptr;
  TransactionRoutine cell_entry_check = nullptr;
  TransactionRoutine cell_validation = nullptr;
  TransactionRoutine cell_valid_hook = nullptr;
  TransactionRoutine cell_invalid_hook = nullptr;
  TransactionRoutine spare_routine_1 = nullptr;  // not called by data entry
  TransactionRoutine spare_routine_2 = nullptr;  // not called by data entry
  TransactionRoutine cell_escape = nullptr;
  TransactionRoutine refusal_check = nullptr;
  int16_t field_index = 0;  // the transaction field that carries it
  // Texts the subform owns and releases with itself (the frame, pictures,
  // titles and seeds of a subform read from a resource file).
  // A deque, so that adding a text never moves the others.
  std::deque<std::string> own_texts;
};

// --- calls ------------------------------------------------------------------
SubformRecord* NewSubform(TransactionRecord* t, int row, int column, int screen_rows, int max_rows,
                          int max_columns, int field_index);
SubformItem* AddSubformItem(int type, int column, const char* picture, const char* title,
                            SubformRecord* subform);
int SetSubformColors(SubformRecord* s, int window, int frame, int normal, int selected_field,
                     int selected_line, int protected_attr);
int SetSubformFrame(SubformRecord* s, const char* frame, int frame_attr);
int SetSubformTitle(SubformRecord* s, int show, int position, int truncate, int separator);
int SetSubformRowNumbers(SubformRecord* s, int on);
int SetItemSeed(SubformItem* item, const char* seed);
// `values` is a list of pointers to values of the item's type, ended by a
// null pointer. -105 when the values would run past the maximum rows.
int SetItemValues(SubformItem* item, const void* const* values);
int DrawSubform(SubformRecord* s, HWND window);
// Copies the ticker's text (at most size - 1 bytes, never half a
// character) into the buffer. The texts read back here are UTF-8, or the
// code page's bytes after vcodepagetext(1).
extern "C" int GetTickerText(SubformRecord* s, char* buffer, size_t size);
// --- reading back (rows and items count from 0) ----------------------------
// The cell's variable (2, 4 or 8 bytes by the item's type, or a
// NUL-terminated string); null with _kzerror -105 outside the rows in use
// or the items.
const void* GetCellValue(const SubformRecord* s, int row, int item);
// The cell's value as text: a STRING, DATE or TIME as stored (a DATE
// without its separators, items strip their pictures), a number as its
// digits, a BOOLEAN as its first true or false character. Empty with
// _kzerror -105 outside the rows or items.
std::string GetCellText(const SubformRecord* s, int row, int item);
// A memo window's text: its rows joined by line feeds, each without the
// blanks (and clear characters) at its end, the empty rows after the
// text left out. Empty with _kzerror -101 for a handle that is no window
// (-104 before the window system has started).
std::string GetMemoText(HWND memo);
// The same two into a buffer, for C as well: at most `size` bytes, never
// half a character, ended by a NUL; the length of the whole text, or the
// code of the failure.
extern "C" int GetMemoText(HWND memo, char* buffer, size_t size);
extern "C" int GetCellText(const SubformRecord* s, int row, int item, char* buffer, size_t size);
extern "C" int FreeSubform(SubformRecord* s);
SubformRecord* NewTicker(TransactionRecord* t, int field_index, int row, int prompt_column,
                         const char* prompt, int field_column, int width, const char* text_template,
                         char* text_buffer, int strip);

// --- stored forms (resource files) -------------------------------------------
// The members of a stored SubformRecord that mean something in a file;
// links, routines and run-time members are not stored (they read as zero).
struct StoredSubform {
  int16_t row = 0, column = 0, screen_rows = 0, max_rows = 0, max_columns = 0;
  int16_t item_spacing = 0, row_width = 0;
  int16_t item_count = 0;  // the designer keeps the data-entry number here
  int16_t rows_in_use = 0, first_shown_row = 0;
  int16_t window_attr = 0, frame_attr = 0, normal_attr = 0, selected_field_attr = 0,
          selected_line_attr = 0, protected_attr = 0;
  uint8_t no_echo = 0, separator = 0;
  int16_t row_spaces = 0;
  uint16_t options = 0;
};
struct StoredSubformItem {
  int16_t type = 0, column = 0, width = 0, title_extra = 0;
  uint16_t options = 0;
};
constexpr size_t kSubformRecordSize = 126;
constexpr size_t kSubformItemSize = 46;
// False when too few bytes are given.
bool DecodeSubformRecord(const uint8_t* bytes, size_t size, StoredSubform& out);
void EncodeSubformRecord(const StoredSubform& s, uint8_t out[kSubformRecordSize]);
StoredSubform StoredFormOf(const SubformRecord& s);
bool DecodeSubformItem(const uint8_t* bytes, size_t size, StoredSubformItem& out);
void EncodeSubformItem(const StoredSubformItem& item, uint8_t out[kSubformItemSize]);
StoredSubformItem StoredFormOf(const SubformItem& item);
