// One title of a window (text, justification, attribute), and the four
// Form Title commands that edit the current form's titles with it.
#include <cstring>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/run_dialog.h"

namespace {

constexpr int kTitleHelpTopic = 5;
constexpr int kTitleLength = 60;
constexpr int kTitleAttributeField = 2;

struct TitleRun {
  TransactionRecord* t = nullptr;
  TitleShadowVariables* v = nullptr;
  int16_t radios[3] = {};  // Left, Center, Right
};

int change_attribute(const TitleRun& run) {
  int chosen = ChooseAttribute("              Title             ", run.v->title_attr);
  if (chosen >= 0) StoreChosenValue(run.t, kTitleAttributeField, static_cast<int16_t>(chosen));
  return 0;
}

bool title_build(TitleRun& run, const char* label, int entry_col, char* buffer, DialogParts& b) {
  TransactionRecord* t = b.t = run.t = NewTransaction(6, 0, nullptr, nullptr, nullptr, up::DialogHelp);
  if (!t || DefineField(t, 0, STRING, 1, 1, label, entry_col, kTitleLength, nullptr, buffer, 0) < 0) return false;
  t->fields[0].flags |= FF_EXTERNAL;
  ControlGroup* radios = b.Group(1);
  if (!radios || !AddShownAttribute(t, kTitleAttributeField, 4, 24, "Attribute", 34, &run.v->title_attr))
    return false;
  ControlGroup* change = b.Group(3);
  ControlGroup* buttons = change ? b.Group(4) : nullptr;
  if (!buttons) return false;
  Control* left = AddControl("( )Left Justify", 'L', 1, RADIOBUTTON, 3, 3, nullptr, radios, &run.radios[0], nullptr);
  if (!left || !AddControl("( )Center Justify", 'C', 1, RADIOBUTTON, 4, 3, left, radios, &run.radios[1], nullptr) ||
      !AddControl("( )Right Justify", 'R', 1, RADIOBUTTON, 5, 3, left, radios, &run.radios[2], nullptr) ||
      !AddControl(" Change Attribute ", ' ', 1, PUSHBUTTON, 6, 24, nullptr, change, nullptr,
                  [&run](Control*) { return change_attribute(run); }) ||
      !AddOkCancel(buttons, 4, 48, 62))
    return false;
  // The Change Attribute button is not left as the dialog's default.
  change->first->state &= static_cast<uint8_t>(~CS_ENDS_DIALOG);
  t->input = ReadDialogKey;
  return true;
}

}  // namespace

int TitleDialog(const char* label, int entry_col, char* buffer, TitleShadowVariables& v) {
  TitleRun run;
  run.v = &v;
  int16_t j = v.justification;
  run.radios[j == 0 ? 0 : j == -3 ? 1 : 2] = 1;
  int rc = RunDialog(
      kTitleHelpTopic, [] { return OpenDialogWindow(8, 76, 13, 2, nullptr, true); },
      [&](DialogParts& b, HWND) { return title_build(run, label, entry_col, buffer, b); });
  if (rc != KZSUCCESS) return -1;
  v.justification = run.radios[0] ? 0 : run.radios[1] ? -3 : -2;
  return 1;
}

namespace {

struct SideRow {
  const char* label;
  int entry_col;
};
// In WindowParameters' order: top, right, bottom, left.
const SideRow kSides[4] = {{"Top Title:", 12}, {"Right Title:", 14}, {"Bottom Title:", 15}, {"Left Title:", 13}};

}  // namespace

int FormTitleCommand(int side) {
  if (side < 0 || side > 3) return 0;
  FormSlot& slot = CurrentSlot();
  if (!slot.in_use()) return 0;
  WindowParameters& wp = slot.window;
  // The dialog edits a buffer of its own; the form keeps its text until
  // the title is confirmed, and then takes a copy.
  char* buffer = new (std::nothrow) char[kTitleBufferRoom];
  if (!buffer) {
    ShowMessageBox(kOutOfMemoryMessage);
    return 0;
  }
  std::memset(buffer, 0, kTitleBufferRoom);
  std::strncpy(buffer, wp.titles[side].c_str(), kTitleBufferRoom - 2);
  TitleShadowVariables v;
  v.justification = wp.title_just[side];
  v.title_attr = wp.title_attr[side] < 0 ? slot.form.title : wp.title_attr[side];
  int rc = TitleDialog(kSides[side].label, kSides[side].entry_col, buffer, v);
  if (rc == 1) {
    buffer[kTitleBufferRoom - 1] = 0;
    try {
      wp.titles[side].assign(buffer);
      wp.title_just[side] = v.justification;
      wp.title_attr[side] = v.title_attr;
      MarkModified();
    } catch (const std::bad_alloc&) {
      ShowMessageBox(kOutOfMemoryMessage);
    }
  }
  // A title confirmed empty leaves the side without a title.
  delete[] buffer;
  return 0;
}
