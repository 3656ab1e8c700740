// NewTicker: a subform of one row and one STRING item, wider than its place.
#include <cstring>

#include "lib/entry/subform_internal.h"

// Checks the arguments first, then creates the subform on the given field, adds the item and
// finally its single row. Failures return null. Once the subform exists, a failing step goes
// through undo, which frees it and puts the field record back to its defaults.
SubformRecord* NewTicker(TransactionRecord* t, int field_index, int row, int prompt_column,
                         const char* prompt, int field_column, int width, const char* text_template,
                         char* text_buffer, int strip) {
  using sub::fail_null;
  if (!t || field_index < 0 || field_index > t->last_field || row < 0 || prompt_column < -1 ||
      field_column < -1 || (prompt_column == -1 && field_column == -1) || width < 1 ||
      width > kzscreen.columns || !text_template)
    return fail_null<SubformRecord>(KZ_BADARG);
  size_t length = std::strlen(text_template);
  if (length <= static_cast<size_t>(width) || length > 32000) return fail_null<SubformRecord>(KZ_BADARG);
  // The scan stops after length + 1 bytes, so a buffer with no terminator within that range is
  // refused.
  if (text_buffer && strnlen(text_buffer, length + 1) > length) return fail_null<SubformRecord>(KZ_BADARG);
  int prompt_length = prompt ? static_cast<int>(std::strlen(prompt)) : 0;
  // A four-character prompt at column 2 puts the field at 2 + 4 + 1 = 7. The next line reverses
  // the sum, and a prompt that would then start left of column 0 is refused.
  if (field_column == -1) field_column = prompt_column + prompt_length + 1;
  if (prompt_column == -1) prompt_column = field_column - prompt_length - 1;
  if (prompt_column < 0) return fail_null<SubformRecord>(KZ_BADARG);

  SubformRecord* s = NewSubform(t, row, field_column, 1, 1, width, field_index);
  if (!s) return nullptr;
  auto undo = [&](int code) {
    FreeSubform(s);
    t->fields[field_index] = FieldRecord();
    return fail_null<SubformRecord>(code);
  };
  FieldRecord& f = t->fields[field_index];
  f.prompt = prompt;
  f.prompt_col = static_cast<int16_t>(prompt_column);
  f.width = static_cast<int16_t>(width);
  if (strip) f.flags |= FF_STRIP;
  else f.flags &= static_cast<uint16_t>(~FF_STRIP);
  s->item_spacing = 0;
  s->options &= static_cast<uint16_t>(~(SO_AUTOSIZE | SO_FRAME | SO_ROWNUMBERS));
  s->options |= SO_HIDETITLE;
  SubformItem* item = AddSubformItem(STRING, 0, text_template, "", s);
  if (!item) return undo(_kzerror);
  if (text_buffer) {
    // The buffer holds template-length + 1 bytes: blanks after the text,
    // a terminator at the end.
    size_t used = std::strlen(text_buffer);
    // For a 10-character template and the text "ABC", 7 blanks fill positions 3 to 9 and the
    // terminator goes to position 10.
    std::memset(text_buffer + used, ' ', length - used);
    text_buffer[length] = 0;
    SetItemSeed(item, text_buffer);
  }
  int rc = sub::add_row(s);
  if (rc < 0) return undo(rc);
  s->current_cell = item->first_cell;
  sub::fail(KZSUCCESS);
  return s;
}
