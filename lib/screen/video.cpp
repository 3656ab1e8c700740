// Video start-up, the attribute map and the screen cursor.
#include <cstdlib>

#include "lib/screen/screen_internal.h"
#include "platform/platform.h"

// The screen record gets its default colours here, and video start-up later turns them into the
// attribute map, picks an output driver and reads the cursor shape. vsetup and vsetattr may adjust
// the defaults before that; video_mode stays -1 until start-up has run, and several calls test it
// to decide whether they only store a value or also draw. The background is painted where the
// ownership map holds 0. vshutdown undoes the windows and hands the terminal back.
ScreenState kzscreen = [] {
  ScreenState s;
  const int16_t mono[17] = {0x00, 0x07, 0x0F, 0x07, 0x0F, 0x70, 0x07, 0x0F, 0x70,
                            0x70, 0x07, 0x70, 0x07, 0x0F, 0x0F, 0x70, 0x07};
  const int16_t colour[17] = {0x00, 0x71, 0x31, 0x20, 0x12, 0x4F, 0x50, 0x70, 0x60,
                              0x17, 0x13, 0x02, 0x21, 0x74, 0x05, 0x07, 0x06};
  for (int i = 0; i < 17; ++i) {
    s.mono_defaults[i] = mono[i];
    s.colour_defaults[i] = colour[i];
  }
  return s;
}();

namespace {

plat::Backend& hw() { return plat::backend(); }

// Setting a mode clears the screen; the 43/50-line choice survives it.
void set_mode(int mode) { hw().set_mode(mode); }

void lines_on() { hw().set_lines(true); }

}  // namespace

int vrows() {
  if (hw().adapter_switch() < 0) return 25;
  return hw().rows();
}

int vadapter() { return hw().adapter_switch(); }

int vsetup(int kind, int mode, int maxwin, int retrace) {
  // The mode and the window limit can change only while no window table exists.
  if (kzscreen.window_table) return scr::fail(KZ_BADSTATE);
  // A request for an adapter whose memory the backend does not report is passed over without an
  // error.
  if (kind == 0 && hw().mono_memory()) {
    set_mode(2);
  } else if (kind == 1 && hw().colour_memory()) {
    set_mode(3);
  }
  // Only 100 itself asks for 43/50 lines. The adapter is tested first, so 101 gives KZ_NOEGA or
  // KZ_NO43 where the adapter does not fit, and KZ_BADARG where it does.
  if (mode >= 100) {
    int sw = vadapter();
    if (sw < 0) return scr::fail(KZ_NOEGA);
    if (hw().video_mode() == 7 || (sw != 3 && sw != 9)) return scr::fail(KZ_NO43);
    if (mode > 100) return scr::fail(KZ_BADARG);
    set_mode(hw().video_mode());
    lines_on();
    kzscreen.rows = static_cast<int16_t>(vrows());
    kzscreen.retrace = 0;
  } else if (mode >= 0) {
    set_mode(mode);
  }
  if (maxwin != -1) {
    // Shown windows take z-numbers from 2 to 254, which makes 253; the ownership map needs 0 for
    // background and 1 for cells given up.
    if (maxwin < 1 || maxwin > 253) return scr::fail(KZ_BADARG);
    kzscreen.max_windows = static_cast<int16_t>(maxwin);
  }
  // The argument and the stored value run opposite ways: 1 stores 0, which makes startup choose a
  // driver without waiting, and 0 stores 1. Any other value keeps what is there, including the 0
  // set for mode 100.
  if (retrace == 1) kzscreen.retrace = 0;
  if (retrace == 0) kzscreen.retrace = 1;
  return KZSUCCESS;
}

namespace scr {

void startup() {
  ScreenState& s = kzscreen;
  int start = 0, end = 0;
  // Under a multitasker the mode is read but not set, rows and columns keep their stored values,
  // and driver 5 is used.
  if (hw().multitasker()) {
    s.driver = 5;
    s.video_mode = static_cast<int16_t>(hw().video_mode());
    s.colour = (s.video_mode == 1 || s.video_mode == 3) ? 1 : 0;
  } else {
    s.columns = static_cast<int16_t>(hw().columns());
    s.video_mode = static_cast<int16_t>(hw().video_mode());
    // The row count must be read before the mode is set again, since it decides whether lines_on
    // is called afterwards.
    s.rows = static_cast<int16_t>(vrows());
    set_mode(s.video_mode);
    if (s.rows > 25) lines_on();
    // -1 means vsetup made no choice, so the adapter decides; no adapter code, or one of 4, 5, 10
    // and 11, leads to waiting.
    if (s.retrace == -1) {
      int sw = vadapter();
      if (sw >= 0 && sw != 4 && sw != 5 && sw != 10 && sw != 11) s.retrace = 0;
      if (s.retrace == -1) s.retrace = 1;
    }
    bool wait = s.retrace == 1;
    switch (s.video_mode) {
      case 0: s.driver = wait ? 2 : 3; break;
      case 1: s.driver = wait ? 2 : 3; s.colour = 1; break;
      case 2: s.driver = wait ? 0 : 1; break;
      case 3: s.driver = wait ? 0 : 1; s.colour = 1; break;
      case 7: s.driver = 4; break;
      default: s.driver = 5; break;
    }
  }
  hw().cursor_shape_read(start, end);
  s.cursor_start = static_cast<int16_t>(start & 31);
  s.cursor_end = static_cast<int16_t>(end & 31);
  if (!hw().multitasker() && s.rows > 25 && s.cursor_end == 0) s.cursor_end = 7;
  // Bit 5 of the start line switches the PC text cursor off, so 6 becomes 38 while the end line
  // stays as it was.
  s.hidden_start = static_cast<int16_t>(s.cursor_start | 32);
  s.hidden_end = s.cursor_end;
  const int16_t* table = s.colour ? s.colour_defaults : s.mono_defaults;
  s.attr_map[0] = table[0];
  // The 16 defaults repeat four times over 1..64: index 16 takes entry 16, index 17 takes (17 - 1)
  // % 16 + 1 = 1. Entry 0 stands apart and is not repeated.
  for (int i = 1; i <= 64; ++i) s.attr_map[i] = table[(i - 1) % 16 + 1];
  vbackground();
}

}  // namespace scr

