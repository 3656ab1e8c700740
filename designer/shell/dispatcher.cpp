/*
 * Reads one event and leads it to the menu, the palette, a command's handler or the form. Keys
 * pass through DispatchKey, which tries their possible meanings in a fixed order and reports what
 * happened, and FinishEvent then brings the screen up to date accordingly. Mouse clicks act when
 * the left button is released and are sorted by the screen cell under them. gLoop carries the last
 * key, the button state and the confirmed Quit from one step to the next.
 */
#include "designer/shell/dispatcher.h"

#include <cstring>

#include "designer/dialogs/message_box.h"
#include "designer/editor/editor_commands.h"
#include "designer/shell/commands.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "designer/core/palette_layout.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/save_commands.h"
#include "designer/core/messages.h"
#include "designer/core/test_form_hooks.h"
#include "casement/input.h"
#include "casement/menu.h"

namespace {

using C = CommandId;

// The commands whose keys the dispatcher compares, in the order of the
// command table's `compared`.
struct KeyOrder {
  // The table's `compared` counts from 1, and 0 means the key is not compared: a value of 3 puts
  // the command in commands[2]. The numbers have to be distinct and run without gaps, as the
  // highest one is taken for the count.
  CommandId commands[kCommandCount];
  int count = 0;
  KeyOrder() {
    for (const DefaultBinding& b : kDefaultBindings)
      if (b.compared > count) count = b.compared;
    for (const DefaultBinding& b : kDefaultBindings)
      if (b.compared) commands[b.compared - 1] = b.command;
  }
  const CommandId* begin() const { return commands; }
  const CommandId* end() const { return commands + count; }
};
const KeyOrder kKeyOrder;

const CommandId kTitles[] = {C::TitleFile, C::TitleEdit, C::TitleControl, C::TitleWindow, C::TitleMisc,
                             C::TitleHelp};

// While this holds, keys other than F1 and the arrows go to the graphic set, so menu keys and
// command keys have no effect.
bool graphic_set_in_use() { return gEditor.mode == BKGRND && gEditor.graphic_set; }

uint16_t key_of(CommandId c) { return settings().key(c); }

void open_title(MenuItem* title) {
  if (!title) return;
  // The request on the menu's current item is cleared first, so that it does not compete with the
  // title's.
  if (MenuItem* remembered = gScreen.menu->current) ClearMenuRequest(remembered);
  SetMenuRequest(title);
  RunDesignerMenu(ConfirmQuit);
}

void flip_alternate(MenuItem* item) { item->flags ^= MI_ALTERNATE; }

void run_command(CommandId c) {
  MenuItem* item = CommandItem(c);
  // Quit has no handler and is dealt with here. If it is disabled or declined, last_key is
  // overwritten so that the Quit key does not remain there.
  if (c == C::FileQuit) {
    if (CommandDisabled(c)) {
      gLoop.last_key = 0xFFFF;
      return;
    }
    if (ConfirmQuit()) gLoop.quit_confirmed = true;
    else gLoop.last_key = 0xFFFF;
    return;
  }
  CommandHandler h = HandlerOf(c);
  if (!h) return;
  if (IsToggle(c)) {
    // Tested before the label is flipped, because a handler that refuses a disabled item would
    // leave the label at odds with the state.
    if (CommandDisabled(c)) return;
    flip_alternate(item);
    // For EditSelectObjects a result of -1 takes the label back; other toggles keep the flipped
    // label whatever they return.
    if (h(item) == -1 && c == C::EditSelectObjects) flip_alternate(item);
    return;
  }
  h(item);
}

// The title under a click on the menu bar, as the bar has laid its titles
// out: a title takes the columns from the first letter of its label to the
// next title's (so the ruler belongs to the title before it); left of them
// all is the first.
CommandId title_at(int col) {
  CommandId under = kTitles[0];
  const WindowRecord* bar = gScreen.menu ? vrecord(gScreen.menu->bar_window) : nullptr;
  if (!bar) return under;
  for (CommandId t : kTitles) {
    const MenuItem* item = CommandItem(t);
    if (!item || !item->label) continue;
    int first_letter = item->column + static_cast<int>(std::strspn(item->label, " "));
    // The last title that starts at or before the click wins, so kTitles has to run from left to
    // right. With an unscrolled bar at column 0, an item at column 10 and two leading blanks, the
    // title begins at column 12 and a click at 11 belongs to the one before.
    if (bar->screen_col + first_letter - bar->view_col <= col) under = t;
  }
  return under;
}

// The tool palette's main window or sub-palettes are at the screen cell.
bool on_palette(int row, int col) {
  int bottom = gScreen.status_bar_shown ? gScreen.screen_rows - 1 : gScreen.screen_rows;
  return gScreen.tool_palette_shown && col >= kPaletteCol && col < kPaletteCol + kPaletteWidth &&
         row >= kPaletteRow && row < bottom;
}

// The edit window's interior or frame is at the screen cell.
bool on_edit_window(int row, int col) {
  // The frame lies one cell outside the interior: a window at row 2 with 21 rows takes clicks from
  // row 1 to row 23.
  WindowRecord* e = vrecord(EditWindow());
  return e && row >= e->screen_row - 1 && row <= e->screen_row + e->phys_height && col >= e->screen_col - 1 &&
         col <= e->screen_col + e->phys_width;
}

void left_release(int row, int col) {
  int R = gScreen.screen_rows;
  if (row == 0) {
    CommandId t = title_at(col);
    // The Window menu lists the form slots, so their labels are renewed before it opens.
    if (t == C::TitleWindow) RefreshSlotLabels();
    open_title(CommandItem(t));
    return;
  }
  if (gScreen.status_bar_shown && row == R - 1) return;
  if (on_palette(row, col)) {
    PaletteClick(row, col);
    return;
  }
  if (on_edit_window(row, col)) EditWindowClick(row, col);
}

}  // namespace

