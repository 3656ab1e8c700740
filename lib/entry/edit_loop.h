// The key loop of one entry's editing, shared by the field editor and the
// subform cell editor. The loop reads keys, sorts them (refusal, click,
// hook key, help, leaving keys, editing keys) and edits the text; what
// differs between a field and a cell it asks of the session through the
// hooks below.
#pragma once
#include <string>
#include <vector>

#include "lib/entry/picture_editor.h"
#include "casement/transaction.h"

// True when a refusal stands: TO_REFUSED is set and `check` (none, or a
// non-zero result) confirms it. An unconfirmed refusal is cleared.
bool RefusalConfirmed(TransactionRecord* t, const TransactionRoutine& check);

class EditLoop {
 public:
  // The key that left the entry, or an abort code.
  int KeyLoop();

 protected:
  enum class Leave { kStay, kValidate, kNoValidate };
  // What the loop does with a refusal found on reading a key.
  enum class Refusal { kLeave, kGoOn, kEnd };

  EditLoop(TransactionRecord* t, const PictureInfo& p) : t_(t), p_(p) {}
  virtual ~EditLoop() = default;

  // --- the hooks ---------------------------------------------------------------
  // TO_REFUSED was set while a key was read: leave without validation, go
  // on reading, or end the entry with ABORT_REFUSED.
  virtual Refusal OnRefusal() = 0;
  // After a click moved the current field (TransactionClick's key): true
  // when editing goes on here.
  virtual bool ClickStays(int key) = 0;
  // A hook key: true when the entry's own hook routine ran it (editing goes
  // on); else whether the key leaves the entry.
  virtual bool RunOwnHook(const EntryHook& h) = 0;
  virtual bool HookLeaves(const EntryHook& h) = 0;
  // Leaving; false keeps the cursor in the entry.
  virtual bool LeaveValidated() = 0;
  virtual bool LeaveUnvalidated() = 0;
  // After leaving without validation: true when a confirmed refusal ends
  // the entry.
  virtual bool RefusalEnds() = 0;
  // Whether the text may change, and what an edit that changed it leaves
  // behind.
  virtual bool Editable() const = 0;
  virtual void Edited(const EditOutcome& o, EditAction action) = 0;
  // Whether the text as a typed character leaves it still fits the
  // variable; a character that would overfill it is refused.
  virtual bool Fits() const { return true; }
  // Editing goes on after a key that did not leave.
  virtual void Resume() = 0;
  virtual void PlaceCursor() = 0;

  TransactionRecord* t_;
  PictureInfo p_;
  FieldEditState st_;
  std::string entry_text_;
  std::vector<unsigned char> entry_value_;

 private:
  Leave Edit(int key);
};
