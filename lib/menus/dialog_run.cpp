// Running a control-group field inside vread: one key at a time until a
// key ends the group, moving within a set, pressing controls and finding
// them by accelerator.
#include <cctype>
#include <cstring>

#include "lib/entry/field_kinds.h"
#include "casement/dialog.h"

namespace {

ControlGroup* GroupOf(TransactionRecord* t, int index) {
  if (!t || !t->fields || index < 0 || index > t->last_field) return nullptr;
  FieldRecord& f = t->fields[index];
  if (f.type != CONTROL_GROUP_FIELD) return nullptr;
  return static_cast<ControlGroup*>(f.data);
}

template <typename Fn>
void ForEachControl(ControlGroup* g, Fn fn) {
  for (Control* head = g->first; head; head = head->next_set) {
    Control* c = head;
    do {
      fn(c);
      c = c->next;
    } while (c != head);
  }
}

void SetMark(Control* c, bool on) {
  if (on)
    c->state |= CS_MARKED;
  else
    c->state &= static_cast<uint8_t>(~CS_MARKED);
  if (c->value) *c->value = on ? 1 : 0;
}

// Marks `c` and unmarks every other control of its kind in its set.
void ChooseInSet(Control* c) {
  for (Control* x = c->next; x != c; x = x->next)
    if (x->kind == c->kind) SetMark(x, false);
  SetMark(c, true);
}

// Presses a control; returns the key the pressing produces (0 = none).
int Press(Control* c) {
  ControlGroup* g = c->group;
  int result = 0;
  switch (c->kind) {
    case RADIOBUTTON:
      ChooseInSet(c);
      if (c->action) c->action(c);
      break;
    case CHECKBOX:
      SetMark(c, !(c->state & CS_MARKED));
      if (c->action) c->action(c);
      break;
    case PUSHBUTTON:
      ChooseInSet(c);
      if (c->state & CS_ENDS_DIALOG) result = g->accept_key;
      if (c->action) result = c->action(c);
      break;
  }
  DrawControlGroup(g);
  return result;
}

void MoveInSet(Control* to) {
  ControlGroup* g = to->group;
  Control* from = g->current;
  g->current = to;
  if (to->kind == RADIOBUTTON && from != to) {
    ChooseInSet(to);
    DrawControlGroup(g);
  }
}

// The next control of the current set whose accelerator matches the
// key's character; the search starts after the current control and
// wraps once through the set.
Control* FindAccelerator(ControlGroup* g, int key) {
  int ch = key & 0xFF;
  // An extended key carries no character: it never matches a control
  // that has no accelerator.
  if (ch == 0 || (key & 0xFF00) != 0) return nullptr;
  bool exact = (g->options & CG_EXACTCASE) != 0;
  Control* start = g->current;
  Control* c = start->next;
  for (;;) {
    int a = c->accelerator;
    if (a != 0) {
      if (a == ch) return c;
      if (!exact && std::isalpha(a) && std::tolower(a) == std::tolower(ch)) return c;
    }
    if (c == start) return nullptr;
    c = c->next;
  }
}

// Keeps the current control in view and puts the cursor on it.
void ShowCurrent(TransactionRecord* t, ControlGroup* g) {
  Control* c = g->current;
  WindowRecord* r = vrecord(t->window);
  if (!r) return;
  int view_row = r->view_row, view_col = r->view_col;
  if (c->row < view_row || c->row >= view_row + r->phys_height) {
    view_row = c->row - r->phys_height / 2;
    if (view_row > r->log_height - r->phys_height) view_row = r->log_height - r->phys_height;
    if (view_row < 0) view_row = 0;
  }
  int cursor_col = c->col + c->cursor_offset;
  if (cursor_col < view_col || cursor_col >= view_col + r->phys_width) {
    view_col = cursor_col - r->phys_width / 2;
    if (view_col > r->log_width - r->phys_width) view_col = r->log_width - r->phys_width;
    if (view_col < 0) view_col = 0;
  }
  if (view_row != r->view_row || view_col != r->view_col) vviewat(t->window, view_row, view_col);
  vgoto(t->window, c->row, cursor_col);
}

bool IsEndKey(const ControlGroup* g, int key) {
  return key == g->next_key || key == g->previous_key || key == g->backspace_key ||
         key == g->accept_key || (g->extra_key != -1 && key == g->extra_key);
}

// The escape routine and the refusal check decide what ending with the
// cancel key means for the whole entry.
int CancelResult(TransactionRecord* t) {
  if (t->escape) t->escape(t);
  RestoreControlGroupValues(t);
  return ABORT_REFUSED;
}

int Finish(TransactionRecord* t, int result) {
  if (t->options & TO_REFUSED) {
    if (!t->refusal_check || t->refusal_check(t) != 0)
      result = ABORT_REFUSED;
    else
      t->options &= static_cast<uint16_t>(~TO_REFUSED);
  }
  t->last_key = result;
  return result;
}

}  // namespace

