// A program whose variables are the declarations scrivo-form wrote for
// data/demo.frm: it runs the form on the headless screen with what a user
// types and checks that the values land in them. It prints each check that
// fails, and its status is their number.
#include <stdio.h>
#include <string.h>

#include "demo_declarations.h"
#include "headless.h"

int main() {
  UseHeadlessScreen(25, 1);
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t1234\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t120\t3\tDOS\t6.22\tEMM386\t4.49\n");
  struct transdata ret = ReadTransaction((HWND)0, "demo", demo_data, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  // One variable of each kind the declarations give: a char array, an
  // int16_t and a memo's HWND.
  const struct {
    bool ok;
    const char* what;
  } checks[] = {
      {vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted"},
      {strcmp(CustName, "Ada Lovelace") == 0 && strcmp(MemVer, "4.49") == 0, "CustName and MemVer"},
      {ZipCode == 1234 && UpgradeFlag == 1 && MemSize == 640, "ZipCode, UpgradeFlag and MemSize"},
      {GetMemoText(NoteWin) == "a note", "the memo's text"},
  };
  int failed = 0;
  for (const auto& c : checks) {
    if (!c.ok) printf("FAIL: %s\n", c.what);
    failed += !c.ok;
  }
  vexit(failed);
}
