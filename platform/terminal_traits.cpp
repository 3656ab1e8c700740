/*
 * Judges a terminal by its name, its description and a few environment variables. traits_for takes
 * all the decisions: a description from the database settles addressing, colour count, mouse and
 * capabilities, and without one the rules on the TERM name stand in. The keyboard reports come
 * from the name and TMUX in either case. traits_from_environment gathers the variables and the
 * description from the system, while traits_from_env takes the variables as arguments and uses the
 * built-in xterm description.
 */
#include "platform/terminal_traits.h"

#include <cstdlib>
#include <string_view>

namespace plat {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
  // The size test comes first because the subtraction is unsigned and would wrap for a tail longer
  // than the string.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool starts_with(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// Terminals known to show no colour: the plain DEC ones, "dumb", and the
// "-mono" / "-m" variants terminfo keeps for monochrome displays.
bool mono_term(std::string_view t) {
  if (t.empty() || t == "dumb" || t == "unknown") return true;
  if (starts_with(t, "vt") && t.find("color") == std::string_view::npos) return true;
  return ends_with(t, "-mono") || ends_with(t, "-m") || t == "ansi-mono";
}

Palette palette_of(bool many_colours, std::string_view colorterm, std::string_view wanted) {
  bool true_colour = colorterm == "truecolor" || colorterm == "24bit";
  // A wish for "pc" counts only with true colour; elsewhere it is passed over and the number of
  // colours decides.
  if (true_colour && wanted == "pc") return Palette::kPcTrueColour;
  if (true_colour || many_colours) return Palette::kBrown256;
  return Palette::kAnsi16;
}

// Which keyboard reports each terminal knows, by its name.
KeyboardModes keyboard_modes_of(std::string_view t, bool in_tmux) {
  KeyboardModes m;
  // This goes before the tests below: "xterm-kitty" would otherwise match "xterm-" and be asked
  // for modifyOtherKeys. A name from this list also wins over being inside tmux.
  for (std::string_view kitty_like : {"xterm-kitty", "kitty", "alacritty", "foot", "wezterm", "xterm-ghostty",
                                      "ghostty"}) {
    if (starts_with(t, kitty_like)) {
      m.kitty_keys = true;
      return m;
    }
  }
  // tmux passes modifyOtherKeys on (its extended-keys), whatever TERM it sets.
  if (in_tmux || starts_with(t, "tmux")) {
    m.modify_other_keys = true;
  } else if (t == "xterm" || starts_with(t, "xterm-")) {
    m.modify_other_keys = true;
    m.meta_sends_escape = true;
  }
  return m;
}

// Terminals whose descriptions list bce, ech, hpa, vpa, sc and rc.
bool xterm_like(std::string_view t) {
  // "st-" has its hyphen so that other names beginning with those two letters do not match; plain
  // "st" is compared whole below.
  for (std::string_view family : {"xterm", "rxvt", "alacritty", "st-", "konsole", "gnome", "vte", "putty", "linux"})
    if (starts_with(t, family)) return true;
  return t == "st";
}

}  // namespace

TerminalCaps caps_from_term(const char* term) {
  std::string_view t = term ? term : "";
  TerminalCaps caps;
  // Names without colour get no capabilities, except the "vt" ones, which go on to their own
  // branch.
  if (mono_term(t) && !starts_with(t, "vt")) return caps;
  // Tested ahead of xterm_like, whose "xterm" prefix matches this name too and would add bce.
  if (t == "xterm-kitty") {  // all but bce
    caps.ech = caps.hpa = caps.vpa = caps.sc_rc = true;
  } else if (xterm_like(t)) {
    caps.bce = caps.ech = caps.hpa = caps.vpa = caps.sc_rc = true;
  } else if (starts_with(t, "screen") || starts_with(t, "tmux")) {
    caps.hpa = caps.vpa = caps.sc_rc = true;
  } else if (starts_with(t, "vt")) {
    caps.sc_rc = true;
    // The third character is the model's first digit: "vt220" passes with '2', "vt100" fails with
    // '1'.
    caps.ech = t.size() >= 3 && t[2] >= '2' && t[2] <= '5';  // vt220 to vt520
  }
  return caps;
}

TerminalTraits traits_for(const TerminalEnvironment& env, const TerminalDescription& d) {
  std::string_view t = env.term ? env.term : "";
  TerminalTraits traits;
  traits.description = d;
  traits.linux_console = t == "linux" || starts_with(t, "linux-");
  bool wants_no_colour = env.no_color && *env.no_color;
  bool unknown = t.empty() || t == "dumb" || t == "unknown";
  if (d.from_database) {
    traits.addressable = d.addressable;
    traits.colour = d.colours >= 8 && !wants_no_colour;
    traits.mouse = d.mouse && !env.no_mouse && !traits.linux_console;
  } else {
    // An empty or "unknown" name still counts as addressable, though it gets neither colour nor
    // mouse.
    traits.addressable = t != "dumb";
    traits.colour = !mono_term(t) && !wants_no_colour;
    traits.mouse = !env.no_mouse && !traits.linux_console && !unknown && !starts_with(t, "vt");
  }
  traits.keyboard = keyboard_modes_of(t, env.tmux && *env.tmux);
  // The console shows bright colours as bold and has its own 16: it stays on them.
  if (traits.colour && !traits.linux_console) {
    bool many = d.from_database ? d.colours >= 256 || d.direct_colour : ends_with(t, "256color");
    traits.palette = palette_of(many, env.colorterm ? env.colorterm : "", env.palette ? env.palette : "");
  }
  traits.caps = d.from_database ? d.caps : caps_from_term(env.term);
  return traits;
}

TerminalTraits traits_from_env(const char* term, const char* no_color, const char* no_mouse,
                               const char* colorterm, const char* palette) {
  TerminalEnvironment env;
  env.term = term;
  env.no_color = no_color;
  env.no_mouse = no_mouse;
  env.colorterm = colorterm;
  env.palette = palette;
  // env.tmux stays null here, so only a TERM that starts with "tmux" is treated as tmux.
  return traits_for(env, built_in_xterm_description());
}

TerminalTraits traits_from_environment() {
  TerminalEnvironment env;
  env.term = std::getenv("TERM");
  env.no_color = std::getenv("NO_COLOR");
  env.no_mouse = std::getenv("SCRIVO_NOMOUSE");
  env.colorterm = std::getenv("COLORTERM");
  env.palette = std::getenv("SCRIVO_PALETTE");
  env.tmux = std::getenv("TMUX");
  return traits_for(env, terminal_description(env.term));
}

}  // namespace plat
