// The bytes that put the terminal in the program's modes at start (and
// again after a suspension), and those that give it back as it was: the
// alternate screen, keypad transmit mode, line drawing, the keyboard
// reports the terminal knows, the mouse and bracketed paste. Pure: tested
// per TERM.
#pragma once
#include <string>

#include "platform/terminal_traits.h"

namespace plat {

struct TerminalModes {
  std::string start;
  std::string leave;
};

// line_drawing: the screen is drawn with the terminal's line-drawing set
// (a locale that is not UTF-8).
TerminalModes terminal_modes(const TerminalTraits& traits, bool line_drawing);

}  // namespace plat
