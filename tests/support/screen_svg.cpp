#include "tests/support/screen_svg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal_style.h"

namespace {

constexpr int kColumns = 80;
constexpr double kCentreX = 4.5;  // strokes of one pixel on pixel centres stay sharp
constexpr double kCentreY = 8.5;
constexpr double kDoubleGap = 2;  // from the middle to each line of a double line
constexpr int kFontSize = 15;
constexpr int kBaseline = 13;
constexpr char kFonts[] = "'DejaVu Sans Mono', 'Liberation Mono', 'Cascadia Mono', Menlo, Consolas, monospace";

// How a box-drawing character of CP437 (B3h to DAh) leaves its cell:
// upwards, downwards, to the left and to the right, each 0 (not), 1 (a
// single line) or 2 (a double line).
struct BoxArms {
  uint8_t up, down, left, right;
};
constexpr uint8_t kFirstBox = 0xB3;
constexpr BoxArms kBoxArms[] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},  // B3-B8
    {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0},  // B9-BE
    {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1},  // BF-C4
    {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2},  // C5-CA
    {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // CB-D0
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 1},  // D1-D6
    {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},                              // D7-DA
};
constexpr uint8_t kLastBox = kFirstBox + sizeof kBoxArms / sizeof kBoxArms[0] - 1;

// Shades and blocks: the part of the cell they fill and how much of the
// foreground colour shows there.
struct Block {
  uint8_t ch;
  double x, y, width, height;  // in cells
  double opacity;
};
constexpr Block kBlocks[] = {
    {0xB0, 0, 0, 1, 1, 0.25}, {0xB1, 0, 0, 1, 1, 0.5},   {0xB2, 0, 0, 1, 1, 0.75}, {0xDB, 0, 0, 1, 1, 1},
    {0xDC, 0, 0.5, 1, 0.5, 1}, {0xDD, 0, 0, 0.5, 1, 1}, {0xDE, 0.5, 0, 0.5, 1, 1}, {0xDF, 0, 0, 1, 0.5, 1},
};

const Block* block_of(uint8_t ch) {
  for (const Block& b : kBlocks)
    if (b.ch == ch) return &b;
  return nullptr;
}

const BoxArms* box_arms_of(uint8_t ch) { return ch >= kFirstBox && ch <= kLastBox ? &kBoxArms[ch - kFirstBox] : nullptr; }

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string colour_text(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
  return text;
}

// A cell as the terminal shows it.
struct Seen {
  uint8_t glyph;
  uint32_t fg, bg;
};

Seen seen_at(const plat::Headless& screen, int row, int col) {
  plat::Look look = plat::look_of(screen.char_at(row, col), screen.colour_at(row, col), false);
  return {look.glyph, plat::pc_rgb_of_ansi(look.pen & plat::kPenFgMask),
          plat::pc_rgb_of_ansi((look.pen & plat::kPenBgMask) >> 4)};
}

bool blank(uint8_t glyph) {
  uint32_t cp = plat::cp437_to_unicode(glyph);
  return cp == ' ' || cp == 0xA0;
}

// One straight piece of a box line, in picture coordinates.
struct Segment {
  uint32_t colour;
  bool horizontal;
  double at;         // y of a horizontal piece, x of a vertical one
  double from, to;   // along it
  auto key() const { return std::tuple(colour, horizontal, at, from); }
};

// Where the lines of one arm end inside the cell, measured along the arm
// from the cell's middle: the arm's lines meet the lines across them so
// that corners close and crossings of a double line stay open.
class BoxCell {
 public:
  explicit BoxCell(const BoxArms& a) : a_(a) {}

