// Casement window files and temporary file names.
#pragma once
#include <cstddef>

#include "screen.h"

// Reader modes of vreadwindow.
enum : int {
  WF_CHECK = 0,     // only checks that the file opens; returns the window
  WF_TEXT = 1,      // pours a text file into the given window
  WF_COPY = 2,      // copies a window file's cells into the given window
  WF_HIDDEN = 3,    // a new window, left hidden
  WF_AS_SAVED = 4,  // a new window, shown when the file says so
};

// Reads the window file (or, in mode 1, text file) `path`. Returns the
// given window (modes 0 to 2) or the new one (3, 4); -105 for a mode
// outside 0..4; the window error when the given window does not exist
// (modes 1, 2); -107 when the file cannot be opened or is short or
// damaged; -103 without memory. A damaged file leaves nothing behind and
// the given window untouched.
int vreadwindow(HWND window, int mode, const char* path);

// Makes a unique temporary file XQ0000.TMP .. XQ9999.TMP in the directory
// named by TEMP (or TMP), else in the current directory, and copies its
// name into `buffer` of `size` bytes (null: a library-wide buffer that the
// next call reuses). The file is created, empty and readable by the owner
// only, so that nothing else can take the name; the caller deletes it.
// Null with _kzerror -107 when no name is free or the file cannot be
// made, -105 when the buffer is too small.
char* TempFileName(char* buffer, size_t size);
// The same, but the file stays open: its handle (reading and writing), or
// -1 with _kzerror as above. A caller that deletes the name at once keeps
// a file that no other program can open and that vanishes with the handle.
int CreateTempFile(char* buffer, size_t size);
