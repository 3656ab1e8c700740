/* Casement for C programs (C11): what kz.h and kzdata.h give a C program.
 * The names are the library's own, with C linkage: windows and their
 * output, keys, transactions run by vread, and ReadTransaction, which runs
 * a form designed in Scrivo.
 *
 *   char CustName[35];
 *   int ZipCode;
 *   bool UpgradeFlag;
 *   HWND NoteWin;
 *   static DATAPTR p[] = {CustName, &ZipCode, &UpgradeFlag, &NoteWin, NULL};
 *   struct transdata ret = ReadTransaction((HWND)0, "demo", p, NULL,
 *                                          LOADALL | WINFROMFILE | MAKEWINVIS);
 *   if (_kzerror != KZSUCCESS) ... ReadTransactionMessage() says why ...
 *   vread(ret.trans, ret.window, YES);
 *
 * From C a data pointer is untyped: the library trusts each field's type
 * and picture. A field of a form read by ReadTransaction writes the C type
 * its field type names: INTEGER an int, UNSIGNED an unsigned, LONG, COMMA
 * and DOLLAR a long, ULONG an unsigned long, DOUBLE a double, BOOLEAN a
 * bool, STRING, DATE and TIME a char array of its picture's width and the
 * NUL (its input positions with Strip Picture), a memo an HWND and a
 * ticker or subform a SubformRecord*. A field made with DefineField writes
 * the variable as its type stores it (int16_t for INTEGER, the table
 * below) unless SetFieldVariable says otherwise. C++ programs get
 * the same calls through kz.h and kzdata.h, with typed data pointers. */
#pragma once
#ifdef __cplusplus
#error "kzc.h is the C view; C++ programs include kz.h and kzdata.h"
#endif
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "codepage.h"

typedef int16_t HWND;
typedef void* DATAPTR;
typedef struct TransactionRecord TransactionRecord;
typedef struct WindowRecord WindowRecord;
typedef struct SubformRecord SubformRecord;

/* What ReadTransaction gives back: the transaction and the window it runs
 * in (0 when there is none: then the program passes its own to vread). */
struct transdata {
  TransactionRecord* trans;
  HWND window;
};

/* Result codes: calls return 0 or one of these and leave it in _kzerror. */
enum {
  KZSUCCESS = 0,
  KZ_BADHANDLE = -101,
  KZ_BADSTATE = -102,
  KZ_NOMEMORY = -103,
  KZ_NOTSTARTED = -104,
  KZ_BADARG = -105,
  KZ_NOTSHOWN = -106,
  KZ_FILE = -107,
  KZ_TOOMANY = -109,
  KZ_NOCURRENT = -110,
  KZ_MENUPLACE = -111,
  KZ_OFFSCREEN = -112,
  KZ_NOEGA = -114,
  KZ_NO43 = -115,
  KZ_ABANDON = -120,
  KZ_NOCONTROLS = -126
};
int16_t* kzerror_address(void);
#define _kzerror (*kzerror_address())

enum { NO = 0, YES = 1 };
enum { LOADALL = 0x0001, WINFROMFILE = 0x0002, MAKEWINVIS = 0x0004 };
enum { LEFTJUST = 0, RIGHTJUST = -2, CENTERJUST = -3 };
enum { TITLE_TOP = 1, TITLE_BOTTOM = 2, TITLE_RIGHT = 4, TITLE_LEFT = 8 };
enum { SHADOW_TOPLEFT = 9, SHADOW_TOPRIGHT = 5, SHADOW_BOTTOMLEFT = 10, SHADOW_BOTTOMRIGHT = 6 };
extern const char SINGLEFRAME[];
extern const char DOUBLEFRAME[];
extern const char SINGLEDOUBLEFRAME[];
extern const char DOUBLESINGLEFRAME[];