  // Every piece of the cell whose top-left corner is at (x, y).
  void add_segments(double x, double y, uint32_t colour, std::vector<Segment>& out) const {
    const uint8_t arms[4] = {a_.up, a_.down, a_.left, a_.right};
    for (int d = 0; d < 4; ++d) {
      if (!arms[d]) continue;
      const bool horizontal = d >= 2;
      const double sign = (d == 1 || d == 3) ? 1 : -1;  // down and right go to larger coordinates
      const double centre_along = horizontal ? kCentreX : kCentreY;
      const double centre_across = horizontal ? kCentreY : kCentreX;
      const double edge = sign > 0 ? (horizontal ? kSvgCellWidth : kSvgCellHeight) : 0;
      auto line = [&](double across, double stop) {
        const double origin_along = horizontal ? x : y;
        const double origin_across = horizontal ? y : x;
        double a = origin_along + stop, b = origin_along + edge;
        if (a > b) std::swap(a, b);
        out.push_back({colour, horizontal, origin_across + centre_across + across, a, b});
      };
      if (arms[d] == 1) {
        line(0, centre_along + single_stop(d) * sign * kDoubleGap);
      } else {
        line(-kDoubleGap, centre_along + double_stop(d, false) * sign * kDoubleGap);
        line(kDoubleGap, centre_along + double_stop(d, true) * sign * kDoubleGap);
      }
    }
  }

 private:
  // Stops in units of the gap, toward the arm's edge: +1 at the near line
  // of a double line across, -1 at its far line, 0 in the middle.
  int single_stop(int d) const {
    const auto [before, after] = across(d);
    if (std::max(before, after) != 2) return 0;
    if (before && after) return opposite(d) ? 0 : 1;  // a double line runs through
    return -1;                                        // a corner or tee of a double line
  }
  // `after`: the line on the side of larger coordinates.
  int double_stop(int d, bool after) const {
    const auto [lo, hi] = across(d);
    const int beside = after ? hi : lo, other = after ? lo : hi;
    if (beside == 2) return 1;
    if (beside == 1 || opposite(d)) return 0;
    return other == 2 ? -1 : 0;
  }
  // The arms across arm d: for up and down, left then right; for left and
  // right, up then down.
  std::pair<int, int> across(int d) const { return d < 2 ? std::pair{a_.left, a_.right} : std::pair{a_.up, a_.down}; }
  int opposite(int d) const {
    const uint8_t arms[4] = {a_.up, a_.down, a_.left, a_.right};
    return arms[d ^ 1];
  }
  BoxArms a_;
};

// Pieces that continue each other become one.
std::vector<Segment> merged(std::vector<Segment> pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const Segment& a, const Segment& b) { return a.key() < b.key(); });
  std::vector<Segment> out;
  for (const Segment& s : pieces) {
    if (!out.empty()) {
      Segment& last = out.back();
      if (last.colour == s.colour && last.horizontal == s.horizontal && last.at == s.at && s.from <= last.to) {
        last.to = std::max(last.to, s.to);
        continue;
      }
    }
    out.push_back(s);
  }
  return out;
}

