// vread: runs a transaction in a window until the entry is accepted or
// abandoned.
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/vread_internal.h"
#include "casement/input.h"

namespace {

int Finish(TransactionRecord* t, int result, int release) {
  if (release == 1) FreeTransaction(t);
  _kzerror = static_cast<int16_t>(result);
  return result;
}

void PrepareEvents() {
  if (kzentry.events_ready) return;
  kzentry.events_ready = true;
  if (!kzinput.event_ready) vinitevent(vmouse() ? EM_LIBRARY_MOUSE : EM_LIBRARY_NOMOUSE, &vevent());
}

// The first field at or after `from` that forward movement may rest on;
// wraps once so that a current field past every enterable one still finds
// the first. -1 when there is none.
int FirstEnterable(const TransactionRecord* t, int from) {
  const int n = t->last_field + 1;
  if (from < 0 || from >= n) from = 0;
  for (int k = 0; k < n; ++k) {
    const int i = (from + k) % n;
    if (!(t->fields[i].flags & FF_SKIP)) return i;
  }
  return -1;
}

// A transaction of a single field: one that movement can reach. An index
// never defined and a field without Select Enable are passed by every
// movement, so a subform whose neighbours could not be made is still the
// single field, and the keys that would move from it end the entry
// instead of bringing the cursor straight back.
bool SingleField(const TransactionRecord* t) {
  int reachable = 0;
  for (int i = 0; i <= t->last_field; ++i)
    if ((t->fields[i].flags & FF_SELECT) && ++reachable > 1) return false;
  return true;
}

bool AsksToFinish(const TransactionRecord* t, int key) {
  const EntryKeys& k = kzentry.keys;
  if (key == k.finish) return true;
  if (!SingleField(t)) return false;
  return key == k.enter || key == k.abandon || key == k.back || key == k.next_page ||
         key == k.previous_page || key == k.skip_next || key == k.skip_previous;
}

int FirstUnvalidatedMandatory(TransactionRecord* t) {
  for (int i = 0; i <= t->last_field; ++i) {
    const FieldRecord& f = t->fields[i];
    if (!(f.flags & FF_MANDATORY)) continue;
    const bool valid = f.type == SUBFORM_FIELD ? SubformFieldValidated(t, i) != 0
                                               : (f.flags & FF_VALIDATED) != 0;
    if (!valid) return i;
  }
  return -1;
}

int RunField(TransactionRecord* t, int index) {
  switch (t->fields[index].type) {
    case MEMO_FIELD:
      return RunMemoField(t, index);
    case SUBFORM_FIELD:
      return RunSubformField(t, index);
    case CONTROL_GROUP_FIELD:
      return RunControlGroupField(t, index);
    default:
      return RunFieldEditor(t, index);
  }
}

// The entry loop: 0 accepted, -120 refused or abandoned, -103.
int EntryLoop(TransactionRecord* t) {
  t->options &= static_cast<uint16_t>(~TO_ACCEPTED);
  for (;;) {
    if (t->options & TO_ACCEPTED) return KZSUCCESS;
    const int at = FirstEnterable(t, t->current_field == 0 ? t->first_field : t->current_field);
    if (at < 0) return KZSUCCESS;
    t->current_field = static_cast<int16_t>(at);
    ScrollToField(t, at);
    int key = RunField(t, at);
    t->last_key = key;
    if (key == ABORT_NOMEMORY) return KZ_NOMEMORY;
    if (key >= ABORT_FIRST && key <= ABORT_NOROOM) return KZ_ABANDON;
    if (const int hook = HookKeyIndex(key); hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      if (h.substitute) {
        key = h.substitute;
      } else {
        if (h.transaction_level) h.transaction_level(t, t->window);
        continue;
      }
    }
    if (key == KEY_CLICK) continue;  // the click chose the current field
    if (AsksToFinish(t, key)) {
      const int missing = FirstUnvalidatedMandatory(t);
      if (missing >= 0) {
        if (kzentry.say_refusals) SayLibraryRefusal(t, LibraryRefusal::kMandatory);
        t->current_field = static_cast<int16_t>(missing);
        continue;
      }
      if (!t->accept_check || t->accept_check(t) == 1) {
        t->options |= TO_ACCEPTED;
        if (t->accepted_hook) t->accepted_hook(t);
        if (t->after_accept_hook) t->after_accept_hook(t);
      } else {
        t->options &= static_cast<uint16_t>(~TO_ACCEPTED);
        if (t->refused_hook) t->refused_hook(t);
        if (t->options & TO_REFUSED) return KZ_ABANDON;
      }
      continue;
    }
    MoveCurrentField(t, key);
  }
}

}  // namespace

int vread(TransactionRecord* t, HWND window, int release) {
  WindowRecord* w = t ? vrecord(window) : nullptr;
  if (!t || !w) {
    _kzerror = KZ_BADARG;
    return KZ_BADARG;
  }
  t->window = w->handle;
  // A refusal left over from an earlier run must not refuse this one.
  t->options &= static_cast<uint16_t>(~TO_REFUSED);
  if (t->entry_check) {
    if (t->entry_check(t) == 1) t->options |= TO_REFUSED;
  }
  if (t->options & TO_REFUSED) {
    if (!t->refusal_check || t->refusal_check(t) == 1) return Finish(t, KZ_ABANDON, release);
    t->options &= static_cast<uint16_t>(~TO_REFUSED);
  }
  PrepareEvents();
  int result = PrepareFields(t);
  if (result == KZSUCCESS) result = DisplayTransaction(t);
  if (result == KZSUCCESS) result = EntryLoop(t);
  UndoPreparation(t, result < 0);
  return Finish(t, result, release);
}
