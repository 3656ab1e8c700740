// The PC services over a real terminal: cells kept in memory and sent by
// the renderer at each flush (terminal_backend.cpp), keys and mouse from
// the key decoder (terminal_input.cpp), ticks from the monotonic clock.
// Private to the platform: the library reaches it as a Backend.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/terminal_io.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_traits.h"

namespace plat {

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
  using Clock = std::chrono::steady_clock;

  // --- the screen (terminal_backend.cpp) ---
  // The terminal is too small for the screen: waits do not return.
  bool paused() const { return too_small_ && !tty::closed(); }
  bool mono_display() const { return !traits_.colour || mode_ == 2 || mode_ == 7; }
  void handle_signals();
  void check_size();
  void show_size_notice();
  int ms_to_next_tick();

  // --- input (terminal_input.cpp) ---
  // Reads the bytes that have arrived and decodes them; with wait_ms > 0
  // first waits that long for some. Returns true when bytes came.
  bool pump(int wait_ms);
  void take_events(std::vector<InputEvent>& events);
  // Keys the queue can still take from bytes not yet read.
  size_t room() const;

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

}  // namespace plat
