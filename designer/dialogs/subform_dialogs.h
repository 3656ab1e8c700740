// The subform dialogs: the definition of a subform (its name, geometry,
// options, colours and characters), the definition of one of its items,
// and the default subform definitions new forms start from.
#pragma once

struct FormObject;
struct SubformItemDetail;

// Runs on the SUBFORM object; its record changes only when the dialog is
// confirmed. 1 OK, -1 cancelled or the dialog could not be made (reported).
int SubformDefinitionDialog(FormObject* subform);
// Runs on a copy of the item the caller keeps: its type (guessed from the
// template `typed` when it has none), flags, seed and title. 1 OK, -1 not.
int SubformItemDialog(SubformItemDetail& item, const char* typed);
// "Default Subform Definitions" on the program's default record. 1 OK, -1
// not.
int SubformDefaultsDialog();
