// What the terminal we run on can do, judged from the environment.
#pragma once
#include <string>

#include "platform/terminal_style.h"

namespace plat {

struct TerminalTraits {
  bool addressable = true;     // places its cursor: not TERM=dumb (an editor's shell buffer, a log window)
  bool colour = true;          // shows the 16 ANSI colours
  bool mouse = true;           // reports the mouse (xterm protocol)
  bool linux_console = false;  // the Linux virtual console (shift state by ioctl)
  Palette palette = Palette::kAnsi16;
};

// term: $TERM (null when unset); no_color: $NO_COLOR; no_mouse:
// $SCRIVO_NOMOUSE. NO_COLOR counts when set to a non-empty value, as is
// the convention; SCRIVO_NOMOUSE counts when set at all.
// The palette: a terminal of 256 colours (TERM ending in "256color", or
// COLORTERM "truecolor" or "24bit") gets the PC's brown as colour 130; with
// true colour and SCRIVO_PALETTE "pc" all sixteen are the PC's own values.
// Any other terminal keeps the 16 colours of the user's theme.
TerminalTraits traits_from_env(const char* term, const char* no_color, const char* no_mouse,
                               const char* colorterm = nullptr, const char* palette = nullptr);

// Reads the variables from the process environment.
TerminalTraits traits_from_environment();

}  // namespace plat
