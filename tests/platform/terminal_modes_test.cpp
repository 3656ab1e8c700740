// What the program sends a terminal at start and at exit, per TERM, from
// the terminal's own description.
#include "platform/terminal_modes.h"

#include <gtest/gtest.h>

#include "tests/platform/installed_terminals.h"

namespace {

constexpr char kLeaveFirst[] = "\x18\x1b[r\x1b[m\x1b[0 q\x1b[?25h";
constexpr char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l";

plat::TerminalTraits traits_of(const char* term, const plat::TerminalDescription& d, const char* tmux = nullptr) {
  plat::TerminalEnvironment env;
  env.term = term;
  env.tmux = tmux;
  return plat::traits_for(env, d);
}

TEST(TerminalModes, StartAndExitBytesPerTerminal) {
  struct Case {
    const char* term;
    std::string start, leave;
  } cases[] = {
      // xterm: its alternate screen (saving the title), keypad transmit
      // mode, modifyOtherKeys, Alt as Esc, paste, mouse
      {"xterm-256color",
       std::string("\x1b[?1049h\x1b[22;0;0t\x1b[?1h\x1b=\x1b[>4;2m\x1b[?1036s\x1b[?1036h\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1036r\x1b[>4;0m\x1b[?1l\x1b>\x1b[?1049l\x1b[23;0;0t"},
      {"xterm",
       std::string("\x1b[?1049h\x1b[22;0;0t\x1b[?1h\x1b=\x1b[>4;2m\x1b[?1036s\x1b[?1036h\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1036r\x1b[>4;0m\x1b[?1l\x1b>\x1b[?1049l\x1b[23;0;0t"},
      // screen and PuTTY: their descriptions' modes and no keyboard reports
      {"screen-256color", std::string("\x1b[?1049h\x1b[?1h\x1b=\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1l\x1b>\x1b[?1049l"},
      {"putty-256color", std::string("\x1b[?1049h\x1b[?1h\x1b=\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1l\x1b>\x1b[?1049l"},
      // st: keypad transmit mode, or Delete and Insert are lost; no
      // keyboard reports it does not know
      {"st-256color", std::string("\x1b[?1049h\x1b[?1h\x1b=\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1l\x1b>\x1b[?1049l"},
      // kitty: its own keyboard protocol only (modifyOtherKeys would be logged as an error)
      {"kitty", std::string("\x1b[?1049h\x1b[?1h\x1b[>1u\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[<u\x1b[?1l\x1b[?1049l"},
      {"alacritty", std::string("\x1b[?1049h\x1b[22;0;0t\x1b[?1h\x1b=\x1b[>1u\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[<u\x1b[?1l\x1b>\x1b[?1049l\x1b[23;0;0t"},
      {"tmux-256color", std::string("\x1b[?1049h\x1b[?1h\x1b=\x1b[>4;2m\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[>4;0m\x1b[?1l\x1b>\x1b[?1049l"},
      {"rxvt-unicode-256color", std::string("\x1b[?1049h\x1b=\x1b[?2004h") + kMouseOn,
       std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b>\x1b[r\x1b[?1049l"},
      // The console has no alternate screen (leaving clears it) and no mouse.
      {"linux", "\x1b[?2004h", std::string(kLeaveFirst) + "\x1b[H\x1b[2J\x1b[?2004l"},
      {"vt220", "\x1b[?2004h", std::string(kLeaveFirst) + "\x1b[H\x1b[2J\x1b[?2004l"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    std::optional<plat::TerminalDescription> d = InstalledDescription(c.term);
    if (!d) continue;
    ++tried;
    plat::TerminalModes m = plat::terminal_modes(traits_of(c.term, *d), false);
    EXPECT_EQ(m.start, c.start) << c.term;
    EXPECT_EQ(m.leave, c.leave) << c.term;
  }
  if (tried == 0) GTEST_SKIP() << "no terminal descriptions on this machine";
}

// Without a description: xterm's, with no keyboard report the name does
// not promise.
TEST(TerminalModes, AnUnknownTerminalGetsXtermsModes) {
  plat::TerminalModes m = plat::terminal_modes(traits_of("nosuchterm", plat::built_in_xterm_description()), false);
  EXPECT_EQ(m.start, std::string("\x1b[?1049h\x1b[?1h\x1b=\x1b[?2004h") + kMouseOn);
  EXPECT_EQ(m.leave, std::string(kLeaveFirst) + kMouseOff + "\x1b[?2004l\x1b[?1l\x1b>\x1b[?1049l");
  // Inside tmux, whatever TERM says, modifyOtherKeys goes through.
  plat::TerminalModes in_tmux =
      plat::terminal_modes(traits_of("screen-256color", plat::built_in_xterm_description(), "/tmp/tmux-0/default,1,0"), false);
  EXPECT_NE(in_tmux.start.find("\x1b[>4;2m"), std::string::npos);
  EXPECT_EQ(in_tmux.start.find("\x1b[?1036"), std::string::npos);  // not xterm itself
  // The console without its description still has its screen cleared at exit.
  plat::TerminalModes console = plat::terminal_modes(traits_of("linux", plat::built_in_xterm_description()), false);
  EXPECT_NE(console.leave.find("\x1b[H\x1b[2J"), std::string::npos);
  EXPECT_EQ(console.start.find("\x1b[?100"), std::string::npos);  // and no mouse
  // No mouse asked for: no mouse modes either way.
  plat::TerminalTraits quiet = traits_of("xterm", plat::built_in_xterm_description());
  quiet.mouse = false;
  EXPECT_EQ(plat::terminal_modes(quiet, false).start.find("\x1b[?100"), std::string::npos);
  EXPECT_EQ(plat::terminal_modes(quiet, false).leave.find("\x1b[?100"), std::string::npos);
}

// Drawing with line drawing (a locale that is not UTF-8): the set is made
// available at start where the terminal needs that, and left at exit.
TEST(TerminalModes, LineDrawingIsEnabledAndLeft) {
  struct Case {
    const char* term;
    const char* enable;
    const char* off;
  } cases[] = {{"tmux-256color", "\x1b(B\x1b)0", "\x0f"}, {"linux", "\x1b)0", "\x0f"}, {"xterm-256color", "", "\x1b(B"}};
  for (const Case& c : cases) {
    std::optional<plat::TerminalDescription> d = InstalledDescription(c.term);
    if (!d) continue;
    plat::TerminalTraits t = traits_of(c.term, *d);
    plat::TerminalModes plain = plat::terminal_modes(t, false);
    plat::TerminalModes drawing = plat::terminal_modes(t, true);
    EXPECT_EQ(drawing.start, d->alt_screen_on + c.enable + plain.start.substr(d->alt_screen_on.size())) << c.term;
    EXPECT_EQ(drawing.leave, std::string(kLeaveFirst) + c.off + plain.leave.substr(sizeof kLeaveFirst - 1)) << c.term;
  }
}

}  // namespace
