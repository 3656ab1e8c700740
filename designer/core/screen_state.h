// The designer's screen: the menu bar and its pulldowns, the tool palette
// and its sub-palettes, the status bar, and how many rows they share. It
// changes when the screen is built or rearranged, not with the forms.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "casement/screen.h"

struct MenuRecord;
struct MenuItem;

// How the menu bar treats one command's item: the accelerator it gets
// back after protection, its protection class, and whether this build
// offers the command at all.
struct CommandState {
  char accelerator = 0;
  uint8_t protect = 0;  // Protect of the menu tree
  bool unavailable = false;
};

struct DesignerScreen {
  int screen_rows = 25;
  bool status_bar_shown = true;
  bool tool_palette_shown = true;
  bool mono = false;
  // The menu bar.
  MenuRecord* menu = nullptr;
  MenuItem* items[kCommandCount] = {};  // each command's menu item
  HWND menu_bar_window = 0;
  bool menu_rebuild = false;
  char slot_labels[kSlotCount][24] = {};  // the Window pulldown keeps pointers to these
  MenuItem* opener_items[16] = {};        // items that only open a sub-pulldown
  int opener_count = 0;
  CommandState commands[kCommandCount];
  CommandState openers[16];
  bool menu_protected = false;
  // The tool palette and the status bar.
  HWND palette = 0;
  HWND sub_palettes[kModeCount] = {};
  HWND status_bar = 0;
  // The message box's window, made once and kept for the whole run.
  HWND message_window = 0;
  // The five normal data-entry attributes (prompt, current prompt, field,
  // current field, protected field) as they were before each open dialog,
  // innermost last: a dialog opened from a dialog gives the outer one its
  // colours back when it closes.
  std::vector<std::array<int16_t, 5>> saved_entry_colours;
};

extern DesignerScreen gScreen;

// The editor, the screen and the main loop records as a new run has them.
void ResetDesignerRecords();

// The menu item of a command; null before the menu bar is built.
inline MenuItem* CommandItem(CommandId c) { return gScreen.items[static_cast<int>(c)]; }
