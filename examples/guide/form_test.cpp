// examples/guide/form_test.cpp: a test of a form that needs no terminal.
// The headless screen runs demo.frm; the test types into it as a user
// would, then checks what the screen shows and what the variables hold.
// It prints each check that fails, and its status is their number.
#include <stdio.h>
#include <string.h>

#include "headless.h"
#include "kz.h"
#include "kzdata.h"

char CustName[35], Address1[35], Address2[35], City[14], State[3];
char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];
char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];
int ZipCode, ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;
bool UpgradeFlag;
HWND NoteWin;

static int failed = 0;

static void check(bool ok, const char* what) {
  if (!ok) {
    printf("FAIL: %s\n", what);
    ++failed;
  }
}

// The cell where the screen first shows the text, or false.
static bool find(const char* text, int* row, int* col) {
  *row = *col = 0;
  return HeadlessFind(text, row, col) == 1;
}

int main() {
  UseHeadlessScreen(25, 1);  // before the first window: no terminal is needed
  // What a user types: each field's text and Tab, the memo's text, and
  // Ctrl-Enter ("\n") to accept.
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t1234\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t120\t3\tDOS\t6.22\tEMM386\t4.49\n");

  static DATAPTR p[] = {CustName, Address1, Address2, City, State, &ZipCode, ProdName, &ProdID, ProdVer,
                        DatePurch, &UpgradeFlag, SerialNo, &NoteWin, CPUModel, &CPUType, &CPUMHz, &MemSize,
                        &DiskSize, &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};
  struct transdata ret = ReadTransaction((HWND)0, "demo", p, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted");
  check(HeadlessKeysLeft() == 0, "every key typed is read");

  // The form stays on the screen after the entry, showing what was typed.
  int row, col, name_row, name_col;
  check(find("Customer Registration", &row, &col), "the form's title is shown");
  check(find("01/02/92", &row, &col), "the date is shown in its picture");
  check(find("Ada Lovelace", &name_row, &name_col), "the name is shown");
  check(find("London", &row, &col) && HeadlessColour(row, col) == HeadlessColour(name_row, name_col),
        "the fields show in one colour");

  // And the variables hold the values.
  check(strcmp(CustName, "Ada Lovelace") == 0, "CustName");
  check(strcmp(Address2, "") == 0, "Address2");
  check(ZipCode == 1234, "ZipCode");
  check(strcmp(DatePurch, "01/02/92") == 0, "DatePurch");
  check(UpgradeFlag, "UpgradeFlag");
  check(GetMemoText(NoteWin) == "a note", "the memo's text");
  check(MemSize == 640 && strcmp(MemVer, "4.49") == 0, "MemSize and MemVer");
  vexit(failed);
}
