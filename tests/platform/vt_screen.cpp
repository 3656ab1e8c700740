/*
 * Plays back a terminal output stream on a grid of cells, so that what was sent can be compared
 * with what a screen would show. feed() splits the bytes into control bytes, escape sequences and
 * UTF-8 characters; csi() carries out the sequences, handing colours and attributes to sgr(), and
 * print() stores characters in the current pen. Cursor, pen, scrolling region and pending wrap
 * persist between calls. It is deliberately strict: a sequence it does not expect, or one the
 * given capabilities rule out, sets error and returns false, leaving the effects of earlier bytes
 * in place.
 */
#include "vt_screen.h"

#include <algorithm>

#include "platform/cp437.h"

using plat::Pen;

// The scrolling region starts as the whole screen; top and bottom are both inclusive row indexes.
VtScreen::VtScreen(int r, int c, plat::TerminalCaps k)
    : rows(r), cols(c), cells(static_cast<size_t>(r) * c), bottom(r - 1), caps(k) {}

// Blanks n cells from column c, clipped at the row's end, without moving the cursor. With bce the
// blanks take the pen's colours but none of its attributes, such as underline or reverse; without
// it they take the reset pen.
void VtScreen::erase(int r, int c, int n) {
  Pen blank = caps.bce ? static_cast<Pen>(pen & (plat::kPenFgMask | plat::kPenBgMask | plat::kPenDefaultColours))
                       : plat::kResetPen;
  for (int k = c; k < cols && k < c + n; ++k) cells[static_cast<size_t>(r) * cols + k] = Cell{' ', blank};
}

// Moves the region's rows up for a positive n and down for a negative one. The copy order matters:
// each row must be read before it is overwritten, so moving up runs from the top and moving down
// from the bottom. Vacated rows are filled with '?', so a row that is not repainted afterwards
// stands out in the grid.
void VtScreen::scroll_region(int n) {
  auto row_at = [&](int r) { return cells.begin() + static_cast<long>(r) * cols; };
  if (n > 0) {
    for (int r = top; r <= bottom - n; ++r) std::copy_n(row_at(r + n), cols, row_at(r));
    for (int r = bottom - n + 1; r <= bottom; ++r) std::fill_n(row_at(r), cols, Cell{'?', pen});
  } else {
    for (int r = bottom; r >= top - n; --r) std::copy_n(row_at(r + n), cols, row_at(r));
    for (int r = top; r < top - n; ++r) std::fill_n(row_at(r), cols, Cell{'?', pen});
  }
}

// Wrapping is deferred: a character in the last column leaves the cursor there with wrap_pending
// set, and only the next character moves to a new row. On the screen's last row that next
// character goes to column 0 of the same row, since nothing scrolls here.
void VtScreen::print(uint8_t ch) {
  if (wrap_pending) {
    col = 0;
    if (row < rows - 1) ++row;
    wrap_pending = false;
  }
  cells[static_cast<size_t>(row) * cols + col] = Cell{ch, pen};
  if (col == cols - 1) wrap_pending = true;
  else ++col;
}

namespace {

// The PC's colours as true-colour values, in ANSI order, and the one colour
// of 256 the renderer sends (the PC's brown for ANSI 3).
constexpr int kPcRgb[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
                            0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};
constexpr int kBrownOf256 = 130;

// The ANSI colour an extended colour (38/48 and what follows) stands for;
// -1 when it is none the renderer should send. Advances i past it.
int extended_colour(const std::vector<int>& ps, size_t& i) {
  if (i + 2 < ps.size() && ps[i + 1] == 5) {
    i += 2;
    return ps[i] == kBrownOf256 ? 3 : -1;
  }
  if (i + 4 < ps.size() && ps[i + 1] == 2) {
    // For example 2;170;85;0 packs to 0xAA5500, which is entry 3. Only exact matches count.
    int rgb = ps[i + 2] << 16 | ps[i + 3] << 8 | ps[i + 4];
    i += 4;
    for (int k = 0; k < 16; ++k)
      if (kPcRgb[k] == rgb) return k;
  }
  return -1;
}

}  // namespace

