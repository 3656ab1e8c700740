// The customer and product registration form: one transaction in a framed
// window, with a field of each kind that fits, a memo field with its own
// word-wrapping window, a ticker that scrolls a long comment through 20
// columns, and a subform of the installed software. Accepting asks "Save
// this record?" in a Yes/No box; Yes prints every variable as Name=value,
// while No and abandoning print nothing. The exit status is 0.
#include <cstdint>
#include <cstdio>
#include <string>

#include "casement/entry.h"
#include "casement/special_fields.h"
#include "casement/input.h"
#include "casement/dialog.h"

namespace {

// The application's variables.
char CustName[35], Address1[35], Address2[35], City[14], State[3];
char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];
char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];
char TimePurch[9];
int32_t ZipCode;  // five digits do not fit a 16-bit variable
int16_t ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;
int16_t UpgradeFlag;
int32_t Price;  // DOLLAR: in cents

struct FormField {
  const char* name;  // printed as Name=value
  int type;
  int row;
  int prompt_col;
  const char* prompt;
  int width;  // for strings: the declaration's size less the terminator
  void* data;
};

#define STR(var) static_cast<int>(sizeof(var) - 1), var

// One line per field, in entry order; a new field is one more line.
const FormField kFields[] = {
    {"CustName", STRING, 1, 2, "Customer name:", STR(CustName)},
    {"Address1", STRING, 2, 2, "Address:      ", STR(Address1)},
    {"Address2", STRING, 3, 2, "              ", STR(Address2)},
    {"City", STRING, 4, 2, "City:         ", STR(City)},
    {"State", STRING, 4, 32, "State:", STR(State)},
    {"ZipCode", LONG, 4, 43, "Zip:", 5, &ZipCode},
    {"ProdName", STRING, 6, 2, "Product:      ", STR(ProdName)},
    {"ProdID", INTEGER, 6, 45, "ID:", 5, &ProdID},
    {"ProdVer", STRING, 6, 55, "Version:", STR(ProdVer)},
    {"DatePurch", DATE, 7, 2, "Purchased:    ", 8, DatePurch},
    {"TimePurch", TIME, 7, 29, "at", 8, TimePurch},
    {"Price", DOLLAR, 7, 43, "Price:", 10, &Price},
    {"UpgradeFlag", BOOLEAN, 7, 62, "Upgrade:", 1, &UpgradeFlag},
    {"SerialNo", STRING, 8, 2, "Serial number:", STR(SerialNo)},
    {"CPUModel", STRING, 10, 2, "Computer:     ", STR(CPUModel)},
    {"CPUType", INTEGER, 10, 31, "CPU type:", 3, &CPUType},
    {"CPUMHz", INTEGER, 10, 46, "MHz:", 4, &CPUMHz},
    {"MemSize", INTEGER, 11, 2, "Memory (K):   ", 5, &MemSize},
    {"DiskSize", INTEGER, 11, 25, "Disk (MB):", 5, &DiskSize},
    {"FloppyType", INTEGER, 11, 44, "Floppy type:", 1, &FloppyType},
    {"OperSys", STRING, 12, 2, "System:       ", STR(OperSys)},
    {"OSVers", STRING, 12, 32, "Version:", STR(OSVers)},
    {"MemMan", STRING, 13, 2, "Memory manager:", STR(MemMan)},
    {"MemVer", STRING, 13, 32, "Version:", STR(MemVer)},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

const char kTitle[] = " Customer and Product Registration ";
const char kHelpLine[] = " Tab next field   Ctrl-Enter accept   Esc abandon ";

// The special fields follow the plain ones in entry order.
enum : int { kTickerField = kFieldCount, kMemoField, kSoftwareField, kAllFields };

// A comment longer than its 20 columns on the form.
const char kCommentTemplate[] = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
const char kMemoMarker[] = "<NoteWin>";
constexpr uint16_t kMemoZoom = 0x0200;  // a memo field's Zoom option
HWND NoteWin;

// The installed software: name, version and date on each of up to 12 rows.
constexpr int kSoftwareRows = 12;
const char kNamePicture[] = "XXXXXXXXXXXXXX";
const char kVersionPicture[] = "XXXXXX";
const char kDatePicture[] = "99/99/99";

SubformRecord* Software;
SubformRecord* CommentTicker;

// Builds the three special fields; false when one cannot be had.
bool AddSpecialFields(TransactionRecord* t) {
  CommentTicker = NewTicker(t, kTickerField, 14, 2, "Comment:", 17, 20, kCommentTemplate, nullptr, 0);
  NoteWin = vcreate(5, 20, 7, 0);
  if (!CommentTicker || NoteWin <= 0) return false;
  vframe(NoteWin, 9, SINGLEFRAME);
  vtitle(NoteWin, TITLE_TOP, CENTERJUST, 9, " Notes ");
  vwordwrap(NoteWin, 1);
  if (DefineField(t, kMemoField, MEMO_FIELD, 14, 40, "Notes:", 47, 0, kMemoMarker, vrecord(NoteWin), 0) < 0)
    return false;
  t->fields[kMemoField].flags |= kMemoZoom;  // the memo stays drawn on the form
  Software = NewSubform(t, 15, 2, 6, kSoftwareRows, 50, kSoftwareField);
  if (!Software) return false;
  SetSubformFrame(Software, nullptr, -1);
  SetSubformTitle(Software, 1, 0, 0, -1);
  SetSubformRowNumbers(Software, 1);
  return AddSubformItem(STRING, -1, kNamePicture, "Software", Software) &&
         AddSubformItem(STRING, -1, kVersionPicture, "Version", Software) &&
         AddSubformItem(DATE, -1, kDatePicture, "Installed", Software);
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// The memo's text: its window's rows, trailing blanks cut, joined by one
// blank.
std::string MemoText() {
  WindowRecord* w = vrecord(NoteWin);
  std::string text;
  for (int r = 0; w && r < w->log_height; ++r) {
    std::string row;
    for (int c = 0; c < w->log_width; ++c) {
      int ch = w->cell(r, c)[0];
      row += ch == w->clear_char ? ' ' : static_cast<char>(ch);
    }
    row = Trimmed(row);
    if (row.empty()) continue;
    if (!text.empty()) text += ' ';
    text += row;
  }
  return text;
}

// The special fields as Name=value lines (read while their windows exist).
std::string SpecialFieldLines() {
  std::string out;
  char comment[sizeof kCommentTemplate] = {};
  GetTickerText(CommentTicker, comment, sizeof comment);
  out += "Comment=" + Trimmed(comment) + "\n";
  out += "NoteWin=" + MemoText() + "\n";
  // Each item's cells run from its first cell downward, one per row.
  SubformItem* name = Software->first_item;
  SubformCell* cells[3] = {name->first_cell, name->next->first_cell, name->next->next->first_cell};
  for (int row = 0; row < Software->rows_in_use; ++row) {
    std::string values[3];
    for (int i = 0; i < 3; ++i) {
      values[i] = Trimmed(static_cast<const char*>(cells[i]->value));
      cells[i] = cells[i]->below;
    }
    if (values[0].empty() && values[1].empty() && values[2].empty()) continue;
    out += "Software" + std::to_string(row + 1) + "=" + values[0] + "," + values[1] + "," + values[2] + "\n";
  }
  return out;
}

const char kSaveQuestion[] = "Save this record?";

// Asks in a Yes/No box built from two push buttons in one set; YES is the
// default. True for Yes; No, Esc and a box that cannot be shown are No.
bool ConfirmSave() {
  HWND box = vcreate(5, 30, 9, 1);
  if (box <= 0) return false;
  vlocate(box, 9, 25);
  vframe(box, 9, DOUBLEFRAME);
  vshadow(box, 8, 0xB0, SHADOW_BOTTOMRIGHT);
  vshow(box, 1, 1);
  vputs(box, 0, 6, 9, kSaveQuestion);
  bool yes = false;
  TransactionRecord* t = NewTransaction(1, 0, nullptr, nullptr, nullptr, nullptr);
  ControlGroup* g = t ? NewControlGroup(t, 0) : nullptr;
  Control* yes_button = g ? AddControl("  YES   ", 'Y', 2, PUSHBUTTON, 3, 4, nullptr, g, nullptr, AcceptButton)
                          : nullptr;
  Control* no_button = yes_button ? AddControl("   NO   ", 'N', 3, PUSHBUTTON, 3, 18, yes_button, g,
                                               nullptr, CancelButton)
                                  : nullptr;
  if (no_button) {
    g->normal_attr = g->marked_attr = 9;
    yes_button->state |= CS_MARKED;
    yes = vread(t, box, 0) == KZSUCCESS;
  }
  if (g) FreeControlGroup(g);
  if (t) FreeTransaction(t);
  vdelete(box, 0);
  return yes;
}

void PrintValue(const FormField& f) {
  std::printf("%s=", f.name);
  switch (f.type) {
    case INTEGER:
    case BOOLEAN:
      std::printf("%d\n", *static_cast<int16_t*>(f.data));
      break;
    case LONG:
    case DOLLAR:
    case COMMA:
      std::printf("%ld\n", static_cast<long>(*static_cast<int32_t*>(f.data)));
      break;
    default:
      std::printf("%s\n", static_cast<char*>(f.data));
  }
}

}  // namespace

int main() {
  HWND w = vcreate(21, 72, 7, 1);
  if (w <= 0) return 0;
  vlocate(w, 1, 3);
  vframe(w, 9, DOUBLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 9, kTitle);
  vtitle(w, TITLE_BOTTOM, CENTERJUST, 10, kHelpLine);
  vshadow(w, 8, 0xB0, SHADOW_BOTTOMRIGHT);
  vshow(w, 1, 1);

  TransactionRecord* t = NewTransaction(kAllFields, 0, nullptr, nullptr, nullptr, nullptr);
  if (!t) {
    vshutdown();
    return 0;
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const FormField& f = kFields[i];
    DefineField(t, i, f.type, f.row, f.prompt_col, f.prompt, -1, f.width, nullptr, f.data, 0);
  }
  if (!AddSpecialFields(t)) {
    vshutdown();
    std::fputs("customer: cannot build the form\n", stderr);
    return 0;
  }
  DrawSubform(CommentTicker, w);
  DrawSubform(Software, w);
  const int result = vread(t, w, 0);
  const bool save = result == KZSUCCESS && ConfirmSave();
  const std::string special = save ? SpecialFieldLines() : std::string();
  FreeSubform(Software);
  FreeSubform(CommentTicker);
  FreeTransaction(t);
  vshutdown();
  if (save) {
    for (const FormField& f : kFields) PrintValue(f);
    std::fputs(special.c_str(), stdout);
  }
  return 0;
}
