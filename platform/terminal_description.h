// What the program takes from a terminal's description: the strings that
// start and end its modes, the keys it sends, its line drawing and
// colours. Built from the terminfo entry of TERM, or, without one, from
// the built-in description of xterm.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_tables.h"
#include "platform/terminfo.h"

namespace plat {

// The sequences the renderer may send beyond those every ANSI terminal
// knows, named as the terminal's description (terminfo) names them.
struct TerminalCaps {
  bool bce = false;    // back_color_erase: an erase fills with the pen's background
  bool ech = false;    // erase_chars: CSI n X blanks n cells from the cursor
  bool hpa = false;    // column_address: CSI n G, the column alone
  bool vpa = false;    // row_address: CSI n d, the row alone
  bool sc_rc = false;  // save_cursor, restore_cursor: ESC 7, ESC 8 (place and pen)
};

struct TerminalDescription {
  bool from_database = false;  // read from the terminfo database
  bool addressable = true;     // places its cursor (cup)
  // What the renderer may use; each only where the description has it in
  // the very form the renderer sends.
  TerminalCaps caps;
  bool mouse = true;           // reports the mouse (kmous)
  int colours = 8;             // colours it shows (colors); 0 for none
  bool direct_colour = false;  // takes RGB colours (RGB or Tc)
  std::string alt_screen_on, alt_screen_off;  // smcup, rmcup
  std::string keypad_on, keypad_off;          // smkx, rmkx
  // Line drawing: the switch in and out (smacs, rmacs), what makes it
  // available first (enacs), and the pairs of VT100 line-drawing
  // characters and what the terminal shows them with (acsc).
  std::string acs_on, acs_off, acs_enable, acs_chars;
  std::vector<KeyString> keys;
};

// xterm's, for a terminal the database does not know.
TerminalDescription built_in_xterm_description();

// What an entry says. The family decides what the function keys past F12
// are when the entry follows no modifier scheme for them.
TerminalDescription describe_terminal(const TermInfo& info, TermFamily family);

// The description of `term` from the database the environment points at;
// the built-in xterm one when there is none, or it cannot be read.
TerminalDescription terminal_description(const char* term);

// A string of the entry as it is sent: with its padding ("$<5>") left out.
std::string without_padding(std::string_view s);

}  // namespace plat
