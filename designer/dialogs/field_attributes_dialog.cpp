// The default field flags of the record being edited by a parameter
// dialog: each box is stored in its word as soon as it is toggled.
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"

namespace {

struct FlagBox {
  const char* label;
  char accelerator;
  int row, col;
  int16_t FormParameters::*member;
};
const FlagBox kBoxes[] = {
    {"[ ] Skip Field", 'S', 2, 3, &FormParameters::skip_field},
    {"[ ] Right Justify", 'R', 3, 3, &FormParameters::right_justify},
    {"[ ] Mandatory", 'M', 4, 3, &FormParameters::mandatory},
    {"[ ] Edit Enable", 'E', 5, 3, &FormParameters::edit_enable},
    {"[ ] Select Enable", 'S', 6, 3, &FormParameters::select_enable},
    {"[ ] No Echo", 'N', 2, 23, &FormParameters::no_echo},
    {"[ ] Use Previous", 'U', 3, 23, &FormParameters::use_previous},
    {"[ ] Strip Picture", 'S', 4, 23, &FormParameters::strip_picture},
    {"[ ] Use External", 'U', 5, 23, &FormParameters::use_external},
    {"[ ] Alt Attribute", 'A', 6, 23, &FormParameters::alt_attribute},
    {"[ ] Refresh", 'R', 7, 23, &FormParameters::refresh},
};
constexpr int kBoxCount = sizeof kBoxes / sizeof kBoxes[0];
constexpr int kHelpTopic = 7;

// The boxes show copies; the record's word follows each toggle at once,
// so that leaving with CANCEL or Esc keeps what was toggled.
int16_t gValues[kBoxCount];
FormParameters* gRecord = nullptr;

int toggled(Control* c) {
  if (!gRecord || !c->value) return 0;
  int i = static_cast<int>(c->value - gValues);
  if (i >= 0 && i < kBoxCount) gRecord->*kBoxes[i].member = *c->value;
  return 0;
}

}  // namespace

int FieldAttributesDialog() {
  FormParameters* record = gParameterEdit.form;
  if (!record) return -1;
  for (int i = 0; i < kBoxCount; ++i) gValues[i] = record->*kBoxes[i].member ? 1 : 0;
  UseDialogColours(0);
  HWND w = OpenDialogWindow(11, 42, 6, 17, nullptr, true);
  if (w < 0) {
    UseDialogColours(1);
    return -1;
  }
  TransactionRecord* t = NewTransaction(2, 1, nullptr, nullptr, nullptr, up::DialogHelp);
  ControlGroup* boxes = t ? NewControlGroup(t, 0) : nullptr;
  ControlGroup* buttons = boxes ? NewControlGroup(t, 1) : nullptr;
  bool built = buttons && SetLabel(t, 0, 0, 12, DialogLabelAttribute(), "Field Attributes:") >= 0;
  Control* set = nullptr;
  for (int i = 0; built && i < kBoxCount; ++i) {
    Control* c = AddControl(kBoxes[i].label, kBoxes[i].accelerator, 1, CHECKBOX, kBoxes[i].row, kBoxes[i].col,
                            set, boxes, &gValues[i], toggled);
    built = c != nullptr;
    if (!set) set = c;
  }
  Control* ok = built ? AddControl("   OK   ", 'O', 3, PUSHBUTTON, 9, 7, nullptr, buttons, nullptr, AcceptButton)
                      : nullptr;
  built = ok && AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 9, 27, ok, buttons, nullptr, CancelButton);
  if (!built) {
    int code = _kzerror;
    if (boxes) FreeControlGroup(boxes);
    if (buttons) FreeControlGroup(buttons);
    if (t) FreeTransaction(t);
    vdelete(w, 0);
    UseDialogColours(1);
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
    return -1;
  }
  StyleGroup(boxes);
  StyleGroup(buttons);
  ok->state |= CS_MARKED;
  buttons->current = ok;
  t->input = ReadDialogKey;
  FormParameters* outer = gRecord;
  gRecord = record;
  int topic = gEditor.help_topic;
  gEditor.help_topic = kHelpTopic;
  vread(t, w, 0);
  gEditor.help_topic = topic;
  gRecord = outer;
  FreeControlGroup(boxes);
  FreeControlGroup(buttons);
  FreeTransaction(t);
  vdelete(w, 0);
  UseDialogColours(1);
  return 0;
}
