// The model of the forms: the three form slots and the EditorState, what
// is being done to them (the mode, the operation and its selection, the
// scrap they share). Both live for the whole run in fixed storage;
// switching forms repoints the current slot and never copies objects. The
// designer's screen (screen_state.h) and the main loop (loop_state.h) keep
// records of their own.
#pragma once
#include <cstdint>
#include <string>

#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "casement/resource.h"
#include "casement/screen.h"

struct FormObject;  // the form's object record (form_objects.h)

// Object kinds, numbered as the tool palette lists them; also the modes.
enum ObjectKind : int16_t { PROMPT = 0, FIELD = 1, MEMO = 2, TICKER = 3, SUBFORM = 4, ATSAY = 5, BKGRND = 6 };
constexpr int kModeCount = 7;

// Operation states, with their status-bar indicators.
enum OperationState : int { OP_NONE = 0, OP_DEFINE = 1, OP_SELECT = 2, OP_EDIT = 3, OP_ITEMEDIT = 6 };

// Which of a form's two attributes typing uses.
enum AttributeChoice : int { CHOICE_DEFAULT = 0, CHOICE_CURRENT = 1 };

constexpr int kSlotCount = 3;
// The form's file name on the status bar and in the Window pulldown.
constexpr int kShownFileNameWidth = 12;
constexpr int kFileNameRoom = kShownFileNameWidth + 4;
extern const char kUnnamed[];  // " *unnamed*  "

struct FormSlot {
  HWND edit_window = 0;  // 0: the slot is free
  FormObject* objects = nullptr;
  FormObject* typing = nullptr;  // object under definition
  char file_name[kFileNameRoom] = {};  // the file's real name as shown, or " *unnamed*  "
  std::string path;  // the file it was loaded from or saved to; "" while unnamed
  FileStamp stamp;   // that file as it was loaded or last saved
  std::string directory;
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

struct EditorState {
  int current = 0;  // index of the current slot (A 0, B 1, C 2)
  int mode = BKGRND;
  int op_state = OP_NONE;
  bool insert_mode = false;
  bool graphic_set = false;
  bool line_draw = false;
  bool draw_delete = false;  // line drawing deletes instead of drawing
  bool background_inclusion = false;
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
};

extern FormSlot gSlots[kSlotCount];
extern EditorState gEditor;

inline FormSlot& CurrentSlot() { return gSlots[gEditor.current]; }
inline HWND EditWindow() { return CurrentSlot().edit_window; }

void ClearSlot(FormSlot& s);  // free, named " *unnamed*  "
void ClearSlots();            // start-up: every slot free
void MarkModified();
void ClearModified();
// The operation state, shown in the status bar; the menu bar is protected
// while an operation is in progress.
void SetOperationState(int state);
// Shows a subform stage in place of the operation state's indicator.
void SetStateIndicator(const char* text);
