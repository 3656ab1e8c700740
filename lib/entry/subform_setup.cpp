// Defining subforms: NewSubform, AddSubformItem and the setters.
#include <cstring>
#include <new>

#include "lib/entry/subform_internal.h"

namespace sub {

// Also called with KZSUCCESS, so that a successful call replaces the error code of an earlier one.
int fail(int code) {
  return SetError(code, nullptr);
}

// Centred is both bits together; the right bit alone means right, and anything else is left.
// SetSubformTitle writes the bits to match.
TitlePosition title_position(uint16_t options) {
  bool centre = options & SO_TITLE_CENTRE, right = options & SO_TITLE_RIGHT;
  if (centre && right) return kTitleCentre;
  if (right) return kTitleRight;
  return kTitleLeft;
}

// Goes by the maximum and not the rows in use, so the column does not widen as rows are added.
int number_width(const SubformRecord* s) { return s->max_rows < 10 ? 2 : s->max_rows < 100 ? 3 : 4; }

}  // namespace sub

namespace {

// Codes 8 to 10 fall in the gap and are refused.
bool type_ok(int type) { return (type >= 1 && type <= 7) || (type >= 11 && type <= 14); }

// Lines of a title and the length of its longest; -1 for a null title.
int title_lines(const char* title, int* longest) {
  *longest = 0;
  // A null title has no lines, while an empty string counts as one line of length 0.
  if (!title) return 0;
  int lines = 1, len = 0;
  for (const char* p = title;; ++p) {
    // The terminator closes a line just as a newline does: "AB\nCDE" gives 2 lines and a longest
    // of 3. A trailing newline adds an empty line.
    if (*p == '\n' || *p == 0) {
      if (len > *longest) *longest = len;
      len = 0;
      if (*p == 0) break;
      ++lines;
    } else {
      ++len;
    }
  }
  return lines;
}

// Whether the geometry these options give still leaves data rows and
// data columns (a subform that shows nothing cannot be run).
bool geometry_ok(const SubformRecord* s, uint16_t options) {
  // The proposed options are tried on a copy, so a refused setting leaves the record unchanged.
  SubformRecord probe = *s;
  probe.options = options;
  int lines = sub::title_line_count(&probe);
  if (sub::data_rows(&probe, lines) < 1) return false;
  // A frame takes 2 columns and the row numbers their own width: 20 columns with both and 50
  // maximum rows leave 20 - 2 - 3 = 15. Autosize lets the width test pass whatever remains.
  int width = probe.max_columns - ((options & SO_FRAME) ? 2 : 0) -
              ((options & SO_ROWNUMBERS) ? sub::number_width(&probe) : 0);
  return width >= 1 || (options & SO_AUTOSIZE);
}

}  // namespace

// Creates the record and makes it the data of the given transaction field. The caller releases it
// with FreeSubform.
SubformRecord* NewSubform(TransactionRecord* t, int row, int column, int screen_rows, int max_rows,
                          int max_columns, int field_index) {
  if (!t || row < 0 || column < 0 || screen_rows < 1 || screen_rows > kzscreen.rows ||
      max_rows < screen_rows || max_columns < 1 || max_columns > kzscreen.columns || max_rows > 32767 ||
      field_index < 0 || field_index > t->last_field)
    return sub::fail_null<SubformRecord>(KZ_BADARG);
  SubformRecord* s = new (std::nothrow) SubformRecord();
  if (!s) return sub::fail_null<SubformRecord>(KZ_NOMEMORY);
  s->transaction = t;
  s->row = static_cast<int16_t>(row);
  s->column = static_cast<int16_t>(column);
  s->screen_rows = static_cast<int16_t>(screen_rows);
  s->max_rows = static_cast<int16_t>(max_rows);
  s->max_columns = static_cast<int16_t>(max_columns);
  s->field_index = static_cast<int16_t>(field_index);
  // DefineField checks its arguments before it writes to the field, so after a refusal here the
  // field does not point to the deleted record.
  if (DefineField(t, field_index, SUBFORM_FIELD, row, -1, nullptr, column, max_columns, "", s, 0) < 0) {
    delete s;
    return sub::fail_null<SubformRecord>(KZ_BADARG);
  }
  sub::fail(KZSUCCESS);
  return s;
}

