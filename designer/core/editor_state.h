// The designer's state: the three form slots and the one EditorState.
// Both live for the whole run in fixed storage; switching forms repoints
// the current slot and never copies objects.
#pragma once
#include <cstdint>
#include <string>

#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "casement/input.h"
#include "casement/screen.h"

struct FormObject;  // the form's object record (form_objects.h)
struct MenuRecord;
struct MenuItem;

// Object kinds, numbered as the tool palette lists them; also the modes.
enum ObjectKind : int16_t { PROMPT = 0, FIELD = 1, MEMO = 2, TICKER = 3, SUBFORM = 4, ATSAY = 5, BKGRND = 6 };
constexpr int kModeCount = 7;

// Operation states, with their status-bar indicators.
enum OperationState : int { OP_NONE = 0, OP_DEFINE = 1, OP_SELECT = 2, OP_EDIT = 3, OP_ITEMEDIT = 6 };

// Which of a form's two attributes typing uses.
enum AttributeChoice : int { CHOICE_DEFAULT = 0, CHOICE_CURRENT = 1 };

constexpr int kSlotCount = 3;
constexpr int kFileNameRoom = 16;
constexpr int kSlotDirectoryRoom = 80;
extern const char kUnnamed[];  // " *unnamed*  "

struct FormSlot {
  HWND edit_window = 0;  // 0: the slot is free
  FormObject* objects = nullptr;
  FormObject* typing = nullptr;  // object under definition
  char file_name[kFileNameRoom] = {};
  std::string path;  // the file it was loaded from or saved to; "" while unnamed
  char directory[kSlotDirectoryRoom] = {};
  bool modified = false;
  FormParameters form;
  WindowParameters window;
  DefaultPictures pictures;
  MemoDefaults memo;
  SubformDefaults subform;
  AttributeSet attributes;  // names, and colours while not current
  int16_t clear_attr = 0;   // the window's clear attribute as loaded
  bool in_use() const { return edit_window != 0; }
};

// How the menu bar treats one command's item: the accelerator it gets
// back after protection, its protection class, and whether this build
// offers the command at all.
struct CommandState {
  char accelerator = 0;
  uint8_t protect = 0;  // Protect of the menu tree
  bool unavailable = false;
};

struct EditorState {
  int current = 0;  // index of the current slot (A 0, B 1, C 2)
  int mode = BKGRND;
  int op_state = OP_NONE;
  bool insert_mode = false;
  bool graphic_set = false;
  bool line_draw = false;
  bool draw_delete = false;  // line drawing deletes instead of drawing
  bool background_inclusion = false;
  bool status_bar_shown = true;
  bool tool_palette_shown = true;
  int atsay_choice = CHOICE_DEFAULT;
  int background_choice = CHOICE_DEFAULT;
  int linedraw_choice = CHOICE_DEFAULT;
  // Selection (object operations) and the scrap shared by the three forms.
  FormObject* selection = nullptr;
  int selected_count = 0;
  bool single_subform_selected = false;  // the status bar then reads SE1
  // A subform's own stage within the operation state ("ED1", "SE2"),
  // shown in its place until the operation state next changes.
  const char* state_indicator = nullptr;
  FormObject* scrap = nullptr;
  HWND scrap_window = 0;
  bool mono = false;
  bool demo_driven = false;
  // The full edition (scrivo) saves forms, windows and printouts and asks
  // before a changed form is closed; the demonstration edition does not.
  bool full_edition = false;
  int help_topic = 1;
  bool menu_rebuild = false;
  // The designer's screen.
  MenuRecord* menu = nullptr;
  MenuItem* items[kCommandCount] = {};  // each command's menu item
  MenuItem* last_item = nullptr;        // where the last menu run ended
  HWND menu_bar_window = 0;
  HWND description_window = 0;
  HWND palette = 0;
  HWND sub_palettes[kModeCount] = {};
  HWND status_bar = 0;
  int screen_rows = 25;
  int palette_hit = 0;
  uint16_t lock_state = 0;
  // The main loop.
  EventRecord events;  // the designer's own event record
  uint16_t last_key = 0;
  bool quit_confirmed = false;
  uint16_t quit_key = 0x1000;  // Alt Q, the Quit binding
  std::string help_path;  // whole, however deep the program's folder
  char slot_labels[kSlotCount][24] = {};  // the Window pulldown keeps pointers to these
  MenuItem* opener_items[16] = {};        // items that only open a sub-pulldown
  int opener_count = 0;
  CommandState commands[kCommandCount];
  CommandState openers[16];
  bool menu_protected = false;
  uint16_t mouse_buttons = 0;  // buttons at the last mouse event
};

extern FormSlot gSlots[kSlotCount];
extern EditorState gEditor;

inline FormSlot& CurrentSlot() { return gSlots[gEditor.current]; }
inline HWND EditWindow() { return CurrentSlot().edit_window; }
// The menu item of a command; null before the menu bar is built.
inline MenuItem* CommandItem(CommandId c) { return gEditor.items[static_cast<int>(c)]; }

void ClearSlot(FormSlot& s);  // free, named " *unnamed*  "
void ClearSlots();            // start-up: every slot free
void MarkModified();
void ClearModified();
// The operation state, shown in the status bar; the menu bar is protected
// while an operation is in progress.
void SetOperationState(int state);
// Shows a subform stage in place of the operation state's indicator.
void SetStateIndicator(const char* text);

// Menus and the library's dialogs read the mouse through records of their
// own: a button they saw pressed (a pulldown item or a push button chosen)
// is still down when the designer reads its record again. The designer's
// record takes that reading as it is, so that neither the held button nor
// its release counts as a press or a release of the designer's. Every read
// of the designer's record comes after it.
void TakeOtherReadings();
