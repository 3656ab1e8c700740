/* Runs the demonstration's listing (examples/sample_listing.c), compiled
 * unchanged beside this file with its main renamed listing_main
 * (-Dmain=listing_main), with no terminal: the headless screen is chosen
 * and a customer typed into the form before the listing runs; when it
 * exits, what its variables hold is printed. The same file builds as C
 * and as C++, as the listing does. */
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>

#include "headless.h"

#ifdef __cplusplus
int listing_main(void);  // the listing as C++ says int main()
extern "C" {
#else
void listing_main(void);
#endif
extern char CustName[35], City[14], DatePurch[9], MemVer[8];
extern int ZipCode, MemSize, FloppyType;
extern bool UpgradeFlag;
#ifdef __cplusplus
}
#endif

static void print_values(void) {
  printf("CustName=%s City=%s ZipCode=%d DatePurch=%s UpgradeFlag=%d MemSize=%d FloppyType=%d MemVer=%s\n",
         CustName, City, ZipCode, DatePurch, UpgradeFlag ? 1 : 0, MemSize, FloppyType, MemVer);
}

int main(void) {
  UseHeadlessScreen(25, 1);
  HeadlessType("Ada Lovelace\t12 Byron St\t\tLondon\tUK\t1234\tScrivo\t42\t2.0\t010292\ty\tSN-1\t");
  HeadlessType("a note\t486DX\t5\t33\t640\t120\t3\tDOS\t6.22\tEMM386\t4.49\n");
  atexit(print_values);
  listing_main();  /* ends with vexit */
  return 1;
}
