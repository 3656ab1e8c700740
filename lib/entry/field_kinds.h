// How vread runs the three special field kinds: memo (type 15), subform
// and ticker (16) and control group (17).
//
// vread owns the entry loop; each kind owns its own editing. The memo and
// subform halves live in special_fields.cpp, the control-group half in the
// dialog manager, which stands above data entry and registers its routines
// (RegisterControlGroupKind) when it makes a group. vread calls them through
// these routines only, and they call back into vread's shared services (the
// last block of this file).
#pragma once
#include "casement/transaction.h"

// --- the control-group kind's routines, as the dialog manager registers them
struct ControlGroupKind {
  int (*run)(TransactionRecord* t, int index) = nullptr;
  int (*draw)(TransactionRecord* t, int index) = nullptr;
  int (*hit)(TransactionRecord* t, int index, int row, int col, int* key) = nullptr;
  void (*restore)(TransactionRecord* t) = nullptr;  // bound variables back as vread found them
};
// The routines stay registered for the run (ResetEntryState keeps them).
void RegisterControlGroupKind(const ControlGroupKind& kind);

// --- implemented by each kind ------------------------------------------------
// Run the field `index` once the cursor reaches it. Each returns the key
// that ended it (it becomes the transaction's last key), KEY_CLICK after a
// click moved the current field, or an abort code (ABORT_FIRST and above).
int RunMemoField(TransactionRecord* t, int index);
int RunSubformField(TransactionRecord* t, int index);
int RunControlGroupField(TransactionRecord* t, int index);

// vread's display step, whatever its options. Each returns 0 or a negative
// error code (-103 ends vread).
int SetUpSubformField(TransactionRecord* t, int index);      // only when it has no windows yet
int DrawMemoField(TransactionRecord* t, int index);          // only called with Zoom set
int DrawControlGroupField(TransactionRecord* t, int index);  // every control group

// Click hit tests, in the window's logical coordinates. A control group:
// 1 when a control lies at (row, col); that control becomes current and is
// pressed, and *key receives the key pressing produced. A subform: 1 when
// (row, col) lies in its rectangle. 0 when missed.
int HitControlGroupField(TransactionRecord* t, int index, int row, int col, int* key);
int HitSubformField(TransactionRecord* t, int index, int row, int col);
// Puts back every control group's bound variables (an abandoned entry).
void RestoreControlGroupFields(TransactionRecord* t);

// The subform's validated option, read by vread's Mandatory test.
int SubformFieldValidated(TransactionRecord* t, int index);
// F3 (direction -1) and F4 (+1) while a subform is current: its previous
// or next row.
int SubformJumpRow(TransactionRecord* t, int index, int direction);

// --- services vread offers to every kind --------------------------------------
// Reads the next key the way every part of data entry does: a pending key
// first, else the input routine; the last key becomes the previous key and
// the result the last key; a hook key with a substitute is replaced.
int ReadTransactionKey(TransactionRecord* t);
// 0..3 when the key is one of the hook keys F3..F6 (after substitution),
// else -1.
int HookKeyIndex(int key);
// The click routine: for a mouse event that is a click, finds the field
// under the pointer. Returns KEY_CLICK after making another field current,
// the pressed control's key for a control group, or KEY_IGNORED.
int TransactionClick(TransactionRecord* t);
// Writes the field's prompt in the prompt or current-prompt attribute.
void ShowFieldPrompt(TransactionRecord* t, int index, bool current);
// The attribute of a role for this field of the transaction (alternate
// with Alt Attribute): the transaction's own attributes when it has them,
// else the library's.
int EntryAttribute(const TransactionRecord* t, const FieldRecord& f, EntryRole role);
