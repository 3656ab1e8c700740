/*
 * Asks for the name of a new attribute and brings typed names into their stored form.
 * NewAttributeNameDialog hands RunDialog two builders, one for the window and one for its field,
 * labels and buttons, and the field edits the caller's buffer directly. StoreAttributeName is a
 * separate step that the dialog does not call itself.
 */
#include "designer/dialogs/attribute_name_dialog.h"

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/transaction.h"
#include "casement/dialog.h"

namespace {

constexpr int kAttributeNameRows = 8, kAttributeNameCols = 36;
constexpr int kAttributeNameScreenRow = 7, kAttributeNameScreenCol = 22;
constexpr int kAttributeNameHelpTopic = 9;
// Twelve places, as many as the attribute grid prints of a name.
constexpr char kMask[] = "XXXXXXXXXXXX";

bool attribute_name_build(char* name, DialogParts& b) {
  int label_attr = Colour(ColourRole::DialogPromptUnselected);
  b.t = NewTransaction(2, 2, nullptr, nullptr, nullptr, up::DialogHelp);
  if (!b.t) return false;
  if (DefineField(b.t, 0, STRING, 2, 0, nullptr, 5, kAttributeNameLength, kMask, name, 0) < 0) return false;
  b.t->fields[0].flags |= FF_EXTERNAL;
  if (SetLabel(b.t, 0, 0, 3, label_attr, "Enter name for new attribute") < 0) return false;
  if (SetLabel(b.t, 1, 1, 3, label_attr, "  (used in Scrivo only)") < 0) return false;
  ControlGroup* buttons = b.Group(1);
  if (!buttons) return false;
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 5, 5, nullptr, buttons, nullptr, AcceptButton);
  if (!ok) return false;
  if (!AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 5, 23, ok, buttons, nullptr, CancelButton)) return false;
  // OK is both marked and the group's current button, so the two must be set to the same control.
  ok->state |= CS_MARKED;
  buttons->current = ok;
  return true;
}

// The name's own window: word-wrapped, framed and shadowed.
HWND make_window() {
  int window_attr = Colour(ColourRole::DialogWindow);
  HWND w = vcreate(kAttributeNameRows, kAttributeNameCols, window_attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vwordwrap(w, 1);
  vlocate(w, kAttributeNameScreenRow, kAttributeNameScreenCol);
  vframe(w, window_attr, DOUBLEFRAME);
  vshadow(w, Colour(ColourRole::DialogShadow), kDialogShadowChar, SHADOW_BOTTOMRIGHT);
  vshow(w, 1, 0);
  return w;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Keeps letters as capitals and turns everything else into blanks, up to the full length: "Row2b"
// becomes "ROW B" and trailing blanks. `stored` needs room for kAttributeNameLength characters and
// the NUL. A null `typed` gives all blanks.
void StoreAttributeName(char* stored, const char* typed) {
  bool ended = typed == nullptr;
  for (int i = 0; i < kAttributeNameLength; ++i) {
    char c = ended ? 0 : typed[i];
    // Once the end is seen nothing more is read from `typed`, which may be shorter than the stored
    // length.
    if (c == 0) ended = true;
    // Clearing bit 0x20 makes a small letter a capital, 'a' (0x61) to 'A' (0x41), and leaves
    // capitals alone; it holds only for letters, hence the test first.
    stored[i] = is_letter(c) ? static_cast<char>(c & ~0x20) : ' ';
  }
  stored[kAttributeNameLength] = 0;
}

int NewAttributeNameDialog(char* name) {
  int rc = RunDialog(kAttributeNameHelpTopic, make_window,
                     [&](DialogParts& b, HWND) { return attribute_name_build(name, b); });
  return rc == KZSUCCESS ? 1 : -1;
}
