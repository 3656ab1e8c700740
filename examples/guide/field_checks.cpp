// examples/guide/field_checks.cpp: checks that carry their own data. The
// quantity's check is a lambda holding the stock it is checked against,
// with a range; the accept check is a C function given its context.
// Ctrl-Enter accepts, Esc abandons.
#include <stdio.h>

#include "kz.h"
#include "kzdata.h"

struct Stock {
  int16_t on_hand;  // what may be ordered
  int refusals;     // quantities the check turned down
};

char Reference[7];  // STRING "!!!!!!"
int16_t Quantity;   // INTEGER: 16 bits

// The form for C: the context comes back first, as it was given.
int ReferenceGiven(void* context, TransactionRecord*) {
  const char* reference = (const char*)context;
  return reference[0] != '\0' ? 1 : 0;  // 0: the entry is not accepted yet
}

int main() {
  Stock stock = {12, 0};
  HWND w = vcreate(5, 46, 7, 1);
  vlocate(w, 6, 16);
  vframe(w, 9, SINGLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 9, " Order ");
  vshow(w, 1, 1);

  TransactionRecord* t = NewTransaction(2, 1, nullptr, nullptr, nullptr, nullptr);
  SetLabel(t, 0, 0, 2, 10, "Ctrl-Enter accepts, Esc abandons");
  DefineField(t, 0, STRING, 2, 2, "Reference:", 14, 6, "!!!!!!", Reference, 0);
  DefineField(t, 1, INTEGER, 3, 2, "Quantity:", 14, 3, nullptr, &Quantity, 0);
  // Called as the quantity is left, its value stored: null takes it; a
  // text refuses it, is shown in a message box and keeps the cursor there.
  SetFieldCheck(t, 1, [&stock](TransactionRecord*, int) -> const char* {
    if (Quantity <= stock.on_hand) return nullptr;
    ++stock.refusals;
    return "  Not that many in stock";
  });
  SetFieldRange(t, 1, 1, 999);  // "  The value must be from 1 to 999"
  t->accept_check = TransactionRoutine(ReferenceGiven, Reference);
  const int result = vread(t, w, YES);

  vshutdown();
  if (result == KZSUCCESS) printf("Reference=%s\nQuantity=%d\n", Reference, Quantity);
  printf("Refused=%d\n", stock.refusals);
  return 0;
}