/* Field types, and the variable each writes from C. */
enum {
  INTEGER = 1,    /* int16_t */
  LONG = 2,       /* int32_t */
  COMMA = 3,      /* int32_t, in units of the last input position */
  DOLLAR = 4,     /* int32_t, in units of the last input position */
  UNSIGNED = 5,   /* uint16_t */
  ULONG = 6,      /* uint32_t */
  DOUBLE = 7,     /* double */
  STRING = 11,    /* char array, NUL-terminated */
  DATE = 12,      /* char array */
  TIME = 13,      /* char array */
  BOOLEAN = 14,   /* int16_t, 0 or non-zero */
  MEMO_FIELD = 15
};
/* What a variable is, for SetFieldVariable. */
enum {
  DK_NATIVE = 0, DK_TEXT = 1, DK_INT16 = 2, DK_UINT16 = 3, DK_INT32 = 4, DK_UINT32 = 5, DK_DOUBLE = 6,
  DK_INT8 = 8, DK_UINT8 = 9, DK_INT64 = 10, DK_UINT64 = 11, DK_BOOL = 12, DK_FLOAT = 13
};
/* Field flags. */
enum {
  FF_SKIP = 0x0001,
  FF_RIGHTJUST = 0x0002,
  FF_MANDATORY = 0x0004,
  FF_VALIDATED = 0x0008,
  FF_EDIT = 0x0010,
  FF_SELECT = 0x0020,
  FF_NOECHO = 0x0080,
  FF_USEPREVIOUS = 0x0100,
  FF_STRIP = 0x0200,
  FF_EXTERNAL = 0x0400,
  FF_ALTATTR = 0x0800,
  FF_JUMPMARK = 0x1000
};

/* --- errors, video start-up, screen and windows ------------------------- */
#include "screen_calls.h"
/* vprintf is C's own (stdio.h); vprintfat writes formatted text. */

/* --- keys ----------------------------------------------------------------------- */
int vgetkey(void);
int vkeyready(void);
int vshiftstate(void);

/* --- transactions ------------------------------------------------------------ */
/* A transaction of `fields` fields and `labels` labels, for vread; its
 * routines are plain functions or NULL (C++'s NewTransaction takes any
 * routine; the library's name for this one is NewTransactionFromC). */
TransactionRecord* NewTransactionFromC(int fields, int labels, int (*entry_check)(TransactionRecord*),
                                       int (*field_validation)(TransactionRecord*),
                                       int (*accept_check)(TransactionRecord*), int (*help)(TransactionRecord*));
#define NewTransaction NewTransactionFromC
/* One of the transaction's routines with the context it is given back
 * unchanged (NULL removes it): */
enum {
  TR_ENTRY_CHECK = 0,
  TR_FIELD_VALIDATION = 1,
  TR_ACCEPT_CHECK = 2,
  TR_HELP = 3,
  TR_FIELD_ENTRY_CHECK = 4,
  TR_ESCAPE = 5,
  TR_ACCEPTED_HOOK = 6,
  TR_REFUSED_HOOK = 7
};
int SetTransactionRoutineWith(TransactionRecord* t, int which, int (*routine)(void* context, TransactionRecord* t),
                              void* context);
int DefineField(TransactionRecord* t, int index, int type, int row, int prompt_col, const char* prompt,
                int field_col, int width, const char* picture, void* data, int strip);
int SetFieldVariable(TransactionRecord* t, int index, int kind, size_t size);
int SetLabel(TransactionRecord* t, int index, int row, int col, int attr, const char* text);
int SetFieldRange(TransactionRecord* t, int index, double minimum, double maximum);
/* A field's own check: called with its context as the field is left; NULL
 * takes the value, a text refuses it and is shown (as C++'s SetFieldCheck). */
int SetFieldCheckWith(TransactionRecord* t, int index,
                      const char* (*check)(void* context, TransactionRecord* t, int field), void* context);
/* 1 (the default): data entry says its own refusals in a message; 0: the
 * bell alone says them. */
int vsayrefusals(int on);
void ShowMessage(TransactionRecord* t, const char* text);
int FreeTransaction(TransactionRecord* t);
int vread(TransactionRecord* t, HWND window, int release);
int GetTickerText(SubformRecord* s, char* buffer, size_t size);
/* A memo's and a subform cell's text, as C++'s GetMemoText and GetCellText
 * give it, into a buffer: at most `size` bytes, never half a character,
 * ended by a NUL; the length of the whole text, or the failure's code. */
int GetMemoText(HWND memo, char* buffer, size_t size);
int GetCellText(const SubformRecord* s, int row, int item, char* buffer, size_t size);
int FreeSubform(SubformRecord* s);

/* --- forms designed in Scrivo --------------------------------------------- */
/* The data pointers in data-entry order, ended by NULL; `hooks` is NULL
 * (the hooks table is C++'s). The pointers are trusted as above. */
struct transdata ReadTransaction(HWND parent, const char* form, DATAPTR* data, const void* hooks, int flags);
const char* ReadTransactionMessage(void);
