// "Memo Field Default Parameters": what new memo windows of forms started
// afterwards are made from.
#include <cstdio>
#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/graphic_map.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/definition_window.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "lib/menus/dialog.h"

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

struct Label {
  int row, col;
  const char* text;
};
const Label kLabels[] = {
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
  for (int i = 0; i < 5; ++i) {
    if (run->sets[i] != c) continue;
    int topic = gEditor.help_topic;
    gEditor.help_topic = 28;
    int chosen = ChooseAttribute(kAttributes[i].title, run->values.*kAttributes[i].member);
    gEditor.help_topic = topic;
    if (chosen >= 0) StoreChosenValue(run->t, kFirstAttrField + 2 * i, static_cast<int16_t>(chosen));
  }
  return 0;
}

int read_key(void* argument, TransactionRecord* t) {
  int key = StandardInput(argument, t);
  int f = t->current_field;
  if (f != kFrameStringField && f != kShadowCharField && f != kClearCharField) return key;
  if (key < 0x100) return key;
  int ch = GraphicCharOf(static_cast<uint16_t>(key));
  return ch > 0 ? ch : key;
}

struct Built {
  TransactionRecord* t = nullptr;
  ControlGroup* groups[8] = {};
};

void free_built(Built& b) {
  for (ControlGroup* g : b.groups)
    if (g) FreeControlGroup(g);
  if (b.t) FreeTransaction(b.t);
  b = Built{};
}

bool build(Run& run, Built& b) {
  MemoDefaults& v = run.values;
  int attr = settings().colour(ColourRole::DialogWindow);
  b.t = NewTransaction(kFieldCount, kLabelCount + 5, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  run.t = b.t;
  b.t->input = read_key;
  struct Entry {
    int index, type, row, col, width;
    const char* mask;
    void* data;
  };
  const Entry entries[] = {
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
  for (const Entry& e : entries) {
    if (DefineField(b.t, e.index, e.type, e.row, e.col, nullptr, e.col, e.width, e.mask, e.data, 0) < 0) return false;
    b.t->fields[e.index].flags |= FF_EXTERNAL;
  }
  for (int i = 0; i < 5; ++i) {
    const Attribute& a = kAttributes[i];
    int f = kFirstAttrField + 2 * i;
    if (DefineField(b.t, f, INTEGER, a.row, 21, nullptr, 21, 2, "99", &(v.*a.member), 0) < 0) return false;
    b.t->fields[f].flags |= FF_EXTERNAL;
    b.groups[i] = NewControlGroup(b.t, f + 1);
    if (!b.groups[i]) return false;
    UseDefinitionColours(b.groups[i]);
    run.sets[i] = AddSetButton(b.groups[i], a.row, 24, nullptr, set_pressed);
    if (!run.sets[i]) return false;
    SetLabel(b.t, kLabelCount + i, a.row, a.col, attr, a.label);
  }
  for (int i = 0; i < kLabelCount; ++i) SetLabel(b.t, i, kLabels[i].row, kLabels[i].col, attr, kLabels[i].text);
  const int group_fields[3] = {kFrameBoxField, kOptionsField, kButtonsField};
  for (int i = 0; i < 3; ++i) {
    b.groups[5 + i] = NewControlGroup(b.t, group_fields[i]);
    if (!b.groups[5 + i]) return false;
    UseDefinitionColours(b.groups[5 + i]);
  }
  if (!AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 2, 30, nullptr, b.groups[5], &v.frame, nullptr)) return false;
  Control* wrap = AddControl("[ ] Wordwrap", 'W', 1, CHECKBOX, 7, 32, nullptr, b.groups[6], &v.wordwrap, nullptr);
  if (!wrap) return false;
  if (!AddControl("[ ] Zoom", 'Z', 1, CHECKBOX, 8, 32, wrap, b.groups[6], &v.zoom, nullptr)) return false;
  if (!AddControl("[ ] Autoscroll", 'A', 1, CHECKBOX, 9, 32, wrap, b.groups[6], &v.autoscroll, nullptr)) return false;
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 12, 33, nullptr, b.groups[7], nullptr, AcceptButton);
  if (!ok) return false;
  if (!AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 12, 46, ok, b.groups[7], nullptr, CancelButton)) return false;
  ok->state |= CS_MARKED;
  b.groups[7]->current = ok;
  return true;
}

}  // namespace

int MemoDefaultsDialog() {
  MemoDefaults& target = settings().memo;
  Run run;
  run.values = target;
  std::snprintf(run.frame_string, sizeof run.frame_string, "%s", target.frame_string);
  run.shadow_char[0] = static_cast<char>(target.shadow_char ? target.shadow_char : ' ');
  run.clear_char[0] = static_cast<char>(target.clear_char ? target.clear_char : ' ');
  UseDialogColours(0);
  HWND w = OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol);
  if (w < 0) {
    UseDialogColours(1);
    return -1;
  }
  Built b;
  if (!build(run, b)) {
    int code = _kzerror;
    free_built(b);
    vdelete(w, 0);
    UseDialogColours(1);
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
    return -1;
  }
  int saved_topic = gEditor.help_topic;
  gEditor.help_topic = kHelpTopic;
  gRun = &run;
  int rc = vread(b.t, w, 0);
  gRun = nullptr;
  gEditor.help_topic = saved_topic;
  free_built(b);
  vdelete(w, 0);
  UseDialogColours(1);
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
