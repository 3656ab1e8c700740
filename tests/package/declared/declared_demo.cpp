// A program whose variables are the declarations scrivo-form wrote for
// data/demo.frm: it runs the form on the headless screen with what a user
// types and checks that the values land in them. It prints each check that
// fails, and its status is their number.
#include <stdio.h>
#include <string.h>

#include "demo_declarations.h"
#include "headless.h"

static int failed = 0;

static void check(bool ok, const char* what) {
  if (!ok) {
    printf("FAIL: %s\n", what);
    ++failed;
  }
}

int main() {
  UseHeadlessScreen(25, 1);
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t1234\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t120\t3\tDOS\t6.22\tEMM386\t4.49\n");
  struct transdata ret = ReadTransaction((HWND)0, "demo", demo_data, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted");
  check(strcmp(CustName, "Ada Lovelace") == 0, "CustName");
  check(strcmp(Address2, "") == 0, "Address2");
  check(ZipCode == 1234, "ZipCode");
  check(strcmp(DatePurch, "01/02/92") == 0, "DatePurch");
  check(UpgradeFlag == 1, "UpgradeFlag");
  check(GetMemoText(NoteWin) == "a note", "the memo's text");
  check(MemSize == 640 && strcmp(MemVer, "4.49") == 0, "MemSize and MemVer");
  vexit(failed);
}
