// Casement pulldown menus and pick lists.
//
// A menu is a tree of items built once with one call per item. Kind 1 is a
// one-row bar of titles with pulldowns and sub-pulldowns; kind 2 a framed
// vertical list (the pick lists); kind 3 a framed horizontal list. RunMenu
// draws it, moves the highlight, opens and closes pulldowns and calls the
// handler of each chosen item itself, and returns the item it ended on.
//
// Positions computed for pulldowns and lists name a window's top-left cell,
// frame included; the interior starts one cell further in while the menu's
// frame is on.
#pragma once
#include <cstdint>

#include "input.h"
#include "screen.h"

struct MenuRecord;
struct MenuItem;
struct MenuGroup;

// Routines an application plugs into a menu. Each is called with the item,
// and is a Routine (routine.h): a function, a lambda with its captures, or
// a C function with its context.
using MenuHandler = Routine<int(MenuItem* item)>;
using MenuHelpRoutine = Routine<int(MenuItem* item)>;
// The idle routine of a run goes into the menu's event record.
using MenuIdleRoutine = IdleFunction;

// Menu kinds.
enum : int { MENU_BAR = 1, MENU_VLIST = 2, MENU_HLIST = 3 };

// Menu option bits.
enum : uint16_t {
  MO_BIT0 = 0x0001,         // set by default, no effect of its own
  MO_WIDETITLES = 0x0002,   // titles may exceed the bar width
  MO_FRAME = 0x0004,        // the menu's windows are framed
  MO_SHADOW = 0x0008,       // pulldowns get a shadow
  MO_KEYNAMES = 0x0010,     // key names of the bindings are shown
  MO_DESCRIPTION = 0x0020,  // descriptions are shown
  MO_BIT6 = 0x0040,         // set by default, no effect of its own
  MO_DESCLINE = 0x0080,     // a vertical line before descriptions shown beside items
  MO_FOLLOW = 0x0200,       // the highlight follows the pointer without a button
  MO_MOUSE = 0x0400,        // the mouse is used
  MO_MARKER = 0x0800,       // titles with a pulldown show the marker 1Fh
  MO_EXACTCASE = 0x1000,    // accelerators compared with exact case
  MO_RUNNING = 0x2000,      // a run is in progress
};
constexpr uint16_t MO_DEFAULTS = MO_BIT0 | MO_WIDETITLES | MO_FRAME | MO_DESCRIPTION | MO_BIT6 |
                                 MO_DESCLINE | MO_FOLLOW | MO_MOUSE | MO_MARKER;

// Item flag bits.
enum : uint8_t {
  MI_PROTECTED = 0x01,  // cannot be chosen; drawn in the protected attribute
  MI_SEPARATOR = 0x02,  // a separator row above the item
  MI_NOSELECT = 0x04,   // the highlight skips it
  MI_MARKED = 0x08,     // the mark character is shown
  MI_STAYOPEN = 0x10,   // pulldowns stay on the screen while the handler runs
  MI_REDRAW = 0x20,     // pulldowns are redrawn after the handler
  MI_ENDRUN = 0x40,     // choosing the item ends the run
  MI_ALTERNATE = 0x80,  // the alternate label is shown
};

// Item state bits.
enum : uint8_t {
  MS_PULLDOWN = 0x01,     // the item opens a pulldown
  MS_OPENREQUEST = 0x02,  // the next run opens this item's pulldown at once
  MS_OPEN = 0x04,         // the pulldown is open
};

// Markers drawn beside items that open pulldowns.
constexpr int MENU_SUBMARKER = 0x10;    // in a pulldown's last column
constexpr int MENU_TITLEMARKER = 0x1F;  // after a bar title (option MO_MARKER)

struct MenuItem {
  MenuRecord* menu = nullptr;
  MenuGroup* group = nullptr;  // shared with the siblings
  MenuItem* parent = nullptr;  // null for titles
  MenuItem* next = nullptr;    // circular list of siblings
  MenuItem* previous = nullptr;
  MenuItem* first_child = nullptr;
  const char* label = nullptr;
  const char* alt_label = nullptr;
  const char* description = nullptr;
  const char* help_file = nullptr;  // window file shown by the help key
  char* key_name = nullptr;         // owned; from vkeyname of the binding
  uint8_t accelerator = 0;          // 0 = first character of the label
  uint8_t alt_accelerator = 0;
  MenuHelpRoutine help = nullptr;
  MenuHandler handler = nullptr;
  int16_t row = 0, column = 0;  // inside the pulldown, or on the bar
  int16_t end_column = 0;
  int16_t level = 0;
  int16_t justification = 0;  // 0 left, CENTERJUST centred, other: right
  uint16_t key = 0;           // key binding; 0 = none
  uint8_t flags = 0;
  uint8_t state = 0;
};

// The record shared by the items of one pulldown (or of the bar).
struct MenuGroup {
  MenuItem* first = nullptr;        // first item in order of addition
  MenuItem* owner = nullptr;        // item whose pulldown this is; null for the top
  MenuItem* highlighted = nullptr;  // remembered between openings
  HWND window = 0;                  // while open
  // Laid out when the group opens.
  int16_t count = 0;             // items
  int16_t content = 0;           // rows (vertical) or columns (horizontal) of the items
  int16_t width = 0, height = 0;  // interior of the window
  int16_t label_width = 0;       // longest label or alternate label
  int16_t key_width = 0;         // key-name column (0 = none)
  int16_t line_column = -1;      // vertical line before descriptions, or -1
  int16_t outer_row = 0, outer_col = 0;  // window's top-left, frame included
  int16_t view = 0;              // first row (vertical) or column shown
  MenuItem* top = nullptr;       // first item shown (vertical groups)
  bool horizontal = false;
};

