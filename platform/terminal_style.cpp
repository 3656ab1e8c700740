#include "platform/terminal_style.h"

namespace plat {

namespace {

void add_param(std::string& list, int n) {
  if (!list.empty()) list += ';';
  list += std::to_string(n);
}

// Parameters that set every attribute of `to` starting from SGR 0.
std::string from_reset(Pen to) {
  std::string list = "0";
  if (to & kPenBold) add_param(list, 1);
  if (to & kPenUnderline) add_param(list, 4);
  if (to & kPenBlink) add_param(list, 5);
  if (to & kPenReverse) add_param(list, 7);
  if (!(to & kPenDefaultColours)) {
    int fg = to & kPenFgMask;
    add_param(list, fg < 8 ? 30 + fg : 90 + fg - 8);
    add_param(list, 40 + ((to & kPenBgMask) >> 4));
  }
  return list;
}

// Parameters that change only what differs.
std::string incremental(Pen from, Pen to, bool bright_is_bold) {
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
    int fg = to & kPenFgMask;
    int bg = (to & kPenBgMask) >> 4;
    bool was_default = from & kPenDefaultColours;
    if (bright_is_bold && !was_default && fg < 8 && (from & kPenFgMask) >= 8) add_param(list, 22);
    if (was_default || fg != (from & kPenFgMask)) add_param(list, fg < 8 ? 30 + fg : 90 + fg - 8);
    if (was_default || bg != ((from & kPenBgMask) >> 4)) add_param(list, 40 + bg);
  }
  return list;
}

}  // namespace

int ansi_from_pc(int pc_colour) {
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pc_colour & 7] | (pc_colour & 8);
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
    if (bg == 0 && (fg & 7) == 0) return Look{' ', kPenDefaultColours};
    if (bg != 0) pen |= kPenReverse;
    else if ((fg & 7) == 1) pen |= kPenUnderline;
    if (fg & 8) pen |= kPenBold;
    if (blink) pen |= kPenBlink;
    return Look{glyph, pen};
  }
  Pen pen = static_cast<Pen>(ansi_from_pc(fg) | (ansi_from_pc(bg) << 4));
  if (fg == bg) return Look{' ', pen};  // nothing of the glyph shows
  if (blink) pen |= kPenBlink;
  return Look{glyph, pen};
}

void append_sgr(int from, Pen to, std::string& out, bool bright_is_bold) {
  if (from == to) return;
  std::string list = from_reset(to);
  if (from >= 0) {
    std::string inc = incremental(static_cast<Pen>(from), to, bright_is_bold);
    if (inc.size() < list.size()) list = inc;
  }
  out += "\x1b[";
  if (list != "0") out += list;  // "CSI m" is SGR 0
  out += 'm';
}

}  // namespace plat
