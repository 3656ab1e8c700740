/*
 * Builds and redraws the designer's screen around the form: the status bar, the tool palette with
 * one sub-palette per mode, and the edit window's place and frame. Window handles and the shown
 * flags live in gScreen, while the contents come from gEditor and the current slot. The create
 * functions make hidden windows and leave a zero handle after a failure, which the drawing
 * functions test before they write. Sizes follow from the shown flags, so a caller changes a flag
 * first and then asks for the new layout.
 */
#include "designer/shell/designer_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "designer/dialogs/message_box.h"
#include "designer/core/messages.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/shell_texts.h"
#include "designer/editor/subform_edit.h"
#include "designer/core/palette_layout.h"
#include "designer/core/screen_state.h"
#include "casement/input.h"

namespace {

// The order has to match the mode numbers, since a mode's number is its row in the palette and its
// index in gScreen.sub_palettes.
const char* const kModeNames[kModeCount] = {"PROMPT", "FIELD", "MEMO", "TICKER", "SUBFORM", "ATSAY", "BKGRND"};
constexpr int kMarkerAttr = 6;
// The columns are packed: the insert text takes 34 to 36, the three lock letters 38 to 40 and the
// state 42 to 44. The position text is 17 characters long from column 45, so it ends at 61, just
// before the slot name at 62.
constexpr int kStatusInsCol = 34;
constexpr int kStatusLockCol = 38;
constexpr int kStatusStateCol = 42;
constexpr int kStatusPosCol = 45;

int rows() { return gScreen.screen_rows; }

// The one-row box of the ticker and subform sub-palettes.
void boxed(HWND w, int row, const char* text) {
  // The width counts one blank on each side of the text. For "Start" it is 7: the left side stands
  // in column 1, the horizontal lines in 2 to 8, the text in 3 to 7 and the right side in column
  // 9. The box also uses the rows above and below the given one.
  int width = static_cast<int>(std::strlen(text)) + 2;
  const unsigned char* f = reinterpret_cast<const unsigned char*>(SINGLEFRAME);
  int a = Colour(ColourRole::ToolSubtoolWindow);
  vputc(w, row - 1, 1, a, f[2]);
  vputc(w, row + 1, 1, a, f[5]);
  for (int c = 2; c < 2 + width; ++c) {
    vputc(w, row - 1, c, a, f[0]);
    vputc(w, row + 1, c, a, f[0]);
  }
  vputc(w, row - 1, 2 + width, a, f[3]);
  vputc(w, row + 1, 2 + width, a, f[4]);
  vputc(w, row, 1, a, f[1]);
  vputc(w, row, 2 + width, a, f[1]);
  vputs(w, row, 3, a, text);
}

void choice_panel(HWND w, int row, const char* header, int current_attr, int default_attr, int choice) {
  int sub = Colour(ColourRole::ToolSubtoolWindow);
  vputs(w, row, 0, Colour(ColourRole::ToolHeaderText), header);
  vputs(w, row + 1, 0, sub, "( )");
  vputs(w, row + 1, 3, current_attr, " Current ");
  vputs(w, row + 2, 0, sub, "( )");
  vputs(w, row + 2, 3, default_attr, " Default ");
  // Only CHOICE_CURRENT marks the first line; any other value marks Default. The panel takes four
  // rows from its header on.
  vputc(w, choice == CHOICE_CURRENT ? row + 1 : row + 2, 1, sub, 7);
  vputs(w, row + 3, 0, 5, " Set Current");
}

// Draws the sub-palette anew from the present state, so nothing of an earlier operation is left in
// it. The caller makes sure that the window exists. A mode without a case, such as MEMO, gets an
// empty window.
void fill_sub_palette(int kind) {
  HWND w = gScreen.sub_palettes[kind];
  const FormParameters& fp = CurrentSlot().form;
  int sub = Colour(ColourRole::ToolSubtoolWindow);
  int head = Colour(ColourRole::ToolHeaderText);
  vclear(w);
  switch (kind) {
    case PROMPT:
      vputs(w, 7, 0, head, "  Defaults: ");
      // The samples are written in the form's own attributes, so they show how its prompts will
      // look.
      vputs(w, 8, 0, fp.normal_prompt, "   NORMAL    ");
      vputs(w, 9, 0, fp.selected_prompt, "   SELECT    ");
      break;
    case FIELD:
      vputs(w, 7, 0, head, "  Defaults: ");
      vputs(w, 8, 0, fp.normal_field, "   NORMAL    ");
      vputs(w, 9, 0, fp.selected_field, "   SELECT    ");
      vputs(w, 10, 0, fp.protected_field, "   PROTECT   ");
      break;
    case TICKER:
      // While an operation is under way the ticker's sub-palette stays empty and offers no Start.
      if (gEditor.op_state == OP_NONE) {
        vputs(w, 2, 1, sub, "Ticker");
        vputs(w, 3, 1, sub, "Definition");
        boxed(w, kStartRow, "Start");
        vputs(w, 10, 1, sub, "Enter-Start");
      }
      break;
    case SUBFORM:
      vputs(w, 2, 1, sub, "Subform");
      vputs(w, 3, 1, sub, gEditor.op_state == OP_ITEMEDIT ? "Edit      " : "Definition");
      // Start gives way to End and Cancel while a subform is being defined; Start and End share a
      // row, so a click there depends on the same state.
      if (SubformDefining()) {
        boxed(w, kStartRow, "End");
        boxed(w, kCancelRow, "Cancel");
        vputs(w, 10, 1, sub, "Enter-End");
        vputs(w, 11, 1, sub, "ESC-Canc");
      } else {
        boxed(w, kStartRow, "Start");
        vputs(w, 10, 1, sub, "Enter-Start");
      }
      break;
    case ATSAY:
      choice_panel(w, kChoiceRow, "Use Atsay   ", fp.current_atsay, fp.atsay, gEditor.atsay_choice);
      break;
    case BKGRND:
      vputs(w, kGraphicRow, 0, sub, "[ ] Graphic");
      vputs(w, kLineDrawRow, 0, sub, "[ ] LineDraw");
      if (gEditor.graphic_set) vputc(w, kGraphicRow, 1, sub, 'X');
      choice_panel(w, kChoiceRow, "Use Backgrnd", fp.current_background, fp.background, gEditor.background_choice);
      // The draw and delete choices and the third panel appear only while line drawing is on.
      if (gEditor.line_draw) {
        vputc(w, kLineDrawRow, 1, sub, 'X');
        vputs(w, kDrawRow, 2, sub, "( ) Draw  ");
        vputs(w, kDeleteRow, 2, sub, "( ) Delete");
        vputc(w, gEditor.draw_delete ? kDeleteRow : kDrawRow, 3, sub, 7);
        choice_panel(w, kLineChoiceRow, "Use LineDraw", fp.current_line_draw, fp.line_draw, gEditor.linedraw_choice);
      }
      break;
    default:
      break;
  }
}

}  // namespace