// Appends an item whose width is the length of its picture. Everything that can fail comes before
// linking, so a null result leaves the subform's item list unchanged.
SubformItem* AddSubformItem(int type, int column, const char* picture, const char* title,
                            SubformRecord* s) {
  if (!s || !picture || !*picture || !type_ok(type) || column < -1) return sub::fail_null<SubformItem>(KZ_BADARG);
  int longest = 0;
  if (title_lines(title, &longest) > 3) return sub::fail_null<SubformItem>(KZ_BADARG);
  size_t length = std::strlen(picture);
  if (length > 32767) return sub::fail_null<SubformItem>(KZ_BADARG);
  int width = static_cast<int>(length);
  SubformItem* last = s->first_item ? s->first_item->previous : nullptr;
  // With -1 the item follows the last one: column 0, width 10, title extra 3 and spacing 1 put it
  // at 14. The first item goes to 0.
  if (column == -1) column = last ? last->column + last->width + last->title_extra + s->item_spacing : 0;
  // The excess of the title over the picture: a longest line of 12 over width 8 gives 4. It is
  // fixed at this call, so a later change of the truncate option does not recompute it.
  int extra = (!(s->options & SO_TRUNCATE) && longest > width) ? longest - width : 0;
  // Summed in long because column, width and row width are kept in 16 bits.
  long end = static_cast<long>(column) + width + ((s->options & SO_AUTOSIZE) ? extra : 0) + s->item_spacing;
  if (end > 32767) return sub::fail_null<SubformItem>(KZ_BADARG);
  SubformItem* item = new (std::nothrow) SubformItem();
  if (!item) return sub::fail_null<SubformItem>(KZ_NOMEMORY);
  try {
    item->own_buffer.assign(static_cast<size_t>(width) + 1, 0);
  } catch (const std::bad_alloc&) {
    delete item;
    return sub::fail_null<SubformItem>(KZ_NOMEMORY);
  }
  // Points into the item's own vector, which must therefore not be resized while the item is in
  // use.
  item->edit_buffer = item->own_buffer.data();
  item->subform = s;
  item->type = static_cast<int16_t>(type);
  item->column = static_cast<int16_t>(column);
  item->width = static_cast<int16_t>(width);
  item->title_extra = static_cast<int16_t>(extra);
  item->picture = picture;
  item->title = title;
  item->options = SI_STRIP;
  // These types are right-justified only when the picture has a decimal point.
  if ((type == COMMA || type == DOLLAR || type == DOUBLE) && std::strchr(picture, '.'))
    item->options |= SI_RIGHTJUST;
  // Items form a ring in the order added, with the first item's previous being the last. A lone
  // item links to itself.
  if (last) {
    item->previous = last;
    item->next = s->first_item;
    last->next = item;
    s->first_item->previous = item;
  } else {
    item->next = item->previous = item;
    s->first_item = item;
  }
  ++s->item_count;
  // Takes the furthest end and not a sum, since explicit columns may place items in any order.
  if (end > s->row_width) s->row_width = static_cast<int16_t>(end);
  sub::fail(KZSUCCESS);
  return item;
}

// A value of -1 keeps the present attribute. All six are checked before the first is stored, so a
// bad one changes nothing.
int SetSubformColors(SubformRecord* s, int window, int frame, int normal, int selected_field,
                     int selected_line, int protected_attr) {
  if (!s) return sub::fail(KZ_BADARG);
  int values[6] = {window, frame, normal, selected_field, selected_line, protected_attr};
  for (int v : values)
    if (v < -1 || v > 64) return sub::fail(KZ_BADARG);
  int16_t* members[6] = {&s->window_attr, &s->frame_attr, &s->normal_attr, &s->selected_field_attr,
                         &s->selected_line_attr, &s->protected_attr};
  for (int i = 0; i < 6; ++i)
    if (values[i] != -1) *members[i] = static_cast<int16_t>(values[i]);
  return sub::fail(KZSUCCESS);
}

// A null frame switches the frame off but keeps the earlier frame characters; a given one needs at
// least 6 characters.
int SetSubformFrame(SubformRecord* s, const char* frame, int frame_attr) {
  if (!s || frame_attr < -1 || frame_attr > 64) return sub::fail(KZ_BADARG);
  if (frame && std::strlen(frame) < 6) return sub::fail(KZ_BADARG);
  uint16_t options = frame ? (s->options | SO_FRAME) : (s->options & ~SO_FRAME);
  if (!geometry_ok(s, options)) return sub::fail(KZ_BADARG);
  if (frame) s->frame = frame;
  s->options = options;
  if (frame_attr != -1) s->frame_attr = static_cast<int16_t>(frame_attr);
  return sub::fail(KZSUCCESS);
}

// For each argument, -1 leaves that setting as it is.
int SetSubformTitle(SubformRecord* s, int show, int position, int truncate, int separator) {
  if (!s) return sub::fail(KZ_BADARG);
  if (position != 0 && position != CENTERJUST && position != RIGHTJUST && position != -1)
    return sub::fail(KZ_BADARG);
  if (separator < -1 || separator > 255) return sub::fail(KZ_BADARG);
  uint16_t options = s->options;
  if (show == 0) options |= SO_HIDETITLE;
  else if (show != -1) options &= static_cast<uint16_t>(~SO_HIDETITLE);
  if (position != -1) {
    // Both position bits are cleared first; otherwise going from centred to right would leave both
    // set and still read as centred.
    options &= static_cast<uint16_t>(~(SO_TITLE_CENTRE | SO_TITLE_RIGHT));
    if (position == CENTERJUST) options |= SO_TITLE_CENTRE | SO_TITLE_RIGHT;
    if (position == RIGHTJUST) options |= SO_TITLE_RIGHT;
  }
  if (truncate != -1) {
    // Only the lowest bit counts, so 2 turns truncation off.
    options = (truncate & 1) ? (options | SO_TRUNCATE) : (options & static_cast<uint16_t>(~SO_TRUNCATE));
  }
  // Tested once with all changes combined, since showing the title can take the last data row.
  if (!geometry_ok(s, options)) return sub::fail(KZ_BADARG);
  s->options = options;
  if (separator != -1) s->separator = static_cast<uint8_t>(separator);
  return sub::fail(KZSUCCESS);
}

// Only the lowest bit of on counts. Switching on is refused when the number column would leave no
// room for data.
int SetSubformRowNumbers(SubformRecord* s, int on) {
  if (!s) return sub::fail(KZ_BADARG);
  uint16_t options = (on & 1) ? (s->options | SO_ROWNUMBERS) : (s->options & ~SO_ROWNUMBERS);
  if (!geometry_ok(s, options)) return sub::fail(KZ_BADARG);
  s->options = options;
  return sub::fail(KZSUCCESS);
}

// The pointer itself is kept, so the text must outlive its use. Seeds are read when a row is
// created; existing cells keep their values.
int SetItemSeed(SubformItem* item, const char* seed) {
  if (!item) return sub::fail(KZ_BADARG);
  item->seed = seed;
  if (seed) item->options |= SI_SEED;
  else item->options &= static_cast<uint16_t>(~SI_SEED);
  return sub::fail(KZSUCCESS);
}
