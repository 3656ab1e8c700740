// Casement screen and windows: video start-up, the attribute map, and
// overlapping windows with frames, titles and shadows.
//
// Every call takes logical attributes (0..64); the attribute map turns them
// into PC colour bytes only when a cell reaches the screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using HWND = int16_t;

// Result codes. Calls return 0 or one of these and leave it in _kzerror.
enum : int {
  KZSUCCESS = 0,
  KZ_BADHANDLE = -101,   // not a valid window handle
  KZ_BADSTATE = -102,    // not allowed in the present state
  KZ_NOMEMORY = -103,    // out of memory
  KZ_NOTSTARTED = -104,  // the window system has not started
  KZ_BADARG = -105,      // an argument is out of range
  KZ_NOTSHOWN = -106,    // the window is not shown
  KZ_FILE = -107,        // a file cannot be opened, read or written
  KZ_TOOMANY = -109,     // too many windows
  KZ_NOCURRENT = -110,   // there is no current window
  KZ_MENUPLACE = -111,   // a menu window cannot be placed on the screen
  KZ_OFFSCREEN = -112,   // frame or shadow would leave the screen
  KZ_NOEGA = -114,       // 43/50 lines need an EGA or VGA
  KZ_NO43 = -115,        // the adapter or mode cannot show 43/50 lines
  KZ_ABANDON = -120,     // data entry refused or abandoned
  KZ_NOCONTROLS = -126,  // a control group without controls
};

// Title justifications.
enum : int { LEFTJUST = 0, RIGHTJUST = -2, CENTERJUST = -3 };

// Title sides.
enum : int { TITLE_TOP = 1, TITLE_BOTTOM = 2, TITLE_RIGHT = 4, TITLE_LEFT = 8 };

// Shadow directions (sum of two sides: 1 top, 2 bottom, 4 right, 8 left).
enum : int { SHADOW_TOPLEFT = 9, SHADOW_TOPRIGHT = 5, SHADOW_BOTTOMLEFT = 10, SHADOW_BOTTOMRIGHT = 6 };

// The four standard frame strings (horizontal, vertical, four corners, then
// tee down, tee left, tee up, tee right, cross).
extern const char SINGLEFRAME[];
extern const char DOUBLEFRAME[];
extern const char SINGLEDOUBLEFRAME[];  // single horizontal, double vertical
extern const char DOUBLESINGLEFRAME[];  // double horizontal, single vertical

// Window state bits.
enum : uint16_t {
  WS_TOPMOST = 0x0001,
  WS_REPAINT = 0x0002,
  WS_CURSOR_SHOWN = 0x0004,
  WS_HOLDS_CURSOR = 0x0008,
  WS_OWNS_FRAME = 0x0010,
  WS_OWNS_TITLE = 0x0020,  // shifted by the title index (top, right, bottom, left)
};

// Window option bits.
enum : uint16_t {
  WO_SHOWN = 0x0001,
  WO_FRAMED = 0x0002,
  WO_SHADOW_TOP = 0x0004,
  WO_SHADOW_BOTTOM = 0x0008,
  WO_SHADOW_RIGHT = 0x0010,
  WO_SHADOW_LEFT = 0x0020,
  WO_SHADOW_MASK = 0x003C,
  WO_WANTS_CURSOR = 0x0040,
  WO_WRAP = 0x0080,
  WO_AUTOSCROLL = 0x0100,
  WO_WORDWRAP = 0x0200,
};

// Title slots inside a window record.
enum : int { TI_TOP = 0, TI_RIGHT = 1, TI_BOTTOM = 2, TI_LEFT = 3 };

struct WindowRecord {
  int16_t z = 0;
  uint16_t state = 0;
  uint16_t options = 0;
  int16_t out_col = 0, out_row = 0;
  int16_t cursor_col = 0, cursor_row = 0;
  int16_t screen_col = 0, screen_row = 0;
  int16_t phys_width = 0, phys_height = 0;
  int16_t view_col = 0, view_row = 0;
  int16_t log_width = 0, log_height = 0;
  int16_t out_index = 0;
  int16_t out_char = 0, out_attr = 0;
  int16_t frame_attr = 9;
  int16_t title_attr[4] = {9, 9, 9, 9};  // top, right, bottom, left
  int16_t title_just[4] = {0, 0, 0, 0};
  int16_t shadow_char = 0, shadow_attr = 0;
  int16_t clear_char = 0, clear_attr = 0;
  int16_t default_attr = 0;
  HWND handle = 0;
  std::vector<uint16_t> row_table;  // byte offset of each logical row
  std::vector<uint8_t> buffer;      // character, logical attribute per cell
  const char* frame = nullptr;
  const char* titles[4] = {nullptr, nullptr, nullptr, nullptr};

  uint8_t* cell(int row, int col) { return &buffer[row_table[row] + col * 2]; }
};

struct WindowSlot {
  WindowRecord* rec = nullptr;
  HWND prev = 0;  // display list links (towards the top, towards the bottom)
  HWND next = 0;
};

constexpr int kOwnerCols = 80;
constexpr int kOwnerRows = 99;

// The library's one screen record.
struct ScreenState {
  int16_t error = 0;
  // What the call that failed last said about it, and the code it failed
  // with (SetError).
  std::string error_detail;
  int16_t error_detail_code = 0;
  std::string error_text;  // the last text ErrorMessage made
  WindowSlot* window_table = nullptr;
  WindowRecord* current = nullptr;
  HWND display_head = 0;  // topmost shown window
  int16_t max_windows = 253;
  int16_t retrace = -1;
  int16_t rows = 25;
  int16_t columns = 80;
  int16_t back_attr = 1;
  int16_t back_char = ' ';
  int16_t next_z = 2;
  int16_t mono_defaults[17];
  int16_t colour_defaults[17];
  int16_t window_count = 0;
  int16_t visible_count = 0;
  int16_t video_mode = -1;
  int16_t colour = 0;
  int16_t cursor_start = -1, cursor_end = -1;
  int16_t hidden_start = 32, hidden_end = 0;
  int16_t cursor_shown = 1;
  // 1: the text variables of fields hold code-page bytes, not UTF-8
  // (vcodepagetext).
  int16_t codepage_text = 0;
  int16_t driver = -1;  // output driver 0..5 chosen at start-up
  int16_t attr_map[65] = {};
  uint8_t owner[kOwnerCols * kOwnerRows] = {};
};

extern ScreenState kzscreen;
#define _kzerror (kzscreen.error)
// Where the last error is kept, for the C view's _kzerror.
extern "C" int16_t* kzerror_address();

#include "screen_calls.h"
// Not in the C view, where vprintf is C's own.
int vprintf(HWND w, const char* format, ...) __attribute__((format(printf, 2, 3)));
