// Reads the form named on the command line into two variables and says
// how that went: the code and the library's message.
#include <stdio.h>

#include "kz.h"
#include "kzdata.h"

char Name[31];
int16_t Count;

int main(int argc, char** argv) {
  static DATAPTR p[] = {Name, &Count, NULL};
  struct transdata ret = ReadTransaction((HWND)0, argc > 1 ? argv[1] : "form", p, NULL, LOADALL | WINFROMFILE);
  printf("%d %s\n", _kzerror, ReadTransactionMessage());
  if (_kzerror == KZSUCCESS) FreeTransaction(ret.trans);
  return 0;
}
