#include "designer/demo/demo_form.h"

#include <algorithm>
#include <string>

#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "designer/demo/demo_state.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/resource_reader.h"
#include "designer/shell/slots.h"
#include "designer/shell/startup.h"

namespace {

constexpr char kSampleFormName[] = "demo.frm";

// The colour roles a scheme of scene 11 sets, in the order of its values:
// the eight of the menus, the tool palette's four, the edit window's
// frame and the status bar's two.
const ColourRole kSchemeRoles[kSchemeRoleCount] = {
    ColourRole::MenuTopBar,      ColourRole::MenuWindow,     ColourRole::MenuUnselectedItem,
    ColourRole::MenuSelectedItem, ColourRole::MenuProtectedItem, ColourRole::MenuDescription,
    ColourRole::MenuXcelerator,  ColourRole::MenuShadow,     ColourRole::ToolWindow,
    ColourRole::ToolFrame,       ColourRole::ToolSubtoolWindow, ColourRole::ToolHeaderText,
    ColourRole::EditWindowFrame, ColourRole::StatusWindow,   ColourRole::StatusText,
};

bool demo_form_open() { return gDemo.slot >= 0 && gSlots[gDemo.slot].in_use(); }

// demo.frm beside the program: in the folder of the help file.
std::string sample_form_path() {
  std::string path = HelpFilePath();
  size_t cut = path.find_last_of("\\/:");
  path = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  return path + kSampleFormName;
}

}  // namespace

bool OpenDemoForm() {
  if (demo_form_open()) {
    if (gEditor.current != gDemo.slot) SwitchToForm(gDemo.slot);
    return true;
  }
  if (NewForm() < 0) return false;
  gDemo.slot = gEditor.current;
  return true;
}

void CloseDemoForm() {
  if (demo_form_open()) {
    if (gEditor.current != gDemo.slot) SwitchToForm(gDemo.slot);
    // An object left half typed by an interrupted scene goes first, so
    // that the designer leaves its defining state.
    if (CurrentSlot().typing && gEditor.op_state == OP_DEFINE) DiscardTyping();
    CloseForm();
  }
  gDemo.slot = -1;
  if (gSlots[gDemo.user_slot].in_use() && gEditor.current != gDemo.user_slot) SwitchToForm(gDemo.user_slot);
  if (gEditor.op_state != OP_NONE) SetOperationState(OP_NONE);
}

void RaiseDemoWindows() {
  for (HWND w : {gDemo.strip, gDemo.label}) {
    WindowRecord* r = w ? vrecord(w) : nullptr;
    if (r && (r->options & WO_SHOWN)) vshow(w, 1, 0);
  }
}

bool LoadSampleForm() {
  if (!OpenDemoForm()) return false;
  LoadNamedResource(sample_form_path().c_str());
  return demo_form_open();
}

namespace {

// The scheme's roles take the values; the screen follows.
void set_scheme_roles(const int16_t* values) {
  int16_t before[kColourRoleCount];
  std::copy(settings().colours, settings().colours + kColourRoleCount, before);
  for (int i = 0; i < kSchemeRoleCount; ++i) settings().colour(kSchemeRoles[i]) = values[i];
  ApplyColourChanges(before);
}

}  // namespace

void ApplyColourScheme(const int16_t* values) {
  if (!gDemo.colours_saved) {
    for (int i = 0; i < kSchemeRoleCount; ++i) gDemo.colours[i] = settings().colour(kSchemeRoles[i]);
    gDemo.colours_saved = true;
  }
  set_scheme_roles(values);
  // The rebuilt windows come up on top: the demonstration's own go back
  // over them.
  RaiseDemoWindows();
}

void RestoreColours() {
  if (!gDemo.colours_saved) return;
  gDemo.colours_saved = false;
  set_scheme_roles(gDemo.colours);
}
