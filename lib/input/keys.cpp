// The simple key calls and Ctrl-Break.
#include "lib/input/input_internal.h"
#include "platform/platform.h"

namespace input_detail {

void poll_break(bool mask_check) {
  if (!plat::backend().take_break()) return;
  // Checking is on once vbreak(1) said so; before any vbreak call the
  // event record's mask decides.
  bool on = kzinput.break_mode == 1 || (kzinput.break_mode < 0 && mask_check);
  if (on) vexit(0);
  if (kzinput.break_handler) kzinput.break_handler();
}

bool key_waiting() {
  plat::Backend& b = plat::backend();
  // A paste's line breaks are not keys: only a record that asks for them
  // (EM_PASTEBREAKS) sees them, as Enter.
  while (b.key_ready() && b.peek_key() == plat::kPastedLineBreak) b.read_key();
  return b.key_ready();
}

}  // namespace input_detail

namespace {

void decide_simple() {
  // One keyboard on this platform: the enhanced functions are always there.
  if (kzinput.simple_enhanced < 0) kzinput.simple_enhanced = 1;
}

bool checking_on() { return kzinput.break_mode == 1; }

}  // namespace

int vgetkey() {
  plat::Backend& b = plat::backend();
  decide_simple();
  for (;;) {
    input_detail::poll_break(false);
    if (input_detail::key_waiting()) break;
    b.wait_input();
  }
  uint16_t k = b.read_key();
  if (checking_on()) input_detail::poll_break(false);
  uint8_t ch = static_cast<uint8_t>(k & 0xFF);
  uint8_t scan = static_cast<uint8_t>(k >> 8);
  if (ch == 0xE0 && scan != 0) ch = 0;
  return ch ? ch : scan << 8;
}

int vkeyready() {
  decide_simple();
  input_detail::poll_break(false);
  return input_detail::key_waiting() ? 1 : 0;
}

int vshiftstate() {
  decide_simple();
  int s = plat::backend().shift_state();
  if (checking_on()) input_detail::poll_break(false);
  return s;
}

int vbreak(int mode) {
  switch (mode) {
    case 0:
    case 1:
      kzinput.break_mode = static_cast<int8_t>(mode);
      return mode;
    case 2:
      return kzinput.break_mode == 1 ? 1 : 0;
    default:
      return -1;
  }
}

int vbreakhandler(BreakRoutine routine) {
  kzinput.old_break_handler = std::move(kzinput.break_handler);
  kzinput.break_handler = std::move(routine);
  return KZSUCCESS;
}

int vbreakrestore() {
  kzinput.break_handler = std::move(kzinput.old_break_handler);
  kzinput.old_break_handler = nullptr;
  return KZSUCCESS;
}
