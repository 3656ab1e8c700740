// "Default Subform Definitions": what new subforms of forms started
// afterwards take their rows, options, colours, characters and item flags
// from.
#include "designer/core/designer_hooks.h"
#include "designer/core/messages.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_options.h"

namespace {

constexpr int kRows = 22, kCols = 56;
constexpr int kScreenRow = 2, kScreenCol = 10;
constexpr int kHelpTopic = 15;

enum : int {
  // The four number entries take fields 0 to 3, so the shared options start at 4. With their 17
  // fields, the item flags land on 21, the buttons on 22, and the count is 23.
  kOptionsField = 4,
  kItemFlagsField = kOptionsField + kSubformOptionFields,
  kButtonsField,
  kFieldCount,
};
constexpr int kLabelCount = 5 + kSubformOptionLabels;

struct Run {
  SubformDefaults* record = nullptr;
  SubformOptionValues options;
  int16_t item_flags[16] = {};  // at the field dialog's check-box values
};
// The dialog's callbacks receive only the transaction, so they reach the run through this pointer.
// It is set just while the dialog runs, and the callbacks test it for null.
Run* gRun = nullptr;

// OK: the rows shown must be scrollable; then the item flags are stored.
int ok_check(TransactionRecord*) {
  Run* run = gRun;
  if (!run) return 0;
  // Equal values pass: 10 rows shown with 10 scroll rows is accepted, 10 with 9 is refused and
  // keeps the dialog open.
  if (run->record->max_rows > run->record->max_scroll_rows) {
    ShowMessageBox(kScrollRowsTooFewError);
    return 0;
  }
  // The flags are built up from 0, not from the options the record had before.
  SetItemOptions(*run->record, WriteFlagBoxes(kItemFlagBoxes, kItemFlagBoxCount, 0, run->item_flags));
  return 1;
}

int read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  return gRun ? SubformOptionKey(key, gRun->options, t->current_field) : key;
}

bool build(Run& run, DialogParts& b) {
  SubformDefaults& d = *run.record;
  b.t = NewTransaction(kFieldCount, kLabelCount, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = read_key;
  // These entries point straight at the words of the settings record; the check boxes and
  // characters work on copies in the run instead.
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
  // The attribute pointers must be in place before AddSubformOptions, which hands each one to the
  // field that shows it.
  for (int i = 0; i < 6; ++i) run.options.attributes[i] = attributes[i];
  if (!AddSubformOptions(b, kOptionsField, 5, SubformOptionLayout{1, 6}, run.options)) return false;
  // The item dialog's boxes, one under the other.
  FlagBox boxes[kItemFlagBoxCount];
  // The shared table places the boxes in two columns for the item dialog, so copies are moved here
  // to rows 15 to 21, below the option boxes on rows 6 to 13.
  for (int i = 0; i < kItemFlagBoxCount; ++i) {
    boxes[i] = kItemFlagBoxes[i];
    boxes[i].row = 15 + i;
    boxes[i].col = 3;
  }
  ControlGroup* flags = b.Group(kItemFlagsField);
  // Each group is made only if the one before it was, so testing the last pointer covers both.
  ControlGroup* buttons = flags ? b.Group(kButtonsField) : nullptr;
  return buttons && AddFlagBoxes(flags, boxes, kItemFlagBoxCount, run.item_flags) && AddOkCancel(buttons, 18, 33, 46);
}

}  // namespace

int SubformDefaultsDialog() {
  Run run;
  run.record = &settings().subform;
  // The copies are filled before the dialog is built, because its controls are bound to them.
  LoadOptionValues(run.options, *run.record);
  ReadFlagBoxes(kItemFlagBoxes, kItemFlagBoxCount, ItemOptionsFrom(*run.record), run.item_flags);
  ScopedValue<Run*> current(gRun, &run);
  int rc = RunDialog(
      kHelpTopic, [] { return OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol); },
      [&](DialogParts& b, HWND) { return build(run, b); });
  // Leaving here skips the store, so the edited copies of the boxes, title position and characters
  // are dropped.
  if (rc != KZSUCCESS) return -1;
  StoreOptionValues(run.options, *run.record);
  return 1;
}