bool HasKeyBinding(CommandId c) {
  for (CommandId t : kTitles)
    if (t == c) return true;
  for (CommandId k : kKeyOrder)
    if (k == c) return true;
  return false;
}

// Key 0 matches nothing, so a command without a key is not found by it. If two commands share a
// key, the first in the compared order is taken.
int CommandForKey(uint16_t key) {
  for (CommandId c : kKeyOrder)
    if (key && key_of(c) == key) return static_cast<int>(c);
  return -1;
}

// The order of the tests decides what a key means: F1 comes first in any mode, arrows come before
// the graphic set so that they still move the cursor there, and only a key that nothing else
// claims is typed into the form.
AfterKey DispatchKey(uint16_t key) {
  gLoop.last_key = key;
  if (key == KEY_F1) {
    ShowHelp();
    return AfterKey::Handled;
  }
  if (!graphic_set_in_use()) {
    if (key == KEY_F2) {
      RunDesignerMenu(ConfirmQuit);
      return AfterKey::Handled;
    }
    for (CommandId t : kTitles) {
      if (key == key_of(t)) {
        open_title(CommandItem(t));
        return AfterKey::Handled;
      }
    }
  }
  if (key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN)
    return MoveCursorKey(key) ? AfterKey::Moved : AfterKey::Handled;
  if (graphic_set_in_use()) {
    GraphicSetKey(key);
    return AfterKey::Handled;
  }
  int c = CommandForKey(key);
  if (c >= 0) {
    run_command(static_cast<CommandId>(c));
    return AfterKey::Handled;
  }
  TypingKey(key);
  return AfterKey::Typed;
}

void FinishEvent(AfterKey after) {
  if (after == AfterKey::Moved || gLoop.quit_confirmed) return;
  RefreshCursorPosition();
  if (after == AfterKey::Typed) KeepCursorVisible();
  // Scrolling follows the cursor adjustment, and the refresh comes last so that it shows the
  // result of both.
  ApplyFrameScroll();
  if (EditWindow()) vrefresh(EditWindow());
}

void HandleKey(uint16_t key) { FinishEvent(DispatchKey(key)); }

void PaletteClick(int row, int) {
  bool busy = gEditor.op_state == OP_DEFINE || gEditor.op_state == OP_SELECT || gEditor.op_state == OP_EDIT;
  // A subform's definition takes the clicks on its own sub-palette.
  const int sub = row - kSubPaletteRow;
  // During a definition, selection or edit the palette only beeps, except below the first row of
  // the subform's own sub-palette, where End and Cancel must be reachable.
  if (busy && !(gEditor.mode == SUBFORM && sub > 0)) {
    vbeep();
    return;
  }
  // Indexed by the clicked row, so the order has to be that of the mode numbers.
  static const CommandId kDefine[kModeCount] = {C::ControlDefinePrompt, C::ControlDefineField,
                                                C::ControlDefineMemo,   C::ControlDefineTicker,
                                                C::ControlDefineSubForm, C::ControlDefineAtsay,
                                                C::ControlDefineBackground};
  const int mode = row - kPaletteRow;
  if (mode >= 0 && mode < kModeCount) {
    CommandId c = kDefine[mode];
    if (CommandHandler h = HandlerOf(c)) h(CommandItem(c));
    else vbeep();
  } else if (sub >= kGraphicRow && sub <= kDeleteRow) {
    BackgroundPaletteClick(sub);
  } else if (sub == kStartRow && gEditor.mode == TICKER) {
    TickerPaletteClick(sub);
  } else if ((sub == kStartRow || sub == kCancelRow) && gEditor.mode == SUBFORM) {
    SubformPaletteClick(sub);
  } else if (sub > kChoiceRow && sub < kLineChoiceRow + kChoiceRows) {
    AttributePaletteClick(sub);
  }
}

void DispatchEvent() {
  gLoop.help_topic = 1;
  EventRecord* record = nullptr;
  // Only this read takes a paste's line breaks; the designer's other loops
  // on the same record never see them.
  int code = NextDesignerEvent(record, EM_PASTEBREAKS);
  EventRecord& ev = *record;
  if (ev.type == EVT_KEY && ev.pasted) {
    // A pasted line break is a new line only in background text; anywhere
    // else Enter would be a command, so it is dropped.
    if (gEditor.mode == BKGRND) TypingKey(KEY_ENTER);
    return;
  }
  if (ev.type == EVT_KEY) {
    HandleKey(static_cast<uint16_t>(code));
    return;
  }
  gLoop.last_key = static_cast<uint16_t>(code);
  if (ev.type == EVT_MOUSE) {
    // The earlier button state is kept to recognise a release: the left button was down before and
    // is up now. A press is merely stored for the next event.
    uint16_t before = gLoop.mouse_buttons;
    gLoop.mouse_buttons = ev.mouse_buttons;
    if ((ev.mouse_changes & MC_WHEEL) && on_edit_window(ev.mouse_row, ev.mouse_col))
      WheelScroll(EditWindow(), ev.mouse_wheel);
    if ((ev.mouse_changes & MC_BUTTONS) && (before & MB_LEFT) && !(ev.mouse_buttons & MB_LEFT))
      left_release(ev.mouse_row, ev.mouse_col);
  } else {
    RefreshLockIndicators();
  }
  FinishEvent(AfterKey::Handled);
}
