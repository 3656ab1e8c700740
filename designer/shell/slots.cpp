#include "designer/shell/slots.h"

#include <cstring>
#include <new>

#include "designer/dialogs/message_box.h"
#include "designer/editor/form_objects.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/messages.h"
#include "lib/input/input.h"

FormSlot gSlots[kSlotCount];
EditorState gEditor;

namespace {

void reset_slot(FormSlot& s) {
  s = FormSlot{};
  std::strcpy(s.file_name, kUnnamed);
}

// Keeps the attribute colours of the form being left, and loads those of
// the form coming in, so that each form shows its own colours.
void switch_slot(int from, int to) {
  if (from >= 0 && gSlots[from].in_use())
    for (int i = 1; i <= kAttributeCount; ++i) gSlots[from].attributes.colours[i] = kzscreen.attr_map[i];
  gEditor.current = to;
  for (int i = 1; i <= kAttributeCount; ++i) vsetattr(i, gSlots[to].attributes.colours[i]);
  WriteSlotName();
}

void copy_defaults(FormSlot& s) {
  Settings& st = settings();
  s.form = st.form_parameters;
  s.window = st.window_parameters;  // deep copy: the titles are strings of its own
  s.pictures = st.pictures;
  s.memo = st.memo;
  s.subform = st.subform;
  s.attributes = st.attributes;
  std::strncpy(s.directory, st.default_directory, sizeof s.directory - 1);
  s.modified = false;
}

HWND create_edit_window() {
  const Settings& st = settings();
  HWND w = vcreate(st.window_parameters.log_rows, st.window_parameters.log_cols, st.form_parameters.background, 1);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vclearchar(w, ' ');
  vclear(w);
  return w;
}

void init_slot(int index, HWND w) {
  FormSlot& s = gSlots[index];
  int previous = gSlots[gEditor.current].in_use() ? gEditor.current : -1;
  s.edit_window = w;
  copy_defaults(s);
  s.objects = nullptr;
  s.typing = nullptr;
  switch_slot(previous, index);
  s.form.next_field_number = s.form.prompt_count = s.form.field_count = s.form.atsay_count = 0;
  s.form.subform_count = s.form.memo_count = s.form.object_count = 0;
  bool all_used = true;
  for (const FormSlot& f : gSlots) all_used = all_used && f.in_use();
  if (all_used) SetCommandAvailable(CommandId::FileNew, false);
}

}  // namespace

void ClearSlots() {
  for (FormSlot& s : gSlots) reset_slot(s);
  gEditor.current = 0;
}

void MarkModified() { CurrentSlot().modified = true; }
void ClearModified() { CurrentSlot().modified = false; }

void SetOperationState(int state) {
  if (state == 4 || state == 5) return;
  int before = gEditor.op_state;
  gEditor.op_state = state;
  WriteOperationState();
  if (state == OP_NONE && before != OP_NONE) ProtectMenu(false);
  if (state != OP_NONE) ProtectMenu(true);
}

int NewForm() {
  int slot = -1;
  for (int i = 0; i < kSlotCount && slot < 0; ++i)
    if (!gSlots[i].in_use()) slot = i;
  if (slot < 0) return -1;
  if (CurrentSlot().in_use()) PlaceEditView(false);
  HWND w = create_edit_window();
  if (w < 0) {
    if (CurrentSlot().in_use()) PlaceEditView(true);
    return -1;
  }
  init_slot(slot, w);
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
  return 0;
}

int SwitchToForm(int slot) {
  if (slot == gEditor.current && gSlots[slot].in_use()) return 0;
  PlaceEditView(false);
  if (!gSlots[slot].in_use()) {
    HWND w = create_edit_window();
    if (w < 0) {
      PlaceEditView(true);
      return -1;
    }
    init_slot(slot, w);
  } else {
    switch_slot(gEditor.current, slot);
  }
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
  return 0;
}

int CloseForm() {
  int closing = gEditor.current;
  FormSlot& s = gSlots[closing];
  bool was_full = true;
  for (const FormSlot& f : gSlots) was_full = was_full && f.in_use();
  PlaceEditView(false);
  // Every reference to the slot's objects goes before they are freed.
  if (gEditor.selection) gEditor.selection = nullptr;
  gEditor.selected_count = 0;
  FormObject* objects = s.objects;
  s.objects = nullptr;
  s.typing = nullptr;
  vdelete(s.edit_window, 0);
  FreeObjectList(objects);
  reset_slot(s);
  static const int kNext[kSlotCount][2] = {{1, 2}, {2, 0}, {0, 1}};
  int next = -1;
  for (int candidate : kNext[closing])
    if (next < 0 && gSlots[candidate].in_use()) next = candidate;
  if (next < 0) {
    gEditor.current = 0;
    NewForm();
  } else {
    switch_slot(-1, next);
    PlaceEditView(true);
    SelectMode(gEditor.mode);
  }
  if (was_full) {
    SetCommandAvailable(CommandId::FileNew, true);
    // Load and Read Window come back with New when their commands exist.
  }
  RefreshSlotLabels();
  return 0;
}

int ResizeLogicalWindow(HWND h, int rows, int cols, bool keep, int old_rows, int old_cols) {
  WindowRecord* w = vrecord(h);
  if (!w) return _kzerror;
  if (rows == -1) rows = kzscreen.rows;
  if (cols == -1) cols = kzscreen.columns;
  if (rows < 1 || cols < 1 || static_cast<long>(rows) * cols > 32767) {
    ShowMessageBox(kResizeErrorMessage);
    return KZ_BADARG;
  }
  std::vector<uint8_t> cells;
  std::vector<uint16_t> table;
  try {
    cells.resize(static_cast<size_t>(rows) * cols * 2);
    table.resize(rows);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return KZ_NOMEMORY;
  }
  for (int r = 0; r < rows; ++r) table[r] = static_cast<uint16_t>(r * cols * 2);
  for (size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = static_cast<uint8_t>(w->clear_char);
    cells[i + 1] = static_cast<uint8_t>(w->clear_attr);
  }
  if (keep) {
    int rr = old_rows < rows ? old_rows : rows;
    int cc = old_cols < cols ? old_cols : cols;
    if (rr > w->log_height) rr = w->log_height;
    if (cc > w->log_width) cc = w->log_width;
    for (int r = 0; r < rr; ++r)
      std::memcpy(&cells[table[r]], w->cell(r, 0), static_cast<size_t>(cc) * 2);
  }
  w->buffer.swap(cells);
  w->row_table.swap(table);
  w->log_height = static_cast<int16_t>(rows);
  w->log_width = static_cast<int16_t>(cols);
  if (w->phys_height > rows) w->phys_height = static_cast<int16_t>(rows);
  if (w->phys_width > cols) w->phys_width = static_cast<int16_t>(cols);
  if (w->view_row + w->phys_height > rows) w->view_row = static_cast<int16_t>(rows - w->phys_height);
  if (w->view_col + w->phys_width > cols) w->view_col = static_cast<int16_t>(cols - w->phys_width);
  w->cursor_row = w->cursor_col = 0;
  vcursoroff();
  return KZSUCCESS;
}
