// Casement input: events, keys, key names, playback, Ctrl-Break, mouse.
//
// Keyboard, mouse and shift keys reach the program as one stream of events
// through an EventRecord filled by vgetevent. Key codes are 16-bit: a key
// that produces a character is its character code (high byte 0); any other
// key is its PC scan code in the high byte with 0 in the low byte.
#pragma once
#include <cstdint>

#include "routine.h"
#include "screen.h"

// Called while nothing happens: with 0 before the first poll of a
// vgetevent call, then with 1 at every poll (answer -1 for nothing or a key
// code to deliver), and with 2 when the call ends. A Routine (routine.h):
// a function, a lambda with its captures, or a C function with its context.
using IdleFunction = Routine<int(int phase)>;
// Called on a break request while checking is off (vbreakhandler).
using BreakRoutine = Routine<void()>;

// Phases an idle function is called with.
enum : int { IDLE_START = 0, IDLE_POLL = 1, IDLE_END = 2 };

// Mask bits: what vgetevent watches.
enum : uint16_t {
  EM_IDLE = 0x0001,       // call the idle function while waiting
  EM_SHIFT = 0x0002,      // report changes of the shift state
  EM_MOUSECOL = 0x0004,   // report changes of the mouse column
  EM_MOUSEROW = 0x0008,   // report changes of the mouse row
  EM_BUTTONS = 0x0010,    // report changes of the mouse buttons
  EM_CELLS = 0x0020,      // mouse coordinates in character cells
  EM_BREAK = 0x0040,      // check for Ctrl-Break at every poll
  EM_STDKEYS = 0x0080,    // use only the standard keyboard functions
  EM_KEEPE0 = 0x0100,     // keep character E0h of enhanced grey keys
  EM_PASTEBREAKS = 0x0200,  // a paste's line breaks come as Enter (else dropped)
  EM_WHEEL = 0x0400,      // report turns of the mouse wheel
  EM_CODES = 0x8000,      // the playback holds 16-bit key codes
  EM_MOUSE = EM_MOUSECOL | EM_MOUSEROW | EM_BUTTONS,
};

// The masks the library's own record starts with (first data entry).
constexpr uint16_t EM_LIBRARY_MOUSE = 0x007D;
constexpr uint16_t EM_LIBRARY_NOMOUSE = 0x0041;

// Event types (the record's type field; vgetevent returns them for
// non-key events).
enum : int { EVT_NONE = 0, EVT_KEY = -16, EVT_MOUSE = -15, EVT_SHIFT = -14 };

// Mouse change bits.
enum : uint16_t { MC_COL = 0x0001, MC_ROW = 0x0002, MC_BUTTONS = 0x0004, MC_WHEEL = 0x0008 };

// Rows the help window and the edit window scroll per notch of the wheel
// (lists scroll one item per notch).
constexpr int WHEEL_ROWS = 3;

// Mouse buttons.
enum : uint16_t { MB_LEFT = 0x0001, MB_RIGHT = 0x0002, MB_MIDDLE = 0x0004 };

// Shift-state bits (the PC keyboard flag word).
enum : uint16_t {
  SS_RSHIFT = 0x0001,
  SS_LSHIFT = 0x0002,
  SS_CTRL = 0x0004,
  SS_ALT = 0x0008,
  SS_SCROLL = 0x0010,
  SS_NUM = 0x0020,
  SS_CAPS = 0x0040,
  SS_INSERT = 0x0080,
};

struct EventRecord {
  uint16_t mask = 0;           // what to watch (EM_ bits)
  int16_t type = EVT_NONE;     // kind of the last event
  uint16_t mouse_changes = 0;  // MC_ bits of the last mouse event
  uint8_t character = 0;       // character byte of the last key (0 for none)
  uint8_t scan = 0;            // scan byte of the last key
  uint16_t shift = 0;          // last shift-state word
  int16_t mouse_col = 0;       // last pointer position (pixels, or cells
  int16_t mouse_row = 0;       //   with EM_CELLS)
  uint16_t mouse_buttons = 0;  // last button bits (MB_)
  int16_t mouse_wheel = 0;     // notches of the last event (MC_WHEEL): -up, +down
  IdleFunction idle = nullptr; // called while nothing happens (null = none)
  // Next stored keystroke: bytes (characters), or 16-bit key codes with
  // EM_CODES. An entry 0 ends it; null = no playback.
  const void* playback = nullptr;
  int key = -1;                // key code of the last key; -1 when not a key
  // The last key is a paste's line break, given as Enter (EM_PASTEBREAKS):
  // where Enter is a command rather than a new line, it is to be dropped.
  bool pasted = false;
};

