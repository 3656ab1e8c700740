#include "designer/dialogs/run_dialog.h"

#include "designer/core/editor_state.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"

DialogColours::DialogColours() { UseDialogColours(0); }
DialogColours::~DialogColours() { UseDialogColours(1); }

DialogParts::~DialogParts() {
  for (ControlGroup* g : groups_) FreeControlGroup(g);
  if (t) FreeTransaction(t);
  for (const std::function<void()>& release : releases_) release();
}

ControlGroup* DialogParts::Group(int index) {
  ControlGroup* g = t ? NewControlGroup(t, index) : nullptr;
  if (!g) return nullptr;
  groups_.push_back(g);
  StyleGroup(g);
  return g;
}

void DialogParts::AlsoFree(std::function<void()> release) { releases_.push_back(std::move(release)); }

int RunDialog(int help_topic, const DialogWindowMaker& make_window, const DialogBuilder& build) {
  int rc = kDialogNotMade;
  int code = KZSUCCESS;
  bool built = false;
  {
    DialogColours colours;
    HWND w = make_window();
    if (w < 0) return kDialogNotMade;
    {
      DialogParts parts;
      built = build(parts, w);
      if (built) {
        ScopedValue<int> topic(gEditor.help_topic, help_topic);
        rc = vread(parts.t, w, 0);
      } else {
        code = _kzerror;
      }
    }
    vdelete(w, 0);
  }
  if (!built) {
    // The dialog leaves the screen before the report takes its place.
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
  }
  return rc;
}
