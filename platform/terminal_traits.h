// What the terminal we run on can do, judged from its description and the
// environment.
#pragma once
#include <string>

#include "platform/terminal_description.h"
#include "platform/terminal_style.h"

namespace plat {

// The keyboard reports a terminal is asked for: only those it knows, so
// that none shows or logs a sequence it does not understand.
struct KeyboardModes {
  bool modify_other_keys = false;  // xterm's modifyOtherKeys (xterm, tmux)
  bool kitty_keys = false;         // kitty's keyboard protocol (kitty, Alacritty, foot, WezTerm, Ghostty)
  bool meta_sends_escape = false;  // xterm itself: Alt as Esc before the key, not the eighth bit
};

struct TerminalTraits {
  bool addressable = true;     // places its cursor: not TERM=dumb (an editor's shell buffer, a log window)
  bool colour = true;          // shows the 16 ANSI colours
  bool mouse = true;           // reports the mouse (xterm protocol)
  bool linux_console = false;  // the Linux virtual console (shift state by ioctl)
  Palette palette = Palette::kAnsi16;
  KeyboardModes keyboard;
  TerminalDescription description;  // what the database says, or xterm's
  TerminalCaps caps;
};

// The environment variables that count, null when unset.
struct TerminalEnvironment {
  const char* term = nullptr;       // TERM
  const char* no_color = nullptr;   // NO_COLOR
  const char* no_mouse = nullptr;   // SCRIVO_NOMOUSE
  const char* colorterm = nullptr;  // COLORTERM
  const char* palette = nullptr;    // SCRIVO_PALETTE
  const char* tmux = nullptr;       // TMUX: inside tmux, whatever TERM says
};

// The traits from the terminal's description. NO_COLOR counts when set to
// a non-empty value, as is the convention; SCRIVO_NOMOUSE counts when set
// at all. Colours: the description's count; without a description, the
// TERM name decides (the plain DEC terminals, "dumb" and the "-mono"
// variants show none). The palette: a terminal of 256 colours (or
// COLORTERM "truecolor" or "24bit") gets the PC's brown as colour 130;
// with true colour and SCRIVO_PALETTE "pc" all sixteen are the PC's own
// values. Any other terminal keeps the 16 colours of the user's theme.
TerminalTraits traits_for(const TerminalEnvironment& env, const TerminalDescription& description);

// What a terminal of this name is known to do, for when its description
// cannot be read: the xterm family and the terminals that follow it (and
// the Linux console) erase in colour and address rows and columns alone;
// screen and tmux address them but erase in the default colours; the
// VT220 and later blank a count of cells; anything else gets nothing more
// than an ANSI terminal has.
TerminalCaps caps_from_term(const char* term);

// The same for a terminal the database does not describe.
TerminalTraits traits_from_env(const char* term, const char* no_color, const char* no_mouse,
                               const char* colorterm = nullptr, const char* palette = nullptr);

// Reads the variables from the process environment and TERM's description
// from the database.
TerminalTraits traits_from_environment();

}  // namespace plat
