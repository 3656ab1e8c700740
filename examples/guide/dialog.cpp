// examples/guide/dialog.cpp: a dialog box with an entry, a check box and
// OK and Cancel. Each control group is one field of the transaction; Tab
// moves between them. Prints what was entered.
#include <stdio.h>

#include "kz.h"
#include "kzdata.h"

char Name[21];      // a STRING field of 20 cells and its terminator
int16_t Subscribe;  // a check box's variable: 1 while it is marked

int main() {
  HWND box = vcreate(7, 44, 9, 1);
  vlocate(box, 8, 18);
  vframe(box, 9, DOUBLEFRAME);
  vtitle(box, TITLE_TOP, CENTERJUST, 9, " Newsletter ");
  vshadow(box, 8, 0xB0, SHADOW_BOTTOMRIGHT);
  vshow(box, 1, 1);

  TransactionRecord* t = NewTransaction(3, 0, nullptr, nullptr, nullptr, nullptr);
  DefineField(t, 0, STRING, 1, 2, "Name:", 9, 20, nullptr, Name, 0);
  ControlGroup* check = NewControlGroup(t, 1);
  AddControl("[ ] Send me the newsletter", 'S', 1, CHECKBOX, 3, 2, nullptr, check, &Subscribe, nullptr);
  ControlGroup* buttons = NewControlGroup(t, 2);
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 5, 8, nullptr, buttons, nullptr, AcceptButton);
  AddControl(" Cancel ", 'C', 1, PUSHBUTTON, 5, 26, ok, buttons, nullptr, CancelButton);
  ok->state |= CS_MARKED;  // the default button, pressed by Enter
  const int result = vread(t, box, NO);

  FreeControlGroup(check);
  FreeControlGroup(buttons);
  FreeTransaction(t);
  vshutdown();  // the terminal back, so that what is printed stays
  if (result == KZSUCCESS) printf("Name=%s\nSubscribe=%d\n", Name, Subscribe);
  else printf("Cancelled\n");
  return 0;
}
