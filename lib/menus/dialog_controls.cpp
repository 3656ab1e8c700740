// Building and releasing control groups.
#include <cstring>
#include <new>

#include "casement/dialog.h"
#include "lib/menus/menu_internal.h"

namespace {

// A set is a ring linked through next, so the walk ends on coming back to head. The head must not
// be null.
bool InSet(Control* head, Control* c) {
  Control* x = head;
  do {
    if (x == c) return true;
    x = x->next;
  } while (x && x != head);
  return false;
}

}  // namespace

// Only the head of each set is linked through next_set, so finding the set of a control means
// searching the ring behind each head in turn.
Control* ControlSetHead(Control* c) {
  if (!c || !c->group) return nullptr;
  for (Control* head = c->group->first; head; head = head->next_set)
    if (InSet(head, c)) return head;
  return nullptr;
}

// Binds a new, empty group to a field of the transaction. The field keeps a plain pointer to the
// group, which stays allocated until FreeControlGroup.
ControlGroup* NewControlGroup(TransactionRecord* t, int index) {
  if (!t) {
    mnu::fail(KZ_BADARG);
    return nullptr;
  }
  if (index < 0 || index > t->last_field) {
    mnu::fail(KZ_BADARG);
    return nullptr;
  }
  auto* g = new (std::nothrow) ControlGroup;
  if (!g) {
    mnu::fail(KZ_NOMEMORY);
    return nullptr;
  }
  // Registers the routines that run, draw, hit-test and restore group fields. Repeating this for
  // each group is harmless, as the same static record is passed.
  mnu::RegisterControlGroups();
  g->transaction = t;
  g->field_index = static_cast<int16_t>(index);
  // The field's place is given by the group's first control.
  if (DefineField(t, index, CONTROL_GROUP_FIELD, 1, 0, nullptr, 0, 0, "", g, 0) != 0) {
    delete g;
    mnu::fail(KZ_BADARG);
    return nullptr;
  }
  _kzerror = KZSUCCESS;
  return g;
}

// With a set_member the control joins that member's set, otherwise it starts a new one. Arguments
// are checked before anything is linked, so a failure leaves the group as it was. The label and
// value pointers are kept, not copied: both must outlive the control.
Control* AddControl(const char* label, int accelerator, int cursor_offset, int kind, int row,
                    int col, Control* set_member, ControlGroup* group, int16_t* value,
                    ControlAction action) {
  // The range test on kind relies on PUSHBUTTON and RADIOBUTTON being the first and last kinds.
  if (!group || !label || row < 0 || col < 0 || kind < PUSHBUTTON || kind > RADIOBUTTON) {
    mnu::fail(KZ_BADARG);
    return nullptr;
  }
  Control* head = nullptr;
  if (set_member) {
    // A member of another group is refused, since its ring would then mix controls of two groups.
    head = set_member->group == group ? ControlSetHead(set_member) : nullptr;
    if (!head) {
      mnu::fail(KZ_BADARG);
      return nullptr;
    }
  }
  auto* c = new (std::nothrow) Control;
  if (!c) {
    mnu::fail(KZ_NOMEMORY);
    return nullptr;
  }
  c->group = group;
  c->label = label;
  c->accelerator = static_cast<uint8_t>(accelerator);
  c->action = std::move(action);
  c->kind = static_cast<int16_t>(kind);
  c->row = static_cast<int16_t>(row);
  c->col = static_cast<int16_t>(col);
  c->end_col = static_cast<int16_t>(col + static_cast<int>(std::strlen(label)) - 2);
  c->cursor_offset = static_cast<int16_t>(cursor_offset);
  // Read when a push button is pressed: the press then yields the group's accept key, unless an
  // action is set, whose result replaces it.
  c->state = CS_ENDS_DIALOG;
  c->value = value;
  if (value && *value != 0) c->state |= CS_MARKED;

  if (head) {
    // After the set's last member.
    Control* last = head->previous;
    // In a ring A, B the new C goes between B and A. The head stays A, so the next_set chain needs
    // no change.
    c->previous = last;
    c->next = head;
    last->next = c;
    head->previous = c;
  } else {
    // A ring of one. The loops over a set run until they meet the head again, so the links may not
    // stay null.
    c->next = c->previous = c;
    if (!group->first) {
      group->first = c;
      group->current = c;
      // The first control gives the group's field its place.
      TransactionRecord* t = group->transaction;
      if (t && t->fields && group->field_index >= 0 && group->field_index <= t->last_field) {
        FieldRecord& f = t->fields[group->field_index];
        f.row = static_cast<int16_t>(row);
        f.prompt_col = static_cast<int16_t>(col);
        f.field_col = static_cast<int16_t>(col);
      }
    } else {
      // New sets go to the end of the chain, so controls are drawn, and their values saved and
      // restored, in the order the sets were created.
      Control* last_set = group->first;
      while (last_set->next_set) last_set = last_set->next_set;
      last_set->next_set = c;
      c->previous_set = last_set;
    }
  }
  _kzerror = KZSUCCESS;
  return c;
}

