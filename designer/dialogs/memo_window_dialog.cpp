// "Memo Window Parameters": the memo field's name and the shape, colours,
// frame and options of its window.
#include <cstdio>
#include <cstring>

#include "designer/dialogs/definition_window.h"
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/messages.h"
#include "designer/shell/param_records.h"
#include "designer/shell/settings.h"
#include "designer/shell/slots.h"
#include "lib/menus/dialog.h"

namespace {

constexpr int kRows = 22, kCols = 56;
constexpr int kScreenRow = 2, kScreenCol = 10;
constexpr int kHelpTopic = 18;

// The values the dialog edits, taken from the memo and its window.
struct MemoValues {
  char name[32] = {};
  int16_t log_rows = 0, log_cols = 0, phys_rows = 0, phys_cols = 0;
  int16_t top = 0, left = 0;
  int16_t window_attr = 0, frame_attr = 0;
  char clear_char[2] = {};
  int16_t frame = 0;
  char frame_string[12] = {};
  int16_t wordwrap = 0, zoom = 0, autoscroll = 0;
};

struct Run {
  FormObject* memo = nullptr;
  HWND window = 0;  // the memo's window
  MemoValues before, now;
};
Run* gRun = nullptr;

MemoShape shape_of(const MemoValues& v) {
  return MemoShape{v.log_rows, v.log_cols, v.phys_rows, v.phys_cols, v.top, v.left};
}

// Cells holding the old clear character in the old clear attribute take
// the new ones.
void recolour_cleared(WindowRecord* w, int old_char, int old_attr, int new_char, int new_attr) {
  for (int r = 0; r < w->log_height; ++r)
    for (int c = 0; c < w->log_width; ++c) {
      uint8_t* cell = w->cell(r, c);
      if (cell[0] == static_cast<uint8_t>(old_char) && cell[1] == static_cast<uint8_t>(old_attr)) {
        cell[0] = static_cast<uint8_t>(new_char);
        cell[1] = static_cast<uint8_t>(new_attr);
      }
    }
}

int ok_check(TransactionRecord*) {
  Run& run = *gRun;
  const MemoValues& v = run.now;
  const MemoValues& b = run.before;
  WindowRecord* form = vrecord(EditWindow());
  if (!form) return 0;
  if (const char* m = MemoWindowProblem(shape_of(v), v.frame != 0, run.memo->row, run.memo->column,
                                        form->log_height, form->log_width)) {
    ShowMessageBox(m);
    return 0;
  }
  if (v.log_rows != b.log_rows || v.log_cols != b.log_cols) {
    if (ResizeLogicalWindow(run.window, v.log_rows, v.log_cols, true, b.log_rows, b.log_cols) != 0) return 0;
    run.before.log_rows = v.log_rows;  // resized: a second OK does not resize again
    run.before.log_cols = v.log_cols;
  }
  if (vview(run.window, v.phys_rows, v.phys_cols, v.top, v.left) < 0) {
    ShowMessageBox(kMemoInvalidWindow);
    return 0;
  }
  int new_char = v.clear_char[0] ? static_cast<unsigned char>(v.clear_char[0]) : ' ';
  int old_char = b.clear_char[0] ? static_cast<unsigned char>(b.clear_char[0]) : ' ';
  if (new_char != old_char || v.window_attr != b.window_attr) {
    WindowRecord* w = vrecord(run.window);
    recolour_cleared(w, old_char, b.window_attr, new_char, v.window_attr);
    vclearchar(run.window, new_char);
    w->clear_attr = v.window_attr;
    run.before.clear_char[0] = static_cast<char>(new_char);
    run.before.window_attr = v.window_attr;
  }
  return 1;
}

MemoValues values_of(const FormObject* o, HWND h) {
  MemoValues v;
  const MemoDetail& m = *o->field->memo;
  const WindowRecord& w = *vrecord(h);
  std::snprintf(v.name, sizeof v.name, "%s", o->name);
  v.log_rows = w.log_height;
  v.log_cols = w.log_width;
  v.phys_rows = w.phys_height;
  v.phys_cols = w.phys_width;
  v.top = w.view_row;
  v.left = w.view_col;
  v.window_attr = w.clear_attr;
  v.frame_attr = w.frame_attr;
  v.clear_char[0] = static_cast<char>(w.clear_char ? w.clear_char : ' ');
  v.frame = (w.options & WO_FRAMED) ? 1 : 0;
  std::memcpy(v.frame_string, m.frame_string, sizeof v.frame_string);
  v.frame_string[sizeof v.frame_string - 1] = 0;
  v.wordwrap = m.wordwrap;
  v.zoom = m.zoom;
  v.autoscroll = m.autoscroll;
  return v;
}

struct Built {
  TransactionRecord* t = nullptr;
  ControlGroup* groups[3] = {};
};

void free_built(Built& b) {
  for (ControlGroup* g : b.groups)
    if (g) FreeControlGroup(g);
  if (b.t) FreeTransaction(b.t);
  b = Built{};
}

struct Label {
  int row, col;
  const char* text;
};
const Label kLabels[] = {
    {0, 18, "Memo Window Parameters"}, {2, 2, "Memo Object Name (mandatory)"},
    {4, 4, "Logical Window:"},         {5, 14, "Rows:"},
    {6, 11, "Columns:"},               {7, 3, "Physical Window:"},
    {8, 14, "Rows:"},                  {9, 11, "Columns:"},
    {10, 3, "Offset from Top:"},       {11, 2, "Offset from Left:"},
    {12, 7, "Window Attr:"},           {13, 8, "Clear Char:"},
    {15, 6, "Frame String:"},          {16, 8, "Frame Attr:"},
};

bool build(MemoValues& v, Built& b) {
  int attr = settings().colour(ColourRole::DialogWindow);
  constexpr int kLabelCount = sizeof kLabels / sizeof kLabels[0];
  b.t = NewTransaction(14, kLabelCount, nullptr, nullptr, ok_check, nullptr);
  if (!b.t) return false;
  struct Entry {
    int type, row, width;
    const char* mask;
    void* data;
  };
  const Entry entries[] = {
      {STRING, 3, 31, nullptr, v.name},      {INTEGER, 5, 3, "999", &v.log_rows},
      {INTEGER, 6, 3, "999", &v.log_cols},   {INTEGER, 8, 3, "999", &v.phys_rows},
      {INTEGER, 9, 3, "999", &v.phys_cols},  {INTEGER, 10, 2, "99", &v.top},
      {INTEGER, 11, 2, "99", &v.left},       {INTEGER, 12, 2, "99", &v.window_attr},
      {STRING, 13, 1, "!", v.clear_char},
  };
  int index = 0;
  for (const Entry& e : entries) {
    int col = e.type == STRING && e.row == 3 ? 2 : 21;
    if (DefineField(b.t, index, e.type, e.row, col, nullptr, col, e.width, e.mask, e.data, 0) < 0) return false;
    b.t->fields[index++].flags |= FF_EXTERNAL;
  }
  b.t->fields[0].flags |= FF_MANDATORY;
  // 9: the frame box; 10, 11: frame string and attribute; 12: options; 13: buttons.
  if (DefineField(b.t, 10, STRING, 15, 21, nullptr, 21, 8, "!!!!!!!!", v.frame_string, 0) < 0) return false;
  if (DefineField(b.t, 11, INTEGER, 16, 21, nullptr, 21, 2, "99", &v.frame_attr, 0) < 0) return false;
  b.t->fields[10].flags |= FF_EXTERNAL;
  b.t->fields[11].flags |= FF_EXTERNAL;
  for (int i = 0; i < kLabelCount; ++i) SetLabel(b.t, i, kLabels[i].row, kLabels[i].col, attr, kLabels[i].text);
  const int group_fields[3] = {9, 12, 13};
  for (int i = 0; i < 3; ++i) {
    b.groups[i] = NewControlGroup(b.t, group_fields[i]);
    if (!b.groups[i]) return false;
    UseDefinitionColours(b.groups[i]);
  }
  if (!AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 14, 13, nullptr, b.groups[0], &v.frame, nullptr)) return false;
  Control* wrap = AddControl("[ ] Wordwrap", 'W', 1, CHECKBOX, 17, 10, nullptr, b.groups[1], &v.wordwrap, nullptr);
  if (!wrap) return false;
  if (!AddControl("[ ] Zoom", 'Z', 1, CHECKBOX, 18, 10, wrap, b.groups[1], &v.zoom, nullptr)) return false;
  if (!AddControl("[ ] Autoscroll", 'A', 1, CHECKBOX, 19, 10, wrap, b.groups[1], &v.autoscroll, nullptr)) return false;
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 18, 33, nullptr, b.groups[2], nullptr, AcceptButton);
  if (!ok) return false;
  if (!AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 18, 46, ok, b.groups[2], nullptr, CancelButton)) return false;
  ok->state |= CS_MARKED;
  b.groups[2]->current = ok;
  return true;
}

