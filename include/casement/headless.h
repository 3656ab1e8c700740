/* Casement's headless screen: a program, or its test, runs without any
 * terminal. The screen is kept in memory, the keys come from what the
 * program (or its test) feeds in, and the screen is read back as text and
 * colours to check. Time passes only while the program waits, and then at
 * once: a pause of seconds takes none.
 *
 *   UseHeadlessScreen(25, 1);          before the first window
 *   HeadlessType("Ada\t36\n");         keys as a terminal sends them
 *   ... the program runs its forms as it always does ...
 *   HeadlessRow(5, text, sizeof text); what row 5 shows, as UTF-8
 *
 * When the program waits for a key and none is left, the feeder (if one
 * is set) is called to give more; when it gives none, the program ends
 * with a message on standard error and status 1, so that a test never
 * hangs. vexit ends the program with its status, as it always does.
 *
 * Plain functions, for C and C++ alike. They return 0 (KZSUCCESS) or a
 * negative code: -102 (KZ_BADSTATE) for the headless screen chosen after
 * the window system started, and for the other calls before it is
 * chosen; -105 (KZ_BADARG) for an argument out of range. */
#pragma once
#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#include <string>
extern "C" {
#else
#include <stddef.h>
#include <stdint.h>
#endif

/* Chooses the headless screen: `rows` 25, 43 or 50, `colour` 1 for a
 * colour screen, 0 for a monochrome one (as /M chooses, or NO_COLOR). Call
 * it before the first window; it starts nothing that needs a terminal. */
int UseHeadlessScreen(int rows, int colour);

/* --- input ------------------------------------------------------------------
 * Keys queue up in the order fed and are read by the program as it asks
 * for them. */

/* One key code, as the library's key codes name it (KEY_TAB, KEY_F1, 'a',
 * ...). */
int HeadlessKey(int key);
/* Key codes, up to the first 0. */
int HeadlessKeys(const uint16_t* keys);
/* Bytes a terminal would send, decoded as an xterm's are: text in UTF-8,
 * "\t" Tab, "\r" Enter, "\n" Ctrl-Enter, "\x1b[A" Up, "\x1bOP" F1, "\x1bx"
 * Alt-X, mouse reports ("\x1b[<0;11;6M" presses the left button at row 5,
 * column 10), bracketed pastes. The bytes are complete in themselves: a
 * lone Esc at their end is the Esc key. HeadlessType takes a text that
 * ends at its NUL, HeadlessTypeBytes `size` bytes. */
int HeadlessType(const char* text);
int HeadlessTypeBytes(const void* bytes, size_t size);
/* A mouse reading: the pointer at a cell of the screen with these buttons
 * down (1 left, 2 right, 4 middle; 0 none), and `wheel` notches turned
 * with it (-1 up, 1 down, 0 none). A click is two readings: buttons down,
 * then 0. */
int HeadlessMouse(int row, int col, int buttons, int wheel);
/* Keys fed and not read yet. */
int HeadlessKeysLeft(void);

/* Called when the program waits for input and everything fed has been
 * read: it may look at the screen and feed more, and returns nonzero to
 * go on, 0 when it has nothing more to give (the program then ends, as
 * above). `context` is handed to it unchanged. A null feeder removes it.
 * It must not call the library beyond this header. */
typedef int (*HeadlessFeeder)(void* context);
int HeadlessSetFeeder(HeadlessFeeder feeder, void* context);

/* --- the screen -------------------------------------------------------------
 * Rows and columns count from 0; the screen has 80 columns and vrows()
 * rows. */

/* Bytes a row's text may take: 80 characters of up to 3 bytes, and the
 * NUL. */
#define HEADLESS_ROW_BYTES 241
/* The row as UTF-8 text, all 80 cells (box-drawing and the PC's other
 * characters as their Unicode look-alikes), ended by a NUL. Writes at most
 * `size` bytes, never half a character, and returns the length of the
 * whole row's text (so a result of `size` or more means it was cut). */
int HeadlessRow(int row, char* buffer, size_t size);
/* Where the screen shows the UTF-8 text, within one row: its first cell
 * at or after (*row, *col) in reading order, row by row. Returns 1 and
 * sets *row and *col to the cell, or 0 (leaving them) when it is not
 * shown. Start from row 0, column 0 to find the first; from the cell
 * after one found to find the next. */
int HeadlessFind(const char* text, int* row, int* col);
/* The colour byte a cell shows: bits 0-3 the foreground, 4-6 the
 * background, 7 blink, as the attribute map (vsetattr) gives it. */
int HeadlessColour(int row, int col);
/* The cursor's cell; returns 1 when the cursor is shown, 0 when hidden.
 * Either pointer may be null. */
int HeadlessCursor(int* row, int* col);
/* Bells rung since the headless screen was chosen. */
int HeadlessBeeps(void);

#ifdef __cplusplus
}

/* The row's text as a std::string (empty for a row outside the screen). */
inline std::string HeadlessRowText(int row) {
  char text[HEADLESS_ROW_BYTES];
  return HeadlessRow(row, text, sizeof text) < 0 ? std::string() : std::string(text);
}
#endif
