// Turns the bytes a terminal sends into PC key codes and mouse readings.
// No I/O: bytes in, events out, so it is tested by tables and fuzzed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

struct InputEvent {
  enum Kind { kKey, kMouse } kind = kKey;
  uint16_t key = 0;    // PC key code: character, or scan code << 8
  uint16_t shift = 0;  // shift-state bits reported with the key (ShiftBits)
  MouseState mouse;    // for kMouse: position in pixels (cell x 8), buttons
};

// Terminals that number a few keys their own way: the Linux console and
// rxvt disagree on which "CSI n ~" is which shifted function key.
enum class TermFamily { kXterm, kRxvt, kLinux };
// The family of a TERM value (null or unknown: xterm and compatibles).
TermFamily family_from_term(const char* term);

class KeyDecoder {
 public:
  explicit KeyDecoder(TermFamily family = TermFamily::kXterm) : family_(family) {}
  void set_family(TermFamily family) { family_ = family; }

  // Decodes as much of the bytes as forms complete keys; an incomplete
  // sequence waits for more bytes or for timeout().
  void feed(const uint8_t* data, size_t n, std::vector<InputEvent>& out);
  // No byte came for the escape timeout: a pending lone Esc becomes the
  // Esc key; an incomplete sequence is dropped.
  void timeout(std::vector<InputEvent>& out);
  // An incomplete sequence is waiting for more bytes or for timeout(). A
  // paste has no timeout: it ends only with its end marker.
  bool pending() const { return !paste_ && !buf_.empty(); }
  // Bytes held back, each of which may still become one event.
  size_t buffered() const { return buf_.size(); }
  // Inside a bracketed paste.
  bool in_paste() const { return paste_; }

 private:
  struct Params;
  // Each decodes the item starting at pos and returns the bytes it took;
  // 0 means the item is incomplete (only when !eof). `alt` adds Alt, for
  // sequences sent after an extra Esc.
  size_t decode(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_escape(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_csi(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_ss3(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_utf8(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_x10_mouse(size_t pos, bool eof, std::vector<InputEvent>& out);
  // Inside a paste: text only, never a command.
  size_t decode_paste(size_t pos, std::vector<InputEvent>& out);
  // The code point of the UTF-8 sequence at pos and its length; 0 when
  // more bytes are needed, -1 when the bytes are not UTF-8.
  int utf8_at(size_t pos, bool eof, uint32_t& cp) const;
  void csi_key(char final, const Params& p, unsigned alt, std::vector<InputEvent>& out);
  void sgr_mouse(char final, const Params& p, std::vector<InputEvent>& out);
  void mouse_event(int button_bits, bool release, bool motion, int col, int row,
                   std::vector<InputEvent>& out);
  // Button codes 64 and 65 (the wheel up and down) as one notch each.
  void wheel_event(int code, int col, int row, std::vector<InputEvent>& out);

  // Consumes the rest of an overlong sequence; true while it does.
  bool skip_runaway(uint8_t c);

  std::string buf_;
  int mouse_buttons_ = 0;
  bool skipping_ = false;  // inside an overlong sequence being dropped
  bool paste_ = false;     // between the start and end markers of a paste
  bool paste_cr_ = false;  // the paste's last byte was CR (CR LF is one break)
  TermFamily family_;
};

// Sequences that switch the terminal's reporting of keys and mouse on and
// off again (modifyOtherKeys, kitty disambiguation, SGR mouse, bracketed
// paste).
std::string input_modes_on(bool mouse);
std::string input_modes_off();

}  // namespace plat