// The memo's window, made from the form's defaults when it has none yet.
bool ensure_window(FormObject* o) {
  MemoDetail& m = *o->field->memo;
  if (m.window > 0 && vrecord(m.window)) return true;
  const MemoDefaults& d = CurrentSlot().memo;
  std::memcpy(m.frame_string, d.frame_string, sizeof m.frame_string);
  m.frame_string[sizeof m.frame_string - 1] = 0;
  HWND w = CreateMemoWindow(d, m.frame_string, o->row, o->column);
  if (w < 0) {
    m.window = 0;
    ReportWindowError(w);
    return false;
  }
  m.window = w;
  m.rows = d.phys_rows;
  m.cols = d.phys_cols;
  m.frame = d.frame;
  return true;
}

// OK: the window and the memo record take the dialog's values.
void apply(Run& run) {
  const MemoValues& v = run.now;
  FormObject* o = run.memo;
  MemoDetail& m = *o->field->memo;
  HWND h = run.window;
  std::snprintf(o->name, sizeof o->name, "%s", v.name);
  std::memcpy(m.frame_string, v.frame_string, sizeof m.frame_string);
  m.frame_string[sizeof m.frame_string - 1] = 0;
  vrecord(h)->frame_attr = v.frame_attr;
  // A frame string too short to draw keeps the window unframed.
  if (v.frame && std::strlen(m.frame_string) >= 6) vframe(h, v.frame_attr, m.frame_string);
  else vframe(h, 0, nullptr);
  m.frame = (vrecord(h)->options & WO_FRAMED) ? 1 : 0;
  m.rows = v.phys_rows;
  m.cols = v.phys_cols;
  m.wordwrap = v.wordwrap;
  m.zoom = v.zoom;
  m.autoscroll = v.autoscroll;
  vwordwrap(h, v.wordwrap);
  vautoscroll(h, v.autoscroll);
  if (v.zoom) ShowMessageBox(kMemoZoomNotShown);
}

}  // namespace

int MemoWindowDialog() {
  FormObject* o = CurrentSlot().typing;
  if (!o || o->kind != MEMO || !o->field || !o->field->memo) return -1;
  if (!ensure_window(o)) return -1;
  Run run;
  run.memo = o;
  run.window = o->field->memo->window;
  run.before = run.now = values_of(o, run.window);
  UseDialogColours(0);
  HWND w = OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol);
  if (w < 0) {
    UseDialogColours(1);
    return -1;
  }
  Built b;
  if (!build(run.now, b)) {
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
  apply(run);
  return 1;
}
