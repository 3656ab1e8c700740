// Choosing a logical attribute from the attribute grid, as the "( )Set"
// buttons of the definition dialogs do.
#pragma once

// Shows the grid of all 64 logical attributes (every entry may be chosen)
// with `title` as its prompt, written in `current_attribute`; help topic 28
// is in force while it runs. Returns the chosen attribute number 1..64, or
// -1 when the user leaves it without a choice (CANCEL, a click outside the
// entries, or a grid window that could not be created, which is reported).
int ChooseAttribute(const char* title, int current_attribute);

struct Control;
struct TransactionRecord;
// What a pressed "( )Set" button does: it is unmarked, and the attribute
// chosen (ChooseAttribute) goes into the INTEGER entry `field` of the
// running dialog (StoreChosenValue). Returns 0, the button's result.
int SetButtonPressed(Control* button, TransactionRecord* t, int field, const char* title, int current_attribute);