// The library's input state record.
struct InputState {
  EventRecord event;            // shared by menus, dialogs, data entry, application
  bool event_ready = false;     // the shared record was initialised
  int8_t enhanced = -1;         // vgetevent's keyboard decision (-1 undecided)
  int8_t simple_enhanced = -1;  // the simple key calls' decision
  int8_t break_mode = -1;       // Ctrl-Break checking: -1 never set, 0 off, 1 on
  BreakRoutine break_handler;      // installed by vbreakhandler
  BreakRoutine old_break_handler;  // what vbreakrestore puts back
  uint8_t mouse_presence = 0xFF;  // 0FFh untested, 1 found, 0 none (retested)
  bool mouse_shown = false;
  int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;  // last reading taken (pixels)
};

extern InputState kzinput;

// The library's own event record.
EventRecord& vevent();

// --- events ------------------------------------------------------------------
// Waits for the next event; returns its key code (keys) or its type.
int vgetevent(EventRecord* ev);
// Sets the mask and clears the other fields, then reads shift state and
// mouse. Returns 0.
int vinitevent(int mask, EventRecord* ev);
// With the library's record: shows the pointer, waits for a key (or other
// non-mouse event) or a mouse event with a button down, hides the pointer.
int vwaitevent(IdleFunction idle);
// Turns EM_PASTEBREAKS of the library's record on (1) or off (0), setting
// the record up first as vwaitevent does; returns the previous setting.
int vpastebreaks(int on);

// --- simple key calls ---------------------------------------------------------
// C linkage: these calls are also the C view of the library (kzc.h).
extern "C" {
int vgetkey();
int vkeyready();
int vshiftstate();
}  // extern "C"
// A new 15-byte text holding the key's name, released by the caller with
// free(); empty when the key has no name; null with -103 when memory runs
// out.
char* vkeyname(int key);

// --- Ctrl-Break ---------------------------------------------------------------
// 0 or 1: checking off or on, returns the mode; 2: returns the present
// setting; other values: -1.
int vbreak(int mode);
// Installs the routine called on a break request while checking is off.
int vbreakhandler(BreakRoutine routine);
int vbreakrestore();

// --- mouse ------------------------------------------------------------------
int vmouse();
int vmouseshow(int on);
int vmousetext(int type, int screen_mask, int cursor_mask);
int vmouserows(int min, int max);
int vmousemove(int row, int col);

// --- key codes ----------------------------------------------------------------
enum : int {
  KEY_CTRL_A = 0x01,
  KEY_CTRL_C = 0x03,
  KEY_BACKSPACE = 0x08,
  KEY_TAB = 0x09,
  KEY_CTRL_ENTER = 0x0A,
  KEY_CTRL_K = 0x0B,
  KEY_ENTER = 0x0D,
  KEY_CTRL_Z = 0x1A,
  KEY_ESC = 0x1B,
  KEY_SPACE = 0x20,

  KEY_ALT_ESC = 0x0100,
  KEY_ALT_BACKSPACE = 0x0E00,
  KEY_SHIFT_TAB = 0x0F00,
  KEY_ALT_ENTER = 0x1C00,

  KEY_ALT_Q = 0x1000, KEY_ALT_W = 0x1100, KEY_ALT_E = 0x1200, KEY_ALT_R = 0x1300,
  KEY_ALT_T = 0x1400, KEY_ALT_Y = 0x1500, KEY_ALT_U = 0x1600, KEY_ALT_I = 0x1700,
  KEY_ALT_O = 0x1800, KEY_ALT_P = 0x1900,
  KEY_ALT_A = 0x1E00, KEY_ALT_S = 0x1F00, KEY_ALT_D = 0x2000, KEY_ALT_F = 0x2100,
  KEY_ALT_G = 0x2200, KEY_ALT_H = 0x2300, KEY_ALT_J = 0x2400, KEY_ALT_K = 0x2500,
  KEY_ALT_L = 0x2600,
  KEY_ALT_Z = 0x2C00, KEY_ALT_X = 0x2D00, KEY_ALT_C = 0x2E00, KEY_ALT_V = 0x2F00,
  KEY_ALT_B = 0x3000, KEY_ALT_N = 0x3100, KEY_ALT_M = 0x3200,
  KEY_ALT_PADSTAR = 0x3700,
  KEY_ALT_PADPLUS = 0x4E00,

