/*
 * Turns a PC colour byte into a packed pen, and a change of pen into the SGR sequence that makes
 * it. look_of builds the pen; append_sgr writes the change in two ways, once from a full reset and
 * once as differences only, and keeps the shorter. Both ways send their colours through
 * add_colour, where the palette decides the form. Nothing is remembered between calls: the caller
 * passes the pen in force as `from`.
 */
#include "platform/terminal_style.h"

namespace plat {

namespace {

void add_param(std::string& list, int n) {
  if (!list.empty()) list += ';';
  list += std::to_string(n);
}

// The RGB values of the PC's colours, in ANSI order (red before blue).
constexpr uint8_t kPcRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0xAA, 0x00, 0x00}, {0x00, 0xAA, 0x00}, {0xAA, 0x55, 0x00},
    {0x00, 0x00, 0xAA}, {0xAA, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0xFF, 0x55, 0x55}, {0x55, 0xFF, 0x55}, {0xFF, 0xFF, 0x55},
    {0x55, 0x55, 0xFF}, {0xFF, 0x55, 0xFF}, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};
constexpr int kAnsiYellow = 3;  // where the PC's brown lands
constexpr int kBrownOf256 = 130;

// The parameters of one ANSI colour (0-15 foreground, 0-7 background).
void add_colour(std::string& list, int ansi, bool background, Palette palette) {
  int base = background ? 40 : 30;
  if (palette == Palette::kPcTrueColour) {
    // base + 8 is 38 or 48, which announce an extended colour: 2 is followed by red, green and
    // blue, 5 by an index into the 256 colours.
    add_param(list, base + 8);
    add_param(list, 2);
    for (uint8_t v : kPcRgb[ansi]) add_param(list, v);
    return;
  }
  if (palette == Palette::kBrown256 && ansi == kAnsiYellow) {
    add_param(list, base + 8);
    add_param(list, 5);
    add_param(list, kBrownOf256);
    return;
  }
  // The bright colours sit 60 above the plain ones: foreground 12 gives 30 + 60 + 12 - 8 = 94.
  add_param(list, ansi < 8 ? base + ansi : base + 60 + ansi - 8);
}

// Parameters that set every attribute of `to` starting from SGR 0.
std::string from_reset(Pen to, Palette palette) {
  std::string list = "0";
  if (to & kPenBold) add_param(list, 1);
  if (to & kPenUnderline) add_param(list, 4);
  if (to & kPenBlink) add_param(list, 5);
  if (to & kPenReverse) add_param(list, 7);
  if (!(to & kPenDefaultColours)) {
    add_colour(list, to & kPenFgMask, false, palette);
    add_colour(list, (to & kPenBgMask) >> 4, true, palette);
  }
  return list;
}

// Parameters that change only what differs.
std::string incremental(Pen from, Pen to, const SgrOptions& how) {
  std::string list;
  auto flag = [&](PenBits bit, int on, int off) {
    if ((from & bit) != (to & bit)) add_param(list, (to & bit) ? on : off);
  };
  if ((from & kPenBold) && !(to & kPenBold)) add_param(list, 22);
  if (!(from & kPenBold) && (to & kPenBold)) add_param(list, 1);
  flag(kPenUnderline, 4, 24);
  flag(kPenBlink, 5, 25);
  flag(kPenReverse, 7, 27);
  if (to & kPenDefaultColours) {
    if (!(from & kPenDefaultColours)) {
      add_param(list, 39);
      add_param(list, 49);
    }
  } else {
    // The colour bits of a pen with default colours say nothing about what is on screen, so after
    // such a pen both colours are sent without comparing.
    int fg = to & kPenFgMask;
    int bg = (to & kPenBgMask) >> 4;
    bool was_default = from & kPenDefaultColours;
    // The 22 must precede the new colour's meaning on screen: from 12 to 4, both pens unbold on
    // the same background, the 16-colour list is "22;34".
    if (how.bright_is_bold && !was_default && fg < 8 && (from & kPenFgMask) >= 8) add_param(list, 22);
    if (was_default || fg != (from & kPenFgMask)) add_colour(list, fg, false, how.palette);
    if (was_default || bg != ((from & kPenBgMask) >> 4)) add_colour(list, bg, true, how.palette);
  }
  return list;
}

}  // namespace

int ansi_from_pc(int pc_colour) {
  // The map swaps bits 0 and 2, so PC 1 (blue) becomes 4; bit 3, the brightness, passes through,
  // so PC 14 becomes 3 | 8 = 11.
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pc_colour & 7] | (pc_colour & 8);
}

uint32_t pc_rgb_of_ansi(int ansi_colour) {
  const uint8_t* rgb = kPcRgb[ansi_colour & 15];
  return (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
}

Look look_of(uint8_t ch, uint8_t colour, bool mono) {
  int fg = colour & 0x0F;
  int bg = (colour >> 4) & 0x07;
  bool blink = colour & 0x80;
  uint8_t glyph = ch == 0 ? ' ' : ch;
  if (mono) {
    // Monochrome adapter rules, generalised to every byte: any background
    // reverses, bit 3 brightens, foreground 1 underlines, 0 on 0 hides.
    Pen pen = kPenDefaultColours;
    // Testing fg & 7 hides 08h, 80h and 88h as well as 00h, and the blank drops their bold and
    // blink.
    if (bg == 0 && (fg & 7) == 0) return Look{' ', kPenDefaultColours};
    if (bg != 0) pen |= kPenReverse;
    else if ((fg & 7) == 1) pen |= kPenUnderline;
    if (fg & 8) pen |= kPenBold;
    if (blink) pen |= kPenBlink;
    return Look{glyph, pen};
  }
  // 1Eh has foreground 14 and background 1, which become 11 and 4: pen 0x4B.
  Pen pen = static_cast<Pen>(ansi_from_pc(fg) | (ansi_from_pc(bg) << 4));
  // The blank keeps its colours because the background still fills the cell.
  if (fg == bg) return Look{' ', pen};  // nothing of the glyph shows
  if (blink) pen |= kPenBlink;
  return Look{glyph, pen};
}

void append_sgr(int from, Pen to, std::string& out, const SgrOptions& how) {
  if (from == to) return;
  std::string list = from_reset(to, how.palette);
  // An unknown pen has nothing to compare with, so only the list that begins with a reset will do.
  // On equal length the reset list stays.
  if (from >= 0) {
    std::string inc = incremental(static_cast<Pen>(from), to, how);
    if (inc.size() < list.size()) list = inc;
  }
  out += "\x1b[";
  if (list != "0") out += list;  // "CSI m" is SGR 0
  out += 'm';
}

}  // namespace plat
