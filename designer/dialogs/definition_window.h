// The window every ticker and memo definition dialog opens in: framed,
// shadowed and coloured as the customisation's dialog boxes are.
#pragma once
#include "lib/screen/screen.h"

struct ControlGroup;

// Creates and shows the window at the screen position; on failure reports
// it and returns the library's negative result.
HWND OpenDefinitionWindow(int rows, int cols, int screen_row, int screen_col);
// Check boxes, radio and push buttons in the dialog prompt colours.
void UseDefinitionColours(ControlGroup* g);
// A 0/1 word's share of a flag word: the bits cleared, then set when on.
uint16_t PutFlagBits(uint16_t flags, uint16_t bits, bool on);
