// The subform definition dialog: the subform's name, its rows and width,
// options, colours and characters; OK checks that it still holds its items
// and fits in the form.
#include <cstdio>

#include "designer/core/designer_hooks.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/subform_options.h"
#include "designer/dialogs/subform_texts.h"

namespace {

constexpr int kRows = 21, kCols = 56;
constexpr int kScreenRow = 2, kScreenCol = 10;
constexpr int kHelpTopic = 23;

// Five entries come first, then the 17 shared fields, which puts the buttons on field 22 and makes
// the count 23.
enum : int { kOptionsField = 5, kButtonsField = kOptionsField + kSubformOptionFields, kFieldCount };
constexpr int kLabelCount = 6 + kSubformOptionLabels;

// Everything the dialog edits lives here until it is confirmed; the object is only read, for its
// items.
struct Run {
  const FormObject* object = nullptr;
  StoredSubform header;  // the copy the entries edit
  char name[32] = {};
  SubformOptionValues options;
};
Run* gRun = nullptr;

// The first refusal of the header as the entries now have it, or null.
const char* refusal(const Run& run) {
  const StoredSubform& h = run.header;
  // Both right edges are in the same coordinates. An item at column 10 with width 20 ends at 30,
  // so a subform at column 5 needs at least 25 columns to hold it.
  for (const SubformItemDetail& it : run.object->subform->items)
    if (it.column + it.width > h.column + h.max_columns) return kItemsOutsideSubformMessage;
  // The rows on screen may equal the rows that can be scrolled through, but not exceed them.
  if (h.screen_rows > h.max_rows) return kScrollRowsTooFewError;
  WindowRecord* w = vrecord(EditWindow());
  // Only the rows on screen count towards the height, since the others are reached by scrolling.
  // Ending exactly at the edge is allowed: column 50 plus 30 columns fits a width of 80. Without a
  // window record the test is skipped.
  if (w && (h.column + h.max_columns > w->log_width || h.row + h.screen_rows > w->log_height))
    return kSubformBeyondWindowMessage;
  return nullptr;
}

int ok_check(TransactionRecord*) {
  if (!gRun) return 0;
  if (const char* why = refusal(*gRun)) {
    ShowMessageBox(why);
    return 0;
  }
  return 1;
}

int read_key(void* argument, TransactionRecord* t) {
  // The key is read first and then translated according to the field the cursor is in, so ordinary
  // entries receive it unchanged.
  int key = ReadDialogKey(argument, t);
  return gRun ? SubformOptionKey(key, gRun->options, t->current_field) : key;
}

bool build(Run& run, DialogParts& b) {
  b.t = NewTransaction(kFieldCount, kLabelCount, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = read_key;
  StoredSubform& h = run.header;
  const DialogEntry entries[] = {
      {0, STRING, 3, 1, 31, nullptr, run.name},
      {1, INTEGER, 4, 18, 3, "999", &h.screen_rows},
      {2, INTEGER, 5, 18, 5, "99999", &h.max_rows},
      {3, INTEGER, 6, 18, 3, "999", &h.max_columns},
      {4, INTEGER, 7, 18, 2, "99", &h.row_spaces},
  };
  if (!AddEntries(b.t, entries, 5)) return false;
  b.t->fields[0].flags |= FF_MANDATORY;
  const int attr = settings().colour(ColourRole::DialogWindow);
  SetLabel(b.t, 0, 0, 18, DialogLabelAttribute(), "Subform Definitions");
  const DialogLabel labels[] = {
      {2, 1, "Subform Object Name (Mandatory)"}, {4, 5, "Screen Rows:"}, {5, 1, "Max Scroll Rows:"},
      {6, 5, "Max Columns:"},                    {7, 6, "Row Spaces:"},
  };
  // Label 0 is the heading with its own attribute, so these five take 1 to 5 and the shared
  // options continue from 6.
  AddLabels(b.t, 1, labels, 5, attr);
  // The pointers lead into the run's copy of the header, not the object's own, so a chosen
  // attribute reaches the subform only when the header is copied back.
  int16_t* attributes[6] = {&h.window_attr,         &h.frame_attr,         &h.normal_attr,
                            &h.selected_field_attr, &h.selected_line_attr, &h.protected_attr};
  for (int i = 0; i < 6; ++i) run.options.attributes[i] = attributes[i];
  if (!AddSubformOptions(b, kOptionsField, 6, SubformOptionLayout{4, 10}, run.options)) return false;
  ControlGroup* buttons = b.Group(kButtonsField);
  return buttons && AddOkCancel(buttons, 19, 33, 46);
}

}  // namespace

int SubformDefinitionDialog(FormObject* o) {
  if (!o || !o->subform) return -1;
  SubformDetail& d = *o->subform;
  Run run;
  run.object = o;
  run.header = d.header;
  std::snprintf(run.name, sizeof run.name, "%s", d.name);
  LoadOptionValues(run.options, d.header, d.frame_string);
  ScopedValue<Run*> current(gRun, &run);
  int rc = RunDialog(
      kHelpTopic, [] { return OpenDialogWindow(kRows, kCols, kScreenRow, kScreenCol, nullptr, false); },
      [&](DialogParts& b, HWND) { return build(run, b); });
  // Up to this point the object has not been written to, so a cancelled dialog needs nothing
  // undone.
  if (rc != KZSUCCESS) return -1;
  // This must come before the header is copied back: it merges the boxes and characters into the
  // run's header. The frame string lies outside the header and is written directly to the detail.
  StoreOptionValues(run.options, run.header, d.frame_string, sizeof d.frame_string);
  d.header = run.header;
  std::snprintf(d.name, sizeof d.name, "%s", run.name);
  // The name is held in both the detail and the form object, and the position and width are
  // mirrored too; update both sides together or they will disagree.
  std::snprintf(o->name, sizeof o->name, "%s", run.name);
  o->row = d.header.row;
  o->column = d.header.column;
  o->width = d.header.max_columns;
  return 1;
}
