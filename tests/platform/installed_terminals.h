// The terminal descriptions the machine has installed, for tests that
// check what the program does with real ones.
#pragma once
#include <optional>

#include "platform/key_decoder.h"
#include "platform/terminal_description.h"
#include "platform/terminfo.h"

// The terminals the tests try: the descriptions of Debian's ncurses-base
// and ncurses-term (scripts/install-deps.sh installs the latter).
inline constexpr const char* kTriedTerminals[] = {
    "xterm", "xterm-256color", "tmux-256color", "screen-256color", "st-256color", "rxvt-unicode-256color",
    "linux", "putty-256color", "vt220",          "kitty",           "alacritty",
};

// TERM's entry from the system's own folders (whatever TERMINFO says);
// none when the machine lacks it.
inline std::optional<plat::TermInfo> InstalledEntry(const char* term) {
  std::string bytes = plat::read_terminfo_entry(term, plat::terminfo_folders(nullptr, nullptr, nullptr));
  return plat::TermInfo::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// What the program takes from that entry.
inline std::optional<plat::TerminalDescription> InstalledDescription(const char* term) {
  std::optional<plat::TermInfo> info = InstalledEntry(term);
  if (!info) return std::nullopt;
  return plat::describe_terminal(*info, plat::family_from_term(term));
}
