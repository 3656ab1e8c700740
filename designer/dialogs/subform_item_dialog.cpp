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
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_options.h"
#include "designer/dialogs/type_pick_list.h"

namespace {

constexpr int kRows = 11, kCols = 76;
constexpr int kScreenRow = 10, kScreenCol = 2;
constexpr int kHelpTopic = 24;
constexpr int kSeedWidth = 31;

// The title lines take three consecutive fields, 3 to 5, so the buttons are field 6 and the count
// is 7.
enum : int { kTypeField, kBoxField, kSeedField, kFirstLineField, kButtonsField = kFirstLineField + 3, kFieldCount };

const FlagBox* const kBoxes = kItemFlagBoxes;
constexpr int kBoxCount = kItemFlagBoxCount;

const DialogLabel kLabels[] = {
    {0, 1, "Field Type:"}, {0, 36, "Field Attributes:"}, {3, 1, "Seed"},     {6, 5, "Title"},
    {7, 0, "Line1: "},     {8, 0, "Line2: "},            {9, 0, "Line3: "},
};
constexpr int kLabelCount = sizeof kLabels / sizeof kLabels[0];

// Working copies of the item's values, sized with room for the terminating null, plus the pick
// list that belongs to this run of the dialog.
struct Run {
  const char* typed = "";
  char type[12] = {};
  char seed[81] = {};
  TitleLines lines = {};
  int16_t checks[16] = {};
  TypePickList pick;
};
Run* gRun = nullptr;

// The cursor enters the type entry: an item without a type takes the one
// its template suggests, and the list opens on it.
int open_type_list(TransactionRecord* t) {
  Run* run = gRun;
  // The check is hooked to the whole dialog and runs for other fields too, so it has to filter on
  // the type entry itself.
  if (!run || t->current_field != kTypeField) return 0;
  FieldRecord& entry = t->fields[kTypeField];
  if (!run->type[0]) {
    // The guess goes into both the variable and the entry's own text, which are separate buffers;
    // writing only the variable would leave the entry looking empty. The size is the width plus
    // one for the terminator.
    std::snprintf(run->type, sizeof run->type, "%s", GuessFieldType(run->typed));
    if (entry.text) std::snprintf(entry.text, entry.width + 1, "%s", run->type);
  }
  // The same buffer serves as the starting choice and as the place for the result.
  RunTypePickList(run->pick, run->type, run->type, sizeof run->type, entry);
  return 0;
}

// Only the types the list offers make a subform item.
int ok_check(TransactionRecord*) {
  // A type that is empty or not in the list is refused, so the name lookup after the dialog works
  // on a listed type.
  if (gRun && ListedFieldType(gRun->type)) return 1;
  ShowMessageBox(kInvalidFieldTypeMessage);
  return 0;
}

bool build(Run& run, DialogParts& b) {
  if (!BuildTypePickList(run.pick, kScreenRow, kScreenCol + 13)) return false;
  // Registered as soon as the list exists, so that the early returns below leave its freeing to
  // the dialog parts.
  b.AlsoFree([&run] { FreeTypePickList(run.pick); });
  b.t = NewTransaction(kFieldCount, kLabelCount, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = ReadDialogKey;
  // Field 1 is left out here because it is the group of flag boxes, made below.
  const DialogEntry entries[] = {
      {kTypeField, STRING, 0, 13, 10, nullptr, run.type},
      {kSeedField, STRING, 4, 1, kSeedWidth, nullptr, run.seed},
      {kFirstLineField, STRING, 7, 7, kTitleLineLength, nullptr, run.lines[0]},
      {kFirstLineField + 1, STRING, 8, 7, kTitleLineLength, nullptr, run.lines[1]},
      {kFirstLineField + 2, STRING, 9, 7, kTitleLineLength, nullptr, run.lines[2]},
  };
  if (!AddEntries(b.t, entries, 5)) return false;
  AddLabels(b.t, 0, kLabels, kLabelCount, settings().colour(ColourRole::DialogWindow));
  ControlGroup* boxes = b.Group(kBoxField);
  ControlGroup* buttons = boxes ? b.Group(kButtonsField) : nullptr;
  if (!buttons || !AddFlagBoxes(boxes, kBoxes, kBoxCount, run.checks) || !AddOkCancel(buttons, 8, 49, 62))
    return false;
  b.t->field_entry_check = open_type_list;
  return true;
}

}  // namespace

int SubformItemDialog(SubformItemDetail& item, const char* typed) {
  Run run;
  // A missing template becomes an empty string, so the type guess is never given a null pointer.
  run.typed = typed ? typed : "";
  std::snprintf(run.type, sizeof run.type, "%s", item.type_name);
  std::snprintf(run.seed, sizeof run.seed, "%s", item.seed.c_str());
  if (!item.title.empty()) SplitItemTitle(item.title, run.lines);
  ReadFlagBoxes(kBoxes, kBoxCount, item.options, run.checks);
  ScopedValue<Run*> current(gRun, &run);
  int rc = RunDialog(
      kHelpTopic, [] { return OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol); },
      [&](DialogParts& b, HWND) { return build(run, b); });
  if (rc != KZSUCCESS) return -1;
  // The item's present options are passed as the base, unlike in the defaults dialog, which starts
  // from 0.
  item.options = WriteFlagBoxes(kBoxes, kBoxCount, item.options, run.checks);
  // The type is turned into its code and back, so the item gets the name the type table gives for
  // it and not the text as typed.
  std::snprintf(item.type_name, sizeof item.type_name, "%s", FieldTypeName(FieldTypeNameCode(run.type)));
  // A seed longer than its entry (one read from a file) stays whole unless
  // the part shown was changed.
  if (item.seed.size() <= kSeedWidth || item.seed.compare(0, kSeedWidth, run.seed) != 0) item.seed = run.seed;
  item.title = JoinItemTitle(run.lines);
  return 1;
}
