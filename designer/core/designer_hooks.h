// The calls the lower parts of the designer make upwards. The designer's
// screen (tool palette, status bar, edit view), its menu bar and help
// belong to the shell, and drawing a form's objects to the editor; the
// core, the dialogs and the editor reach them only through this record,
// which the shell fills in (InstallDesignerHooks) before the designer
// runs. A hook left unset does nothing.
#pragma once

#include <cstdint>

struct FormObject;
struct MenuItem;
struct TransactionRecord;

struct DesignerHooks {
  // The designer's screen.
  void (*select_mode)(int kind) = nullptr;  // the mode, its palette marker and sub-palette
  void (*redraw_sub_palette)() = nullptr;
  void (*write_operation_state)() = nullptr;  // the status bar's indicator
  void (*place_edit_view)(bool show) = nullptr;
  void (*protect_menu)(bool protect) = nullptr;
  // Help.
  void (*show_help)() = nullptr;                       // F1: the topic of the situation
  int (*dialog_help)(TransactionRecord* t) = nullptr;  // the help routine of a dialog
  int (*menu_help)(MenuItem* item) = nullptr;          // the help routine of a pick list
  // The current form's objects drawn again.
  void (*redraw_objects)() = nullptr;
  // A SUBFORM is about to leave the current form: its outline and an open
  // definition bar give the cells back.
  void (*subform_leaving)(const FormObject* o) = nullptr;
  // The full edition's KEY BINDINGS, run from CUSTOMIZE SCRIVO over its
  // copy of the keys (true on OK), and the keys made the designer's when
  // CUSTOMIZE SCRIVO is left with OK: the shell knows the commands and
  // where their keys are shown.
  bool (*edit_key_bindings)(uint16_t* keys) = nullptr;
  void (*apply_key_bindings)(const uint16_t* keys) = nullptr;
};

DesignerHooks& Hooks();

// The calls themselves, named as the parts above name them.
namespace up {
void SelectMode(int kind);
void RedrawSubPalette();
void WriteOperationState();
void PlaceEditView(bool show);
void ProtectMenu(bool protect);
void ShowHelp();
int DialogHelp(TransactionRecord* t);
int MenuHelp(MenuItem* item);
void RedrawObjects();
void SubformLeaving(const FormObject* o);
bool EditKeyBindings(uint16_t* keys);
void ApplyKeyBindings(const uint16_t* keys);
}  // namespace up
