// "Default Subform Definitions": what new subforms of forms started
// afterwards take their rows, options, colours, characters and item flags
// from.
#include "designer/core/designer_hooks.h"
#include "designer/core/messages.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_options.h"

namespace {

constexpr int kSubformDefaultsRows = 22, kSubformDefaultsCols = 56;
constexpr int kSubformDefaultsScreenRow = 2, kSubformDefaultsScreenCol = 10;
constexpr int kSubformDefaultsHelpTopic = 15;

// Field numbers follow from one another: four number entries take 0 to 3, the shared options start
// at 4, then come the item flags and the buttons. A new entry before the options must move their
// start, and the count follows.
enum : int {
  kSubformDefaultsOptionsField = 4,
  kItemFlagsField = kSubformDefaultsOptionsField + kSubformOptionFields,
  kSubformDefaultsButtonsField,
  kSubformDefaultsFieldCount,
};
// Five labels of this dialog's own, numbered 0 to 4, and then those of the shared options, which
// start at 5.
constexpr int kSubformDefaultsLabelCount = 5 + kSubformOptionLabels;

// The number and attribute entries point into the record itself, while options and item_flags are
// working copies that are stored only on OK.
struct SubformDefaultsRun {
  SubformDefaults* record = nullptr;
  SubformOptionValues options;
  int16_t item_flags[16] = {};  // at the field dialog's check-box values
};

// OK: the rows shown must be scrollable; then the item flags are stored.
int subform_defaults_ok_check(const SubformDefaultsRun& run) {
  // Equal numbers pass; 10 rows shown with 5 to scroll through are refused. The flags below are
  // stored only after this test.
  if (run.record->max_rows > run.record->max_scroll_rows) {
    ShowMessageBox(kScrollRowsTooFewError);
    return 0;
  }
  // The flags are built up from 0, so only what the boxes show goes into the record.
  SetItemOptions(*run.record, WriteFlagBoxes(kItemFlagBoxes, kItemFlagBoxCount, 0, run.item_flags));
  return 1;
}

int subform_defaults_read_key(const SubformDefaultsRun& run, void* argument, TransactionRecord* t) {
  // The key is read in the usual dialog way first; the shared options then see it together with
  // the current field and decide what the transaction gets.
  return SubformOptionKey(ReadDialogKey(argument, t), run.options, t->current_field);
}

bool subform_defaults_build(SubformDefaultsRun& run, DialogParts& b) {
  SubformDefaults& d = *run.record;
  b.t = NewTransaction(
      kSubformDefaultsFieldCount, kSubformDefaultsLabelCount, nullptr, nullptr,
      [&run](TransactionRecord*) { return subform_defaults_ok_check(run); }, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = [&run](void* argument, TransactionRecord* t) { return subform_defaults_read_key(run, argument, t); };
  const DialogEntry entries[] = {
      {0, INTEGER, 1, 18, 2, "99", &d.max_rows},
      {1, INTEGER, 2, 18, 2, "99", &d.max_scroll_rows},
      {2, INTEGER, 3, 18, 2, "99", &d.max_cols},
      {3, INTEGER, 4, 18, 2, "99", &d.row_spaces},
  };
  if (!AddEntries(b.t, entries, 4)) return false;
  const DialogLabel labels[] = {
      {0, 13, "Default Subform Definitions"}, {1, 7, "Max. Rows:"}, {2, 1, "Max Scroll Rows:"},
      {3, 5, "Max Columns:"},                 {4, 6, "Row Spaces:"},
  };
  AddLabels(b.t, 0, labels, 5, settings().colour(ColourRole::DialogWindow));
  int16_t* attributes[6] = {&d.window_attr,         &d.frame_attr,         &d.normal_attr,
                            &d.selected_field_attr, &d.selected_line_attr, &d.protected_attr};
  // The pointers must be in place before AddSubformOptions receives the options. Their order
  // counts: window, frame, normal, selected field, selected line, protected.
  for (int i = 0; i < 6; ++i) run.options.attributes[i] = attributes[i];
  if (!AddSubformOptions(b, kSubformDefaultsOptionsField, 5, SubformOptionLayout{1, 6}, run.options)) return false;
  // The item dialog's boxes, one under the other.
  FlagBox boxes[kItemFlagBoxCount];
  // The shared table is copied and only the places are changed, so the first box stands on row 15
  // and the next on 16. Number and order stay the same, which lets the OK check use the original
  // table with the same item_flags.
  for (int i = 0; i < kItemFlagBoxCount; ++i) {
    boxes[i] = kItemFlagBoxes[i];
    boxes[i].row = 15 + i;
    boxes[i].col = 3;
  }
  ControlGroup* flags = b.Group(kItemFlagsField);
  ControlGroup* buttons = flags ? b.Group(kSubformDefaultsButtonsField) : nullptr;
  return buttons && AddFlagBoxes(flags, boxes, kItemFlagBoxCount, run.item_flags) && AddOkCancel(buttons, 18, 33, 46);
}

}  // namespace

// The working copies are loaded before the dialog runs, as the build binds its controls to them.
// After OK the check has already stored the item flags, so only the option values are left to
// store.
int SubformDefaultsDialog() {
  SubformDefaultsRun run;
  run.record = &settings().subform;
  LoadOptionValues(run.options, *run.record);
  ReadFlagBoxes(kItemFlagBoxes, kItemFlagBoxCount, ItemOptionsFrom(*run.record), run.item_flags);
  int rc = RunDialog(
      kSubformDefaultsHelpTopic,
      [] {
        return OpenDefinitionWindow(kSubformDefaultsRows, kSubformDefaultsCols, kSubformDefaultsScreenRow,
                                    kSubformDefaultsScreenCol);
      },
      [&](DialogParts& b, HWND) { return subform_defaults_build(run, b); });
  if (rc != KZSUCCESS) return -1;
  StoreOptionValues(run.options, *run.record);
  return 1;
}
