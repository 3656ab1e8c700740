// How the screen's CP437 characters reach the terminal: as UTF-8, or, in a
// locale whose character set is not UTF-8 (LANG=C, a Latin-1 xterm), as
// the bytes of that set, with the box, block and shade characters drawn
// in the terminal's line-drawing set or, where it has none, in ASCII
// (+ - | #). Also the way back: what the set's bytes 80h..FFh are as CP437.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_description.h"

namespace plat {

class GlyphEncoding {
 public:
  // UTF-8.
  GlyphEncoding();
  // For the character set `codeset` (as nl_langinfo names it) on a
  // terminal with the line drawing `d` describes.
  static GlyphEncoding for_charset(std::string_view codeset, const TerminalDescription& d);

  bool utf8() const { return utf8_; }
  // Some character is drawn in the terminal's line-drawing set.
  bool uses_line_drawing() const { return uses_acs_; }

  // Appends the bytes that show ch. `acs` is whether the terminal's
  // line-drawing set is on (1), off (0) or not known (-1); the switch is
  // sent only when ch needs the other one, and `acs` follows it.
  void append(uint8_t ch, int& acs, std::string& out) const;
  // Leaves the line-drawing set when it may be on.
  void end(int& acs, std::string& out) const;
  // The bytes of ch alone, the switches left out: for measuring.
  std::string_view bytes(uint8_t ch) const;

  // What typed bytes 80h..FFh are as CP437 (0: no such character, read
  // as an Alt key); none in UTF-8.
  const std::optional<std::array<uint8_t, 128>>& eight_bit_input() const { return input_; }

 private:
  struct Glyph {
    char bytes[4];
    uint8_t length;
    bool acs;  // shown in the line-drawing set
  };
  std::array<Glyph, 256> glyphs_{};
  std::string acs_on_, acs_off_;
  bool utf8_ = true;
  bool uses_acs_ = false;
  std::optional<std::array<uint8_t, 128>> input_;
};

// The character set of the user's locale (LC_CTYPE from the environment),
// as nl_langinfo names it. The program's own locale is left as it was, so
// that nothing else starts to read bytes by the user's rules.
std::string locale_codeset();

// "UTF-8", "utf8" and their spellings.
bool is_utf8_codeset(std::string_view codeset);

}  // namespace plat
