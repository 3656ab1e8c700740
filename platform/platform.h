// The PC services the library relies on, behind one small interface.
// Two backends implement it: the real terminal (terminal_backend.h) and an
// in-memory one for tests (headless.h). Nothing above this layer knows about
// terminals, escape sequences, termios or signals.
#pragma once
#include <cstdint>
#include <memory>

namespace plat {

// BIOS shift-state word bits (as kept at 0040h:0017h on a PC).
enum ShiftBits : uint16_t {
  kRightShift = 0x0001,
  kLeftShift = 0x0002,
  kCtrl = 0x0004,
  kAlt = 0x0008,
  kScrollLock = 0x0010,
  kNumLock = 0x0020,
  kCapsLock = 0x0040,
  kInsertLock = 0x0080,
};

// The PC's text screen: 80 columns, 25, 43 or 50 rows.
constexpr int kScreenCols = 80;
constexpr int kScreenMaxRows = 50;

// The key code of a line break inside a paste. It is no PC key, so that a
// paste's line breaks are never taken for Enter by code that did not ask
// for them (the input library turns them into Enter where asked).
constexpr uint16_t kPastedLineBreak = 0xFF00;

// One mouse reading: pointer position in pixels (8 per cell in both
// directions) and buttons (1 left, 2 right, 4 middle). A turn of the wheel
// is a reading of its own: wheel -1 per notch up (away from the user), +1
// per notch down, 0 in every other reading.
struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;
  int wheel = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // --- video -------------------------------------------------------------
  // Current text mode number: 3 colour, 2 black-and-white, 7 monochrome.
  virtual int video_mode() = 0;
  // Sets a text mode; clears the screen. Keeps the 25/43/50-row choice
  // made by set_lines (a PC keeps it through the EGA information byte).
  virtual void set_mode(int mode) = 0;
  virtual int columns() = 0;
  // Rows the screen shows now (25, 43 or 50).
  virtual int rows() = 0;
  // EGA/VGA switch setting, or -1 when no EGA/VGA answers. A setting of 3
  // or 9 means an enhanced colour display that can show 43/50 lines.
  virtual int adapter_switch() = 0;
  // Whether video memory of the mono (B000h) or colour (B800h) adapter
  // answers.
  virtual bool mono_memory() = 0;
  virtual bool colour_memory() = 0;
  // Switches to the 43/50-line character set (true) or back to 25 (false).
  virtual void set_lines(bool many) = 0;
  virtual bool multitasker() = 0;
  // Cursor shape in scan lines; start with bit 5 set hides the cursor.
  virtual void cursor_shape(int start, int end) = 0;
  virtual void cursor_shape_read(int& start, int& end) = 0;
  virtual void cursor_pos(int row, int col) = 0;
  // Writes one cell: a code page 437 character and a PC colour byte.
  virtual void put_cell(int row, int col, uint8_t ch, uint8_t colour) = 0;
  virtual void read_cell(int row, int col, uint8_t& ch, uint8_t& colour) = 0;
  // Sends what changed since the last flush. Called before every wait.
  virtual void flush() = 0;
  virtual void beep() = 0;

  // --- clock ---------------------------------------------------------------
  // The PC timer tick count, 18.2065 ticks per second.
  virtual uint32_t ticks() = 0;

  // --- keyboard ------------------------------------------------------------
  // A waiting key as (scan << 8) | character, without waiting; 0 when none.
  virtual bool key_ready() = 0;
  virtual uint16_t peek_key() = 0;
  virtual uint16_t read_key() = 0;  // 0 when none waits
  // Puts a key code in front of the keyboard buffer; false when full.
  virtual bool push_key(uint16_t key) = 0;
  virtual uint16_t shift_state() = 0;
  // True once after a break request (SIGINT from outside, Ctrl-Break).
  virtual bool take_break() = 0;

  // --- mouse ---------------------------------------------------------------
  virtual bool mouse_present() = 0;
  // Next mouse reading; readings that arrived together are handed out one
  // per call so that a press and its release are both seen. A wheel
  // reading is handed out once; the next call repeats it without its wheel.
  virtual MouseState mouse_read() = 0;
  virtual void mouse_show(bool on) = 0;
  virtual void mouse_move(int x, int y) = 0;
  virtual void mouse_limits(int min_y, int max_y) = 0;

  // --- waiting -------------------------------------------------------------
  // Blocks until input may be there or about one clock tick has passed.
  // Flushes the screen first. Polling loops call it when they found
  // nothing, so that the program never spins.
  virtual void wait_input() = 0;
  // Blocks until the tick count has changed (input keeps arriving in the
  // keyboard buffer meanwhile). Flushes the screen first.
  virtual void wait_tick() = 0;

  // --- leaving -------------------------------------------------------------
  // Gives the terminal back as it was found (or whatever the backend
  // changed). Drawing afterwards takes it again.
  virtual void restore() = 0;
  // Ends the process with the status; restores first.
  [[noreturn]] virtual void exit_process(int status) = 0;
};

// The backend in use. The first call without one installed creates the
// terminal backend.
Backend& backend();
// Installs a backend (tests install the headless one). Returns the old one.
std::unique_ptr<Backend> set_backend(std::unique_ptr<Backend> b);
bool has_backend();

// Waits until the tick count has changed n times (n >= 1).
void wait_ticks(int n);

}  // namespace plat
