// What the terminal we run on can do, judged from the environment.
#pragma once
#include <string>

namespace plat {

struct TerminalTraits {
  bool colour = true;          // shows the 16 ANSI colours
  bool mouse = true;           // reports the mouse (xterm protocol)
  bool linux_console = false;  // the Linux virtual console (shift state by ioctl)
};

// term: $TERM (null when unset); no_color: $NO_COLOR; no_mouse:
// $SCRIVO_NOMOUSE. NO_COLOR counts when set to a non-empty value, as is
// the convention; SCRIVO_NOMOUSE counts when set at all.
TerminalTraits traits_from_env(const char* term, const char* no_color, const char* no_mouse);

// Reads the three variables from the process environment.
TerminalTraits traits_from_environment();

}  // namespace plat
