/*
 * Runs the keyboard side of an entry: KeyLoop reads a key, sorts it by a fixed order of tests, and
 * either reads on or tries to leave, while Edit applies editing keys to the text in st_. The
 * derived session decides through its hooks whether leaving succeeds. Refusals travel in the
 * transaction's TO_REFUSED option, and the key meanings come from kzentry.keys, so they can change
 * at run time.
 */
#include "lib/entry/edit_loop.h"

#include "lib/entry/field_kinds.h"
#include "casement/input.h"

namespace {

bool LeavesWithValidation(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.next || key == k.next_word || key == k.previous || key == k.previous_word ||
         key == k.down || key == k.up || key == k.enter || key == k.finish || key == k.next_page ||
         key == k.previous_page || key == k.page_up || key == k.page_down || key == k.page_left ||
         key == k.page_right || key == k.first || key == k.last || key == KEY_CLICK;
}

bool LeavesWithoutValidation(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.abandon || key == k.back || key == k.skip_next || key == k.skip_previous;
}

// The editing action of a key; false for a key that edits nothing.
bool ActionOf(int key, EditAction& action, char& ch) {
  const EntryKeys& k = kzentry.keys;
  // The assigned keys are tested before the character range, so a printable code given to an
  // action edits instead of being typed.
  if (key == k.right) action = EDIT_RIGHT;
  else if (key == k.left) action = EDIT_LEFT;
  else if (key == k.home) action = EDIT_HOME;
  else if (key == k.end) action = EDIT_END;
  else if (key == k.insert) action = EDIT_INSERT;
  else if (key == k.backspace) action = EDIT_BACKSPACE;
  else if (key == k.del) action = EDIT_DEL;
  else if (key == k.clear) action = EDIT_CLEAR;
  else if (key >= 0x20 && key <= 0xFF) {
    action = EDIT_CHAR;
    ch = static_cast<char>(key);
  } else {
    return false;
  }
  return true;
}

void OtherKey(TransactionRecord* t, int key) {
  if (t->other_key) t->other_key(t, key);
  else StandardOtherKey(t, key);
}

}  // namespace

bool RefusalConfirmed(TransactionRecord* t, const TransactionRoutine& check) {
  if (!(t->options & TO_REFUSED)) return false;
  if (!check || check(t) != 0) return true;
  t->options &= static_cast<uint16_t>(~TO_REFUSED);
  return false;
}

EditLoop::Leave EditLoop::Edit(int key) {
  EditAction action;
  char ch = 0;
  if (!ActionOf(key, action, ch)) {
    OtherKey(t_, key);
    return Leave::kStay;
  }
  const bool changes_text =
      action == EDIT_CHAR || action == EDIT_BACKSPACE || action == EDIT_DEL || action == EDIT_CLEAR;
  // Cursor movement and the insert switch still work in an entry that may not be changed.
  if (changes_text && !Editable()) {
    vbeep();
    return Leave::kStay;
  }
  BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
  const FieldEditState before = st_;
  EditOutcome o = ApplyEdit(p_, st_, action, ch, booleans);
  // The character is applied first and the result measured; if it overfills the variable, the
  // saved state comes back, cursor included.
  if (!o.refused && o.changed && action == EDIT_CHAR && !Fits()) {
    st_ = before;
    o.refused = true;
  }
  if (o.refused) {
    if (o.full) OtherKey(t_, key);
    else vbeep();
    return Leave::kStay;
  }
  Edited(o, action);
  if (o.auto_skip && (t_->options & TO_AUTOSKIP)) {
    // Filling the last position leaves as if the next key had been pressed: KeyLoop takes its
    // result from last_key after Edit.
    t_->last_key = kzentry.keys.next;
    return Leave::kValidate;
  }
  return Leave::kStay;
}

int EditLoop::KeyLoop() {
  for (;;) {
    int key = ReadTransactionKey(t_);
    Leave leave = Leave::kStay;
    // Tested before the key is looked at, because the input routine may have set the option while
    // reading; the key just read is then dropped.
    if (t_->options & TO_REFUSED) {
      Refusal r = OnRefusal();
      if (r == Refusal::kEnd) return ABORT_REFUSED;
      if (r == Refusal::kGoOn) continue;
      key = ABORT_REFUSED;
      leave = Leave::kNoValidate;
    } else if (key == EVT_MOUSE) {
      key = TransactionClick(t_);
      if (ClickStays(key)) continue;
      leave = Leave::kValidate;
    } else if (key < 0) {
      continue;  // shift-state and other events
    } else if (const int hook = HookKeyIndex(key); hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      // An entry's own hook routine comes first and keeps the user here, even if the hook also has
      // a routine that would leave.
      if (RunOwnHook(h) || !HookLeaves(h)) continue;
      leave = h.leave_without_validation ? Leave::kNoValidate : Leave::kValidate;
    } else if (key == kzentry.keys.help) {
      if (t_->help) t_->help(t_);
      PlaceCursor();
      continue;
    } else if (LeavesWithValidation(key)) {
      leave = Leave::kValidate;
    } else if (LeavesWithoutValidation(key)) {
      leave = Leave::kNoValidate;
    } else {
      leave = Edit(key);
      if (leave == Leave::kStay) continue;
      key = t_->last_key;
    }
    bool left;
    if (leave == Leave::kValidate) {
      left = LeaveValidated();
    } else {
      // This must run before RefusalEnds, since the escape routine called in it may be what sets
      // TO_REFUSED. A confirmed refusal ends the entry even when leaving was turned down.
      left = LeaveUnvalidated();
      if (RefusalEnds()) return ABORT_REFUSED;
      // A refusal that was not confirmed goes back to editing.
      if (key == ABORT_REFUSED) left = false;
    }
    if (left) return key;
    Resume();
  }
}
