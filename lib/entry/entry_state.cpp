// The data-entry area's state record and the services every field kind
// shares: reading keys, hook keys, attributes and the standard routines.
#include <cstring>

#include "lib/entry/field_kinds.h"
#include "casement/input.h"

namespace {

EntryState MakeDefaults() {
  EntryState s;
  s.hooks[0].transaction_level = PreviousJumpMark;
  s.hooks[1].transaction_level = NextJumpMark;
  s.hooks[2].transaction_level = TopFieldOfView;
  s.hooks[3].transaction_level = BottomFieldOfView;
  return s;
}

}  // namespace

EntryState kzentry = MakeDefaults();

// The event state and the control group table survive the reset; key assignments, hooks and
// attributes go back to their defaults.
void ResetEntryState() {
  const bool ready = kzentry.events_ready;
  const ControlGroupKind* groups = kzentry.control_groups;
  kzentry = MakeDefaults();
  kzentry.events_ready = ready;
  kzentry.control_groups = groups;
}

// This only asks for a refusal, which RefusalConfirmed may still clear. The result 1 makes the
// field editor mark the field validated, so its text is not put back.
int StandardEscape(TransactionRecord* t) {
  if (t) t->options |= TO_REFUSED;
  return 1;
}

int StandardOtherKey(TransactionRecord*, int) {
  vbeep();
  return 0;
}

int StandardInput(void* argument, TransactionRecord*) {
  return vwaitevent(reinterpret_cast<IdleFunction::Plain>(argument));
}

int HookKeyIndex(int key) {
  for (int i = 0; i < 4; ++i)
    if (key == kzentry.keys.hook[i]) return i;
  return -1;
}

int ReadTransactionKey(TransactionRecord* t) {
  t->previous_key = t->last_key;
  int key;
  // A pending key is used once and ahead of the input routine; zero means there is none.
  if (t->pending_key) {
    key = t->pending_key;
    t->pending_key = 0;
  } else {
    key = t->input ? t->input(t->input_argument, t) : StandardInput(t->input_argument, t);
  }
  // A substitute replaces the hook key in last_key too, and is not itself substituted again.
  // KeyLoop then treats it as a hook only if it is one of the four hook keys.
  const int hook = HookKeyIndex(key);
  if (hook >= 0 && kzentry.hooks[hook].substitute) key = kzentry.hooks[hook].substitute;
  t->last_key = key;
  return key;
}

int EntryAttribute(const TransactionRecord* t, const FieldRecord& f, EntryRole role) {
  // The transaction's own table replaces the shared one as a whole, not role by role.
  const EntryAttributes& a = t->own_attributes ? t->attributes : kzentry.attributes;
  return (f.flags & FF_ALTATTR) ? a.alternate[role] : a.normal[role];
}

void ShowFieldPrompt(TransactionRecord* t, int index, bool current) {
  const FieldRecord& f = t->fields[index];
  if (!f.prompt) return;
  vputs(t->window, f.row, f.prompt_col, EntryAttribute(t, f, current ? EA_CURRENT_PROMPT : EA_PROMPT),
        f.prompt);
}