struct MenuRecord {
  MenuItem* first = nullptr;    // first title (first top-level item)
  MenuItem* current = nullptr;  // where the last run ended; the next starts there
  EventRecord* event = nullptr;  // the record used while the menu runs
  int16_t kind = MENU_BAR;
  int16_t bar_row = 0, bar_col = 0;
  int16_t row_shift = 7, col_shift = 15;
  int16_t list_rows = 23;
  int16_t bar_width = 78;
  int16_t desc_row = -1, desc_col = -1;
  int16_t child_row_offset = 2, child_col_offset = 4;
  int16_t spacing = 3;
  int16_t top_attr = 10;
  int16_t window_attr = 9;
  int16_t item_attr = 9;
  int16_t selected_attr = 5;
  int16_t protected_attr = 2;
  int16_t desc_attr = 4;
  int16_t accel_attr = 10;
  int16_t shadow_attr = 7;
  MenuHelpRoutine help = nullptr;
  HWND desc_window = 0, bar_window = 0;
  const char* frame = SINGLEFRAME;
  int16_t mark_char = 0xFB;
  int16_t shadow_char = 0xDB;
  int16_t shadow_dir = SHADOW_BOTTOMRIGHT;
  int16_t mark_width = 2;
  uint16_t help_key = 0x3B00;
  uint16_t cancel_key = 0x1B;
  uint16_t select_key = 0x0D;
  uint16_t bar_left_key = 0x4B00, pull_left_key = 0x4B00;
  uint16_t bar_right_key = 0x4D00, pull_right_key = 0x4D00;
  uint16_t bar_up_key = 0x4800, pull_up_key = 0x4800;
  uint16_t bar_down_key = 0x5000, pull_down_key = 0x5000;
  uint16_t options = MO_DEFAULTS;
  // Owned by the menu.
  EventRecord own_event{};
  MenuGroup* top = nullptr;  // the group of the titles
};

// --- building ---------------------------------------------------------------
MenuRecord* NewMenu(int kind);
int SetMenuHelp(MenuRecord* menu, MenuHelpRoutine help);
MenuItem* AddMenuItem(const char* label, const char* description, int accelerator, int key,
                      MenuItem* parent, MenuRecord* menu, MenuHandler handler);
int MenuDescriptions(MenuRecord* menu, int on);
int SeparateMenuItem(MenuItem* item);
int ClearMenuRequest(MenuItem* item);
int FreeMenu(MenuRecord* menu);

// Item settings beyond AddMenuItem.
int SetMenuItemAlternate(MenuItem* item, const char* alt_label, int alt_accelerator);
int SetMenuItemFlags(MenuItem* item, int set, int clear);
int SetMenuItemKey(MenuItem* item, int key);  // rebuilds the key name
int SetMenuItemHelp(MenuItem* item, MenuHelpRoutine help, const char* help_file);
int SetMenuRequest(MenuItem* item);  // open request on the item and its ancestors
int SetMenuCurrent(MenuRecord* menu, MenuItem* item);
// The label shown now (alternate while flag MI_ALTERNATE is set).
const char* MenuItemText(const MenuItem* item);

// --- settings ---------------------------------------------------------------
int SetMenuRows(MenuRecord* menu, int rows);
int SetMenuWidth(MenuRecord* menu, int width);
int SetMenuPosition(MenuRecord* menu, int row, int column);
int ShowMenuKeys(MenuRecord* menu, int on);
int SetMenuFrame(MenuRecord* menu, const char* frame);
int SetMenuMarks(MenuRecord* menu, int width, int mark_char);
int SetMenuMouse(MenuRecord* menu, int mouse, int follow);
int SetMenuColors(MenuRecord* menu, int top, int window, int item, int selected, int prot,
                  int desc, int accel, int shadow);

// --- running ----------------------------------------------------------------
// Runs the menu from its open requests, else from its current item, and
// returns the item the run ended on (null: cancelled, or an error in
// _kzerror: -105 no items, -102 already running, -111 cannot be placed).
// Accelerator letters: on the bar a title's letter opens it at once.
// Within an open pulldown (or list) a letter moves the highlight to the
// next selectable item that has it, searching from the item after the
// highlighted one round the list once; the same letter pressed again
// chooses the highlighted item (so does Enter). The letter of the
// highlighted item, when no other item has it, chooses it at once. So a
// letter only one item has takes two presses, and with the highlight on
// the first of two items that share a letter, one press moves to the
// second and the next chooses it. Items that are protected or not
// selectable are drawn but never highlighted.
// Descriptions go on the description line when it has a position, beside
// the items when it has none, and nowhere while MO_DESCRIPTION is off.
MenuItem* RunMenu(MenuRecord* menu, MenuIdleRoutine idle);
// Lays out the bar (or the top-level list) and the description line:
// (re)creates bar_window, shown, and desc_window, hidden. RunMenu calls it;
// a bar menu keeps both windows between runs (FreeMenu destroys them), so an
// application can show its bar before the first run and after each one.
// A list's windows come and go with its run.
int LayoutMenu(MenuRecord* menu);
// Destroys the bar and description windows of a laid-out menu (use it, not
// vdelete, so that the menu does not keep stale handles).
int DropMenuLayout(MenuRecord* menu);
