// An in-memory backend for tests: cells in memory, scripted keys and mouse
// readings in, a virtual clock that jumps ahead whenever the program waits.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

class Headless : public Backend {
 public:
  Headless(int rows = 25, int mode = 3);

  // --- test controls ---------------------------------------------------
  void type_key(uint16_t key) { keys_.push_back(QueuedKey{key, -1}); }
  void type_text(const std::string& text);  // each byte a character key
  // Bytes as a terminal sends them, decoded as an xterm's are: keys with
  // the modifiers they carry, mouse reports, pastes. They are all there
  // is to read: a lone Esc at their end is the Esc key.
  void type_bytes(const std::string& bytes);
  // A reading in cells; wheel: notches turned (-1 up, +1 down) with it.
  void queue_mouse(int row, int col, int buttons, int wheel = 0);
  // Waiting with nothing left to read: after this many ticks the test is
  // over; throws InputExhausted so that a missing key never hangs a test.
  void set_starve_limit(long ticks) { starve_limit_ = ticks; }
  // Called when the program waits and no input is left: it may look at
  // the screen and queue more input. Returning false ends the test run
  // (InputExhausted is thrown).
  void set_feeder(std::function<bool(Headless&)> feeder) { feeder_ = std::move(feeder); }
  struct InputExhausted {};
  // A program's own headless screen rather than a test's: leaving the
  // program ends the process, and input that runs out while the program
  // waits for it ends the process with a message and status 1 (a test
  // gets Exited and InputExhausted thrown instead).
  void set_standalone(bool on) { standalone_ = on; }
  void set_adapter(int switch_setting) { adapter_ = switch_setting; }
  void set_multitasker(bool on) { multitasker_ = on; }
  void set_mouse(bool present) { mouse_present_ = present; }
  void set_shift(uint16_t s) { shift_ = s; }
  void set_max_lines(int rows) { max_lines_ = rows; }
  void advance(uint32_t ticks) { clock_ += ticks; }

  // Screen read-back.
  std::string row_text(int row) const;   // CP437 bytes, 80 of them
  std::string text(int row, int col, int len) const;
  uint8_t colour_at(int row, int col) const;
  uint8_t char_at(int row, int col) const;
  int cursor_row() const { return cur_row_; }
  int cursor_col() const { return cur_col_; }
  bool cursor_visible() const { return !(shape_start_ & 0x20); }
  int beeps() const { return beeps_; }
  int flushes() const { return flushes_; }
  size_t keys_left() const { return keys_.size(); }
  int mode_sets() const { return mode_sets_; }

  // --- Backend ---------------------------------------------------------
  int video_mode() override { return mode_; }
  void set_mode(int mode) override;
  int columns() override { return 80; }
  int rows() override { return rows_; }
  int adapter_switch() override { return adapter_; }
  bool mono_memory() override { return true; }
  bool colour_memory() override { return true; }
  void set_lines(bool many) override;
  bool multitasker() override { return multitasker_; }
  void cursor_shape(int start, int end) override {
    shape_start_ = start;
    shape_end_ = end;
  }
  void cursor_shape_read(int& start, int& end) override {
    start = shape_start_;
    end = shape_end_;
  }
  void cursor_pos(int row, int col) override {
    cur_row_ = row;
    cur_col_ = col;
  }
  void put_cell(int row, int col, uint8_t ch, uint8_t colour) override;
  void read_cell(int row, int col, uint8_t& ch, uint8_t& colour) override;
  void flush() override { ++flushes_; }
  void beep() override { ++beeps_; }
  uint32_t ticks() override { return clock_; }
  bool key_ready() override { return !keys_.empty(); }
  uint16_t peek_key() override { return keys_.empty() ? 0 : keys_.front().key; }
  uint16_t read_key() override;
  bool push_key(uint16_t key) override;
  uint16_t shift_state() override { return shift_; }
  bool take_break() override;
  void request_break() { break_ = true; }
  bool mouse_present() override { return mouse_present_; }
  MouseState mouse_read() override;
  void mouse_show(bool on) override { mouse_shown_ = on; }
  void mouse_move(int x, int y) override { mouse_.x = x; mouse_.y = y; }
  void mouse_limits(int, int) override {}
  void wait_input() override;
  void wait_tick() override;
  void restore() override {}
  [[noreturn]] void exit_process(int status) override;
  struct Exited {
    int status;
  };

 private:
  void starve_check();
  [[noreturn]] void starved();
  // A key and the shift state it was typed with (-1: as set_shift left it).
  struct QueuedKey {
    uint16_t key;
    int shift;
  };
  int rows_;
  int mode_;
  int adapter_ = 9;
  int max_lines_ = 50;
  bool multitasker_ = false;
  bool mouse_present_ = true;
  bool mouse_shown_ = false;
  bool break_ = false;
  bool standalone_ = false;
  uint16_t shift_ = 0;
  int shape_start_ = 6, shape_end_ = 7;
  int cur_row_ = 0, cur_col_ = 0;
  uint32_t clock_ = 1000;
  long idle_ticks_ = 0;
  long starve_limit_ = 100000;
  int beeps_ = 0;
  int flushes_ = 0;
  int mode_sets_ = 0;
  std::vector<uint8_t> cells_;  // 80 x 50, character then colour
  std::function<bool(Headless&)> feeder_;
  std::deque<QueuedKey> keys_;
  std::deque<MouseState> mouse_queue_;
  MouseState mouse_;
};

// Installs a fresh headless backend and returns it (owned by the platform).
Headless& install_headless(int rows = 25, int mode = 3);
// The backend in use when it is a headless one; null otherwise (and when
// none is installed yet: asking never starts the terminal).
Headless* headless_in_use();

}  // namespace plat