// Parameters apply from left to right, so a failure keeps the changes made before it. Setting
// either colour clears the default-colours flag.
bool VtScreen::sgr(const std::vector<int>& ps) {
  for (size_t i = 0; i < ps.size(); ++i) {
    int p = ps[i];
    if (p == 38 || p == 48) {
      int ansi = extended_colour(ps, i);
      // Backgrounds are limited to the eight dark colours, as the plain codes 40 to 47 are.
      if (ansi < 0 || (p == 48 && ansi > 7)) {
        error = "unexpected extended colour";
        return false;
      }
      if (p == 38) pen = static_cast<Pen>((pen & ~(plat::kPenFgMask | plat::kPenDefaultColours)) | ansi);
      else pen = static_cast<Pen>((pen & ~(plat::kPenBgMask | plat::kPenDefaultColours)) | (ansi << 4));
      extended_colours = true;
    } else if (p == 0) pen = plat::kResetPen;
    else if (p == 1) pen |= plat::kPenBold;
    else if (p == 22) pen &= ~plat::kPenBold;
    else if (p == 4) pen |= plat::kPenUnderline;
    else if (p == 24) pen &= ~plat::kPenUnderline;
    else if (p == 5) pen |= plat::kPenBlink;
    else if (p == 25) pen &= ~plat::kPenBlink;
    else if (p == 7) pen |= plat::kPenReverse;
    else if (p == 27) pen &= ~plat::kPenReverse;
    else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) {
      // For example 93 gives 93 - 90 + 8 = 11, and 33 gives 3.
      int fg = p >= 90 ? p - 90 + 8 : p - 30;
      pen = static_cast<Pen>((pen & ~(plat::kPenFgMask | plat::kPenDefaultColours)) | fg);
    } else if (p >= 40 && p <= 47) {
      pen = static_cast<Pen>((pen & ~(plat::kPenBgMask | plat::kPenDefaultColours)) | ((p - 40) << 4));
    } else if (p == 39 || p == 49) {
      pen = static_cast<Pen>((pen & ~(plat::kPenFgMask | plat::kPenBgMask)) | plat::kPenDefaultColours);
    } else {
      error = "unknown SGR " + std::to_string(p);
      return false;
    }
  }
  return true;
}

bool VtScreen::csi(const std::string& params, char final) {
  std::string body = params;
  bool priv = !body.empty() && body[0] == '?';
  if (priv) body.erase(0, 1);
  bool space = !body.empty() && body.back() == ' ';
  if (space) body.pop_back();
  std::vector<int> ps;
  std::string cur;
  bool any = false;
  // The added semicolon flushes the last parameter, so "5;10" gives 5 and 10, and an omitted one
  // counts as 0.
  for (char ch : body + ";") {
    if (ch == ';') {
      ps.push_back(cur.empty() ? 0 : std::stoi(cur));
      cur.clear();
    } else if (ch >= '0' && ch <= '9') {
      cur += ch;
      any = true;
    } else {
      error = "bad CSI parameters " + params;
      return false;
    }
  }
  if (!any && body.empty()) ps = {};
  // A missing or zero parameter takes the default, so CSI H goes to the top left and CSI A moves
  // one row.
  auto arg = [&](size_t i, int def) { return i < ps.size() && ps[i] != 0 ? ps[i] : def; };
  if (priv) {
    if (final == 'h' && ps == std::vector<int>{25}) cursor_visible = true;
    else if (final == 'l' && ps == std::vector<int>{25}) cursor_visible = false;
    else return error = "unknown private CSI " + params + final, false;
    return true;
  }
  if (space) {
    if (final != 'q') return error = "unknown CSI " + params + final, false;
    cursor_style = arg(0, 0);
    return true;
  }
  // Private and cursor-style sequences have returned by now, so they leave a pending wrap alone.
  wrap_pending = false;
  switch (final) {
    case 'H': row = arg(0, 1) - 1; col = arg(1, 1) - 1; break;
    case 'A': row -= arg(0, 1); break;
    case 'B': row += arg(0, 1); break;
    case 'C': col += arg(0, 1); break;
    case 'D': col -= arg(0, 1); break;
    case 'G':
      if (!caps.hpa) return error = "CSI G sent to a terminal without hpa", false;
      col = arg(0, 1) - 1;
      break;
    case 'd':
      if (!caps.vpa) return error = "CSI d sent to a terminal without vpa", false;
      row = arg(0, 1) - 1;
      break;
    case 'K':
      if (arg(0, 0) != 0) return error = "only CSI K (to the line's end) is expected", false;
      erase(row, col, cols - col);
      break;
    case 'X':
      if (!caps.ech) return error = "CSI X sent to a terminal without ech", false;
      erase(row, col, arg(0, 1));
      break;
    case 'r':
      top = arg(0, 1) - 1;
      bottom = arg(1, rows) - 1;
      // A region needs at least two rows; setting one also homes the cursor.
      if (top < 0 || bottom >= rows || top >= bottom) return error = "bad scrolling region", false;
      row = col = 0;
      break;
    case 'J':
      if (arg(0, 0) != 2) return error = "only CSI 2 J is expected", false;
      for (int r = 0; r < rows; ++r) erase(r, 0, cols);
      break;
    case 'm': return sgr(ps.empty() ? std::vector<int>{0} : ps);
    default: return error = std::string("unknown CSI final ") + final, false;
  }
  // Moves are not clamped as a real terminal would do; leaving the grid is an error, which also
  // keeps print() and erase() within cells.
  if (row < 0 || row >= rows || col < 0 || col >= cols) {
    error = "cursor moved off the screen";
    return false;
  }
  return true;
}

