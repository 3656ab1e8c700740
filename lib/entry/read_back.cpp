// What an application reads back after data entry: a subform's cells by
// row and item, and a memo window's text.
#include <string>

#include "lib/entry/conversions.h"
#include "lib/entry/subform_internal.h"

namespace {

// The cell of item `item` (0 = the first column) in data row `row`, or
// null with _kzerror -105.
const SubformCell* find_cell(const SubformRecord* s, int row, int item) {
  if (!s || row < 0 || row >= s->rows_in_use || item < 0 || item >= s->item_count || !s->first_item) {
    sub::fail(KZ_BADARG);
    return nullptr;
  }
  const SubformItem* it = s->first_item;
  for (int i = 0; i < item; ++i) it = it->next;
  const SubformCell* cell = it->first_cell;
  for (int r = 0; cell && r < row; ++r) cell = cell->below;
  sub::fail(cell ? KZSUCCESS : KZ_BADARG);
  return cell;
}

}  // namespace

const void* GetCellValue(const SubformRecord* s, int row, int item) {
  const SubformCell* cell = find_cell(s, row, item);
  return cell ? cell->value : nullptr;
}

std::string GetCellText(const SubformRecord* s, int row, int item) {
  const SubformCell* cell = find_cell(s, row, item);
  return cell ? ProgramText(sub::cell_text(cell)) : std::string();
}

std::string GetMemoText(HWND memo) {
  WindowRecord* w = vrecord(memo);
  if (!w) return std::string();
  std::string text;
  size_t kept = 0;  // length up to the last row that holds text
  for (int r = 0; r < w->log_height; ++r) {
    std::string row;
    for (int c = 0; c < w->log_width; ++c) {
      const int ch = w->cell(r, c)[0];
      row += ch == static_cast<uint8_t>(w->clear_char) || ch == 0 ? ' ' : static_cast<char>(ch);
    }
    row.erase(row.find_last_not_of(' ') + 1);
    if (r > 0) text += '\n';
    text += row;
    if (!row.empty()) kept = text.size();
  }
  text.resize(kept);
  sub::fail(KZSUCCESS);
  return ProgramText(text);
}

namespace {

int GiveText(const std::string& text, char* buffer, size_t size) {
  if (_kzerror != KZSUCCESS) return _kzerror;
  if (!buffer || size == 0) return sub::fail(KZ_BADARG);
  return CopyProgramText(text, buffer, size);
}

}  // namespace

int GetMemoText(HWND memo, char* buffer, size_t size) { return GiveText(GetMemoText(memo), buffer, size); }

int GetCellText(const SubformRecord* s, int row, int item, char* buffer, size_t size) {
  return GiveText(GetCellText(s, row, item), buffer, size);
}
