// The terminal backend's input: the bytes the terminal sends, read no
// faster than the queues take them and decoded into keys and mouse
// readings, each key queued with the shift state it was typed with.
#include <algorithm>

#include "platform/key_tables.h"
#include "platform/terminal_backend.h"

namespace plat {

namespace {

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

}  // namespace

void TerminalBackend::take_events(std::vector<InputEvent>& events) {
  if (too_small_ && !events.empty()) {
    // The size as it is now, not as the last signal left it: keys typed
    // after the terminal grew must not be lost.
    int r = 0, c = 0;
    if (tty::size(r, c) && r >= rows_ && c >= kScreenCols) check_size();
  }
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kUnshown) {
      beep();
      continue;
    }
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

}  // namespace plat
