/*
 * Lets callers reach designer functions through one shared table of hooks, without naming who
 * implements them. Each function in up forwards its arguments if its hook is set and otherwise
 * does nothing, so a call made before the table is filled is simply lost.
 */
#include "designer/core/designer_hooks.h"

// Built on the first call, so it can be used even while other files' globals are being
// constructed.
DesignerHooks& Hooks() {
  static DesignerHooks hooks;
  return hooks;
}

namespace up {

void SelectMode(int kind) {
  if (Hooks().select_mode) Hooks().select_mode(kind);
}
void RedrawSubPalette() {
  if (Hooks().redraw_sub_palette) Hooks().redraw_sub_palette();
}
void WriteOperationState() {
  if (Hooks().write_operation_state) Hooks().write_operation_state();
}
void PlaceEditView(bool show) {
  if (Hooks().place_edit_view) Hooks().place_edit_view(show);
}
void ProtectMenu(bool protect) {
  if (Hooks().protect_menu) Hooks().protect_menu(protect);
}
void ShowHelp() {
  if (Hooks().show_help) Hooks().show_help();
}
int DialogHelp(TransactionRecord* t) { return Hooks().dialog_help ? Hooks().dialog_help(t) : 0; }
int MenuHelp(MenuItem* item) { return Hooks().menu_help ? Hooks().menu_help(item) : 0; }
void RedrawObjects() {
  if (Hooks().redraw_objects) Hooks().redraw_objects();
}

void SubformLeaving(const FormObject* o) {
  if (Hooks().subform_leaving) Hooks().subform_leaving(o);
}

// With no hook the result is false and keys is left untouched.
bool EditKeyBindings(uint16_t* keys) { return Hooks().edit_key_bindings && Hooks().edit_key_bindings(keys); }

void ApplyKeyBindings(const uint16_t* keys) {
  if (Hooks().apply_key_bindings) Hooks().apply_key_bindings(keys);
}

}  // namespace up