ControlGroup* NewControl(TransactionRecord* t, int index, const char* label, int accelerator,
                         int cursor_offset, int kind, int row, int col, int16_t* value,
                         ControlAction action) {
  ControlGroup* g = NewControlGroup(t, index);
  if (!g) return nullptr;
  if (!AddControl(label, accelerator, cursor_offset, kind, row, col, nullptr, g, value, std::move(action))) {
    // FreeControlGroup sets _kzerror to KZSUCCESS, so the reason for the failure is kept here and
    // put back afterwards.
    int code = _kzerror;
    // Leave nothing bound to the released group.
    t->fields[index] = FieldRecord{};
    FreeControlGroup(g);
    _kzerror = static_cast<int16_t>(code);
    return nullptr;
  }
  return g;
}

// Deletes the group with all its controls, but leaves the field record alone: a field still bound
// to the group must be cleared or no longer used, as NewControl does before calling this.
int FreeControlGroup(ControlGroup* group) {
  if (!group) return mnu::fail(KZ_BADARG);
  Control* head = group->first;
  while (head) {
    // Read before the head is deleted. The head itself goes last because the inner loop compares
    // against it to find the end of the ring.
    Control* next_set = head->next_set;
    Control* c = head->next;
    while (c && c != head) {
      Control* n = c->next;
      delete c;
      c = n;
    }
    delete head;
    head = next_set;
  }
  delete group;
  _kzerror = KZSUCCESS;
  return KZSUCCESS;
}

// This routine answers the group's help key when the current control has no help of its own.
int SetTransactionHelp(TransactionRecord* t, TransactionRoutine help) {
  if (!t) return mnu::fail(KZ_BADARG);
  t->help = std::move(help);
  return KZSUCCESS;
}

// Returning the key, rather than leaving it for the next read, ends the
// group at once and leaves no stale key behind for a later vread.
int AttributeEntryCheck(TransactionRecord* t) {
  // Where there is nothing to check, the result is 1: no valid current field, a type other than
  // INTEGER, or no data.
  if (!t || t->current_field < 0 || t->current_field > t->last_field) return 1;
  const FieldRecord& f = t->fields[t->current_field];
  if (f.type != INTEGER || !f.data) return 1;
  int16_t value = 0;
  // The field's data is an untyped pointer; copying the bytes assumes nothing about its alignment.
  std::memcpy(&value, f.data, sizeof value);
  // The attribute map's entries are the logical attributes.
  constexpr int kHighest = static_cast<int>(sizeof kzscreen.attr_map / sizeof kzscreen.attr_map[0]) - 1;
  return value >= 0 && value <= kHighest ? 1 : 0;
}

// An action can return this value, or that of CancelButton, to end the dialog from a push button.
// On the cancel key the run also restores the saved values. Without a group the fixed codes are
// used.
int AcceptButton(Control* c) { return c && c->group ? c->group->accept_key : 0x0A; }
int CancelButton(Control* c) { return c && c->group ? c->group->cancel_key : 0x1B; }
