// The terminal backend's screen and clock: the cells kept, sent by the
// renderer at each flush, the size notice while the terminal is too
// small, and the waits that flush and read between ticks.
#include "platform/terminal_backend.h"

#include <errno.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/glyph_encoding.h"
#include "platform/size_notice.h"
#include "platform/terminal_modes.h"

namespace plat {

namespace {

constexpr double kTicksPerSecond = 18.2065;

}  // namespace

TerminalBackend::TerminalBackend(TerminalTraits traits)
    : traits_(std::move(traits)), cells_(static_cast<size_t>(kScreenCols) * kScreenMaxRows) {
  mode_ = traits_.colour ? 3 : 7;
  tty::size(term_rows_, term_cols_);
  decoder_.set_family(family_from_term(std::getenv("TERM")));
  decoder_.set_key_strings(traits_.description.keys);
  // Text goes out, and is read, in the locale's character set.
  GlyphEncoding glyphs = GlyphEncoding::for_charset(locale_codeset(), traits_.description);
  if (glyphs.eight_bit_input()) decoder_.set_eight_bit_input(*glyphs.eight_bit_input());
  renderer_.set_glyph_encoding(glyphs);
  renderer_.set_bright_is_bold(traits_.linux_console);
  renderer_.set_palette(traits_.palette);
  renderer_.set_caps(traits_.caps);
  TerminalModes modes = terminal_modes(traits_, glyphs.uses_line_drawing());
  tty::enter(modes.start, modes.leave);
  check_size();
}

void TerminalBackend::set_mode(int mode) {
  mode_ = mode;
  std::fill(cells_.begin(), cells_.end(), Cell{' ', 0x07});
  shape_start_ = 6;
  shape_end_ = 7;
  cur_row_ = cur_col_ = 0;
  dirty_ = true;
}

void TerminalBackend::set_lines(bool many) {
  int before = rows_;
  if (!many) rows_ = 25;
  else rows_ = term_rows_ >= 50 ? 50 : 43;  // shorter: the notice asks for 43
  if (rows_ != before) dirty_ = true;
  if (rows_ != before || (too_small_ && term_rows_ >= rows_ && term_cols_ >= kScreenCols)) check_size();
}

void TerminalBackend::cursor_shape(int start, int end) {
  shape_start_ = start;
  shape_end_ = end;
  shape_set_ = true;
  dirty_ = true;
}

void TerminalBackend::cursor_pos(int row, int col) {
  cur_row_ = row;
  cur_col_ = col;
  dirty_ = true;
}

void TerminalBackend::put_cell(int row, int col, uint8_t ch, uint8_t colour) {
  if (row < 0 || row >= kScreenMaxRows || col < 0 || col >= kScreenCols) return;
  Cell& c = cells_[static_cast<size_t>(row) * kScreenCols + col];
  if (c.ch != ch || c.colour != colour) {
    c = Cell{ch, colour};
    dirty_ = true;
    if (tty::closed()) {
      // Drawing after the terminal was given back (vshutdown): take it
      // again, with the whole screen to send.
      tty::take_back();
      check_size();
    }
  }
}

void TerminalBackend::read_cell(int row, int col, uint8_t& ch, uint8_t& colour) {
  if (row < 0 || row >= kScreenMaxRows || col < 0 || col >= kScreenCols) {
    ch = ' ';
    colour = 0x07;
    return;
  }
  const Cell& c = cells_[static_cast<size_t>(row) * kScreenCols + col];
  ch = c.ch;
  colour = c.colour;
}

void TerminalBackend::check_size() {
  int r = term_rows_, c = term_cols_;
  tty::size(r, c);
  term_rows_ = r;
  term_cols_ = c;
  renderer_.set_terminal_size(r, c);
  renderer_.invalidate();
  too_small_ = r < rows_ || c < kScreenCols;
  if (too_small_) show_size_notice();
  dirty_ = true;
}

void TerminalBackend::show_size_notice() {
  tty::write_all(size_notice_bytes(kScreenCols, rows_, term_cols_, term_rows_));
}

void TerminalBackend::handle_signals() {
  if (tty::take_continued()) {
    if (!tty::active()) tty::reenter();
    check_size();  // the shell drew on the screen meanwhile: repaint it all
  }
  if (tty::take_resized()) check_size();
}

void TerminalBackend::flush() {
  if (tty::closed()) {  // restored: the screen is not ours any more
    pending_.clear();
    return;
  }
  handle_signals();
  if (too_small_) {
    if (!pending_.empty()) tty::write_all(pending_);
    pending_.clear();
    return;
  }
  if (dirty_) {
    Frame f;
    f.cells = cells_.data();
    f.rows = rows_;
    f.cols = kScreenCols;
    f.mono = mono_display();
    f.cursor_visible = shape_set_ && !(shape_start_ & 0x20);
    f.cursor_row = cur_row_;
    f.cursor_col = cur_col_;
    f.cursor_style = cursor_style_for_shape(shape_start_, shape_end_);
    if (f.cursor_style == 0) f.cursor_visible = false;
    renderer_.render(f, out_);
    dirty_ = false;
  }
  out_ += pending_;
  pending_.clear();
  if (!out_.empty()) tty::write_all(out_);
  out_.clear();
}

uint32_t TerminalBackend::ticks() {
  double secs = std::chrono::duration<double>(Clock::now() - start_).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(secs * kTicksPerSecond));
}

int TerminalBackend::ms_to_next_tick() {
  double secs = std::chrono::duration<double>(Clock::now() - start_).count();
  double next = (static_cast<double>(static_cast<uint64_t>(secs * kTicksPerSecond)) + 1) / kTicksPerSecond;
  return static_cast<int>((next - secs) * 1000.0) + 1;
}

void TerminalBackend::wait_input() {
  flush();
  for (;;) {
    bool got = pump(paused() ? 200 : ms_to_next_tick());
    handle_signals();
    // Too small: the program waits here until the terminal grows.
    if (paused()) continue;
    if (dirty_) flush();
    if (got || !keys_.empty() || !mouse_queue_.empty() || !decoder_.pending()) return;
  }
}

void TerminalBackend::wait_tick() {
  flush();
  uint32_t start = ticks();
  for (;;) {
    pump(paused() ? 200 : ms_to_next_tick());
    handle_signals();
    if (paused()) continue;
    if (dirty_) flush();
    if (ticks() != start) return;
  }
}

void TerminalBackend::exit_process(int status) {
  tty::leave();
  std::exit(status);
}

std::unique_ptr<Backend> make_terminal_backend() {
  if (!tty::open_terminal()) {
    std::fprintf(stderr, "%s: needs a terminal to run in, and this process has none.\n",
                 program_invocation_short_name);
    std::exit(1);
  }
  // A terminal that cannot place its cursor would show the screen's escape
  // sequences as text.
  TerminalTraits traits = traits_from_environment();
  if (!traits.addressable) {
    std::fprintf(stderr, "%s: needs a terminal that can place its cursor, and TERM is dumb.\n",
                 program_invocation_short_name);
    std::exit(1);
  }
  return std::make_unique<TerminalBackend>(std::move(traits));
}

}  // namespace plat
