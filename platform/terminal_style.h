// How a PC colour byte looks on an ANSI terminal, and the SGR sequences
// that change the terminal's pen from one look to another.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// A terminal pen, packed: ANSI foreground 0-15, ANSI background 0-7, and
// attribute bits. kDefaultColours means the terminal's own colours (mono
// display, or the state right after SGR 0).
enum PenBits : uint16_t {
  kPenFgMask = 0x000F,
  kPenBgMask = 0x0070,
  kPenBlink = 0x0080,
  kPenBold = 0x0100,
  kPenUnderline = 0x0200,
  kPenReverse = 0x0400,
  kPenDefaultColours = 0x0800,
};
using Pen = uint16_t;
constexpr Pen kResetPen = kPenDefaultColours;

// What a cell shows: the glyph to send and the pen to send it with.
struct Look {
  uint8_t glyph;
  Pen pen;
  bool operator==(const Look&) const = default;
};

// PC colour number (0-7) to ANSI colour number: PC counts blue, green,
// cyan, red...; ANSI counts red, green, yellow, blue...
int ansi_from_pc(int pc_colour);

// The RGB value (0xRRGGBB) the PC shows for an ANSI colour number (0-15).
uint32_t pc_rgb_of_ansi(int ansi_colour);

// The look of a CP437 character in a PC colour byte. With mono, the byte
// is read as a monochrome adapter does: 07h normal, 0Fh bold, 70h reverse,
// 01h underline, 00h invisible. Cells that show no glyph (invisible, or the
// same foreground as background) become blanks, and 00h is a blank.
Look look_of(uint8_t ch, uint8_t colour, bool mono);

// How the pen's colours are sent.
enum class Palette {
  kAnsi16,        // the 16 ANSI colours, which the user's theme decides
  kBrown256,      // the same, but ANSI 3 (the PC's brown) as colour 130 of 256
  kPcTrueColour,  // the PC's sixteen colours as their exact RGB values
};

struct SgrOptions {
  // The terminal (the Linux console) shows 90-97 as bold and keeps that
  // bold after a plain 30-37, so leaving a bright colour must end the bold
  // too.
  bool bright_is_bold = false;
  Palette palette = Palette::kAnsi16;
};

// Appends the shortest SGR sequence that turns pen `from` into `to`;
// nothing when they are equal. from < 0 means the pen is not known.
void append_sgr(int from, Pen to, std::string& out, const SgrOptions& how = {});

}  // namespace plat
