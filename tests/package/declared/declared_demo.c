/* A program whose variables are the declarations scrivo-form wrote for
 * data/demo.frm: it runs the form on the headless screen with what a user
 * types and checks that the values land in them. It prints each check that
 * fails, and its status is their number. It builds as C and, through
 * declared_demo.cpp, as C++: the declarations are the same for both. */
#include <stdio.h>
#include <string.h>

#include "demo_declarations.h"
#include "headless.h"

static int failed = 0;

static void check(bool ok, const char* what) {
  if (!ok) printf("FAIL: %s\n", what);
  failed += !ok;
}

int main(void) {
  UseHeadlessScreen(25, 1);
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t90210\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t120\t3\tDOS\t6.22\tEMM386\t4.49\n");
  struct transdata ret = ReadTransaction((HWND)0, "demo", demo_data, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  /* One variable of each kind the declarations give: a char array, an
   * int (a five-digit zip code needs more than 16 bits), a bool and a
   * memo's HWND. */
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted");
  check(strcmp(CustName, "Ada Lovelace") == 0 && strcmp(MemVer, "4.49") == 0, "CustName and MemVer");
  check(ZipCode == 90210 && MemSize == 640 && DiskSize == 120, "ZipCode, MemSize and DiskSize");
  check(UpgradeFlag, "UpgradeFlag");
#ifdef __cplusplus
  check(GetMemoText(NoteWin) == "a note", "the memo's text");
#else
  check(NoteWin > 0, "the memo's window");
#endif
  vexit(failed);
}
