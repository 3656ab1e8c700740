/*
 * Runs one entry session on the form "demo" and exits, with the global variables tied to the
 * form's fields through a pointer list.
 */
#include <stdio.h>
#include <stdlib.h>
#include "kz.h"
#include "kzdata.h"

void main(void);

char CustName[35], Address1[35], Address2[35], City[14], State[3];
char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];
char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];
int ZipCode, ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;
bool UpgradeFlag;
HWND NoteWin;

void main()
{
   struct transdata ret;
   /* The pointers stand in the order of the form's fields, each matching its field's type, and
      NULL ends the list. */
   static DATAPTR p[] = { CustName, Address1, Address2, City, State,
                    &ZipCode, ProdName, &ProdID, ProdVer, DatePurch,
                    &UpgradeFlag, SerialNo, &NoteWin, CPUModel,
                    &CPUType, &CPUMHz, &MemSize, &DiskSize,
                    &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};

   ret = ReadTransaction( (HWND) 0, "demo", p, NULL,
                          LOADALL | WINFROMFILE | MAKEWINVIS);

   /* Checked before ret is used. */
   if (_kzerror != KZSUCCESS)  {
      printf(" Error reading transaction = %d\n", _kzerror);
      exit(0);
      }

   vread(ret.trans, ret.window, YES);
   vexit(0);
}