  KEY_F1 = 0x3B00, KEY_F2 = 0x3C00, KEY_F3 = 0x3D00, KEY_F4 = 0x3E00, KEY_F5 = 0x3F00,
  KEY_F6 = 0x4000, KEY_F7 = 0x4100, KEY_F8 = 0x4200, KEY_F9 = 0x4300, KEY_F10 = 0x4400,
  KEY_F11 = 0x8500, KEY_F12 = 0x8600,
  KEY_SHIFT_F1 = 0x5400, KEY_SHIFT_F2 = 0x5500, KEY_SHIFT_F3 = 0x5600, KEY_SHIFT_F4 = 0x5700,
  KEY_SHIFT_F5 = 0x5800, KEY_SHIFT_F6 = 0x5900, KEY_SHIFT_F7 = 0x5A00, KEY_SHIFT_F8 = 0x5B00,
  KEY_SHIFT_F9 = 0x5C00, KEY_SHIFT_F10 = 0x5D00, KEY_SHIFT_F11 = 0x8700, KEY_SHIFT_F12 = 0x8800,
  KEY_CTRL_F1 = 0x5E00, KEY_CTRL_F2 = 0x5F00, KEY_CTRL_F3 = 0x6000, KEY_CTRL_F4 = 0x6100,
  KEY_CTRL_F5 = 0x6200, KEY_CTRL_F6 = 0x6300, KEY_CTRL_F7 = 0x6400, KEY_CTRL_F8 = 0x6500,
  KEY_CTRL_F9 = 0x6600, KEY_CTRL_F10 = 0x6700, KEY_CTRL_F11 = 0x8900, KEY_CTRL_F12 = 0x8A00,
  KEY_ALT_F1 = 0x6800, KEY_ALT_F2 = 0x6900, KEY_ALT_F3 = 0x6A00, KEY_ALT_F4 = 0x6B00,
  KEY_ALT_F5 = 0x6C00, KEY_ALT_F6 = 0x6D00, KEY_ALT_F7 = 0x6E00, KEY_ALT_F8 = 0x6F00,
  KEY_ALT_F9 = 0x7000, KEY_ALT_F10 = 0x7100, KEY_ALT_F11 = 0x8B00, KEY_ALT_F12 = 0x8C00,

  KEY_HOME = 0x4700, KEY_UP = 0x4800, KEY_PGUP = 0x4900, KEY_LEFT = 0x4B00,
  KEY_RIGHT = 0x4D00, KEY_END = 0x4F00, KEY_DOWN = 0x5000, KEY_PGDN = 0x5100,
  KEY_INS = 0x5200, KEY_DEL = 0x5300,

  KEY_CTRL_PRTSC = 0x7200, KEY_CTRL_LEFT = 0x7300, KEY_CTRL_RIGHT = 0x7400,
  KEY_CTRL_END = 0x7500, KEY_CTRL_PGDN = 0x7600, KEY_CTRL_HOME = 0x7700,
  KEY_CTRL_PGUP = 0x8400, KEY_CTRL_UP = 0x8D00, KEY_CTRL_PADPLUS = 0x9000,
  KEY_CTRL_DOWN = 0x9100, KEY_CTRL_INS = 0x9200, KEY_CTRL_DEL = 0x9300,
  KEY_CTRL_TAB = 0x9400, KEY_CTRL_PADSTAR = 0x9600,

  KEY_ALT_HOME = 0x9700, KEY_ALT_UP = 0x9800, KEY_ALT_PGUP = 0x9900, KEY_ALT_LEFT = 0x9B00,
  KEY_ALT_RIGHT = 0x9D00, KEY_ALT_END = 0x9F00, KEY_ALT_DOWN = 0xA000, KEY_ALT_PGDN = 0xA100,
  KEY_ALT_INS = 0xA200, KEY_ALT_DEL = 0xA300, KEY_ALT_TAB = 0xA500,

  KEY_ALT_1 = 0x7800, KEY_ALT_2 = 0x7900, KEY_ALT_3 = 0x7A00, KEY_ALT_4 = 0x7B00,
  KEY_ALT_5 = 0x7C00, KEY_ALT_6 = 0x7D00, KEY_ALT_7 = 0x7E00, KEY_ALT_8 = 0x7F00,
  KEY_ALT_9 = 0x8000, KEY_ALT_0 = 0x8100, KEY_ALT_MINUS = 0x8200, KEY_ALT_EQUALS = 0x8300,
};

// The Alt key of a letter or digit ('a'..'z', 'A'..'Z', '0'..'9', '-',
// '='), or 0 when the character has none.
int valtkey(int ch);
// The letter or digit of an Alt key (the reverse of valtkey, upper-case
// letters), or 0 when the key is not one.
int valtchar(int key);
