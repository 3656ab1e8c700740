// What the definition dialogs share: their window, the colours of their
// labels and controls, the OK and CANCEL buttons, and showing a value
// stored into a bound variable while the dialog runs.
#pragma once
#include <cstdint>

#include "designer/dialogs/dialog_colours.h"
#include "casement/dialog.h"

// Creates and shows a dialog window in the Dialog Box Window attribute with
// the double-line frame, an optional centred top title and, with `shadow`,
// the usual shadow. Returns the handle, or the library's negative result
// (the failure is reported and nothing is left behind).
HWND OpenDialogWindow(int rows, int cols, int screen_row, int screen_col, const char* title, bool shadow,
                      int title_just = -3);
// The window every ticker and memo definition dialog opens in: untitled and
// shadowed.
inline HWND OpenDefinitionWindow(int rows, int cols, int screen_row, int screen_col) {
  return OpenDialogWindow(rows, cols, screen_row, screen_col, nullptr, true);
}
// The Dialog Box Unselected Prompt attribute, which labels use.
int DialogLabelAttribute();
// Gives a group the dialog's label and accelerator colours.
void StyleGroup(ControlGroup* g);
// A "( )Set" button: shown and pressed like a check box (no box around it,
// so buttons on neighbouring rows do not cover each other). Its action
// calls UnmarkSetButton first: the button is never left marked. Returns the
// control (null on failure).
Control* AddSetButton(ControlGroup* g, int row, int col, Control* set, ControlAction action);
void UnmarkSetButton(Control* c);
// The OK and CANCEL push buttons on one row of the group, OK marked and
// current; OK runs `ok_action`. Returns OK's control, null on failure.
Control* AddOkCancel(ControlGroup* g, int row, int ok_col, int cancel_col, ControlAction ok_action = AcceptButton);
// A push button's action that says which button ended the dialog (OK, PREV,
// NEXT, ...) in `ending`, then accepts it.
template <class Ending>
ControlAction AcceptWith(Ending& ending, Ending value) {
  return [&ending, value](Control* c) {
    ending = value;
    return AcceptButton(c);
  };
}
// An INTEGER entry of an attribute that is shown only (the cursor passes
// over it: a button chooses it), bound to `variable`. False on failure.
bool AddShownAttribute(TransactionRecord* t, int index, int row, int prompt_col, const char* prompt, int entry_col,
                       int16_t* variable);
// An entry bound to a variable of the dialog's own (FF_EXTERNAL), its
// prompt-less text at (row, col).
struct DialogEntry {
  int index, type, row, col, width;
  const char* mask;
  void* data;
};
// Defines the entries; false at the first that cannot be.
bool AddEntries(TransactionRecord* t, const DialogEntry* entries, int count);
// A dialog's fixed texts, from label `first` on, in the attribute.
struct DialogLabel {
  int row, col;
  const char* text;
};
void AddLabels(TransactionRecord* t, int first, const DialogLabel* labels, int count, int attr);
// What a key types in a character entry: a key of the graphic set its
// character, any other key itself.
int GraphicKeyChar(int key);
// A 0/1 word's share of a flag word: the bits cleared, then set when on.
uint16_t PutFlagBits(uint16_t flags, uint16_t bits, bool on);
// Stores a value chosen outside the typing (a "( )Set" button) into an
// INTEGER entry's variable while vread runs: the entry shows it, and an
// abandoned entry keeps it.
void StoreChosenValue(TransactionRecord* t, int index, int16_t value);

// The key reading of these dialogs: while the self-running demo plays, its
// key feeder (the one Test Form uses) gives the keys; otherwise the
// keyboard.
int ReadDialogKey(void* argument, TransactionRecord* t);
