// The default field flags of the record being edited by a parameter
// dialog: each box is stored in its word as soon as it is toggled.
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/run_dialog.h"

namespace {

struct FieldAttributesFlagBox {
  const char* label;
  char accelerator;
  int row, col;
  int16_t FormParameters::*member;
};
const FieldAttributesFlagBox kFieldAttributesBoxes[] = {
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
constexpr int kFieldAttributesBoxCount = sizeof kFieldAttributesBoxes / sizeof kFieldAttributesBoxes[0];
constexpr int kFieldAttributesHelpTopic = 7;

}  // namespace

int FieldAttributesDialog(FormParameters& edited) {
  FormParameters* record = &edited;
  // The boxes show copies; the record's word follows each toggle at once,
  // so that leaving with CANCEL or Esc keeps what was toggled.
  int16_t values[kFieldAttributesBoxCount];
  for (int i = 0; i < kFieldAttributesBoxCount; ++i) values[i] = record->*kFieldAttributesBoxes[i].member ? 1 : 0;
  int rc = RunDialog(
      kFieldAttributesHelpTopic, [] { return OpenDialogWindow(11, 42, 6, 17, nullptr, true); },
      [record, &values](DialogParts& b, HWND) {
        b.t = NewTransaction(2, 1, nullptr, nullptr, nullptr, up::DialogHelp);
        ControlGroup* boxes = b.Group(0);
        ControlGroup* buttons = boxes ? b.Group(1) : nullptr;
        if (!buttons || SetLabel(b.t, 0, 0, 12, DialogLabelAttribute(), "Field Attributes:") < 0) return false;
        Control* set = nullptr;
        for (int i = 0; i < kFieldAttributesBoxCount; ++i) {
          Control* c = AddControl(kFieldAttributesBoxes[i].label, kFieldAttributesBoxes[i].accelerator, 1, CHECKBOX,
                                  kFieldAttributesBoxes[i].row, kFieldAttributesBoxes[i].col, set, boxes, &values[i],
                                  [record, i](Control* c) {
                                    if (c->value) record->*kFieldAttributesBoxes[i].member = *c->value;
                                    return 0;
                                  });
          if (!c) return false;
          if (!set) set = c;
        }
        Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 9, 7, nullptr, buttons, nullptr, AcceptButton);
        if (!ok || !AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 9, 27, ok, buttons, nullptr, CancelButton))
          return false;
        ok->state |= CS_MARKED;
        buttons->current = ok;
        b.t->input = ReadDialogKey;
        return true;
      });
  return rc == kDialogNotMade ? -1 : 0;
}
