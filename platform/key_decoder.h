// Turns the bytes a terminal sends into PC key codes and mouse readings.
// No I/O: bytes in, events out, so it is tested by tables and fuzzed.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_tables.h"
#include "platform/platform.h"

namespace plat {

struct InputEvent {
  // kUnshown: a character typed that the screen's code page cannot show;
  // the backend refuses it with the bell.
  enum Kind { kKey, kMouse, kUnshown } kind = kKey;
  uint16_t key = 0;    // PC key code: character, or scan code << 8
  uint16_t shift = 0;  // shift-state bits reported with the key (ShiftBits)
  MouseState mouse;    // for kMouse: position in pixels (cell x 8), buttons
};

// The family of a TERM value (null or unknown: xterm and compatibles).
TermFamily family_from_term(const char* term);

class KeyDecoder {
 public:
  explicit KeyDecoder(TermFamily family = TermFamily::kXterm) : family_(family) {}
  void set_family(TermFamily family) { family_ = family; }
  // The key strings of the terminal's description: read as the keys they
  // are before the grammar every terminal shares.
  void set_key_strings(std::vector<KeyString> keys) { key_strings_ = std::move(keys); }
  // Bytes 80h..FFh are characters of an 8-bit character set (the locale's,
  // when it is not UTF-8): the CP437 byte of each, 0 where the set has no
  // character CP437 shows, which makes it an Alt key (the eighth bit).
  using EightBitInput = std::array<uint8_t, 128>;
  void set_eight_bit_input(const EightBitInput& table) { eight_bit_ = table; }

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
  // A control sequence's parameters (key_decoder_parts.h).
  struct Params;
  static constexpr uint8_t kEsc = 0x1B;
  // Ctrl-Space and Ctrl-@: the PC's code for the NUL character typed.
  static constexpr uint16_t kCtrlSpaceKey = 0x0300;

  // --- the stream (key_decoder.cpp) ---
  // Each decodes the item starting at pos and returns the bytes it took;
  // 0 means the item is incomplete (only when !eof). `alt` adds Alt, for
  // sequences sent after an extra Esc.
  size_t decode(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_escape(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  // A key string of the description at pos: the bytes it took; 0 while one
  // may still be arriving; kNoKeyString when none is there.
  size_t decode_key_string(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  static constexpr size_t kNoKeyString = static_cast<size_t>(-1);
  // Consumes the rest of an overlong sequence; true while it does.
  bool skip_runaway(uint8_t c);
  uint8_t byte_at(size_t i) const { return static_cast<uint8_t>(buf_[i]); }

  // --- control sequences (key_sequences.cpp) ---
  // Each with a byte after its introducer ("ESC [", "ESC O") at least.
  size_t decode_csi(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  size_t decode_ss3(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  void csi_key(char final, const Params& p, unsigned alt, std::vector<InputEvent>& out);
  // The sequence from pos has come to byte i without its final byte: true
  // when it stops there, because it ran away (dropped up to its end) or
  // the bytes ran out; `used` is then what it takes.
  bool sequence_stops(size_t pos, size_t i, bool eof, size_t& used);
  // ESC and a byte that did not begin a sequence after all: Alt with that
  // byte (Alt-[, Alt-O).
  static size_t alt_with(uint8_t c, std::vector<InputEvent>& out);

  // --- the events keys make (key_events.cpp) ---
  // A key event with the modifiers (kMod bits) as shift-state bits; none
  // for key 0, which the PC lacks.
  // A character the code page lacks: refused with the bell (kUnshown).
  static void emit_unshown(std::vector<InputEvent>& out);
  static void emit_key(uint16_t key, unsigned mods, std::vector<InputEvent>& out);
  static void emit_named(NamedKey k, unsigned mods, std::vector<InputEvent>& out) {
    emit_key(named_key_code(k, mods), mods, out);
  }
  // The xterm modifier parameter (1 + bits) as kMod bits.
  static unsigned mods_from_param(int p);
  // A key reported by its code point (kitty "CSI k u", xterm's
  // modifyOtherKeys "CSI 27 ; m ; k ~"), with an optional shifted form.
  static void emit_codepoint(uint32_t cp, uint32_t shifted, unsigned mods, std::vector<InputEvent>& out);
  // A character typed as a Unicode code point, as its CP437 byte; 0 when
  // CP437 has none or would turn it into a control character.
  static uint8_t cp437_byte(uint32_t cp);

  // --- characters and pastes (key_characters.cpp) ---
  size_t decode_utf8(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  // A byte of 80h or above: UTF-8, or a character of the 8-bit set.
  size_t decode_high(size_t pos, bool eof, unsigned alt, std::vector<InputEvent>& out);
  // An 8-bit byte as the character typed, or as an Alt key.
  void emit_eight_bit(uint8_t byte, unsigned alt, std::vector<InputEvent>& out);
  // Inside a paste: text only, never a command.
  size_t decode_paste(size_t pos, std::vector<InputEvent>& out);
  // The code point of the UTF-8 sequence at pos and its length; 0 when
  // more bytes are needed, -1 when the bytes are not UTF-8.
  int utf8_at(size_t pos, bool eof, uint32_t& cp) const;

  // --- mouse reports (mouse_reports.cpp) ---
  size_t decode_x10_mouse(size_t pos, bool eof, std::vector<InputEvent>& out);
  void sgr_mouse(char final, const Params& p, std::vector<InputEvent>& out);
  // A report's button code (X10 and SGR alike) at a cell.
  void mouse_report(int code, bool release, int col, int row, std::vector<InputEvent>& out);
  void mouse_event(int button_bits, bool release, bool motion, int col, int row,
                   std::vector<InputEvent>& out);
  // Button codes 64 and 65 (the wheel up and down) as one notch each.
  void wheel_event(int code, int col, int row, std::vector<InputEvent>& out);

  std::string buf_;
  int mouse_buttons_ = 0;
  bool skipping_ = false;  // inside an overlong sequence being dropped
  bool paste_ = false;     // between the start and end markers of a paste
  bool paste_cr_ = false;  // the paste's last byte was CR (CR LF is one break)
  TermFamily family_;
  std::vector<KeyString> key_strings_;
  std::optional<EightBitInput> eight_bit_;  // none: the terminal speaks UTF-8
};

}  // namespace plat
