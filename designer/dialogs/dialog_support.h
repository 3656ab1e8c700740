// What the small definition dialogs share: their window, the colours of
// their labels and controls, and showing a value stored into a bound
// variable while the dialog runs.
#pragma once
#include <cstdint>

#include "lib/menus/dialog.h"

// Creates and shows a dialog window in the Dialog Box Window attribute with
// the double-line frame, an optional centred top title and, with `shadow`,
// the usual shadow. Returns the handle, or the library's negative result
// (the failure is reported and nothing is left behind).
HWND OpenDialogWindow(int rows, int cols, int screen_row, int screen_col, const char* title, bool shadow,
                      int title_just = -3);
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
// Stores a value chosen outside the typing (a "( )Set" button) into an
// INTEGER entry's variable while vread runs: the entry shows it, and an
// abandoned entry keeps it.
void StoreChosenValue(TransactionRecord* t, int index, int16_t value);
// The field whose bound variable is `data`, or -1.
int FieldBoundTo(const TransactionRecord* t, const void* data);

// The key reading of these dialogs: while the self-running demo plays, its
// key feeder (the one Test Form uses) gives the keys; otherwise the
// keyboard.
int ReadDialogKey(void* argument, TransactionRecord* t);
