// The sample application of the demonstration: a few lines run the form
// demo.frm, designed in Scrivo, with the program's own variables. After
// an accepted entry it prints each variable as Name=value; the form is
// drawn on the terminal even when the output goes to a file.
//
//   cd build && ./sample_app > values.txt
#include <stdio.h>
#include <stdlib.h>
#include "kz.h"
#include "kzdata.h"

static void PrintValues(const char* notes);  // C++ wants int main(), not the listing's void main(void)

char CustName[35], Address1[35], Address2[35], City[14], State[3];
char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];
char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];
int ZipCode, ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;
bool UpgradeFlag;
HWND NoteWin;

int main()
{
   struct transdata ret;
   static DATAPTR p[] = { CustName, Address1, Address2, City, State,
                    &ZipCode, ProdName, &ProdID, ProdVer, DatePurch,
                    &UpgradeFlag, SerialNo, &NoteWin, CPUModel,
                    &CPUType, &CPUMHz, &MemSize, &DiskSize,
                    &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};

   ret = ReadTransaction( (HWND) 0, "demo", p, NULL,
                          LOADALL | WINFROMFILE | MAKEWINVIS);

   if (_kzerror != KZSUCCESS)  {
      printf(" Error reading transaction = %d\n", _kzerror);
      fprintf(stderr, "%s\n", ReadTransactionMessage());
      exit(0);
      }

   // The values are printed after an accepted entry. The memo's text
   // lives in its window, which vshutdown deletes; its rows are printed
   // on one line.
   if (vread(ret.trans, ret.window, YES) == KZSUCCESS) {
      std::string notes = GetMemoText(NoteWin);
      for (char& c : notes) if (c == '\n') c = ' ';
      vshutdown();
      PrintValues(notes.c_str());
      }
   vexit(0);
}

static void PrintValues(const char* notes)
{
   const struct { const char* name; const char* value; } texts[] = {
      {"CustName", CustName}, {"Address1", Address1}, {"Address2", Address2},
      {"City", City}, {"State", State}, {"ProdName", ProdName},
      {"ProdVer", ProdVer}, {"DatePurch", DatePurch}, {"SerialNo", SerialNo},
      {"CPUModel", CPUModel}, {"OperSys", OperSys}, {"OSVers", OSVers},
      {"MemMan", MemMan}, {"MemVer", MemVer}, {"NoteWin", notes}};
   const struct { const char* name; int value; } numbers[] = {
      {"ZipCode", ZipCode}, {"ProdID", ProdID}, {"UpgradeFlag", UpgradeFlag},
      {"CPUType", CPUType}, {"CPUMHz", CPUMHz}, {"MemSize", MemSize},
      {"DiskSize", DiskSize}, {"FloppyType", FloppyType}};
   for (const auto& t : texts) printf("%s=%s\n", t.name, t.value);
   for (const auto& n : numbers) printf("%s=%d\n", n.name, n.value);
}
