// examples/guide/utf8_text.cpp: text in UTF-8, or in the code page's bytes.
// The headless screen types "Jürgen Müller" (and a euro sign, which the
// screen cannot show: refused with the bell) into demo.frm's name. By
// default CustName holds UTF-8; run as `guide_utf8_text codepage` the
// program asks for the code page's bytes first, and converts them itself.
// Its status is the number of checks that fail.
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

int main(int argc, char** argv) {
  const bool code_page = argc > 1 && strcmp(argv[1], "codepage") == 0;
  if (code_page) vcodepagetext(1);  // once, before the first window
  UseHeadlessScreen(25, 1);
  HeadlessType("Jürgen Müller€\n");  // the name, then Ctrl-Enter
  static DATAPTR p[] = {CustName, Address1, Address2, City, State, &ZipCode, ProdName, &ProdID, ProdVer,
                        DatePurch, &UpgradeFlag, SerialNo, &NoteWin, CPUModel, &CPUType, &CPUMHz, &MemSize,
                        &DiskSize, &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};
  struct transdata ret = ReadTransaction((HWND)0, "demo", p, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  int failed = 0;
  if (vread(ret.trans, ret.window, YES) != KZSUCCESS) printf("FAIL: the entry\n"), ++failed;
  if (HeadlessBeeps() != 1) printf("FAIL: the euro sign is refused with the bell\n"), ++failed;
  char name[64];
  if (code_page) {
    // The cells' bytes: 81h is the code page's "ü".
    if (strcmp(CustName, "J\x81rgen M\x81ller") != 0) printf("FAIL: code-page bytes\n"), ++failed;
    CodePageToUtf8(CustName, name, sizeof name);
  } else {
    strcpy(name, CustName);
  }
  if (strcmp(name, "Jürgen Müller") != 0) printf("FAIL: the name in UTF-8: %s\n", name), ++failed;
  vexit(failed);
}