// Each call must hold whole sequences and characters: one cut at the end is an error, not kept for
// the next call.
bool VtScreen::feed(const std::string& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b == 0x1B) {
      if (i + 1 < bytes.size() && (bytes[i + 1] == '7' || bytes[i + 1] == '8')) {
        if (!caps.sc_rc) return error = "ESC 7 or 8 sent to a terminal without sc and rc", false;
        if (bytes[i + 1] == '7') {
          // Saved has no place for a pending wrap, so a restore could not bring it back.
          if (wrap_pending) return error = "cursor saved while it waits to wrap", false;
          saved = Saved{true, row, col, pen};
        } else {
          if (!saved.set) return error = "ESC 8 with nothing saved", false;
          row = saved.row, col = saved.col, pen = saved.pen;
          wrap_pending = false;
        }
        i += 2;
        continue;
      }
      if (i + 1 < bytes.size() && bytes[i + 1] == 'M') {  // reverse index
        wrap_pending = false;
        // At the region's top the contents move down instead of the cursor; on row 0 outside the
        // region nothing happens.
        if (row == top) scroll_region(-1);
        else if (row > 0) --row;
        i += 2;
        continue;
      }
      if (i + 1 >= bytes.size() || bytes[i + 1] != '[') return error = "lone ESC", false;
      size_t j = i + 2;
      while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
      if (j >= bytes.size()) return error = "unterminated CSI", false;
      if (!csi(bytes.substr(i + 2, j - i - 2), bytes[j])) return false;
      i = j + 1;
    } else if (b == '\r') {
      col = 0;
      wrap_pending = false;
      ++i;
    } else if (b == '\n') {
      // Only the region's last row scrolls. Below the region, a line feed on the screen's last row
      // is refused. The column is kept.
      if (row == bottom) scroll_region(1);
      else if (row >= rows - 1) return error = "LF would scroll the screen", false;
      else ++row;
      ++i;
    } else if (b == '\b') {
      if (wrap_pending) wrap_pending = false;  // as xterm: BS from the margin stays on it
      else if (col > 0) --col;
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      return error = "control byte " + std::to_string(b) + " sent", false;
    } else {
      // One UTF-8 character.
      uint32_t cp;
      int len;
      if (b < 0x80) cp = b, len = 1;
      else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, len = 2;
      else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, len = 3;
      else return error = "bad UTF-8 lead byte", false;
      if (i + len > bytes.size()) return error = "cut UTF-8", false;
      // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 29h = E9h.
      for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<uint8_t>(bytes[i + k]) & 0x3F);
      int ch = plat::cp437_from_unicode(cp);
      if (ch < 0) return error = "glyph outside CP437", false;
      print(static_cast<uint8_t>(ch));
      i += len;
    }
  }
  return true;
}
