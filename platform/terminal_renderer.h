// Turns the cells the program wants on the screen into the bytes that make
// an ANSI terminal show them, sending only what differs from what the
// terminal shows already. Pure: no I/O, so it is tested by tables.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/glyph_encoding.h"
#include "platform/terminal_style.h"
#include "platform/terminal_traits.h"

namespace plat {

struct Cell {
  uint8_t ch = ' ';
  uint8_t colour = 0x07;
};

// One screen as the program wants it: rows x cols cells, row-major.
struct Frame {
  const Cell* cells = nullptr;
  int rows = 25;
  int cols = 80;
  bool mono = false;
  bool cursor_visible = false;
  int cursor_row = 0;
  int cursor_col = 0;
  int cursor_style = 4;  // DECSCUSR number
};

class TerminalRenderer {
 public:
  // The terminal's own size. Writing its last column leaves the cursor in
  // the pending-wrap state, so the renderer never relies on where it is.
  void set_terminal_size(int rows, int cols);
  // The terminal shows bright colours as bold (the Linux console).
  void set_bright_is_bold(bool on) { sgr_.bright_is_bold = on; }
  // How colours are sent; the next render repaints in them.
  void set_palette(Palette palette);
  // How characters are sent (UTF-8 unless set); the next render repaints.
  void set_glyph_encoding(const GlyphEncoding& glyphs);
  // What the terminal does beyond an ANSI terminal: with bce, blanks in a
  // colour go as erases in it where that is shorter; the row-only and
  // column-only moves and the saved cursor place shorten moves. The next
  // render repaints.
  void set_caps(const TerminalCaps& caps);
  // Forgets what the terminal shows (start, resume, resize, a foreign
  // write): the next render clears the screen and paints every cell.
  void invalidate();
  // Appends to out the bytes that bring the terminal from what it shows to
  // the frame, and takes the frame as what it shows from then on.
  void render(const Frame& frame, std::string& out);

 private:
  // A cell's look as one number: the glyph in the low byte, the pen above.
  static constexpr uint32_t kUnknown = 0xFFFFFFFF;
  static uint32_t key(const Look& l) { return l.glyph | (static_cast<uint32_t>(l.pen) << 8); }
  static Pen pen_of(uint32_t k) { return static_cast<Pen>(k >> 8); }
  static uint8_t glyph_of(uint32_t k) { return static_cast<uint8_t>(k & 0xFF); }
  // An erase leaves blanks in the pen's colours and nothing else: no
  // underline, no reverse, and the blink or bold of a blank would not show
  // on the terminal's copy either, so only plain colours are erased in.
  static bool erasable(uint32_t k) {
    return glyph_of(k) == ' ' && !(pen_of(k) & (kPenBlink | kPenBold | kPenUnderline | kPenReverse));
  }
  // What the renderer knows of the terminal besides its cells; -1 unknown.
  struct State {
    int pen = -1;
    int row = -1, col = -1;  // col -1 also after the last column
    int cursor_on = -1;      // cursor shown: 1, hidden: 0
    int cursor_style = -1;
    int acs = -1;  // the line-drawing set: on 1, off 0
    // What ESC 7 saved: the place, the pen and the character set.
    int saved_row = -1, saved_col = -1, saved_pen = -1, saved_acs = -1;
  };
  // The pen the terminal has, the terminal's own colours while unknown.
  Pen pen_now() const { return static_cast<Pen>(t_.pen < 0 ? kResetPen : t_.pen); }
  // Row r of the terminal's copy and of the frame, both as wide as the
  // terminal's copy.
  uint32_t* shown_row(int r) { return shown_.data() + static_cast<size_t>(r) * shown_cols_; }
  const uint32_t* want_row(int r) const { return want_.data() + static_cast<size_t>(r) * shown_cols_; }

  // --- the frame (terminal_renderer.cpp) ---
  // Clears the screen in the colour of the frame's commonest blank (with
  // bce), else in the terminal's own colours.
  void clear_screen(const Frame& f, std::string& out);
  bool covers_terminal(const Frame& f) const { return f.rows == term_rows_ && f.cols == term_cols_; }
  // Sends what differs between shown_ and want_, then places the cursor.
  void update(const Frame& f, bool want_cursor, std::string& out);
  void paint(const std::vector<int>& order, const Frame& f, bool want_cursor, std::string& out);

  // --- the cursor (renderer_cursor.cpp) ---
  // Brings the cursor to (row, col) by the shortest route, which may be
  // re-sending the few unchanged cells in between or going back to the
  // saved place. Returns the bytes of an ordinary move, 0 for any other.
  size_t move_to(int row, int col, Pen next_pen, std::string& out);
  void put(int row, int col, uint32_t k, std::string& out);

  // --- scrolling (renderer_scroll.cpp) ---
  // When a block of rows is what the terminal shows a few rows higher or
  // lower (a window scrolled), scrolls it there with a scrolling region
  // instead of repainting it.
  void scroll_rows(std::string& out);

  // --- what changed (renderer_runs.cpp) ---
  // Cells painted in this order, then the cursor placed. An erase run
  // blanks its cells in their pen and leaves the cursor where it starts.
  enum class Erase : uint8_t { kNone, kChars, kToLineEnd };
  struct Run {
    int row, first, last;
    Erase erase = Erase::kNone;
  };
  void find_runs(const Frame& f);
  // Changed cell (r, c): the end of row r's last run (from runs_[from]
  // on) grows to take it, or it starts a run.
  void add_changed(int r, int c, size_t from);
  // Turns the blank stretches of row r that an erase sends in fewer bytes
  // into erase runs; runs_[from..] are the row's changed cells.
  void plan_erases(int r, int cols, size_t from);

  std::vector<uint32_t> want_;  // the frame's looks, as keys
  std::vector<Run> runs_;       // this frame's changed cells

  std::vector<uint32_t> shown_;  // what each cell of the terminal shows
  int shown_rows_ = 0;
  int shown_cols_ = 0;
  bool shown_mono_ = false;
  bool valid_ = false;
  SgrOptions sgr_;
  TerminalCaps caps_;
  int term_rows_ = 25;
  int term_cols_ = 80;
  GlyphEncoding glyphs_;
  State t_;
};

// The DECSCUSR style for a PC cursor shape (scan lines start..end): a thin
// line at the bottom is the underline cursor, anything taller a block.
// Returns 0 when the shape hides the cursor (start with bit 5 set).
int cursor_style_for_shape(int start, int end);

}  // namespace plat
