/*
 * Keeps screen, keyboard, mouse and clock in memory. Scripted input waits in two queues, one for
 * keys and one for mouse readings, which read_key and mouse_read drain an entry at a time. When
 * the program waits with both empty, the clock moves on and starve_check asks the feeder for more
 * or counts an idle tick; starved ends the run once the feeder gives up or the limit is passed.
 */
#include "platform/headless.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/key_decoder.h"

namespace plat {

// The cells cover kScreenMaxRows from the start, so set_lines can change rows_ without resizing
// them.
Headless::Headless(int rows, int mode)
    : rows_(rows), mode_(mode), cells_(kScreenCols * kScreenMaxRows * 2, 0) {
  for (size_t i = 0; i < cells_.size(); i += 2) {
    cells_[i] = ' ';
    cells_[i + 1] = 0x07;
  }
}

void Headless::type_text(const std::string& text) {
  for (unsigned char c : text) keys_.push_back(QueuedKey{c, -1});
}

// Each call has its own decoder, so an escape sequence must not be split over two calls. The
// timeout after the feed settles what is still pending, such as a lone Esc.
void Headless::type_bytes(const std::string& bytes) {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  decoder.feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), events);
  decoder.timeout(events);
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kMouse) mouse_queue_.push_back(e.mouse);
    else if (e.kind == InputEvent::kUnshown) beep();  // as the terminal refuses it
    else keys_.push_back(QueuedKey{e.key, e.shift});
  }
}

void Headless::queue_mouse(int row, int col, int buttons, int wheel) {
  // Readings are kept in units of 8 to a cell: column 10, row 5 becomes x 80, y 40.
  mouse_queue_.push_back(MouseState{col * 8, row * 8, buttons, wheel});
}

void Headless::set_mode(int mode) {
  mode_ = mode;
  ++mode_sets_;
  for (size_t i = 0; i < cells_.size(); i += 2) {
    cells_[i] = ' ';
    cells_[i + 1] = 0x07;
  }
}

void Headless::set_lines(bool many) {
  if (!many) {
    rows_ = 25;
  } else if (adapter_ >= 0 && max_lines_ >= 43) {
    // A limit of 43 to 49 gives 43 rows, a higher one 50; below 43 the rows stay as they were.
    rows_ = max_lines_ >= 50 ? 50 : 43;
  }
}

void Headless::put_cell(int row, int col, uint8_t ch, uint8_t colour) {
  if (row < 0 || row >= kScreenMaxRows || col < 0 || col >= kScreenCols) return;
  size_t i = (static_cast<size_t>(row) * kScreenCols + col) * 2;
  cells_[i] = ch;
  cells_[i + 1] = colour;
}

void Headless::read_cell(int row, int col, uint8_t& ch, uint8_t& colour) {
  ch = char_at(row, col);
  colour = colour_at(row, col);
}

std::string Headless::row_text(int row) const { return text(row, 0, kScreenCols); }

std::string Headless::text(int row, int col, int len) const {
  std::string s;
  for (int c = col; c < col + len && c < kScreenCols; ++c) s += static_cast<char>(char_at(row, c));
  return s;
}

uint8_t Headless::colour_at(int row, int col) const {
  if (row < 0 || row >= kScreenMaxRows || col < 0 || col >= kScreenCols) return 0;
  return cells_[(static_cast<size_t>(row) * kScreenCols + col) * 2 + 1];
}

uint8_t Headless::char_at(int row, int col) const {
  if (row < 0 || row >= kScreenMaxRows || col < 0 || col >= kScreenCols) return 0;
  return cells_[(static_cast<size_t>(row) * kScreenCols + col) * 2];
}

uint16_t Headless::read_key() {
  if (keys_.empty()) return 0;
  uint16_t k = keys_.front().key;
  if (keys_.front().shift >= 0) shift_ = static_cast<uint16_t>(keys_.front().shift);
  keys_.pop_front();
  idle_ticks_ = 0;
  return k;
}

bool Headless::push_key(uint16_t key) {
  if (keys_.size() >= 15) return false;
  // Goes to the front, so it is the next key read, ahead of scripted ones.
  keys_.push_front(QueuedKey{key, -1});
  return true;
}

bool Headless::take_break() {
  bool b = break_;
  break_ = false;
  return b;
}

MouseState Headless::mouse_read() {
  if (!mouse_queue_.empty()) {
    mouse_ = mouse_queue_.front();
    mouse_queue_.pop_front();
    idle_ticks_ = 0;
  }
  // With the queue empty, the last position and buttons are reported again, but without the wheel.
  MouseState m = mouse_;
  mouse_.wheel = 0;  // a notch is turned once
  return m;
}

void Headless::starve_check() {
  if (!keys_.empty() || !mouse_queue_.empty()) return;
  if (feeder_) {
    // A copy is called, because the feeder may itself call set_feeder and replace the stored
    // function while it runs.
    auto feeder = feeder_;
    if (!feeder(*this)) {
      feeder_ = nullptr;
      starved();
    }
    if (!keys_.empty() || !mouse_queue_.empty()) return;
  }
  // With a limit of 3 the fourth idle tick in a row ends the run; reading a key or a queued mouse
  // reading starts the count again.
  if (++idle_ticks_ > starve_limit_) {
    idle_ticks_ = 0;
    starved();
  }
}

void Headless::starved() {
  if (!standalone_) throw InputExhausted{};
  std::fprintf(stderr, "%s: waits for input, and the headless screen has none left to give.\n",
               program_invocation_short_name);
  std::exit(1);
}

void Headless::wait_input() {
  flush();
  if (keys_.empty() && mouse_queue_.empty()) {
    ++clock_;
    starve_check();
  }
}

void Headless::wait_tick() {
  flush();
  ++clock_;
  starve_check();
}

void Headless::exit_process(int status) {
  if (standalone_) std::exit(status);
  throw Exited{status};
}

Headless& install_headless(int rows, int mode) {
  auto h = std::make_unique<Headless>(rows, mode);
  Headless& ref = *h;
  set_backend(std::move(h));
  return ref;
}

Headless* headless_in_use() { return has_backend() ? dynamic_cast<Headless*>(&backend()) : nullptr; }

}  // namespace plat
