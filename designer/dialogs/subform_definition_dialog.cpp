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

constexpr int kSubformDefinitionRows = 21, kSubformDefinitionCols = 56;
constexpr int kSubformDefinitionScreenRow = 2, kSubformDefinitionScreenCol = 10;
constexpr int kSubformDefinitionHelpTopic = 23;

// The name and four numbers take fields 0 to 4, the shared options start at 5 and the buttons
// follow them. The build's entry table and AddSubformOptions rely on these numbers.
enum : int {
  kSubformDefinitionOptionsField = 5,
  kSubformDefinitionButtonsField = kSubformDefinitionOptionsField + kSubformOptionFields,
  kSubformDefinitionFieldCount
};
constexpr int kSubformDefinitionLabelCount = 6 + kSubformOptionLabels;

// The object is only read, for its items, while the dialog runs. The name has 32 bytes for an
// entry of 31 characters and its NUL.
struct SubformDefinitionRun {
  const FormObject* object = nullptr;
  StoredSubform header;  // the copy the entries edit
  char name[32] = {};
  SubformOptionValues options;
};

// The first refusal of the header as the entries now have it, or null.
const char* subform_definition_refusal(const SubformDefinitionRun& run) {
  const StoredSubform& h = run.header;
  // Item columns count from the same origin as the subform's column, so both sides are right
  // edges. A subform at column 5 with 20 columns ends at 25; an item at 18 with width 8 ends at 26
  // and is refused.
  for (const SubformItemDetail& it : run.object->subform->items)
    if (it.column + it.width > h.column + h.max_columns) return kItemsOutsideSubformMessage;
  if (h.screen_rows > h.max_rows) return kScrollRowsTooFewError;
  // Without a window record this test is skipped. An edge equal to the window's size still fits:
  // column 60 with 20 columns passes in a width of 80, with 21 it does not.
  WindowRecord* w = vrecord(EditWindow());
  if (w && (h.column + h.max_columns > w->log_width || h.row + h.screen_rows > w->log_height))
    return kSubformBeyondWindowMessage;
  return nullptr;
}

int subform_definition_ok_check(const SubformDefinitionRun& run) {
  // The entries already write to the header copy, so the refusal is judged on what the user sees.
  // A 0 keeps the dialog from being confirmed.
  if (const char* why = subform_definition_refusal(run)) {
    ShowMessageBox(why);
    return 0;
  }
  return 1;
}

int subform_definition_read_key(const SubformDefinitionRun& run, void* argument, TransactionRecord* t) {
  return SubformOptionKey(ReadDialogKey(argument, t), run.options, t->current_field);
}

bool subform_definition_build(SubformDefinitionRun& run, DialogParts& b) {
  b.t = NewTransaction(
      kSubformDefinitionFieldCount, kSubformDefinitionLabelCount, nullptr, nullptr,
      [&run](TransactionRecord*) { return subform_definition_ok_check(run); }, up::DialogHelp);
  if (!b.t) return false;
  b.t->input = [&run](void* argument, TransactionRecord* t) { return subform_definition_read_key(run, argument, t); };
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
  // The heading takes label 0 in an attribute of its own; the other five are therefore added from
  // 1 and the options' labels from 6.
  SetLabel(b.t, 0, 0, 18, DialogLabelAttribute(), "Subform Definitions");
  const DialogLabel labels[] = {
      {2, 1, "Subform Object Name (Mandatory)"}, {4, 5, "Screen Rows:"}, {5, 1, "Max Scroll Rows:"},
      {6, 5, "Max Columns:"},                    {7, 6, "Row Spaces:"},
  };
  AddLabels(b.t, 1, labels, 5, attr);
  // These point into the run's copy of the header, so an attribute changed before a cancel never
  // reaches the object.
  int16_t* attributes[6] = {&h.window_attr,         &h.frame_attr,         &h.normal_attr,
                            &h.selected_field_attr, &h.selected_line_attr, &h.protected_attr};
  for (int i = 0; i < 6; ++i) run.options.attributes[i] = attributes[i];
  if (!AddSubformOptions(b, kSubformDefinitionOptionsField, 6, SubformOptionLayout{4, 10}, run.options)) return false;
  ControlGroup* buttons = b.Group(kSubformDefinitionButtonsField);
  return buttons && AddOkCancel(buttons, 19, 33, 46);
}

}  // namespace

// Loads copies from the object, runs the dialog on them and writes back only after OK. An object
// without a subform record gives -1 before any window is opened.
int SubformDefinitionDialog(FormObject* o) {
  if (!o || !o->subform) return -1;
  SubformDetail& d = *o->subform;
  SubformDefinitionRun run;
  run.object = o;
  run.header = d.header;
  std::snprintf(run.name, sizeof run.name, "%s", d.name);
  // The frame string is stored beside the header, not in it, so it is passed separately here and
  // when the options are stored.
  LoadOptionValues(run.options, d.header, d.frame_string);
  int rc = RunDialog(
      kSubformDefinitionHelpTopic,
      [] {
        return OpenDialogWindow(kSubformDefinitionRows, kSubformDefinitionCols, kSubformDefinitionScreenRow,
                                kSubformDefinitionScreenCol, nullptr, false);
      },
      [&](DialogParts& b, HWND) { return subform_definition_build(run, b); });
  if (rc != KZSUCCESS) return -1;
  // The options must go into the copy before the copy replaces the object's header, or their
  // changes would be lost.
  StoreOptionValues(run.options, run.header, d.frame_string, sizeof d.frame_string);
  d.header = run.header;
  std::snprintf(d.name, sizeof d.name, "%s", run.name);
  // The object carries its own name, position and width beside the subform record; they are set
  // again here so that the two agree.
  std::snprintf(o->name, sizeof o->name, "%s", run.name);
  o->row = d.header.row;
  o->column = d.header.column;
  o->width = d.header.max_columns;
  return 1;
}
