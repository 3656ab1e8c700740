#include "designer/dialogs/dialog_support.h"

#include <cstring>

#include "designer/dialogs/message_box.h"
#include "designer/shell/settings.h"
#include "lib/entry/conversions.h"
#include "lib/entry/entry_internal.h"

namespace {
constexpr int kShadowChar = 0xB0;
int colour(ColourRole r) { return settings().colour(r); }
}  // namespace

HWND OpenDialogWindow(int rows, int cols, int screen_row, int screen_col, const char* title, bool shadow,
                      int title_just) {
  int attr = colour(ColourRole::DialogWindow);
  HWND w = vcreate(rows, cols, attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vclearchar(w, ' ');
  vclear(w);
  vframe(w, attr, DOUBLEFRAME);
  if (title) vtitle(w, TITLE_TOP, title_just, attr, title);
  vlocate(w, screen_row, screen_col);
  if (shadow) vshadow(w, colour(ColourRole::DialogShadow), kShadowChar, SHADOW_BOTTOMRIGHT);
  vshow(w, 1, 0);
  return w;
}

void UnmarkSetButton(Control* c) { c->state &= static_cast<uint8_t>(~CS_MARKED); }

int DialogLabelAttribute() { return colour(ColourRole::DialogPromptUnselected); }

void StyleGroup(ControlGroup* g) {
  g->normal_attr = g->marked_attr = static_cast<int16_t>(colour(ColourRole::DialogPromptUnselected));
  g->accel_attr = static_cast<int16_t>(colour(ColourRole::DialogXcelerator));
}

Control* AddSetButton(ControlGroup* g, int row, int col, Control* set, ControlAction action) {
  return AddControl("( )Set", 0, 1, CHECKBOX, row, col, set, g, nullptr, action);
}

int FieldBoundTo(const TransactionRecord* t, const void* data) {
  if (!t || !t->fields) return -1;
  for (int i = 0; i <= t->last_field; ++i)
    if (t->fields[i].data == data) return i;
  return -1;
}

void StoreChosenValue(TransactionRecord* t, int index, int16_t value) {
  if (!t || index < 0 || index > t->last_field) return;
  FieldRecord& f = t->fields[index];
  FieldWork& w = t->work[index];
  if (!f.data) return;
  std::memcpy(f.data, &value, sizeof value);
  if (w.has_backup && w.backup.size() == sizeof value) std::memcpy(w.backup.data(), &value, sizeof value);
  if (f.text) {
    const PictureInfo p = FieldPictureInfo(t, index);
    const std::string text = VariableToText(p, (f.flags & FF_STRIP) != 0, f.data);
    std::memcpy(f.text, text.data(), text.size());
    f.text[text.size()] = 0;
  }
  DrawFieldText(t, index, RestingRole(f));
}
