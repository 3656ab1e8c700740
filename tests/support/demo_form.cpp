// The demonstration's sample form: a customer and the product and system
// they registered.
#include <cstring>

#include "tests/support/resource_writer.h"

namespace {

enum { INTEGER_T = 1, STRING_T = 11, BOOLEAN_T = 14 };

struct DemoField {
  int row, prompt_col;
  const char* prompt;  // null: no prompt
  int col;
  const char* name;
  int type;
  const char* picture;
};

// Numbers follow the list order, which is the data-entry order and the
// order of the sample program's DATAPTR list; each type is the one its
// variable is declared with (a character array as a STRING no wider than
// the array less its NUL, int as INTEGER, bool as BOOLEAN).
const DemoField kFields[] = {
    {1, 2, "Name:", 13, "CustName", STRING_T, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    {2, 2, "Address:", 13, "Address1", STRING_T, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    {3, 0, nullptr, 13, "Address2", STRING_T, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    {4, 2, "City:", 13, "City", STRING_T, "XXXXXXXXXXXXX"},
    {4, 33, "State:", 40, "State", STRING_T, "!!"},
    {4, 44, "Zip:", 49, "ZipCode", INTEGER_T, "99999"},
    {6, 2, "Product:", 13, "ProdName", STRING_T, "XXXXXXXXXXXXXXXXXX"},
    {6, 33, "Product ID:", 45, "ProdID", INTEGER_T, "99999"},
    {7, 2, "Version:", 13, "ProdVer", STRING_T, "XXXXX"},
    {7, 20, "Purchased:", 31, "DatePurch", STRING_T, "99/99/99"},
    {7, 41, "Upgrade:", 50, "UpgradeFlag", BOOLEAN_T, "!"},
    {8, 2, "Serial No:", 13, "SerialNo", STRING_T, "XXXXXXXXXXXX"},
    {11, 2, "CPU Model:", 13, "CPUModel", STRING_T, "XXXXXXXXXX"},
    {11, 25, "Type:", 31, "CPUType", INTEGER_T, "999"},
    {11, 39, "MHz:", 44, "CPUMHz", INTEGER_T, "999"},
    {12, 2, "Memory KB:", 13, "MemSize", INTEGER_T, "99999"},
    {12, 25, "Disk MB:", 34, "DiskSize", INTEGER_T, "9999"},
    {13, 2, "Floppy:", 13, "FloppyType", INTEGER_T, "9"},
    {14, 2, "Oper. Sys:", 13, "OperSys", STRING_T, "XXXXXXXXXX"},
    {14, 25, "Version:", 34, "OSVers", STRING_T, "XXXXX"},
    {15, 2, "Mem. Mgr:", 13, "MemMan", STRING_T, "XXXXXXXXXX"},
    {15, 25, "Version:", 34, "MemVer", STRING_T, "XXXXX"},
};

}  // namespace

FormFileSpec DemoFormSpec() {
  FormFileSpec f;
  constexpr int kRows = 17, kCols = 60;
  StoredWindowRecord& w = f.window;
  w.log_rows = w.phys_rows = kRows;
  w.log_cols = w.phys_cols = kCols;
  w.screen_row = 3;
  w.screen_col = 10;
  w.element_size = 2;
  w.element_count = kRows * kCols;
  w.shadow_dir = 6;  // bottom right
  w.shadow_char = 0xB1;
  w.shadow_attr = 7;
  f.titles[0] = " Customer Registration ";
  f.image.clear();
  for (int i = 0; i < kRows * kCols; ++i) {
    f.image.push_back(' ');
    f.image.push_back(1);
  }
  // Section rules drawn in the background.
  f.Write(5, 0, std::string(kCols, '\xC4'), 1);
  f.Write(10, 0, std::string(kCols, '\xC4'), 1);
  int number = 0;
  for (const DemoField& d : kFields) {
    FieldSpec s;
    s.number = number++;
    s.type = d.type;
    s.row = d.row;
    s.col = d.col;
    s.width = static_cast<int>(std::strlen(d.picture));
    s.name = d.name;
    s.picture = d.picture;
    s.has_prompt = d.prompt != nullptr;
    if (d.prompt) {
      s.prompt = d.prompt;
      s.prompt_col = d.prompt_col;
    }
    s.flags = 0x0030;  // Edit Enable, Select Enable
    f.AddField(s);
    if (std::strcmp(d.name, "SerialNo") == 0) {
      FieldSpec memo;
      memo.kind = 2;
      memo.number = number++;
      memo.row = 9;
      memo.prompt_col = 2;
      memo.has_prompt = true;
      memo.prompt = "Notes:";
      memo.col = 13;
      memo.picture = "<F9 for notes>";
      memo.width = static_cast<int>(memo.picture.size());
      memo.name = "NoteWin";
      memo.flags = 0x0030;
      memo.memo_rows = 6;
      memo.memo_cols = 40;
      f.AddField(memo);
    }
  }
  f.AddAtsay({0, 5, 3, 6, " Product "});
  f.AddAtsay({1, 10, 3, 6, " System "});
  f.AddAtsay({2, 0, 3, 6, "Customer"});
  f.params.next_field_number = static_cast<int16_t>(number);
  return f;
}
