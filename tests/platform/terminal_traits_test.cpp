#include "platform/terminal_traits.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalTraits, ColourAndMouseFromTheEnvironment) {
  struct Case {
    const char* term;
    const char* no_color;
    const char* no_mouse;
    bool colour, mouse, linux_console;
  } cases[] = {
      {"xterm-256color", nullptr, nullptr, true, true, false},
      {"screen", nullptr, nullptr, true, true, false},
      {"tmux-256color", nullptr, nullptr, true, true, false},
      {"linux", nullptr, nullptr, true, false, true},
      {"dumb", nullptr, nullptr, false, false, false},
      {"vt100", nullptr, nullptr, false, false, false},
      {"vt220", nullptr, nullptr, false, false, false},
      {"xterm-mono", nullptr, nullptr, false, true, false},
      {nullptr, nullptr, nullptr, false, false, false},
      {"xterm-256color", "1", nullptr, false, true, false},
      {"xterm-256color", "", nullptr, true, true, false},  // empty NO_COLOR does not count
      {"xterm-256color", nullptr, "", true, false, false},
      {"xterm", nullptr, "1", true, false, false},
  };
  for (const Case& c : cases) {
    plat::TerminalTraits t = plat::traits_from_env(c.term, c.no_color, c.no_mouse);
    std::string what = std::string(c.term ? c.term : "(unset)");
    EXPECT_EQ(t.colour, c.colour) << what;
    EXPECT_EQ(t.mouse, c.mouse) << what;
    EXPECT_EQ(t.linux_console, c.linux_console) << what;
  }
}

}  // namespace