void append_escaped(std::string& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

struct Picture {
  const plat::Headless& screen;
  int rows;
  std::string backgrounds, blocks, texts;
  std::vector<Segment> lines;

  uint32_t commonest_background() const {
    std::map<uint32_t, int> counts;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kColumns; ++c) ++counts[seen_at(screen, r, c).bg];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  }

  void rect(std::string& out, double x, double y, double w, double h, uint32_t fill, double opacity = 1) {
    out += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) + "\" height=\"" +
           number(h) + "\" fill=\"" + colour_text(fill) + "\"";
    if (opacity < 1) out += " fill-opacity=\"" + number(opacity) + "\"";
    out += "/>\n";
  }

  // Runs of one background colour, other than the picture's own.
  void add_backgrounds(int r, uint32_t picture_bg) {
    for (int c = 0; c < kColumns;) {
      const uint32_t bg = seen_at(screen, r, c).bg;
      int end = c + 1;
      while (end < kColumns && seen_at(screen, r, end).bg == bg) ++end;
      if (bg != picture_bg)
        rect(backgrounds, c * kSvgCellWidth, r * kSvgCellHeight, (end - c) * kSvgCellWidth, kSvgCellHeight, bg);
      c = end;
    }
  }

  // Runs of one shade or block in one colour.
  void add_blocks(int r) {
    for (int c = 0; c < kColumns;) {
      const Seen s = seen_at(screen, r, c);
      const Block* b = block_of(s.glyph);
      int end = c + 1;
      if (b) {
        while (end < kColumns && seen_at(screen, r, end).glyph == s.glyph && seen_at(screen, r, end).fg == s.fg) ++end;
        if (b->x == 0 && b->width == 1) {
          rect(blocks, c * kSvgCellWidth, (r + b->y) * kSvgCellHeight, (end - c) * kSvgCellWidth,
               b->height * kSvgCellHeight, s.fg, b->opacity);
        } else {
          for (int i = c; i < end; ++i)
            rect(blocks, (i + b->x) * kSvgCellWidth, (r + b->y) * kSvgCellHeight, b->width * kSvgCellWidth,
                 b->height * kSvgCellHeight, s.fg, b->opacity);
        }
      }
      c = end;
    }
  }

  void add_lines(int r) {
    for (int c = 0; c < kColumns; ++c) {
      const Seen s = seen_at(screen, r, c);
      if (const BoxArms* arms = box_arms_of(s.glyph))
        BoxCell(*arms).add_segments(c * kSvgCellWidth, r * kSvgCellHeight, s.fg, lines);
    }
  }

  // Runs of text in one colour; a single blank inside a run stays in it
  // as a no-break space, which no reader of the picture collapses.
  void add_texts(int r) {
    std::string run, xs;
    uint32_t run_fg = 0;
    int pending_blanks = 0;
    auto close = [&] {
      if (!run.empty()) {
        texts += "<text x=\"" + xs + "\" y=\"" + number(r * kSvgCellHeight + kBaseline) + "\" fill=\"" +
                 colour_text(run_fg) + "\">" + run + "</text>\n";
      }
      run.clear();
      xs.clear();
      pending_blanks = 0;
    };
    for (int c = 0; c < kColumns; ++c) {
      const Seen s = seen_at(screen, r, c);
      if (box_arms_of(s.glyph) || block_of(s.glyph)) {
        close();
        continue;
      }
      if (blank(s.glyph)) {
        if (!run.empty() && ++pending_blanks > 1) close();
        continue;
      }
      if (!run.empty() && s.fg != run_fg) close();
      if (pending_blanks == 1) {
        run += "\u00A0";
        xs += " " + number((c - 1) * kSvgCellWidth);
      }
      pending_blanks = 0;
      run_fg = s.fg;
      if (!xs.empty()) xs += ' ';
      xs += number(c * kSvgCellWidth);
      append_escaped(run, std::string(plat::cp437_utf8(s.glyph)));
    }
    close();
  }

  std::string line_paths() const {
    std::map<uint32_t, std::string> paths;
    for (const Segment& s : merged(lines)) {
      std::string& d = paths[s.colour];
      d += s.horizontal ? "M" + number(s.from) + " " + number(s.at) + "H" + number(s.to)
                        : "M" + number(s.at) + " " + number(s.from) + "V" + number(s.to);
    }
    std::string out;
    for (const auto& [colour, d] : paths) out += "<path stroke=\"" + colour_text(colour) + "\" d=\"" + d + "\"/>\n";
    return out;
  }
};

}  // namespace

std::string ScreenSvg(const plat::Headless& screen, int rows, const std::string& title) {
  Picture p{screen, rows, {}, {}, {}, {}};
  const uint32_t picture_bg = p.commonest_background();
  for (int r = 0; r < rows; ++r) {
    p.add_backgrounds(r, picture_bg);
    p.add_blocks(r);
    p.add_lines(r);
    p.add_texts(r);
  }
  const std::string width = number(kColumns * kSvgCellWidth), height = number(rows * kSvgCellHeight);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                    "\" viewBox=\"0 0 " + width + " " + height + "\" role=\"img\">\n<title>";
  append_escaped(out, title);
  out += "</title>\n";
  p.rect(out, 0, 0, kColumns * kSvgCellWidth, rows * kSvgCellHeight, picture_bg);
  out += "<g shape-rendering=\"crispEdges\">\n" + p.backgrounds + p.blocks + "</g>\n";
  out += "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\">\n" + p.line_paths() + "</g>\n";
  out += std::string("<g font-family=\"") + kFonts + "\" font-size=\"" + number(kFontSize) + "\">\n" + p.texts +
         "</g>\n</svg>\n";
  return out;
}
