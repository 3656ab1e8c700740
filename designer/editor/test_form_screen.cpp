// The screen side of a form test: the test window built from the form's
// window parameters, and hiding and restoring the designer's screen.
#include <cstring>

#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/subform_edit.h"
#include "designer/editor/test_form_internal.h"

namespace {

// The edit window shows subform outlines while "Subform Outline" is on;
// the running form must not: the outline's box is painted over with the
// form's clear character, leaving cells under objects as they are.
void erase_outlines(WindowRecord* w, const FormSlot& slot) {
  ForEachOutlineCell(slot, w->log_height, w->log_width, [&](int row, int col) {
    uint8_t* cell = w->cell(row, col);
    cell[0] = static_cast<uint8_t>(slot.window.clear_char);
    cell[1] = static_cast<uint8_t>(slot.window.clear_attr);
  });
}

// The form's cells as painted: background text, line drawing and atsays.
// Only the block both windows have is copied.
void copy_form_cells(WindowRecord* to, WindowRecord* from) {
  int rows = to->log_height < from->log_height ? to->log_height : from->log_height;
  int cols = to->log_width < from->log_width ? to->log_width : from->log_width;
  for (int r = 0; r < rows; ++r) std::memcpy(to->cell(r, 0), from->cell(r, 0), static_cast<size_t>(cols) * 2);
}

void apply_titles(HWND w, const FormSlot& slot) {
  const WindowParameters& wp = slot.window;
  // Top, bottom, left, right; the parameters keep them top, right, bottom, left.
  static const int kOrder[4] = {TI_TOP, TI_BOTTOM, TI_LEFT, TI_RIGHT};
  static const int kSide[4] = {TITLE_TOP, TITLE_BOTTOM, TITLE_LEFT, TITLE_RIGHT};
  for (int i = 0; i < 4; ++i) {
    int t = kOrder[i];
    if (wp.titles[t].empty()) continue;
    int attr = wp.title_attr[t] < 0 ? slot.form.title : wp.title_attr[t];
    vtitle(w, kSide[i], wp.title_just[t], attr, wp.titles[t].c_str());
  }
}

}  // namespace

int CreateTestWindow(TestRun& run) {
  FormSlot& slot = *run.slot;
  const WindowParameters& wp = slot.window;
  HWND w = vcreate(wp.log_rows, wp.log_cols, wp.clear_attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return -1;
  }
  vclearchar(w, wp.clear_char);
  vclear(w);
  if (vview(w, wp.phys_rows, wp.phys_cols, wp.first_row, wp.first_col) < 0) {
    ShowMessageBox(kPhysicalWindowErrorMessage);
    vdelete(w, 0);
    return -1;
  }
  if (vlocate(w, wp.screen_row, wp.screen_col) < 0) {
    ShowMessageBox(kLocateWindowErrorMessage);
    vdelete(w, 0);
    return -1;
  }
  if (wp.frame) vframe(w, wp.frame_attr, std::strlen(wp.frame_string) >= 11 ? wp.frame_string : DOUBLEFRAME);
  if (wp.shadow_direction) vshadow(w, wp.shadow_attr, wp.shadow_char, wp.shadow_direction);
  apply_titles(w, slot);
  WindowRecord* test = vrecord(w);
  if (WindowRecord* edit = vrecord(slot.edit_window); edit && slot.edit_window > 0) copy_form_cells(test, edit);
  if (settings().subform_outline) erase_outlines(test, slot);
  run.window = w;
  return 0;
}

DesignerView HideDesignerScreen() {
  DesignerView view;
  if (WindowRecord* e = EditWindow() > 0 ? vrecord(EditWindow()) : nullptr) {
    view.cursor_row = e->cursor_row;
    view.cursor_col = e->cursor_col;
  }
  view.current = kzscreen.current;
  view.back_char = kzscreen.back_char;
  view.back_attr = kzscreen.back_attr;
  // Every shown window belongs to the designer: the palette and its
  // sub-palettes, the status bar, the menu bar with its description line
  // and open pull-downs, the edit window.
  std::vector<HWND> top_down;
  for (HWND h = kzscreen.display_head; h; h = kzscreen.window_table[h].next) top_down.push_back(h);
  view.shown.assign(top_down.rbegin(), top_down.rend());
  for (HWND h : top_down) vshow(h, 0, 0);
  return view;
}

void RestoreDesignerScreen(const DesignerView& view) {
  // Whatever data entry left up (a memo window, say) goes first.
  while (HWND h = kzscreen.display_head) vshow(h, 0, 0);
  kzscreen.back_char = view.back_char;
  vbackattr(view.back_attr);
  for (HWND h : view.shown)
    if (kzscreen.window_table[h].rec) vshow(h, 1, 0);
  bool current_exists = false;
  for (int h = 1; h <= kzscreen.max_windows; ++h)
    if (view.current && kzscreen.window_table[h].rec == view.current) current_exists = true;
  if (current_exists) vcurrent(view.current->handle);
  if (HWND e = EditWindow(); e > 0 && vrecord(e)) vgoto(e, view.cursor_row, view.cursor_col);
  // Data entry sets its own cursor shapes; insert mode keeps its block.
  if (gEditor.insert_mode) vcursorshape(4, 7);
}
