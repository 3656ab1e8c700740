// examples/guide/typed_fields.cpp: a form of typed fields: a DATE, checked
// when it is left, an amount with a numeric picture, and a count with the
// default picture of its width. Ctrl-Enter accepts, Esc abandons.
#include <stdio.h>

#include "kz.h"
#include "kzdata.h"

char Due[9];     // DATE "99/99/99": eight characters and the terminator
int32_t Amount;  // COMMA: 32 bits, in units of the last digit (cents here)
int16_t Copies;  // INTEGER: 16 bits

int main() {
  HWND w = vcreate(6, 46, 7, 1);
  vlocate(w, 6, 16);
  vframe(w, 9, SINGLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 9, " Order ");
  vshow(w, 1, 1);

  TransactionRecord* t = NewTransaction(3, 1, nullptr, nullptr, nullptr, nullptr);
  SetLabel(t, 0, 0, 2, 10, "Ctrl-Enter accepts, Esc abandons");
  DefineField(t, 0, DATE, 2, 2, "Due date:", 14, 8, nullptr, Due, 0);
  DefineField(t, 1, COMMA, 3, 2, "Amount:", 14, 0, "99,999.99", &Amount, 0);
  DefineField(t, 2, INTEGER, 4, 2, "Copies:", 14, 3, nullptr, &Copies, 0);
  const int result = vread(t, w, YES);  // YES: the transaction is released at the end

  vshutdown();
  if (result == KZSUCCESS)
    printf("Due=%s\nAmount=%ld.%02ld\nCopies=%d\n", Due, (long)Amount / 100, (long)Amount % 100, Copies);
  return 0;
}
