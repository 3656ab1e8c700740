// Turns the bytes a terminal sends into PC key codes and mouse readings.
// No I/O: bytes in, events out, so it is tested by tables and fuzzed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

struct InputEvent {
  enum Kind { kKey, kMouse } kind = kKey;
  uint16_t key = 0;    // PC key code: character, or scan code << 8
  uint16_t shift = 0;  // shift-state bits reported with the key (ShiftBits)
  MouseState mouse;    // for kMouse: position in pixels (cell x 8), buttons
};

class KeyDecoder {
 public:
  // Decodes as much of the bytes as forms complete keys; an incomplete
  // sequence waits for more bytes or for timeout().
  void feed(const uint8_t* data, size_t n, std::vector<InputEvent>& out);
  // No byte came for the escape timeout: a pending lone Esc becomes the
  // Esc key; an incomplete sequence is dropped.
  void timeout(std::vector<InputEvent>& out);
  // An incomplete sequence is waiting.
  bool pending() const { return !buf_.empty(); }

 private:
  std::string buf_;
  int mouse_buttons_ = 0;
};

// Sequences that switch the terminal's reporting of keys and mouse on and
// off again (modifyOtherKeys, kitty disambiguation, SGR mouse).
std::string input_modes_on(bool mouse);
std::string input_modes_off();

}  // namespace plat
