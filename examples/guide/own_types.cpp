// examples/guide/own_types.cpp: the program's own types behind a form.
// The customer's name is a std::string, the zip code an int, the upgrade
// flag a bool and the disk size an unsigned char; the headless screen
// types into demo.frm, and a disk size the variable cannot hold (300)
// is refused, with a message, until a smaller one is typed. Its status
// is the number of checks that fail.
#include <stdio.h>

#include <string>

#include "headless.h"
#include "kz.h"
#include "kzdata.h"

std::string CustName, Address1, Address2, City, State, ProdName, ProdVer, DatePurch, SerialNo;
std::string CPUModel, OperSys, OSVers, MemMan, MemVer;
int ZipCode, ProdID, CPUType, CPUMHz, MemSize, FloppyType;
unsigned char DiskSize;
bool UpgradeFlag;
HWND NoteWin;

// Called when every key fed has been read: once the message that 300
// does not fit is shown, Enter leaves it, Ctrl-K empties the field for
// 120 and the rest is typed. Anything else ends the program.
static int AnswerTheRefusal(void* said) {
  int row = 0, col = 0;
  if (*static_cast<int*>(said) || !HeadlessFind("The number does not fit", &row, &col)) return 0;
  *static_cast<int*>(said) = 1;
  return HeadlessType("\r\x0b" "120\t3\tDOS\t6.22\tEMM386\t4.49\n") == 0;
}

int main() {
  UseHeadlessScreen(25, 1);
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t1234\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t300\t");  // 300 does not fit the unsigned char
  int said = 0;
  HeadlessSetFeeder(AnswerTheRefusal, &said);
  static DATAPTR p[] = {&CustName, &Address1, &Address2, &City, &State, &ZipCode, &ProdName, &ProdID,
                        &ProdVer, &DatePurch, &UpgradeFlag, &SerialNo, &NoteWin, &CPUModel, &CPUType,
                        &CPUMHz, &MemSize, &DiskSize, &FloppyType, &OperSys, &OSVers, &MemMan, &MemVer, NULL};
  struct transdata ret = ReadTransaction((HWND)0, "demo", p, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  int failed = 0;
  auto check = [&](bool ok, const char* what) {
    if (!ok) printf("FAIL: %s\n", what), ++failed;
  };
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted");
  check(CustName == "Ada Lovelace" && City == "London", "the names");
  check(ZipCode == 1234 && MemSize == 640, "the numbers");
  check(UpgradeFlag, "the upgrade flag");
  check(DiskSize == 120 && said == 1 && HeadlessBeeps() == 0, "300 is refused with a message");
  check(DatePurch == "01/02/92", "the date");
  vexit(failed);
}
