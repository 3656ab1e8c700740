#include "platform/terminal_traits.h"

#include <gtest/gtest.h>

#include "tests/platform/installed_terminals.h"
#include "tests/support/terminfo_writer.h"

namespace {

// An unset TERM usually means a capable terminal in a stripped
// environment: only a terminal that says it is dumb is refused.
TEST(TerminalTraits, OnlyADumbTerminalCannotPlaceItsCursor) {
  // The cast gives the list a single element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* term : {"xterm-256color", "linux", "vt100", "unknown", static_cast<const char*>(nullptr)})
    EXPECT_TRUE(plat::traits_from_env(term, nullptr, nullptr).addressable) << (term ? term : "(unset)");
  EXPECT_FALSE(plat::traits_from_env("dumb", nullptr, nullptr).addressable);
}

TEST(TerminalTraits, ColourAndMouseFromTheEnvironment) {
  struct Case {
    const char* term;
    const char* no_color;
    // Here an empty string already counts and switches the mouse off; only null leaves it on. That
    // differs from no_color.
    const char* no_mouse;
    // The three results are independent: xterm-mono has a mouse without colour, and linux has
    // colour without a mouse.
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
    // A null term is replaced first, because a std::string must not be built from a null pointer.
    std::string what = std::string(c.term ? c.term : "(unset)");
    EXPECT_EQ(t.colour, c.colour) << what;
    EXPECT_EQ(t.mouse, c.mouse) << what;
    EXPECT_EQ(t.linux_console, c.linux_console) << what;
  }
}

// The sequence each terminal gets for the PC's brown, as a foreground and
// as a background, and for a colour that is not brown.
TEST(TerminalTraits, BrownFollowsTheTerminalsColours) {
  struct Case {
    const char* term;
    // Either a -256color name or a value of truecolor or 24bit here brings the 256-colour brown;
    // "yes" and an empty string do not.
    const char* colorterm;
    // Only "pc" matters, and only together with truecolor or 24bit on a terminal other than linux.
    // Then every colour is sent as red, green and blue values; otherwise this setting changes
    // nothing.
    const char* palette;
    // PC colour 6 is ANSI 3, hence 33 here and 43 as a background. The richer palettes send
    // 38;5;130 or 38;2;170;85;0 instead.
    const char* brown_on_black;  // 06h
    const char* black_on_brown;  // 60h
    // Yellow stays 93 with the 256-colour brown, which shows that only brown is replaced there; it
    // changes only when all colours are sent as RGB.
    const char* yellow_on_blue;  // 1Eh
  } cases[] = {
      {"xterm", nullptr, nullptr, "\x1b[0;33;40m", "\x1b[0;30;43m", "\x1b[0;93;44m"},
      {"screen", nullptr, nullptr, "\x1b[0;33;40m", "\x1b[0;30;43m", "\x1b[0;93;44m"},
      {"xterm", "yes", nullptr, "\x1b[0;33;40m", "\x1b[0;30;43m", "\x1b[0;93;44m"},
      {"xterm", nullptr, "pc", "\x1b[0;33;40m", "\x1b[0;30;43m", "\x1b[0;93;44m"},
      {"linux", "truecolor", "pc", "\x1b[0;33;40m", "\x1b[0;30;43m", "\x1b[0;93;44m"},
      {"xterm-256color", nullptr, nullptr, "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"screen-256color", nullptr, nullptr, "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"tmux-256color", "", nullptr, "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"xterm", "truecolor", nullptr, "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"xterm", "24bit", nullptr, "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"xterm-256color", nullptr, "pc", "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"xterm-256color", "truecolor", "vga", "\x1b[0;38;5;130;40m", "\x1b[0;30;48;5;130m", "\x1b[0;93;44m"},
      {"xterm-256color", "truecolor", "pc", "\x1b[0;38;2;170;85;0;48;2;0;0;0m", "\x1b[0;38;2;0;0;0;48;2;170;85;0m",
       "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
      {"xterm", "24bit", "pc", "\x1b[0;38;2;170;85;0;48;2;0;0;0m", "\x1b[0;38;2;0;0;0;48;2;170;85;0m",
       "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
  };
  // The unknown starting pen forces both colours out, so each expected string shows the foreground
  // and the background.
  auto sgr = [](plat::Palette palette, uint8_t colour) {
    std::string s;
    plat::append_sgr(-1, plat::look_of('A', colour, false).pen, s, {.palette = palette});
    return s;
  };
  for (const Case& c : cases) {
    // The colour and mouse switches stay null, because no_color would force the 16-colour palette
    // whatever the other values are.
    plat::TerminalTraits t = plat::traits_from_env(c.term, nullptr, nullptr, c.colorterm, c.palette);
    std::string what = std::string(c.term) + " / " + (c.colorterm ? c.colorterm : "-") + " / " +
                       (c.palette ? c.palette : "-");
    EXPECT_EQ(sgr(t.palette, 0x06), c.brown_on_black) << what;
    EXPECT_EQ(sgr(t.palette, 0x60), c.black_on_brown) << what;
    EXPECT_EQ(sgr(t.palette, 0x1E), c.yellow_on_blue) << what;
  }
  // Without colours there is nothing to choose.
  EXPECT_EQ(plat::traits_from_env("xterm-256color", "1", nullptr, "truecolor", "pc").palette, plat::Palette::kAnsi16);
}


// b bce, e ech, h hpa and vpa, s sc and rc.
std::string caps_letters(const plat::TerminalCaps& k) {
  std::string got;
  if (k.bce) got += 'b';
  if (k.ech) got += 'e';
  if (k.hpa && k.vpa) got += 'h';
  if (k.sc_rc) got += 's';
  return got;
}

// Without a readable description, what a terminal of that name is known
// to do: b bce, e ech, h hpa and vpa, s sc and rc.
TEST(TerminalTraits, CapabilitiesFromTheTerminalsName) {
  struct Case {
    const char* term;
    const char* caps;
  } cases[] = {
      {"xterm-256color", "behs"}, {"xterm", "behs"},    {"rxvt-unicode", "behs"}, {"linux", "behs"},
      {"st-256color", "behs"},    {"xterm-kitty", "ehs"}, {"screen", "hs"},        {"tmux-256color", "hs"},
      {"vt220", "es"},            {"vt100", "s"},        {"xterm-mono", ""},       {"dumb", ""},
      {"unknown", ""},            {nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(caps_letters(plat::traits_from_env(c.term, nullptr, nullptr).caps), c.caps)
        << (c.term ? c.term : "(unset)");
}

// With a description, what it says: kitty erases in the default colours,
// screen and tmux blank no count of cells, the VT220 addresses no column
// alone.
TEST(TerminalTraits, CapabilitiesFromTheDescription) {
  struct Case {
    const char* term;
    const char* caps;
  } cases[] = {
      {"xterm-256color", "behs"}, {"tmux-256color", "hs"}, {"screen-256color", "hs"}, {"linux", "behs"},
      {"vt220", "es"},            {"st-256color", "behs"}, {"kitty", "ehs"},          {"alacritty", "behs"},
      {"rxvt-unicode-256color", "behs"}, {"putty-256color", "behs"}, {"konsole-256color", "beh"},
      {"gnome-256color", "beh"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    std::optional<plat::TerminalDescription> d = InstalledDescription(c.term);
    if (!d) continue;
    ++tried;
    plat::TerminalEnvironment env;
    env.term = c.term;
    EXPECT_EQ(caps_letters(plat::traits_for(env, *d).caps), c.caps) << c.term;
  }
  if (tried == 0) GTEST_SKIP() << "no terminal descriptions on this machine";
}

// Where the alternate screen is entered with ESC 7 and left with ESC 8
// (konsole, gnome, Eterm...), the saved cursor keeps the shell's place for
// the way out: the renderer must not save places of its own there, or the
// prompt comes back wherever it saved last.
TEST(TerminalTraits, TheSavedCursorIsLeftToAnAlternateScreenThatUsesIt) {
  struct Case {
    const char* smcup;
    const char* rmcup;
    bool sc_rc;
  } cases[] = {
      {"\x1b[?1049h", "\x1b[?1049l", true},
      {"\x1b" "7\x1b[?47h", "\x1b[2J\x1b[?47l\x1b" "8", false},
      {"\x1b[?47h", "\x1b[?47l\x1b" "8", false},
      {"\x1b" "7$<5>\x1b[?47h", "\x1b[?47l", false},
      {"\x1b[?1048h\x1b[?1047h", "\x1b[?1047l\x1b[?1048l", false},
      {nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    TerminfoLayout entry;
    entry.texts = {{kTiCup, "\x1b[%i%p1%d;%p2%dH"}, {kTiSc, "\x1b" "7"}, {kTiRc, "\x1b" "8"}};
    if (c.smcup) entry.texts[kTiSmcup] = c.smcup;
    if (c.rmcup) entry.texts[kTiRmcup] = c.rmcup;
    Bytes bytes = TerminfoEntryBytes(entry);
    std::optional<plat::TermInfo> info = plat::TermInfo::parse(bytes.data(), bytes.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(plat::describe_terminal(*info, plat::TermFamily::kXterm).caps.sc_rc, c.sc_rc)
        << (c.smcup ? c.smcup : "(no smcup)");
  }
}

}  // namespace
