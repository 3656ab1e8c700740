/* The screen's and windows' calls with C linkage: the same declarations
 * for C++ (screen.h) and for C (kzc.h), which name HWND and WindowRecord
 * first. */
#pragma once
#ifdef __cplusplus
#define KZ_NORETURN [[noreturn]]
extern "C" {
#else
#define KZ_NORETURN _Noreturn
#endif

// The message of a result code, e.g. "An argument is out of range". For
// the code of the last failure, when the call that failed said more, what
// it said instead (ReadTransaction: "Resource file demo.FRM is
// damaged"). The text lasts until the next call.
const char* ErrorMessage(int code);
// A result and, for a failure, what it is about: leaves `code` in
// _kzerror with the detail ErrorMessage gives for it (none for null), and
// returns the code. The library's calls leave their results through it.
int SetError(int code, const char* detail);

// --- video start-up and screen -------------------------------------------
int vsetup(int kind, int mode, int maxwin, int retrace);
int vrows(void);
int vadapter(void);
KZ_NORETURN void vexit(int code);
// Deletes every window, sets the text mode again and gives the terminal
// back (normal screen, cooked mode, cursor, mouse and key modes off), so
// that output written afterwards shows and stays. Drawing afterwards
// takes the terminal again.
int vshutdown(void);
int vbackground(void);
int vbackchar(int ch);
int vbackattr(int attr);
int vsetattr(int index, int colourbyte);
int vcursorshape(int start, int end);
int vcursoroff(void);
int vcursoron(void);

// --- windows ---------------------------------------------------------------
HWND vcreate(int rows, int columns, int attr, int make_current);
int vdelete(HWND w, HWND next_current);
int vshow(HWND w, int on, int make_current);
int vpop(HWND w);
int vcurrent(HWND w);
int vlocate(HWND w, int row, int column);
int vview(HWND w, int phys_rows, int phys_cols, int view_row, int view_col);
int vscroll(HWND w, int drow, int dcol);
int vviewat(HWND w, int view_row, int view_col);
int vframe(HWND w, int attr, const char* frame);
int vtitle(HWND w, int side, int just, int attr, const char* text);
int vshadow(HWND w, int attr, int ch, int direction);
int vputs(HWND w, int row, int col, int attr, const char* text);
int vputc(HWND w, int row, int col, int attr, int ch);
int vrecolor(HWND w, int row, int col, int attr, const char* text);
int vprintfat(HWND w, int row, int col, int attr, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int vgoto(HWND w, int row, int col);
int vclear(HWND w);
int vclearchar(HWND w, int ch);
int vautoscroll(HWND w, int on);
int vwordwrap(HWND w, int on);
int vusecursor(HWND w, int on);
void vbeep(void);

// Teletype output of one text at the window's cursor (what vprintf uses
// after formatting; messages and prompts write through it too).
int vteletype(HWND w, const char* text);

// The record behind a handle (-1 = current), or null with _kzerror set.
WindowRecord* vrecord(HWND w);
// Redraws a shown window's contents (after direct changes to its buffer).
int vrefresh(HWND w);

#ifdef __cplusplus
}
#endif
