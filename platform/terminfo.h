// A terminal's description as the system's compiled terminfo database keeps
// it: the reader of one compiled entry (pure, fuzzed) and the search for
// the entry of a terminal name in the places the system looks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TermInfo {
 public:
  // The names line: "xterm-256color|xterm with 256 colors".
  const std::string& names() const { return names_; }
  // A boolean capability ("bce", "km", or an extended one such as "AX").
  bool flag(std::string_view cap) const;
  // A numeric capability ("colors"); -1 when absent.
  int number(std::string_view cap) const;
  // A string capability as stored ("kdch1", "smkx", "kDC5"); null when
  // absent or cancelled.
  const std::string* text(std::string_view cap) const;

  // Reads one compiled entry (legacy 16-bit or extended 32-bit numbers,
  // with or without the section of extended capabilities). Every count and
  // offset is checked against the bytes there are: nothing when the entry
  // is not sound.
  static std::optional<TermInfo> parse(const uint8_t* data, size_t size);

 private:
  struct Extended {
    std::string name;
    enum Kind : uint8_t { kFlag, kNumber, kText } kind;
    int number;
    std::string text;
  };
  const Extended* extended(std::string_view cap, Extended::Kind kind) const;

  std::string names_;
  std::vector<bool> flags_;
  std::vector<int> numbers_;
  std::vector<std::optional<std::string>> texts_;
  std::vector<Extended> extended_;
};

// Where the system looks for compiled descriptions, in order: $TERMINFO,
// ~/.terminfo, each folder of $TERMINFO_DIRS, /etc/terminfo, /lib/terminfo,
// /usr/share/terminfo. Null arguments are unset variables.
std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs);

// The compiled description of `term` from the first folder that has it,
// in the letter layout (x/xterm) or the hex-digit one (78/xterm); empty
// when none has it, or when the name could not be a file's own (a slash,
// "..", control characters). Only a regular file of sane size is read.
std::string read_terminfo_entry(std::string_view term, const std::vector<std::string>& folders);

// The same, from the folders the environment names.
std::string read_terminfo_entry(std::string_view term);

// Largest entry read: the extended format's own limit.
constexpr size_t kMaxTerminfoEntry = 32768;

}  // namespace plat
