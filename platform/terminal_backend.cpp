// The PC services over a real terminal: cells kept in memory and sent by
// the renderer at each flush, keys and mouse from the key decoder, ticks
// from the monotonic clock.
#include <errno.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/glyph_encoding.h"
#include "platform/key_decoder.h"
#include "platform/key_tables.h"
#include "platform/platform.h"
#include "platform/size_notice.h"
#include "platform/terminal_io.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_traits.h"

namespace plat {

namespace {

constexpr double kTicksPerSecond = 18.2065;
constexpr auto kEscapeTimeout = std::chrono::milliseconds(25);
constexpr size_t kQueueLimit = 256;
constexpr uint16_t kCtrlZChar = 0x1A;
constexpr uint16_t kCtrlCChar = 0x03;
constexpr uint16_t kCtrlQChar = 0x11;
constexpr uint16_t kInsertKey = 0x5200;
// The terminal went away: nobody is left to see a message.
constexpr int kHangUpStatus = 1;
// Ctrl-C or Ctrl-Q at the size notice: the user gave up enlarging.
constexpr int kGaveUpStatus = 1;

// A control key typed with Ctrl held (its character, or its scan code with
// it): a pasted or typed glyph of the same code is not one.
bool ctrl_key(uint16_t key, uint16_t shift, uint16_t ch, uint16_t scan) {
  return (key & 0xFF) == ch && ((key >> 8) == 0 || (key >> 8) == scan) && (shift & kCtrl);
}

using Clock = std::chrono::steady_clock;

class TerminalBackend : public Backend {
 public:
  explicit TerminalBackend(TerminalTraits traits);
  ~TerminalBackend() override { tty::leave(); }

  int video_mode() override { return mode_; }
  void set_mode(int mode) override;
  int columns() override { return kScreenCols; }
  int rows() override { return rows_; }
  // A terminal can always be made tall enough for the 43/50-line mode:
  // until it is, the size notice asks for it.
  int adapter_switch() override { return 9; }
  bool mono_memory() override { return true; }
  bool colour_memory() override { return traits_.colour; }
  void set_lines(bool many) override;
  bool multitasker() override { return false; }
  void cursor_shape(int start, int end) override;
  void cursor_shape_read(int& start, int& end) override {
    start = shape_start_;
    end = shape_end_;
  }
  void cursor_pos(int row, int col) override;
  void put_cell(int row, int col, uint8_t ch, uint8_t colour) override;
  void read_cell(int row, int col, uint8_t& ch, uint8_t& colour) override;
  void flush() override;
  void beep() override { pending_ += '\a'; }
  uint32_t ticks() override;
  bool key_ready() override;
  uint16_t peek_key() override;
  uint16_t read_key() override;
  bool push_key(uint16_t key) override;
  uint16_t shift_state() override;
  bool take_break() override;
  bool mouse_present() override { return traits_.mouse; }
  MouseState mouse_read() override;
  void mouse_show(bool) override {}  // the terminal draws its own pointer
  void mouse_move(int x, int y) override;
  void mouse_limits(int min_y, int max_y) override;
  void wait_input() override;
  void wait_tick() override;
  void restore() override { tty::leave(); }  // drawing again takes it back
  [[noreturn]] void exit_process(int status) override;

 private:
  // The terminal is too small for the screen: waits do not return.
  bool paused() const { return too_small_ && !tty::closed(); }
  bool mono_display() const { return !traits_.colour || mode_ == 2 || mode_ == 7; }
  void handle_signals();
  void check_size();
  void show_size_notice();
  // Reads the bytes that have arrived and decodes them; with wait_ms > 0
  // first waits that long for some. Returns true when bytes came.
  bool pump(int wait_ms);
  void take_events(std::vector<InputEvent>& events);
  // Keys the queue can still take from bytes not yet read.
  size_t room() const;
  int ms_to_next_tick();

