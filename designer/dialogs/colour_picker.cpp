/*
 * Shows colours by temporarily redefining screen attributes from 16 up, so the samples are
 * ordinary text written in those attributes. ColourPicker saves the map, opens the window, draws
 * the choices and hands the cursor to PickPosition, which calls back for key moves, mouse moves
 * and drawing. The map must be put back on both ways out, since the change affects everything on
 * the screen that uses those attributes.
 */
#include "designer/dialogs/colour_picker.h"

#include <cstdio>

#include "designer/core/designer_hooks.h"
#include "designer/core/loop_state.h"
#include "designer/core/scoped_value.h"
#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/picker_events.h"
#include "casement/input.h"

namespace {

constexpr int kPickerRows = 20, kPickerCols = 22;
constexpr int kPickerScreenRow = 4, kPickerScreenCol = 23;
constexpr int kPickerPromptCol = 3;
constexpr int kNumberCol = 2, kSampleCol = 5;
constexpr int kFirstSampleAttr = 16;  // the samples borrow attributes 16..31
constexpr int kBackgroundHelp = 31, kForegroundHelp = 30;
constexpr char kPickerTitle[] = "<Create Attribute>";
constexpr char kBackgroundSample[] = "            ";
constexpr char kForegroundSample[] = " FOREGROUND ";

// The row of a position: choices from row 1, CANCEL after an empty row.
int picker_row_of(int count, int pos) { return pos == count ? count + 2 : pos + 1; }

// Only the number of a choice is highlighted, so its colour sample stays visible as it is; CANCEL
// has no number and changes colour as a whole.
void picker_draw_cursor(HWND w, int count, int pos, bool on) {
  if (pos == count) {
    vputs(w, picker_row_of(count, pos), kSampleCol, on ? kPickerCursorAttr : kPickerCancelAttr, kPickerCancelText);
    return;
  }
  char number[12];
  std::snprintf(number, sizeof number, "%2d", pos + 1);
  vputs(w, picker_row_of(count, pos), kNumberCol, on ? kPickerCursorAttr : kPickerWindowAttr, number);
}

}  // namespace

int PickerKeyMove(int count, int pos, uint16_t key) {
  if (key == KEY_DOWN) return pos == count ? 0 : pos + 1;
  if (key == KEY_UP) return pos == 0 ? count : pos - 1;
  return pos;
}

int PickerMouseMove(int count, int row) {
  // Window row 0 holds the prompt, so choices start one row lower: with 8 choices, screen rows
  // 5..12 give 0..7 and any other row gives 8, CANCEL.
  int first = kPickerScreenRow + 1;
  return row >= first && row < first + count ? row - first : count;
}

int ColourPicker(const char* prompt, int background) {
  const bool back_mode = background < 0;
  const int count = back_mode ? 8 : 16;
  int16_t saved[kAttributeCount + 1];
  for (int i = 0; i <= kAttributeCount; ++i) saved[i] = kzscreen.attr_map[i];
  // An attribute is background * 16 + foreground. Background choice 3 becomes 51, colour 3 on
  // itself; foreground 14 on background 1 becomes 30.
  for (int i = 0; i < count; ++i)
    vsetattr(kFirstSampleAttr + i, back_mode ? i * 16 + i : (background & 7) * 16 + i);
  auto restore = [&saved] {
    for (int i = kFirstSampleAttr; i < kAttributeCount; ++i) vsetattr(i, saved[i]);
  };
  HWND w = OpenPickerWindow(kPickerRows, kPickerCols, kPickerScreenRow, kPickerScreenCol, kPickerTitle);
  if (w < 0) {
    // Restored before the report, so that the message is not drawn in sample colours.
    restore();
    ReportWindowError(w);
    return -1;
  }
  int pos = 0;
  {
    ScopedValue<int> topic(gLoop.help_topic, back_mode ? kBackgroundHelp : kForegroundHelp);
    if (prompt) vputs(w, 0, kPickerPromptCol, kPickerWindowAttr, prompt);
    for (int i = 0; i < count; ++i) {
      picker_draw_cursor(w, count, i, false);
      vputs(w, picker_row_of(count, i), kSampleCol, kFirstSampleAttr + i,
            back_mode ? kBackgroundSample : kForegroundSample);
    }
    picker_draw_cursor(w, count, count, false);
    pos = PickPosition(w, 0,
                       {[count](int p, uint16_t key) { return PickerKeyMove(count, p, key); },
                        [count](int, int row, int) { return PickerMouseMove(count, row); },
                        [w, count](int p, bool on) { picker_draw_cursor(w, count, p, on); }});
  }
  // The map first, so that what the window uncovers is drawn in its own
  // colours again.
  restore();
  vdelete(w, 0);
  // CANCEL's position equals count, which would otherwise pass for a colour number: 8 is a valid
  // foreground.
  return pos == count ? -1 : pos;
}
