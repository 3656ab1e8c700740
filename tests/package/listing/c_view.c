/* Every call of the C view links as a C function of the library: a name
 * declared there that the library does not define with C linkage fails to
 * link. The program checks a little of what they do, too. */
#include <stdio.h>
#include <string.h>

#include "kz.h"
#include "kzdata.h"

/* The functions in the table have differing signatures, so their addresses are cast to this one
   type. It serves for storing them and testing for null; a call through it would be undefined
   behaviour. */
typedef void (*Call)(void);
/* Taking an address here makes the linker resolve the name, even though most of these functions
   are never called below. */
static const Call kCalls[] = {
    (Call)CodePageToUtf8,
    (Call)DefineField,
    (Call)ErrorMessage,
    (Call)FreeSubform,
    (Call)FreeTransaction,
    (Call)GetCellText,
    (Call)GetMemoText,
    (Call)GetTickerText,
    (Call)NewTransaction,
    (Call)ReadTransaction,
    (Call)ReadTransactionMessage,
    (Call)SetError,
    (Call)SetFieldCheckWith,
    (Call)SetFieldRange,
    (Call)SetFieldVariable,
    (Call)SetLabel,
    (Call)SetTransactionRoutineWith,
    (Call)ShowMessage,
    (Call)Utf8ToCodePage,
    (Call)kzerror_address,
    (Call)vadapter,
    (Call)vautoscroll,
    (Call)vbackattr,
    (Call)vbackchar,
    (Call)vbackground,
    (Call)vbeep,
    (Call)vclear,
    (Call)vclearchar,
    (Call)vcodepagetext,
    (Call)vcreate,
    (Call)vcurrent,
    (Call)vcursoroff,
    (Call)vcursoron,
    (Call)vcursorshape,
    (Call)vdelete,
    (Call)vexit,
    (Call)vframe,
    (Call)vgetkey,
    (Call)vgoto,
    (Call)vkeyready,
    (Call)vlocate,
    (Call)vpop,
    (Call)vprintfat,
    (Call)vputc,
    (Call)vputs,
    (Call)vread,
    (Call)vrecolor,
    (Call)vrecord,
    (Call)vrefresh,
    (Call)vrows,
    (Call)vsayrefusals,
    (Call)vscroll,
    (Call)vsetattr,
    (Call)vsetup,
    (Call)vshadow,
    (Call)vshiftstate,
    (Call)vshow,
    (Call)vshutdown,
    (Call)vteletype,
    (Call)vtitle,
    (Call)vusecursor,
    (Call)vview,
    (Call)vviewat,
    (Call)vwordwrap,
};

int main(void) {
  char text[16];
  int failed = 0;
  for (size_t i = 0; i < sizeof kCalls / sizeof kCalls[0]; ++i)
    if (!kCalls[i]) ++failed;
  /* Six code page bytes become seven, since 81h (ü) takes two in UTF-8; the count leaves out the
     terminating zero. */
  if (CodePageToUtf8("M\x81ller", text, sizeof text) != 7 || strcmp(text, "Müller") != 0) ++failed;
  /* The failed read leaves its error behind and the next check asks for its message, so the two
     stay in this order. */
  if (ReadTransaction(0, "missing", NULL, NULL, 0).trans != NULL || _kzerror != KZ_FILE) ++failed;
  if (strcmp(ReadTransactionMessage(), "Error opening resource file missing.FRM for read") != 0) ++failed;
  /* Cleared first, so that the next check can show that looking up the text for KZ_BADARG does not
     itself set the error. */
  _kzerror = KZSUCCESS;
  if (ErrorMessage(KZ_BADARG)[0] == 0 || _kzerror != KZSUCCESS) ++failed;
  printf("%d\n", failed);
  return failed;
}
