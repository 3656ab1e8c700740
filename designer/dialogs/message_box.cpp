// The OK message box, the Yes/No box and the definition-in-progress
// question, each a one-group dialog of push buttons.
#include "designer/dialogs/message_box.h"

#include <cstring>

#include "designer/core/messages.h"
#include "designer/core/screen_state.h"
#include "designer/core/settings.h"
#include "casement/dialog.h"

namespace {

constexpr char kOkLabel[] = "   OK   ";
constexpr char kYesLabel[] = "  YES   ";
constexpr char kNoLabel[] = "   NO   ";
constexpr char kCancelLabel[] = "  CANCEL  ";
constexpr char kContinueLabel[] = " CONTINUE ";

// The cursor of a push button sits on its accelerator letter.
int CursorOffset(const char* label, char accelerator) {
  const char* at = std::strchr(label, accelerator);
  return at ? static_cast<int>(at - label) : 0;
}

struct Button {
  const char* label;
  char accelerator;
  int col;
  ControlAction action;
};

// A one-field dialog holding one set of push buttons; `marked` (an index
// into `buttons`) is the default and has the focus. Null when it cannot
// be built (nothing of it is left over).
struct ButtonDialog {
  TransactionRecord* transaction = nullptr;
  ControlGroup* group = nullptr;
};

ButtonDialog MakeButtonDialog(const Button* buttons, int count, int marked, int text_attr,
                              int accel_attr) {
  ButtonDialog d;
  d.transaction = NewTransaction(1, 0, nullptr, nullptr, nullptr, nullptr);
  if (!d.transaction) return d;
  d.group = NewControlGroup(d.transaction, 0);
  if (!d.group) {
    int code = _kzerror;
    FreeTransaction(d.transaction);
    d.transaction = nullptr;
    _kzerror = static_cast<int16_t>(code);
    return d;
  }
  d.group->normal_attr = static_cast<int16_t>(text_attr);
  d.group->marked_attr = static_cast<int16_t>(text_attr);
  d.group->accel_attr = static_cast<int16_t>(accel_attr);
  Control* set = nullptr;
  for (int i = 0; i < count; ++i) {
    const Button& b = buttons[i];
    Control* c = AddControl(b.label, b.accelerator, CursorOffset(b.label, b.accelerator),
                            PUSHBUTTON, kMessageButtonRow, b.col, set, d.group, nullptr, b.action);
    if (!c) {
      int code = _kzerror;
      FreeControlGroup(d.group);
      FreeTransaction(d.transaction);
      d = ButtonDialog{};
      _kzerror = static_cast<int16_t>(code);
      return d;
    }
    if (!set) set = c;
    if (i == marked) {
      c->state |= CS_MARKED;
      d.group->current = c;
    }
  }
  return d;
}

void FreeButtonDialog(ButtonDialog& d) {
  if (d.group) FreeControlGroup(d.group);
  if (d.transaction) FreeTransaction(d.transaction);
  d = ButtonDialog{};
}

// Places, frames, shadows and shows a question window; 0 or the library's
// error.
int PrepareBox(HWND w, int window_attr, int shadow_attr) {
  int rc = vwordwrap(w, 1);
  if (rc == KZSUCCESS) rc = vlocate(w, kMessageBoxRow, kMessageBoxCol);
  if (rc == KZSUCCESS) rc = vframe(w, window_attr, DOUBLEFRAME);
  if (rc == KZSUCCESS) rc = vshadow(w, shadow_attr, kDialogShadowChar, SHADOW_BOTTOMRIGHT);
  if (rc == KZSUCCESS) rc = vshow(w, 1, 0);
  return rc;
}

// Asks in a Yes/No-style box: the question, the buttons, the marked one
// first in focus. Returns vread's result, or 1 after a failure was
// reported (so that callers read it as neither button); `pressed` (when
// given) gets the index of the button that ended an accepted box.
int RunQuestion(const char* question, const Button* buttons, int count, int marked, int* failed,
                int* pressed = nullptr) {
  *failed = 0;
  int window_attr = Colour(ColourRole::DialogWindow);
  HWND w = vcreate(kMessageBoxRows, kMessageBoxCols, window_attr, 0);
  if (w < 0) {
    *failed = 1;
    ReportWindowError(w);
    return 1;
  }
  if (PrepareBox(w, window_attr, Colour(ColourRole::DialogShadow)) != KZSUCCESS) {
    int code = _kzerror;
    vdelete(w, 0);
    *failed = 1;
    ReportWindowError(code);
    return 1;
  }
  vprintf(w, "%s", question);
  ButtonDialog d = MakeButtonDialog(buttons, count, marked, Colour(ColourRole::DialogPromptUnselected),
                                    Colour(ColourRole::DialogXcelerator));
  if (!d.transaction) {
    int code = _kzerror;
    // The box leaves the screen before the report takes its place.
    vdelete(w, 0);
    _kzerror = static_cast<int16_t>(code);
    *failed = 1;
    ReportDialogError();
    return 1;
  }
  int rc = vread(d.transaction, w, 0);
  if (pressed)
    for (int i = 0; i < count; ++i)
      if (d.group->current && d.group->current->label == buttons[i].label) *pressed = i;
  FreeButtonDialog(d);
  vdelete(w, 0);
  return rc;
}

}  // namespace

