// What the parts of vread share among themselves (not for applications).
#pragma once
#include "lib/entry/picture.h"
#include "casement/transaction.h"

inline bool IsSpecialField(int type) {
  return type == MEMO_FIELD || type == SUBFORM_FIELD || type == CONTROL_GROUP_FIELD;
}

// The field's picture with the counts vread recorded.
PictureInfo FieldPictureInfo(const TransactionRecord* t, int index);

// Writes the field's display form in the attribute of the role.
void DrawFieldText(TransactionRecord* t, int index, EntryRole role);
// The attribute a field is shown in when it is not (or is) current.
EntryRole RestingRole(const FieldRecord& f);
EntryRole CurrentRole(const FieldRecord& f);

// The field editor of one ordinary field: the key that ended it or an
// abort code.
int RunFieldEditor(TransactionRecord* t, int index);

// With Scrollable, moves the window's view so that the field is shown.
void ScrollToField(TransactionRecord* t, int index);

// Moves the current field for a key of the movement list (nothing for
// other keys).
void MoveCurrentField(TransactionRecord* t, int key);

// Why the field's own range or check refuses its stored value; null when
// they take it.
const char* FieldRefusal(TransactionRecord* t, int index);
// Tells the user why a value was refused: the text through the
// transaction's message routine or the message box; the bell alone for
// none or "".
void SayRefusal(TransactionRecord* t, const char* text);

// What the library itself refuses as a field is left.
enum class LibraryRefusal { kMandatory, kNotANumber, kDoesNotFit, kDate, kTime };
// Says it when the library says its refusals (EntryState::say_refusals),
// else sounds the bell.
void SayLibraryRefusal(TransactionRecord* t, LibraryRefusal why);