int CreateStatusBar() {
  if (gScreen.status_bar) vdelete(gScreen.status_bar, 0);
  // The handle is cleared before the new window is made, so that after a failure the writers below
  // find no bar instead of a deleted one.
  gScreen.status_bar = 0;
  HWND w = vcreate(1, 80, Colour(ColourRole::StatusWindow), 0);
  if (w < 0) {
    ReportWindowError(w);
    return -1;
  }
  gScreen.status_bar = w;
  vlocate(w, rows() - 1, 0);
  // The bar is filled while it is still hidden and shown last, and only if the user has it
  // switched on.
  WriteInsertIndicator();
  WriteOperationState();
  RefreshCursorPosition();
  RefreshLockIndicators();
  WriteSlotName();
  if (gScreen.status_bar_shown) vshow(w, 1, 0);
  return 0;
}

// Without an edit window the position reads 0,0. A cursor row of 1200 is shown as 999.
void RefreshCursorPosition() {
  HWND sb = gScreen.status_bar;
  if (!sb) return;
  WindowRecord* e = EditWindow() ? vrecord(EditWindow()) : nullptr;
  char text[32];
  // Three digits each as the bar shows them; a wider value is capped so
  // that the field never runs into the slot name.
  int row = !e ? 0 : e->cursor_row > 999 ? 999 : e->cursor_row;
  int col = !e ? 0 : e->cursor_col > 999 ? 999 : e->cursor_col;
  std::snprintf(text, sizeof text, " Row:%3d,Col:%3d ", row, col);
  vputs(sb, 0, kStatusPosCol, Colour(ColourRole::StatusText), text);
}

void RefreshLockIndicators() {
  HWND sb = gScreen.status_bar;
  if (!sb) return;
  uint16_t s = static_cast<uint16_t>(vshiftstate());
  int a = Colour(ColourRole::StatusWindow);
  // A blank is written for a lock that is off, which erases the letter from before.
  vputc(sb, 0, kStatusLockCol, a, (s & SS_CAPS) ? 'C' : ' ');
  vputc(sb, 0, kStatusLockCol + 1, a, (s & SS_NUM) ? 'N' : ' ');
  vputc(sb, 0, kStatusLockCol + 2, a, (s & SS_SCROLL) ? 'S' : ' ');
}

