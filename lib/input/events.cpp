// The event record: vgetevent's polling loop, vinitevent and vwaitevent.
#include "lib/input/input_internal.h"
#include "platform/platform.h"

InputState kzinput;

EventRecord& vevent() { return kzinput.event; }

namespace {

// A key code from its scan and character bytes: the character when there
// is one, else the scan code in the high byte.
int key_code(uint8_t scan, uint8_t ch) { return ch ? ch : scan << 8; }

// Enter as the keyboard gives it: scan code 1Ch, character 0Dh.
constexpr uint16_t kEnterEntry = 0x1C0D;

void deliver_key(EventRecord* ev, uint16_t entry) {
  ev->type = EVT_KEY;
  ev->character = static_cast<uint8_t>(entry & 0xFF);
  ev->scan = static_cast<uint8_t>(entry >> 8);
  ev->key = key_code(ev->scan, ev->character);
}

// One stored keystroke, or false when the playback ended (or none is set).
bool take_playback(EventRecord* ev) {
  if (!ev->playback) return false;
  uint16_t entry;
  if (ev->mask & EM_CODES) {
    const uint16_t* p = static_cast<const uint16_t*>(ev->playback);
    entry = *p;
    ev->playback = entry ? p + 1 : nullptr;
  } else {
    const uint8_t* p = static_cast<const uint8_t*>(ev->playback);
    entry = *p;
    ev->playback = entry ? p + 1 : nullptr;
  }
  if (!entry) return false;
  deliver_key(ev, entry);
  return true;
}

void decide_keyboard(const EventRecord* ev) {
  // The platform has one keyboard; the decision is kept because the
  // standard functions are what a multitasker or mask 0080h ask for.
  if (kzinput.enhanced >= 0) return;
  kzinput.enhanced = (ev->mask & EM_STDKEYS) || plat::backend().multitasker() ? 0 : 1;
}

bool poll_shift(EventRecord* ev) {
  uint16_t s = plat::backend().shift_state();
  if (s == ev->shift) return false;
  ev->shift = s;
  ev->type = EVT_SHIFT;
  return true;
}

bool poll_mouse(EventRecord* ev) {
  int x, y, b, wheel;
  if (!input_detail::read_mouse(x, y, b, wheel)) return false;
  if (ev->mask & EM_CELLS) {
    x /= 8;
    y /= 8;
  }
  uint16_t changes = 0;
  if ((ev->mask & EM_BUTTONS) && b != ev->mouse_buttons) changes |= MC_BUTTONS;
  if ((ev->mask & EM_MOUSECOL) && x != ev->mouse_col) changes |= MC_COL;
  if ((ev->mask & EM_MOUSEROW) && y != ev->mouse_row) changes |= MC_ROW;
  // A record that does not ask for the wheel never sees it turn.
  if ((ev->mask & EM_WHEEL) && wheel) {
    changes |= MC_WHEEL;
    ev->mouse_wheel = static_cast<int16_t>(wheel);
  }
  if (!changes) return false;
  if (changes & MC_BUTTONS) ev->mouse_buttons = static_cast<uint16_t>(b);
  if (changes & MC_COL) ev->mouse_col = static_cast<int16_t>(x);
  if (changes & MC_ROW) ev->mouse_row = static_cast<int16_t>(y);
  ev->mouse_changes = changes;
  ev->type = EVT_MOUSE;
  return true;
}

bool poll_keyboard(EventRecord* ev) {
  plat::Backend& b = plat::backend();
  decide_keyboard(ev);
  if (b.key_ready() && b.peek_key() == plat::kPastedLineBreak && (ev->mask & EM_PASTEBREAKS)) {
    b.read_key();
    deliver_key(ev, kEnterEntry);
    ev->pasted = true;
    return true;
  }
  if (!input_detail::key_waiting()) return false;
  uint16_t k = b.read_key();
  uint8_t ch = static_cast<uint8_t>(k & 0xFF);
  uint8_t scan = static_cast<uint8_t>(k >> 8);
  // Grey keys of an enhanced keyboard come with E0h; they count as the
  // white ones unless asked otherwise.
  if (ch == 0xE0 && scan != 0 && !(ev->mask & EM_KEEPE0)) ch = 0;
  ev->character = ch;
  ev->scan = scan;
  ev->type = EVT_KEY;
  ev->key = key_code(scan, ch);
  return true;
}

bool poll_idle(EventRecord* ev, bool& started) {
  if (!(ev->mask & EM_IDLE) || !ev->idle) return false;
  if (!started) {
    started = true;
    ev->idle(IDLE_START);
  }
  int k = ev->idle(IDLE_POLL);
  if (k == -1) return false;
  uint16_t entry = static_cast<uint16_t>(k);
  deliver_key(ev, entry);
  if (ev->character) ev->scan = 0;  // a character from the idle function has no scan code
  return true;
}

}  // namespace

int vgetevent(EventRecord* ev) {
  ev->type = EVT_NONE;
  ev->mouse_changes = 0;
  ev->mouse_wheel = 0;
  ev->key = -1;
  ev->pasted = false;
  bool started = false;
  if (!take_playback(ev)) {
    for (;;) {
      if ((ev->mask & EM_SHIFT) && poll_shift(ev)) break;
      if ((ev->mask & EM_MOUSE) && poll_mouse(ev)) break;
      input_detail::poll_break((ev->mask & EM_BREAK) != 0);
      if (poll_keyboard(ev)) break;
      if (poll_idle(ev, started)) break;
      plat::backend().wait_input();
    }
  }
  if (started) ev->idle(IDLE_END);
  return ev->key != -1 ? ev->key : ev->type;
}

int vinitevent(int mask, EventRecord* ev) {
  *ev = EventRecord{};
  ev->mask = static_cast<uint16_t>(mask);
  ev->shift = plat::backend().shift_state();
  if (vmouse()) {
    // The last reading the library took: reading a new one here would
    // swallow a press still queued for the next vgetevent.
    int x = kzinput.mouse_x, y = kzinput.mouse_y;
    if (ev->mask & EM_CELLS) {
      x /= 8;
      y /= 8;
    }
    ev->mouse_col = static_cast<int16_t>(x);
    ev->mouse_row = static_cast<int16_t>(y);
    ev->mouse_buttons = static_cast<uint16_t>(kzinput.mouse_buttons);
  }
  if (ev == &kzinput.event) kzinput.event_ready = true;
  return KZSUCCESS;
}

namespace {

void ready_library_record() {
  if (!kzinput.event_ready) vinitevent(vmouse() ? EM_LIBRARY_MOUSE : EM_LIBRARY_NOMOUSE, &kzinput.event);
}

}  // namespace

int vpastebreaks(int on) {
  ready_library_record();
  uint16_t& mask = kzinput.event.mask;
  int old = (mask & EM_PASTEBREAKS) ? 1 : 0;
  if (on) mask |= EM_PASTEBREAKS;
  else mask &= static_cast<uint16_t>(~EM_PASTEBREAKS);
  return old;
}

int vwaitevent(IdleFunction idle) {
  EventRecord* ev = &kzinput.event;
  ready_library_record();
  ev->idle = std::move(idle);
  vmouseshow(1);
  int r;
  do {
    r = vgetevent(ev);
  } while (ev->type == EVT_MOUSE && ev->mouse_buttons == 0);
  vmouseshow(0);
  return r;
}
