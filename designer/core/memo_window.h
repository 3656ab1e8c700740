// A memo field's own window: made from a form's memo defaults, or as a
// copy of another memo's window.
#pragma once
#include "casement/screen.h"

struct MemoDefaults;

// A memo window as the defaults describe it, at a form position: the
// handle, or the library's negative result with nothing left behind. The
// frame text is the caller's and must outlive the window.
HWND CreateMemoWindow(const MemoDefaults& m, const char* frame, int row, int col);
// A new window with the source window's cells, size, view, frame, shadow,
// title attributes and options, at a form position. `frame` (12 bytes) is
// the copy's frame text; when empty it takes the source's.
HWND CopyMemoWindow(HWND source, char* frame, int row, int col);