int vbackground() {
  ScreenState& s = kzscreen;
  // Before start-up there is nothing to paint, so vbackchar and vbackattr just store their value,
  // and startup paints with it at its end.
  if (s.video_mode == -1) return KZSUCCESS;
  for (int r = 0; r < s.rows && r < kOwnerRows; ++r)
    for (int c = 0; c < s.columns && c < kOwnerCols; ++c)
      if (s.owner[r * kOwnerCols + c] == 0) scr::put_screen(r, c, s.back_char, s.back_attr);
  return KZSUCCESS;
}

int vbackchar(int ch) {
  kzscreen.back_char = static_cast<int16_t>(ch & 0xFF);
  return vbackground();
}

int vbackattr(int attr) {
  if (attr < 0 || attr > 64) return scr::fail(KZ_BADARG);
  kzscreen.back_attr = static_cast<int16_t>(attr);
  return vbackground();
}

int vsetattr(int index, int colourbyte) {
  ScreenState& s = kzscreen;
  // Before start-up the change goes into both default tables, as the colour choice is not yet
  // known, and startup then spreads it: index 2 reaches 2, 18, 34 and 50. Afterwards a single map
  // entry changes, and cells already on the screen keep their colour until they are drawn again.
  if (s.video_mode == -1) {
    if (index < 1 || index > 16) return scr::fail(KZ_BADARG);
    s.mono_defaults[index] = static_cast<int16_t>(colourbyte & 0xFF);
    s.colour_defaults[index] = static_cast<int16_t>(colourbyte & 0xFF);
    return KZSUCCESS;
  }
  if (index < 1 || index > 64) return scr::fail(KZ_BADARG);
  s.attr_map[index] = static_cast<int16_t>(colourbyte & 0xFF);
  return KZSUCCESS;
}

int vcursorshape(int start, int end) {
  hw().cursor_shape(start, end);
  return KZSUCCESS;
}

int vcursoroff() {
  hw().cursor_shape(kzscreen.hidden_start, kzscreen.hidden_end);
  kzscreen.cursor_shown = 0;
  return KZSUCCESS;
}

int vcursoron() {
  hw().cursor_shape(kzscreen.cursor_start < 0 ? 6 : kzscreen.cursor_start,
                    kzscreen.cursor_end < 0 ? 7 : kzscreen.cursor_end);
  kzscreen.cursor_shown = 1;
  return KZSUCCESS;
}

int vshutdown() {
  ScreenState& s = kzscreen;
  if (s.window_table) {
    for (HWND h = 1; h <= s.max_windows && s.window_count > 0; ++h) {
      WindowRecord* w = s.window_table[h].rec;
      if (!w) continue;
      // Clearing WO_SHOWN by hand avoids a repaint for each window that goes. The ownership map
      // and the display list are therefore not updated here but reset as a whole after the loop.
      if (w->options & WO_SHOWN) {
        w->options &= static_cast<uint16_t>(~WO_SHOWN);
        scr::hide_cursor_of(w);
        --s.visible_count;
      }
      vdelete(h, 0);
    }
    delete[] s.window_table;
    s.window_table = nullptr;
  }
  for (uint8_t& b : s.owner) b = 0;
  s.current = nullptr;
  s.display_head = 0;
  s.visible_count = 0;
  s.next_z = 2;
  if (s.video_mode != -1) {
    set_mode(s.video_mode);
    if (s.rows > 25) lines_on();
  }
  // The terminal goes back at once, so that what the program writes next
  // shows on the normal screen and stays there.
  hw().restore();
  return KZSUCCESS;
}

void vexit(int code) {
  vshutdown();
  hw().restore();
  hw().exit_process(code);
  std::abort();  // not reached: the backend ends the process
}

void vbeep() { hw().beep(); }