  TerminalTraits traits_;
  int mode_ = 3;
  int rows_ = 25;
  int term_rows_ = 25;
  int term_cols_ = 80;
  bool too_small_ = false;
  std::vector<Cell> cells_;
  bool dirty_ = true;
  int shape_start_ = 6, shape_end_ = 7;
  bool shape_set_ = false;  // the cursor stays hidden until the program shapes it
  int cur_row_ = 0, cur_col_ = 0;
  TerminalRenderer renderer_;
  std::string out_;
  std::string pending_;  // bells, sent with the next flush
  KeyDecoder decoder_;
  Clock::time_point last_byte_;
  // Each key with the modifiers the terminal reported with it, so that the
  // shift state follows the key being read, not the last one decoded.
  struct QueuedKey {
    uint16_t key, shift;
  };
  std::deque<QueuedKey> keys_;
  std::deque<MouseState> mouse_queue_;
  MouseState mouse_;
  int min_y_ = 0, max_y_ = kScreenMaxRows * 8 - 1;
  uint16_t shift_ = 0;
  bool insert_lock_ = false;
  Clock::time_point start_ = Clock::now();
};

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

void TerminalBackend::take_events(std::vector<InputEvent>& events) {
  if (too_small_ && !events.empty()) {
    // The size as it is now, not as the last signal left it: keys typed
    // after the terminal grew must not be lost.
    int r = 0, c = 0;
    if (tty::size(r, c) && r >= rows_ && c >= kScreenCols) check_size();
  }
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kMouse) {
      if (paused()) continue;  // typed blind at the size notice: dropped
      MouseState m = e.mouse;
      // A terminal wider than the screen reports columns past it.
      if (m.x > (kScreenCols - 1) * 8) m.x = (kScreenCols - 1) * 8;
      if (m.y < min_y_) m.y = min_y_;
      if (m.y > max_y_) m.y = max_y_;
      if (mouse_queue_.size() < kQueueLimit) mouse_queue_.push_back(m);
      continue;
    }
    uint16_t key = e.key;
    uint16_t shift = e.shift;
    if (traits_.linux_console) {
      // The console sends cursor and function keys without modifiers: the
      // real shift state tells Ctrl-Left from Left.
      int real = tty::linux_console_shift();
      if (real >= 0) {
        shift = static_cast<uint16_t>(real);
        key = apply_shift_state(key, shift);
      }
    }
    // Ctrl-Z suspends as it does in a shell; raw mode turned the signal off.
    // Only the key with Ctrl held: a typed or pasted arrow glyph is also 1Ah.
    if (ctrl_key(key, shift, kCtrlZChar, 0x2C)) {
      flush();
      tty::suspend();
      handle_signals();
      flush();
      continue;
    }
    // Keys typed blind while the size notice shows are never acted on later;
    // Ctrl-C or Ctrl-Q there ends the program, as the notice says.
    if (paused()) {
      if (ctrl_key(key, shift, kCtrlCChar, 0x2E) || ctrl_key(key, shift, kCtrlQChar, 0x10)) exit_process(kGaveUpStatus);
      continue;
    }
    if (key == kInsertKey) insert_lock_ = !insert_lock_;
    // The insert lock too is as it stood when this key was typed.
    if (insert_lock_) shift |= kInsertLock;
    // room() kept the bytes that would not fit unread, so nothing is lost.
    keys_.push_back(QueuedKey{key, shift});
  }
  events.clear();
}

size_t TerminalBackend::room() const {
  // Every byte makes one key at most; those the decoder holds count too.
  size_t used = keys_.size() + decoder_.buffered();
  return used < kQueueLimit ? kQueueLimit - used : 0;
}

bool TerminalBackend::pump(int wait_ms) {
  if (!tty::active()) {
    // The terminal was given back: no input, but waits still take time.
    if (wait_ms > 0) tty::sleep_ms(wait_ms);
    return false;
  }
  handle_signals();  // the size the bytes below were typed at
  std::vector<InputEvent> events;
  bool got = false;
  if (wait_ms > 0) {
    // A pending escape sequence waits only for the rest of its timeout.
    if (decoder_.pending()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(last_byte_ + kEscapeTimeout - Clock::now());
      int left_ms = static_cast<int>(left.count()) + 1;
      if (left_ms < wait_ms) wait_ms = left_ms > 0 ? left_ms : 0;
    }
    // With the queue full only the clock is waited for: the bytes waiting
    // would wake the poll at once, again and again.
    if (room() > 0) tty::wait_readable(wait_ms);
    else tty::sleep_ms(wait_ms);
  }
  // A full queue leaves the rest where it is (the terminal holds it back),
  // so that a long paste arrives whole and in order, however long.
  uint8_t buf[4096];
  size_t cap = std::min(sizeof buf, room());
  for (;;) {
    size_t asked = cap;
    size_t n = tty::read_available(buf, asked);
    if (n == 0) break;
    got = true;
    last_byte_ = Clock::now();
    decoder_.feed(buf, n, events);
    take_events(events);
    cap = std::min(sizeof buf, room());
    if (n < asked) break;
  }
  if (tty::hung_up()) exit_process(kHangUpStatus);
  // Only bytes that did not come time out, not those left unread.
  if (!got && cap > 0 && decoder_.pending() && Clock::now() - last_byte_ >= kEscapeTimeout)
    decoder_.timeout(events);
  take_events(events);
  return got;
}

bool TerminalBackend::key_ready() {
  if (keys_.empty()) pump(0);
  return !keys_.empty();
}

uint16_t TerminalBackend::peek_key() { return key_ready() ? keys_.front().key : 0; }

uint16_t TerminalBackend::read_key() {
  if (!key_ready()) return 0;
  uint16_t k = keys_.front().key;
  shift_ = keys_.front().shift;
  keys_.pop_front();
  return k;
}

bool TerminalBackend::push_key(uint16_t key) {
  if (keys_.size() >= kQueueLimit) return false;
  keys_.push_front(QueuedKey{key, shift_});
  return true;
}

uint16_t TerminalBackend::shift_state() {
  if (traits_.linux_console) {
    int s = tty::linux_console_shift();
    if (s >= 0) return static_cast<uint16_t>(s) | (shift_ & kInsertLock);
  }
  return shift_;
}

bool TerminalBackend::take_break() { return tty::take_break(); }

MouseState TerminalBackend::mouse_read() {
  if (mouse_queue_.empty()) pump(0);
  if (!mouse_queue_.empty()) {
    mouse_ = mouse_queue_.front();
    mouse_queue_.pop_front();
  }
  MouseState m = mouse_;
  mouse_.wheel = 0;  // a notch is turned once
  return m;
}

void TerminalBackend::mouse_move(int x, int y) {
  mouse_.x = x;
  mouse_.y = y;
}

void TerminalBackend::mouse_limits(int min_y, int max_y) {
  min_y_ = min_y;
  max_y_ = max_y;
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

}  // namespace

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
