// The demonstration's kinds of window: framed windows, the message strip
// whose texts slide in from either side, and the label boxes that point
// at parts of the workplace.
#pragma once
#include <initializer_list>

#include "designer/demo/demo_state.h"

// A window with a double frame and a shadow of B0h, not yet shown; 0 when
// it cannot be made (the scene then only loses that display). With a view
// size, the screen shows that much of it.
HWND FramedWindow(int rows, int cols, int attr, int row, int col, int frame_attr, int shadow_attr,
                  int view_rows = 0, int view_cols = 0);

// Moves a window's view one column (or row) per step to `col` (`row`),
// a tick every few steps.
void SlideViewTo(HWND w, int row, int col);

// The message strip at screen row (rows - 5): the text slides in, from the
// right and from the left in turn, and then `pause` ticks pass. Returns the
// pause's result (27 for Esc).
int StripMessage(const char* text, int pause);
void HideStrip();

// What a label box points at, with arrows on those sides of it.
enum ArrowSide : int { ARROW_UP = 1, ARROW_DOWN = 2, ARROW_LEFT = 4, ARROW_RIGHT = 8 };

// A label box (5 rows by 21 columns) at a screen place, with its lines
// from row 1 and arrows on the sides named; it replaces the one before.
// Then `pause` ticks; the result is the pause's.
int LabelBox(int row, int col, std::initializer_list<const char*> lines, int arrows, int pause);