void SaveControlGroupValues(ControlGroup* g) {
  g->saved_values.clear();
  // A control without a variable keeps its mark in the same place.
  ForEachControl(g, [g](Control* c) {
    g->saved_values.push_back(c->value ? *c->value : ((c->state & CS_MARKED) ? 1 : 0));
  });
  g->values_saved = true;
}

void RestoreControlGroupValues(TransactionRecord* t) {
  if (!t || !t->fields) return;
  for (int i = 0; i <= t->last_field; ++i) {
    ControlGroup* g = GroupOf(t, i);
    if (!g || !g->values_saved) continue;
    size_t k = 0;
    ForEachControl(g, [g, &k](Control* c) {
      if (k < g->saved_values.size()) {
        int16_t v = g->saved_values[k];
        if (c->value) *c->value = v;
        if (v != 0)
          c->state |= CS_MARKED;
        else
          c->state &= static_cast<uint8_t>(~CS_MARKED);
      }
      ++k;
    });
  }
}

namespace {

int draw_group_field(TransactionRecord* t, int index) {
  ControlGroup* g = GroupOf(t, index);
  if (!g) return 0;
  // Drawn once as vread starts: the values as they are now are what an
  // abandoned entry puts back.
  SaveControlGroupValues(g);
  DrawControlGroup(g);
  return 0;
}

int hit_group_field(TransactionRecord* t, int index, int row, int col, int* key) {
  ControlGroup* g = GroupOf(t, index);
  if (!g) return 0;
  Control* hit = nullptr;
  ForEachControl(g, [&](Control* c) {
    if (hit || c->row != row) return;
    int len = static_cast<int>(std::strlen(c->label));
    if (col >= c->col && col < c->col + len) hit = c;
  });
  if (!hit) return 0;
  g->current = hit;
  int k = Press(hit);
  if (key) *key = k;
  return 1;
}

int run_group_field(TransactionRecord* t, int index) {
  ControlGroup* g = GroupOf(t, index);
  if (!g || !g->first) return ABORT_FAILED;
  if (!g->current) g->current = g->first;
  vusecursor(t->window, 1);
  if (t->field_entry_check) {
    if (t->field_entry_check(t) & 1) t->options |= TO_REFUSED;
    if (t->options & TO_REFUSED) {
      if (!t->refusal_check || t->refusal_check(t) != 0) return Finish(t, ABORT_REFUSED);
      t->options &= static_cast<uint16_t>(~TO_REFUSED);
    }
  }
  for (;;) {
    if (!(g->options & CG_NOMOVE)) ShowCurrent(t, g);
    int key = ReadTransactionKey(t);
    int hook = HookKeyIndex(key);
    if (hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      if (h.control_group) {
        h.control_group(t, t->window);
        continue;
      }
      if (h.transaction_level) return Finish(t, key);
      continue;
    }
    if (key == kMouseEventType) {
      int k = TransactionClick(t);
      if (k == KEY_IGNORED) continue;
      if (k == KEY_CLICK) return Finish(t, KEY_CLICK);
      // A control was pressed, here or in another group.
      if (k == g->cancel_key) return Finish(t, CancelResult(t));
      if (k == g->accept_key) return Finish(t, k);
      if (t->current_field != index) return Finish(t, KEY_CLICK);
      continue;
    }
    if (key < 0) continue;  // other events: nothing
    if (key == g->help_key) {
      if (g->current->help)
        g->current->help(g->current);
      else if (t->help)
        t->help(t);
      continue;
    }
    if (IsEndKey(g, key)) return Finish(t, key);
    if (key == g->down_key || key == g->right_key) {
      MoveInSet(g->current->next);
      continue;
    }
    if (key == g->up_key || key == g->left_key) {
      MoveInSet(g->current->previous);
      continue;
    }
    int pressed = 0;
    if (key == g->press_keys[0] || key == g->press_keys[1]) {
      pressed = Press(g->current);
    } else if (key == g->cancel_key) {
      return Finish(t, CancelResult(t));
    } else if (Control* c = FindAccelerator(g, key)) {
      g->current = c;
      pressed = Press(c);
    } else {
      continue;
    }
    if (pressed == g->cancel_key) return Finish(t, CancelResult(t));
    if (pressed == g->accept_key) return Finish(t, pressed);
  }
}

}  // namespace

namespace mnu {

void RegisterControlGroups() {
  static const ControlGroupKind kKind{run_group_field, draw_group_field, hit_group_field, RestoreControlGroupValues};
  RegisterControlGroupKind(kKind);
}

}  // namespace mnu
