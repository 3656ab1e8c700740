// Show Actual Form: the form exactly as its window parameters present it.
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/slots.h"
#include "casement/input.h"

namespace {

// Maps a position in the form's title arrays to the window library's side constant: 0 top, 1
// right, 2 bottom, 3 left. The index must be 0 to 3.
int title_side(int index) {
  static const int kSides[4] = {TITLE_TOP, TITLE_RIGHT, TITLE_BOTTOM, TITLE_LEFT};
  return kSides[index];
}

// Strips frame and shadow, sizes and places the bare view, then adds the form's own dress. The
// caller has already checked that the window has a record.
void present_as_form(HWND w, const FormSlot& s) {
  const WindowParameters& wp = s.window;
  WindowRecord* e = vrecord(w);
  // The view is never larger than the logical window: phys_rows 20 over a log_height of 15 gives
  // 15.
  int rows = wp.phys_rows < e->log_height ? wp.phys_rows : e->log_height;
  int cols = wp.phys_cols < e->log_width ? wp.phys_cols : e->log_width;
  vframe(w, 0, nullptr);
  vshadow(w, 0, 0, 0);
  // When the wanted size is refused, the view keeps its present size but still starts at the
  // form's top left corner.
  if (vview(w, rows, cols, 0, 0) < 0) vview(w, e->phys_height, e->phys_width, 0, 0);
  vlocate(w, wp.screen_row, wp.screen_col);
  if (wp.frame) {
    vframe(w, wp.frame_attr, wp.frame_string[0] ? wp.frame_string : DOUBLEFRAME);
    for (int i = 0; i < 4; ++i) {
      // A negative title attribute means the form's general title colour.
      int attr = wp.title_attr[i] < 0 ? s.form.title : wp.title_attr[i];
      vtitle(w, title_side(i), wp.title_just[i], attr, wp.titles[i].empty() ? nullptr : wp.titles[i].c_str());
    }
  }
  if (wp.shadow_direction) vshadow(w, wp.shadow_attr, wp.shadow_char, wp.shadow_direction);
}

void remove_titles(HWND w) {
  for (int i = 0; i < 4; ++i) vtitle(w, title_side(i), -1, -1, nullptr);
}

}  // namespace

void ShowActualForm() {
  FormSlot& s = CurrentSlot();
  HWND w = s.edit_window;
  WindowRecord* e = vrecord(w);
  if (!e) return;
  // Cursor and view origin are kept here because the presentation moves the view to 0,0; both are
  // put back at the end.
  int cursor_row = e->cursor_row, cursor_col = e->cursor_col;
  int view_row = e->view_row, view_col = e->view_col;
  PlaceEditView(false);
  ShowPalette(false);
  if (gScreen.status_bar && (vrecord(gScreen.status_bar)->options & WO_SHOWN)) vshow(gScreen.status_bar, 0, 0);
  ShowMenuBar(false);
  present_as_form(w, s);
  kzscreen.back_char = static_cast<int16_t>(s.form.screen_clear_char & 0xFF);
  vbackattr(s.form.screen_clear_attr);
  vpop(w);
  // The first key or button press ends the show; it is not executed.
  EventRecord& ev = gLoop.events;
  TakeOtherReadings();
  for (;;) {
    int code = vgetevent(&ev);
    if (ev.type == EVT_KEY) break;
    // A button release reports a change with no button down, so it does not end the show.
    if (ev.type == EVT_MOUSE && (ev.mouse_changes & MC_BUTTONS) && ev.mouse_buttons) break;
    (void)code;
  }
  vshow(w, 0, 0);
  vshadow(w, 0, 0, 0);
  vframe(w, 0, nullptr);
  remove_titles(w);
  vviewat(w, view_row, view_col);
  kzscreen.back_char = 0xB0;
  vbackattr(1);
  // The palette and status bar return by the user's settings flags.
  if (gScreen.tool_palette_shown) ShowPalette(true);
  if (gScreen.status_bar_shown && gScreen.status_bar) vshow(gScreen.status_bar, 1, 0);
  ShowMenuBar(true);
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  vgoto(w, cursor_row, cursor_col);
}
