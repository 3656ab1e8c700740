// The subform item dialog: the item's field type (from the type pick
// list), its data-entry flags, its seed and its title of up to three
// lines.
#include <cstdio>
#include <cstring>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/field_types.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_options.h"
#include "designer/dialogs/type_pick_list.h"

namespace {

constexpr int kSubformItemRows = 11, kSubformItemCols = 76;
constexpr int kSubformItemScreenRow = 10, kSubformItemScreenCol = 2;
// The type list over the dialog: 14 rows high with its frame, one row
// more than its eleven types need.
constexpr int kSubformItemListRow = 10, kSubformItemListCol = 15, kSubformItemListRows = 12;
constexpr int kSubformItemHelpTopic = 24;
constexpr int kSeedWidth = 31;

enum : int {
  kTypeField,
  kSubformItemBoxField,
  kSeedField,
  kFirstLineField,
  kSubformItemButtonsField = kFirstLineField + 3,
  kSubformItemFieldCount
};

const FlagBox* const kSubformItemBoxes = kItemFlagBoxes;
constexpr int kSubformItemBoxCount = kItemFlagBoxCount;

const DialogLabel kSubformItemLabels[] = {
    {0, 1, "Field Type:"}, {0, 36, "Field Attributes:"}, {3, 1, "Seed"},     {6, 5, "Title"},
    {7, 0, "Line1: "},     {8, 0, "Line2: "},            {9, 0, "Line3: "},
};
constexpr int kSubformItemLabelCount = sizeof kSubformItemLabels / sizeof kSubformItemLabels[0];

struct SubformItemRun {
  const char* typed = "";
  char type[12] = {};
  char seed[81] = {};
  TitleLines lines = {};
  int16_t checks[16] = {};
  TypePickList pick;
};

// The cursor enters the type entry: an item without a type takes the one
// its template suggests, and the list opens on it.
int subform_item_open_type_list(SubformItemRun& run, TransactionRecord* t) {
  if (t->current_field != kTypeField) return 0;
  FieldRecord& entry = t->fields[kTypeField];
  if (!run.type[0]) {
    std::snprintf(run.type, sizeof run.type, "%s", GuessFieldType(run.typed));
    if (entry.text) std::snprintf(entry.text, entry.width + 1, "%s", run.type);
  }
  RunTypePickList(run.pick, run.type, run.type, sizeof run.type, entry);
  return 0;
}

// Only the types the list offers make a subform item.
int subform_item_ok_check(const SubformItemRun& run) {
  if (ListedFieldType(run.type)) return 1;
  ShowMessageBox(kInvalidFieldTypeMessage);
  return 0;
}

bool subform_item_build(SubformItemRun& run, DialogParts& b) {
  if (!BuildTypePickList(run.pick, kSubformItemListRow, kSubformItemListCol, kSubformItemListRows)) return false;
  b.AlsoFree([&run] { FreeTypePickList(run.pick); });
  b.t = NewTransaction(
      kSubformItemFieldCount, kSubformItemLabelCount, nullptr, nullptr,
      [&run](TransactionRecord*) { return subform_item_ok_check(run); }, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = ReadDialogKey;
  const DialogEntry entries[] = {
      {kTypeField, STRING, 0, 13, 10, nullptr, run.type},
      {kSeedField, STRING, 4, 1, kSeedWidth, nullptr, run.seed},
      {kFirstLineField, STRING, 7, 7, kTitleLineLength, nullptr, run.lines[0]},
      {kFirstLineField + 1, STRING, 8, 7, kTitleLineLength, nullptr, run.lines[1]},
      {kFirstLineField + 2, STRING, 9, 7, kTitleLineLength, nullptr, run.lines[2]},
  };
  if (!AddEntries(b.t, entries, 5)) return false;
  AddLabels(b.t, 0, kSubformItemLabels, kSubformItemLabelCount, settings().colour(ColourRole::DialogWindow));
  ControlGroup* boxes = b.Group(kSubformItemBoxField);
  ControlGroup* buttons = boxes ? b.Group(kSubformItemButtonsField) : nullptr;
  if (!buttons || !AddFlagBoxes(boxes, kSubformItemBoxes, kSubformItemBoxCount, run.checks) ||
      !AddOkCancel(buttons, 8, 49, 62))
    return false;
  b.t->field_entry_check = [&run](TransactionRecord* t) { return subform_item_open_type_list(run, t); };
  return true;
}

}  // namespace

int SubformItemDialog(SubformItemDetail& item, const char* typed) {
  SubformItemRun run;
  run.typed = typed ? typed : "";
  std::snprintf(run.type, sizeof run.type, "%s", item.type_name);
  std::snprintf(run.seed, sizeof run.seed, "%s", item.seed.c_str());
  if (!item.title.empty()) SplitItemTitle(item.title, run.lines);
  ReadFlagBoxes(kSubformItemBoxes, kSubformItemBoxCount, item.options, run.checks);
  int rc = RunDialog(
      kSubformItemHelpTopic,
      [] {
        return OpenDefinitionWindow(kSubformItemRows, kSubformItemCols, kSubformItemScreenRow, kSubformItemScreenCol);
      },
      [&](DialogParts& b, HWND) { return subform_item_build(run, b); });
  if (rc != KZSUCCESS) return -1;
  item.options = WriteFlagBoxes(kSubformItemBoxes, kSubformItemBoxCount, item.options, run.checks);
  std::snprintf(item.type_name, sizeof item.type_name, "%s", FieldTypeName(FieldTypeNameCode(run.type)));
  // A seed longer than its entry (one read from a file) stays whole unless
  // the part shown was changed.
  if (item.seed.size() <= kSeedWidth || item.seed.compare(0, kSeedWidth, run.seed) != 0) item.seed = run.seed;
  item.title = JoinItemTitle(run.lines);
  return 1;
}