int CreateMessageWindow() {
  if (gScreen.message_window > 0) return gScreen.message_window;
  HWND w = vcreate(kMessageBoxRows, kMessageBoxCols, 5, 0);
  if (w < 0) return w;
  gScreen.message_window = w;
  return w;
}

HWND MessageWindowHandle() { return gScreen.message_window; }

void ForgetMessageWindow() { gScreen.message_window = 0; }

void ShowMessageBox(const char* text) {
  if (gScreen.message_window <= 0 && CreateMessageWindow() < 0) return;
  HWND w = gScreen.message_window;
  WindowRecord* r = vrecord(w);
  if (!r) return;
  int window_attr = Colour(ColourRole::MessageWindow);
  int shadow_attr = Colour(ColourRole::MessageShadow);
  if (window_attr == 0) window_attr = shadow_attr = 5;
  r->clear_attr = static_cast<int16_t>(window_attr);
  r->default_attr = static_cast<int16_t>(window_attr);
  vclear(w);
  if (PrepareBox(w, window_attr, shadow_attr) != KZSUCCESS) {
    vshow(w, 0, 0);
    return;
  }
  if (text) vteletype(w, text);
  const Button ok[] = {{kOkLabel, 'O', 15, AcceptButton}};
  ButtonDialog d = MakeButtonDialog(ok, 1, 0, window_attr, window_attr);
  if (d.transaction) {
    vread(d.transaction, w, 0);  // OK, Enter and Esc alike leave it
    FreeButtonDialog(d);
  }
  // Hidden also when the dialog could not be built: a message with no
  // button to leave it by would stay on the screen.
  vshow(w, 0, 0);
}

int AskYesNo(const char* question, int yes_preselected) {
  const Button buttons[] = {
      {kNoLabel, 'N', 23, CancelButton},
      {kYesLabel, 'Y', 5, AcceptButton},
  };
  int failed = 0;
  int rc = RunQuestion(question ? question : "", buttons, 2, yes_preselected ? 1 : 0, &failed);
  if (failed) return 0;
  return rc == 0 ? 1 : 0;
}

int AskYesNoCancel(const char* question) {
  const Button buttons[] = {
      {kYesLabel, 'Y', 2, AcceptButton},
      {kNoLabel, 'N', 13, AcceptButton},
      {kCancelLabel, 'C', 24, CancelButton},
  };
  int failed = 0, pressed = -1;
  int rc = RunQuestion(question ? question : "", buttons, 3, 0, &failed, &pressed);
  if (failed || rc != 0) return -1;
  return pressed == 0 ? 1 : pressed == 1 ? 0 : -1;
}

int AskCancelDefinition() {
  const Button buttons[] = {
      {kCancelLabel, 'C', 23, CancelButton},
      {kContinueLabel, 'O', 5, AcceptButton},
  };
  int failed = 0;
  int rc = 0;
  {
    DialogColours colours;
    rc = RunQuestion(kCancelDefinitionQuestion, buttons, 2, 1, &failed);
  }
  if (failed) return 0;
  return rc == 0 ? 0 : 1;
}

void ReportWindowError(int result) {
  ShowMessageBox(result == KZ_NOMEMORY ? kOutOfMemoryMessage : kWindowCreateErrorMessage);
}

void ReportDialogError() {
  ShowMessageBox(_kzerror == KZ_NOMEMORY ? kOutOfMemoryMessage : kDialogCreateErrorMessage);
}
