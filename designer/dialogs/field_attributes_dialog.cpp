// The default field flags of the record being edited by a parameter
// dialog: each box is stored in its word as soon as it is toggled.
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/run_dialog.h"

namespace {

// A box of the field attributes, at its place.
struct FieldAttributesBox {
  FormFlag flag;
  int row, col;
};
const FieldAttributesBox kFieldAttributesBoxes[] = {
    {kSkipFieldFlag, 2, 3},    {kRightJustifyFlag, 3, 3}, {kMandatoryFlag, 4, 3},     {kEditEnableFlag, 5, 3},
    {kSelectEnableFlag, 6, 3}, {kNoEchoFlag, 2, 23},      {kUsePreviousFlag, 3, 23},  {kStripPictureFlag, 4, 23},
    {kUseExternalFlag, 5, 23}, {kAltAttributeFlag, 6, 23}, {kRefreshFlag, 7, 23},
};
constexpr int kFieldAttributesBoxCount = sizeof kFieldAttributesBoxes / sizeof kFieldAttributesBoxes[0];
constexpr int kFieldAttributesHelpTopic = 7;

}  // namespace

int FieldAttributesDialog(FormParameters& edited) {
  FormParameters* record = &edited;
  // The boxes show copies; the record's word follows each toggle at once,
  // so that leaving with CANCEL or Esc keeps what was toggled.
  int16_t values[kFieldAttributesBoxCount];
  for (int i = 0; i < kFieldAttributesBoxCount; ++i)
    values[i] = record->*kFormFlags[kFieldAttributesBoxes[i].flag].member ? 1 : 0;
  int rc = RunDialog(
      kFieldAttributesHelpTopic, [] { return OpenDialogWindow(11, 42, 6, 17, nullptr, true); },
      [record, &values](DialogParts& b, HWND) {
        b.t = NewTransaction(2, 1, nullptr, nullptr, nullptr, up::DialogHelp);
        ControlGroup* boxes = b.Group(0);
        ControlGroup* buttons = boxes ? b.Group(1) : nullptr;
        if (!buttons || SetLabel(b.t, 0, 0, 12, DialogLabelAttribute(), "Field Attributes:") < 0) return false;
        Control* set = nullptr;
        for (int i = 0; i < kFieldAttributesBoxCount; ++i) {
          const FieldAttributesBox& box = kFieldAttributesBoxes[i];
          const FormFlagBox& flag = kFormFlags[box.flag];
          Control* c = AddControl(flag.label, flag.accelerator, 1, CHECKBOX, box.row, box.col, set, boxes, &values[i],
                                  [record, &flag](Control* c) {
                                    if (c->value) record->*flag.member = *c->value;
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
