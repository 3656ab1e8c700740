// What the attribute pickers (the attribute grid and the colour picker)
// share: their window and attributes, one event read from the designer's
// event record with the mouse pointer shown while it waits, and the loop
// that moves the cursor until a choice is made.
#pragma once
#include <cstdint>
#include <functional>

#include "casement/screen.h"

constexpr int kPickerWindowAttr = 2;
constexpr int kPickerFrameAttr = 4;
constexpr int kPickerCursorAttr = 5;
constexpr int kPickerCancelAttr = 1;
constexpr char kPickerCancelText[] = "   CANCEL   ";

// The picker's window, cleared, placed, framed and titled, not yet shown;
// the library's negative result when it cannot be made (the caller
// reports it).
HWND OpenPickerWindow(int rows, int cols, int screen_row, int screen_col, const char* title);

struct PickerEvent {
  enum Kind { Key, Mouse, Other } kind = Other;
  uint16_t key = 0;            // Key: the key code
  int row = 0, col = 0;        // Mouse: the pointer's screen cell
  bool left_released = false;  // Mouse: the left button went up
};

// Waits for the next event. While the demonstration drives the designer
// it pauses a little after each one, so that the viewer can follow.
PickerEvent NextPickerEvent();

// Shows the window and moves the cursor from `start` until Enter or a left
// button release chooses; F1 gives help. `key_move` and `mouse_move` give
// the next position, `draw` draws the cursor at a position on or off.
// Returns the chosen position.
struct PickerMoves {
  std::function<int(int pos, uint16_t key)> key_move;
  std::function<int(int pos, int row, int col)> mouse_move;
  std::function<void(int pos, bool on)> draw;
};
int PickPosition(HWND w, int start, const PickerMoves& moves);