void WriteInsertIndicator() {
  if (gScreen.status_bar)
    vputs(gScreen.status_bar, 0, kStatusInsCol, Colour(ColourRole::StatusWindow), gEditor.insert_mode ? "Ins" : "   ");
}

void WriteOperationState() {
  if (!gScreen.status_bar) return;
  const char* text = "   ";
  switch (gEditor.op_state) {
    case OP_DEFINE: text = "DEF"; break;
    case OP_SELECT: text = gEditor.single_subform_selected ? "SE1" : "SEL"; break;
    case OP_EDIT: text = "EDT"; break;
    case OP_ITEMEDIT: text = "ED2"; break;
    default: break;
  }
  // An indicator set in gEditor takes precedence over the text chosen from the operation state, so
  // this test has to follow the switch.
  if (gEditor.state_indicator) text = gEditor.state_indicator;
  vputs(gScreen.status_bar, 0, kStatusStateCol, Colour(ColourRole::StatusWindow), text);
}

void WriteSlotName() {
  HWND sb = gScreen.status_bar;
  if (!sb) return;
  vputs(sb, 0, kStatusSlotCol, Colour(ColourRole::StatusWindow), kSlotNames[gEditor.current]);
  // The blanks remove the rest of a longer file name before the new one is written.
  vputs(sb, 0, kStatusSlotCol + 5, Colour(ColourRole::StatusWindow), "             ");
  vputs(sb, 0, kStatusFileCol, Colour(ColourRole::StatusText), CurrentSlot().file_name);
}

namespace {

// The palette reaches the row above the status bar, or the last row while
// the bar is hidden: its windows are made for the taller shape and show
// one row less while the bar is up.
int palette_rows() { return rows() - (gScreen.status_bar_shown ? 4 : 3); }
// A sub-palette gets the rows left below the palette's head, but at least one, so that a low
// screen still gives a window size of one row.
int sub_palette_rows(int palette) { return palette - kPaletteHead > 0 ? palette - kPaletteHead : 1; }

}  // namespace

// Makes the palette and its sub-palettes without showing them; ShowPalette does that. If a
// sub-palette cannot be made, those already created stay and the remaining handles are zero.
int CreatePalette() {
  // Made again (after a colour change), the old windows go first.
  for (HWND& s : gScreen.sub_palettes) {
    if (s) vdelete(s, 0);
    s = 0;
  }
  if (gScreen.palette) vdelete(gScreen.palette, 0);
  gScreen.palette = 0;
  // This is the height without a status bar, 22 on a 25-row screen. ResizePalette at the end
  // reduces the view to 21 if the bar is shown.
  const int height = rows() - 3;
  HWND p = vcreate(height, kPaletteWidth, Colour(ColourRole::ToolWindow), 0);
  if (p < 0) {
    ReportWindowError(p);
    return -1;
  }
  gScreen.palette = p;
  vlocate(p, kPaletteRow, kPaletteCol);
  vframe(p, Colour(ColourRole::ToolFrame), DOUBLEFRAME);
  for (int k = 0; k < kModeCount; ++k) {
    vputc(p, k, 1, kMarkerAttr, k == gEditor.mode ? 0x10 : 0xB1);
    vputs(p, k, 3, -1, kModeNames[k]);
  }
  // The rule under the modes: the single frame's horizontal line.
  vputs(p, kModeCount, 0, -1, std::string(kPaletteWidth, SINGLEFRAME[0]).c_str());
  for (int k = 0; k < kModeCount; ++k) {
    HWND s = vcreate(sub_palette_rows(height), kPaletteWidth, Colour(ColourRole::ToolSubtoolWindow), 0);
    if (s < 0) {
      ReportWindowError(s);
      return -1;
    }
    vlocate(s, kSubPaletteRow, kPaletteCol);
    gScreen.sub_palettes[k] = s;
  }
  ResizePalette();
  return 0;
}

// Has to be called after status_bar_shown changes. Windows not yet made are skipped.
void ResizePalette() {
  const int height = palette_rows();
  if (gScreen.palette) vview(gScreen.palette, height, kPaletteWidth, 0, 0);
  for (HWND s : gScreen.sub_palettes)
    if (s) vview(s, sub_palette_rows(height), kPaletteWidth, 0, 0);
}

