// The attribute grid: all 64 logical attributes of the current form, each
// name in its own colour, in four columns of sixteen, with a CANCEL entry.
#pragma once
#include <cstdint>

// Grid modes: every entry may be chosen, or only the user-definable ones
// (17..64; the first column is never reached).
enum : int { GRID_USER_ONLY = 0, GRID_ALL = 1 };

// The cursor's position in the grid: an entry number 1..64, or this.
constexpr int kGridCancel = 0;

// Shows the grid with `prompt` in `prompt_attr` and lets the user choose.
// Returns the entry number 1..64, or -1 for CANCEL (and after a window
// that could not be created was reported). Esc means nothing here.
int AttributeGrid(int mode, int prompt_attr, const char* prompt);

// Where a key moves the cursor from `pos`; other keys leave it.
int GridKeyMove(int mode, int pos, uint16_t key);
// Where a pointer at screen (row, col) puts the cursor that is at `pos`.
int GridMouseMove(int mode, int pos, int row, int col);
// The entry the cursor starts on.
int GridFirstEntry(int mode);
