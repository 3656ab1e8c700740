#include "platform/terminal_modes.h"

namespace plat {

namespace {

constexpr char kModifyOtherKeysOn[] = "\x1b[>4;2m";  // level 2: Ctrl-Tab, Ctrl-Enter, Ctrl-Alt letters...
constexpr char kModifyOtherKeysOff[] = "\x1b[>4;0m";
constexpr char kKittyKeysOn[] = "\x1b[>1u";  // "disambiguate", pushed on the terminal's stack
constexpr char kKittyKeysOff[] = "\x1b[<u";
// xterm's metaSendsEscape, saved first and put back as it was.
constexpr char kMetaEscapeOn[] = "\x1b[?1036s\x1b[?1036h";
constexpr char kMetaEscapeOff[] = "\x1b[?1036r";
constexpr char kPasteOn[] = "\x1b[?2004h";
constexpr char kPasteOff[] = "\x1b[?2004l";
constexpr char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";  // any motion, SGR coordinates
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l";
// CAN first: a frame cut short by a signal may have left a sequence open.
// Then the whole screen as scrolling region again, in case a frame was cut
// inside a scroll, the plain pen, the terminal's own cursor, shown.
constexpr char kLeaveFirst[] = "\x18\x1b[r\x1b[m\x1b[0 q\x1b[?25h";
constexpr char kClearScreen[] = "\x1b[H\x1b[2J";

}  // namespace

TerminalModes terminal_modes(const TerminalTraits& t, bool line_drawing) {
  const TerminalDescription& d = t.description;
  TerminalModes m;
  m.start = d.alt_screen_on;
  if (line_drawing) m.start += d.acs_enable;
  m.start += d.keypad_on;
  if (t.keyboard.modify_other_keys) m.start += kModifyOtherKeysOn;
  if (t.keyboard.kitty_keys) m.start += kKittyKeysOn;
  if (t.keyboard.meta_sends_escape) m.start += kMetaEscapeOn;
  m.start += kPasteOn;
  if (t.mouse) m.start += kMouseOn;

  m.leave = kLeaveFirst;
  if (line_drawing) m.leave += d.acs_off;
  // Without an alternate screen the program's screen would stay behind
  // (the console has none, whatever description stands in for its own).
  if (d.alt_screen_on.empty() || t.linux_console) m.leave += kClearScreen;
  if (t.mouse) m.leave += kMouseOff;
  m.leave += kPasteOff;
  if (t.keyboard.meta_sends_escape) m.leave += kMetaEscapeOff;
  if (t.keyboard.kitty_keys) m.leave += kKittyKeysOff;
  if (t.keyboard.modify_other_keys) m.leave += kModifyOtherKeysOff;
  m.leave += d.keypad_off;
  m.leave += d.alt_screen_off;
  return m;
}

}  // namespace plat