void SelectMode(int kind) {
  if (gScreen.palette) {
    // The old marker is taken away while gEditor.mode still names its row. When the same mode is
    // chosen again, the second write puts the marker back.
    vputc(gScreen.palette, gEditor.mode, 1, kMarkerAttr, 0xB1);
    vputc(gScreen.palette, kind, 1, kMarkerAttr, 0x10);
  }
  gEditor.mode = kind;
  if (gScreen.tool_palette_shown) RedrawSubPalette();
  if (EditWindow()) vpop(EditWindow());
}

// Shows the sub-palette of the current mode without looking at tool_palette_shown, so callers ask
// for it only when the palette is to be seen.
void RedrawSubPalette() {
  for (int k = 0; k < kModeCount; ++k) {
    HWND s = gScreen.sub_palettes[k];
    if (s && k != gEditor.mode && (vrecord(s)->options & WO_SHOWN)) vshow(s, 0, 0);
  }
  HWND s = gScreen.sub_palettes[gEditor.mode];
  if (!s) return;
  fill_sub_palette(gEditor.mode);
  vshow(s, 1, 0);
}

// Shows or hides the windows but leaves tool_palette_shown to the caller. The main window is shown
// before its sub-palette and hidden after it.
void ShowPalette(bool on) {
  if (!gScreen.palette) return;
  if (on) {
    vshow(gScreen.palette, 1, 0);
    RedrawSubPalette();
    return;
  }
  for (HWND s : gScreen.sub_palettes)
    if (s && (vrecord(s)->options & WO_SHOWN)) vshow(s, 0, 0);
  if (vrecord(gScreen.palette)->options & WO_SHOWN) vshow(gScreen.palette, 0, 0);
}

void PlaceEditView(bool show) {
  HWND w = EditWindow();
  WindowRecord* e = vrecord(w);
  if (!e) return;
  if (!show) {
    if (e->options & WO_SHOWN) vshow(w, 0, 0);
    return;
  }
  const WindowParameters& wp = CurrentSlot().window;
  // The limits leave room for the frame. With the palette, 64 columns from column 15 end at 78 and
  // the frame stands in 14 and 79. With the status bar on 25 rows, 21 rows from row 2 end at 22,
  // the frame is in row 23 and the bar in row 24.
  int max_w = gScreen.tool_palette_shown ? 64 : 78;
  int max_h = rows() - (gScreen.status_bar_shown ? 4 : 3);
  int width = wp.phys_cols < max_w ? wp.phys_cols : max_w;
  int height = wp.phys_rows < max_h ? wp.phys_rows : max_h;
  // The view may not be larger than the window's logical size, nor smaller than one cell.
  if (width > e->log_width) width = e->log_width;
  if (height > e->log_height) height = e->log_height;
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  int vr = e->view_row, vc = e->view_col;
  // A view that would reach past the edge is pulled back: with 100 logical columns, a width of 64
  // and view column 60, the new view column is 36.
  if (vr + height > e->log_height) vr = e->log_height - height;
  if (vc + width > e->log_width) vc = e->log_width - width;
  bool was_shown = e->options & WO_SHOWN;
  // The window is hidden while its size and place change, and vpop at the end brings it up in its
  // final shape.
  if (was_shown) vshow(w, 0, 0);
  vview(w, height, width, vr, vc);
  vlocate(w, 2, gScreen.tool_palette_shown ? 15 : 1);
  vframe(w, Colour(ColourRole::EditWindowFrame), DOUBLEFRAME);
  vclearchar(w, ' ');
  vusecursor(w, 1);
  vpop(w);
}

void ApplyColourChanges(const int16_t* before) {
  // Compares a run of neighbouring roles, so roles tested together have to stay next to each other
  // in ColourRole.
  auto changed = [before](ColourRole first, int count) {
    int i = static_cast<int>(first);
    return !std::equal(before + i, before + i + count, settings().colours + i);
  };
  // The menu takes its eight colours at once and its bar is laid out again
  // (at the end of the menu's run when the change came from a pulldown).
  if (changed(ColourRole::MenuTopBar, kMenuColourRoleCount)) {
    ApplyMenuColours();
    gScreen.menu_rebuild = true;
    RebuildMarkedMenuLayout();
  }
  // The tool palette and the status bar are made again in their colours;
  // the edit window's frame takes its colour when the view is placed.
  if (changed(ColourRole::ToolWindow, 4) && CreatePalette() == 0 && gScreen.tool_palette_shown) {
    ShowPalette(true);
    SelectMode(gEditor.mode);
  }
  if (changed(ColourRole::StatusWindow, 2)) CreateStatusBar();
  if (changed(ColourRole::EditWindowFrame, 1)) PlaceEditView(true);
}
