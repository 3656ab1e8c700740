#include "designer/dialogs/attribute_name_dialog.h"

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "lib/entry/transaction.h"
#include "lib/menus/dialog.h"

namespace {

constexpr int kRows = 8, kCols = 36;
constexpr int kScreenRow = 7, kScreenCol = 22;
constexpr int kShadowChar = 0xB0;
constexpr int kHelpTopic = 9;
constexpr char kMask[] = "XXXXXXXXXXXX";

int colour(ColourRole r) { return settings().colour(r); }

struct Built {
  TransactionRecord* t = nullptr;
  ControlGroup* buttons = nullptr;
};

void free_built(Built& b) {
  if (b.buttons) FreeControlGroup(b.buttons);
  if (b.t) FreeTransaction(b.t);
  b = Built{};
}

bool build(char* name, Built& b) {
  int label_attr = colour(ColourRole::DialogPromptUnselected);
  b.t = NewTransaction(2, 2, nullptr, nullptr, nullptr, up::DialogHelp);
  if (!b.t) return false;
  if (DefineField(b.t, 0, STRING, 2, 0, nullptr, 5, kAttributeNameLength, kMask, name, 0) < 0) return false;
  b.t->fields[0].flags |= FF_EXTERNAL;
  if (SetLabel(b.t, 0, 0, 3, label_attr, "Enter name for new attribute") < 0) return false;
  if (SetLabel(b.t, 1, 1, 3, label_attr, "  (used in Scrivo only)") < 0) return false;
  b.buttons = NewControlGroup(b.t, 1);
  if (!b.buttons) return false;
  b.buttons->normal_attr = b.buttons->marked_attr = static_cast<int16_t>(label_attr);
  b.buttons->accel_attr = static_cast<int16_t>(colour(ColourRole::DialogXcelerator));
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 5, 5, nullptr, b.buttons, nullptr, AcceptButton);
  if (!ok) return false;
  if (!AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 5, 23, ok, b.buttons, nullptr, CancelButton)) return false;
  ok->state |= CS_MARKED;
  b.buttons->current = ok;
  return true;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void StoreAttributeName(char* stored, const char* typed) {
  bool ended = typed == nullptr;
  for (int i = 0; i < kAttributeNameLength; ++i) {
    char c = ended ? 0 : typed[i];
    if (c == 0) ended = true;
    stored[i] = is_letter(c) ? static_cast<char>(c & ~0x20) : ' ';
  }
  stored[kAttributeNameLength] = 0;
}

int NewAttributeNameDialog(char* name) {
  UseDialogColours(0);
  int window_attr = colour(ColourRole::DialogWindow);
  HWND w = vcreate(kRows, kCols, window_attr, 0);
  if (w < 0) {
    UseDialogColours(1);
    ReportWindowError(w);
    return -1;
  }
  vwordwrap(w, 1);
  vlocate(w, kScreenRow, kScreenCol);
  vframe(w, window_attr, DOUBLEFRAME);
  vshadow(w, colour(ColourRole::DialogShadow), kShadowChar, SHADOW_BOTTOMRIGHT);
  vshow(w, 1, 0);
  Built b;
  if (!build(name, b)) {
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
  int rc = vread(b.t, w, 0);
  gEditor.help_topic = saved_topic;
  free_built(b);
  vdelete(w, 0);
  UseDialogColours(1);
  return rc == KZSUCCESS ? 1 : -1;
}
