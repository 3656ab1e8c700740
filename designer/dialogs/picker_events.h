// One event for the attribute pickers, read from the designer's event
// record with the mouse pointer shown while it waits.
#pragma once
#include <cstdint>

struct PickerEvent {
  enum Kind { Key, Mouse, Other } kind = Other;
  uint16_t key = 0;            // Key: the key code
  int row = 0, col = 0;        // Mouse: the pointer's screen cell
  bool left_released = false;  // Mouse: the left button went up
};

// Waits for the next event. While the demonstration drives the designer
// it pauses a little after each one, so that the viewer can follow.
PickerEvent NextPickerEvent();
