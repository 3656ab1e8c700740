#include "platform/terminal_traits.h"

#include <cstdlib>
#include <string_view>

namespace plat {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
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

Palette palette_of(std::string_view term, std::string_view colorterm, std::string_view wanted) {
  bool true_colour = colorterm == "truecolor" || colorterm == "24bit";
  if (true_colour && wanted == "pc") return Palette::kPcTrueColour;
  if (true_colour || ends_with(term, "256color")) return Palette::kBrown256;
  return Palette::kAnsi16;
}

}  // namespace

TerminalTraits traits_from_env(const char* term, const char* no_color, const char* no_mouse,
                               const char* colorterm, const char* palette) {
  std::string_view t = term ? term : "";
  TerminalTraits traits;
  traits.addressable = t != "dumb";
  traits.linux_console = t == "linux" || starts_with(t, "linux-");
  traits.colour = !mono_term(t) && !(no_color && *no_color);
  traits.mouse = !no_mouse && !traits.linux_console && !t.empty() && t != "dumb" && t != "unknown" &&
                 !starts_with(t, "vt");
  // The console shows bright colours as bold and has its own 16: it stays on them.
  if (traits.colour && !traits.linux_console)
    traits.palette = palette_of(t, colorterm ? colorterm : "", palette ? palette : "");
  return traits;
}

TerminalTraits traits_from_environment() {
  return traits_from_env(std::getenv("TERM"), std::getenv("NO_COLOR"), std::getenv("SCRIVO_NOMOUSE"),
                         std::getenv("COLORTERM"), std::getenv("SCRIVO_PALETTE"));
}

}  // namespace plat
