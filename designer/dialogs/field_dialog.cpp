// The field definition dialog: type, object name and data-entry options of
// the field being defined.
#include "designer/dialogs/field_dialog.h"

#include <cstdio>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/field_types.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/core/test_form_hooks.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/type_pick_list.h"
#include "casement/dialog.h"
#include "casement/menu.h"

namespace {

constexpr int kFieldRows = 11, kFieldCols = 76;
constexpr int kFieldScreenRow = 10, kFieldScreenCol = 2;
constexpr int kFieldHelpTopic = 17;

const FlagBox kFieldBoxes[] = {
    {kSkipFieldFlag, FF_SKIP, FF_SKIP, 1, 36},
    {kRightJustifyFlag, FF_RIGHTJUST, FF_RIGHTJUST, 2, 36},
    {kMandatoryFlag, FF_MANDATORY, FF_MANDATORY, 3, 36},
    {kEditEnableFlag, FF_EDIT, FF_EDIT, 4, 36},
    {kSelectEnableFlag, FF_SELECT, FF_SELECT, 5, 36},
    {kNoEchoFlag, FF_NOECHO, FF_NOECHO, 1, 56},
    {kUsePreviousFlag, FF_USEPREVIOUS, FF_USEPREVIOUS, 2, 56},
    {kStripPictureFlag, FF_STRIP, FF_STRIP, 3, 56},
    {kUseExternalFlag, FF_EXTERNAL, FF_EXTERNAL, 4, 56},
    {kAltAttributeFlag, FF_ALTATTR, FF_ALTATTR, 5, 56},
    {kRefreshFlag, FF_REFRESH, FF_REFRESH, 6, 56},
};
constexpr int kFieldBoxCount = sizeof kFieldBoxes / sizeof kFieldBoxes[0];

// One run of the dialog, which its callbacks hold.
struct FieldDialog {
  const char* typed = "";  // the picture typed, from which a new field's type is guessed
  char type[12] = {};
  char name[32] = {};
  int16_t checks[16] = {};
  int mode = 1;
  HWND window = 0;
  TypePickList pick;
};

// The open-list callback: the cursor enters the type entry.
int field_open_type_list(FieldDialog& d, TransactionRecord* t) {
  if (t->current_field != 0) return 0;
  vputs(d.window, kFieldRows - 1, 0, Colour(ColourRole::DialogWindow), std::string(45, ' ').c_str());
  const char* wanted = d.mode == 1 ? GuessFieldType(d.typed) : d.type;
  // The Enter that chose a type ends the entry too, as after typing it:
  // the object name comes next.
  if (RunTypePickList(d.pick, wanted, d.type, sizeof d.type, t->fields[0])) t->pending_key = KEY_ENTER;
  return 0;
}

// OK is refused unless the type is one of the fourteen names.
int check_type(const FieldDialog& d) {
  if (FieldTypeNameCode(d.type)) return 1;
  ShowMessageBox(kInvalidFieldTypeMessage);
  return 0;
}

void initial_checks(FieldDialog& d, const FormObject* o) {
  if (d.mode == 1) DefaultCheckValues(d.checks);
  else ReadFlagBoxes(kFieldBoxes, kFieldBoxCount, o->field->flags, d.checks);
}

bool field_build(FieldDialog& d, DialogParts& b) {
  int window_attr = Colour(ColourRole::DialogWindow);
  // The type list goes with the dialog, after its transaction.
  if (!BuildTypePickList(d.pick, kFieldScreenRow + 1, kFieldScreenCol + 14)) return false;
  b.AlsoFree([&d] { FreeTypePickList(d.pick); });
  b.t = NewTransaction(4, 3, nullptr, nullptr, [&d](TransactionRecord*) { return check_type(d); }, up::DialogHelp);
  if (!b.t) return false;
  if (DefineField(b.t, 0, STRING, 0, 0, nullptr, 13, 10, nullptr, d.type, 0) < 0) return false;
  if (DefineField(b.t, 1, STRING, 4, 0, nullptr, 1, 31, nullptr, d.name, 0) < 0) return false;
  for (int i = 0; i < 2; ++i) b.t->fields[i].flags |= FF_MANDATORY | FF_EXTERNAL;
  SetLabel(b.t, 0, 0, 1, window_attr, "Field Type:");
  SetLabel(b.t, 1, 0, 36, window_attr, "Field Attributes:");
  SetLabel(b.t, 2, 3, 1, window_attr, "Field Object Name:(Mandatory)");
  ControlGroup* checks = b.Group(2);
  ControlGroup* buttons = checks ? b.Group(3) : nullptr;
  if (!buttons || !AddFlagBoxes(checks, kFieldBoxes, kFieldBoxCount, d.checks) || !AddOkCancel(buttons, 8, 37, 57))
    return false;
  b.t->field_entry_check = [&d](TransactionRecord* t) { return field_open_type_list(d, t); };
  b.t->input = ReadDialogKey;
  return true;
}

}  // namespace

int DefineFieldDialog(int mode, const char* typed, bool* alt_changed) {
  FormObject* o = CurrentSlot().typing;
  if (!o || !o->field) return -1;
  FieldDialog d;
  d.mode = mode;
  d.typed = typed ? typed : "";
  if (d.mode == 3) {
    std::snprintf(d.type, sizeof d.type, "%s", o->type_name);
    std::snprintf(d.name, sizeof d.name, "%s", o->name);
  }
  initial_checks(d, o);
  int rc = RunDialog(
      kFieldHelpTopic, [] { return OpenDefinitionWindow(kFieldRows, kFieldCols, kFieldScreenRow, kFieldScreenCol); },
      [&](DialogParts& b, HWND w) {
        d.window = w;
        return field_build(d, b);
      });
  if (rc != KZSUCCESS) return -1;
  bool alt_before = (o->field->flags & FF_ALTATTR) != 0;
  o->field->flags = WriteFlagBoxes(kFieldBoxes, kFieldBoxCount, o->field->flags, d.checks);
  if (alt_changed) *alt_changed = (d.checks[kAltAttributeFlag] != 0) != alt_before;
  int code = FieldTypeNameCode(d.type);
  std::snprintf(o->type_name, sizeof o->type_name, "%s", FieldTypeName(code));
  o->field->type = static_cast<int16_t>(code);
  std::snprintf(o->name, sizeof o->name, "%s", d.name);
  return 1;
}
