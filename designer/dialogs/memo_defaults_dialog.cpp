// "Memo Field Default Parameters": what new memo windows of forms started
// afterwards are made from.
#include <cstdio>
#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/dialog.h"

namespace {

constexpr int kRows = 16, kCols = 56;
constexpr int kScreenRow = 2, kScreenCol = 10;
constexpr int kHelpTopic = 18;

enum : int {
  kFirstAttrField = 6,  // five entries, each followed by its Set button
  kFrameBoxField = 16,
  kFrameStringField = 17,
  kShadowCharField = 18,
  kClearCharField = 19,
  kOptionsField = 20,
  kButtonsField = 21,
  kFieldCount = 22,
};

struct Attribute {
  const char* label;
  int row, col;
  int16_t MemoDefaults::*member;
  const char* title;
};
const Attribute kAttributes[5] = {
    {"Window Attr:", 10, 7, &MemoDefaults::window_attr, "Memo Field Def Window Attribute "},
    {"Clear Attr:", 11, 8, &MemoDefaults::clear_attr, " Memo Field Def Clear Attribute "},
    {"Frame Attr:", 12, 8, &MemoDefaults::frame_attr, " Memo Field Def Frame Attribute "},
    {"Title Attr:", 13, 8, &MemoDefaults::title_attr, " Memo Field Def Title Attribute "},
    {"Shadow Attr:", 14, 7, &MemoDefaults::shadow_attr, "Memo Field Def Shadow Attribute "},
};

const DialogLabel kLabels[] = {
    {0, 18, "Memo Field Default Parameters"},
    {2, 4, "Logical Window:"},
    {3, 14, "Rows:"},
    {4, 11, "Columns:"},
    {5, 4, "Physical Window:"},
    {6, 14, "Rows:"},
    {7, 11, "Columns:"},
    {8, 3, "Offset from Top:"},
    {9, 2, "Offset from Left:"},
    {3, 30, "Frame String:"},
    {4, 31, "Shadow Char:"},
    {5, 32, "Clear Char:"},
};
constexpr int kLabelCount = sizeof kLabels / sizeof kLabels[0];

struct Run {
  MemoDefaults values;
  char frame_string[12] = {};
  char shadow_char[2] = {};
  char clear_char[2] = {};
  TransactionRecord* t = nullptr;
  Control* sets[5] = {};
};
Run* gRun = nullptr;

MemoShape shape_of(const MemoDefaults& m) {
  return MemoShape{m.log_rows, m.log_cols, m.phys_rows, m.phys_cols, m.offset_top, m.offset_left};
}

int ok_check(TransactionRecord*) {
  if (const char* m = MemoDefaultsProblem(shape_of(gRun->values))) {
    ShowMessageBox(m);
    return 0;
  }
  return 1;
}

int set_pressed(Control* c) {
  UnmarkSetButton(c);
  Run* run = gRun;
  if (!run) return 0;
  for (int i = 0; i < 5; ++i)
    if (run->sets[i] == c)
      ChooseAttributeInto(run->t, kFirstAttrField + 2 * i, kAttributes[i].title, run->values.*kAttributes[i].member);
  return 0;
}

int read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  int f = t->current_field;
  if (f != kFrameStringField && f != kShadowCharField && f != kClearCharField) return key;
  return GraphicKeyChar(key);
}

bool build(Run& run, DialogParts& b) {
  MemoDefaults& v = run.values;
  int attr = settings().colour(ColourRole::DialogWindow);
  b.t = NewTransaction(kFieldCount, kLabelCount + 5, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  run.t = b.t;
  b.t->input = read_key;
  const DialogEntry entries[] = {
      {0, INTEGER, 3, 21, 3, "999", &v.log_rows},
      {1, INTEGER, 4, 21, 3, "999", &v.log_cols},
      {2, INTEGER, 6, 21, 3, "999", &v.phys_rows},
      {3, INTEGER, 7, 21, 3, "999", &v.phys_cols},
      {4, INTEGER, 8, 21, 2, "99", &v.offset_top},
      {5, INTEGER, 9, 21, 2, "99", &v.offset_left},
      {kFrameStringField, STRING, 3, 44, 8, "!!!!!!!!", run.frame_string},
      {kShadowCharField, STRING, 4, 44, 1, nullptr, run.shadow_char},
      {kClearCharField, STRING, 5, 44, 1, nullptr, run.clear_char},
  };
  if (!AddEntries(b.t, entries, sizeof entries / sizeof entries[0])) return false;
  for (int i = 0; i < 5; ++i) {
    const Attribute& a = kAttributes[i];
    int f = kFirstAttrField + 2 * i;
    ControlGroup* g = b.AttributeEntry(f, a.row, 21, nullptr, 21, &(v.*a.member)) ? b.Group(f + 1) : nullptr;
    if (!g) return false;
    run.sets[i] = AddSetButton(g, a.row, 24, nullptr, set_pressed);
    if (!run.sets[i]) return false;
    SetLabel(b.t, kLabelCount + i, a.row, a.col, attr, a.label);
  }
  AddLabels(b.t, 0, kLabels, kLabelCount, attr);
  ControlGroup* frame = b.Group(kFrameBoxField);
  ControlGroup* options = frame ? b.Group(kOptionsField) : nullptr;
  ControlGroup* buttons = options ? b.Group(kButtonsField) : nullptr;
  return buttons && AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 2, 30, nullptr, frame, &v.frame, nullptr) &&
         AddMemoOptions(options, 7, 32, &v.wordwrap, &v.zoom, &v.autoscroll) && AddOkCancel(buttons, 12, 33, 46);
}

}  // namespace

int MemoDefaultsDialog() {
  MemoDefaults& target = settings().memo;
  Run run;
  run.values = target;
  std::snprintf(run.frame_string, sizeof run.frame_string, "%s", target.frame_string);
  run.shadow_char[0] = static_cast<char>(target.shadow_char ? target.shadow_char : ' ');
  run.clear_char[0] = static_cast<char>(target.clear_char ? target.clear_char : ' ');
  ScopedValue<Run*> current(gRun, &run);
  int rc = RunDialog(
      kHelpTopic, [] { return OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol); },
      [&](DialogParts& b, HWND) { return build(run, b); });
  if (rc != KZSUCCESS) return -1;
  MemoDefaults& m = run.values;
  // An edited frame string is the entry's eight characters; one left
  // alone keeps all of its own.
  std::snprintf(m.frame_string, sizeof m.frame_string, "%s", run.frame_string);
  m.shadow_char = static_cast<unsigned char>(run.shadow_char[0] ? run.shadow_char[0] : ' ');
  m.clear_char = static_cast<unsigned char>(run.clear_char[0] ? run.clear_char[0] : ' ');
  target = m;
  return 1;
}
