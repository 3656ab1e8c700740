// Running a subform or ticker from vread's entry loop.
#include <algorithm>

#include "lib/entry/field_kinds.h"
#include "lib/entry/subform_internal.h"

namespace sub {
namespace {

// The type test has to come before the cast, because a field's data pointer is taken as a
// SubformRecord only when its type is SUBFORM_FIELD. The entry points at the end of the file each
// turn a null result into a default answer of their own.
SubformRecord* subform_of(TransactionRecord* t, int index) {
  if (!t || index < 0 || index > t->last_field) return nullptr;
  if (t->fields[index].type != SUBFORM_FIELD) return nullptr;
  return static_cast<SubformRecord*>(t->fields[index].data);
}

// With a single cell there is nowhere to move inside the subform, so run lets enter, abandon and
// back end it instead of turning them into moves.
bool is_ticker(const SubformRecord* s) { return s->item_count == 1 && s->max_rows == 1; }

// Moves the transaction window's view so that the subform's rectangle is
// inside it; false when it cannot be.
bool bring_into_view(SubformRecord* s, TransactionRecord* t) {
  WindowRecord* w = vrecord(t->window);
  if (!w) return false;
  int rows = s->screen_rows, cols = s->max_columns;
  // A rectangle larger than the window's physical size, or reaching past its logical size, cannot
  // be shown whole by scrolling, so the view is left alone.
  if (rows > w->phys_height || cols > w->phys_width || s->row + rows > w->log_height ||
      s->column + cols > w->log_width)
    return false;
  int vr = w->view_row, vc = w->view_col;
  // Each axis shifts only as far as needed. With view_row 0, phys_height 10, row 8 and 5 rows, the
  // second test gives vr = 13 - 10 = 3. As the rectangle is no taller than the view, that shift
  // cannot push its top edge out again.
  if (s->row < vr) vr = s->row;
  if (s->row + rows > vr + w->phys_height) vr = s->row + rows - w->phys_height;
  if (s->column < vc) vc = s->column;
  if (s->column + cols > vc + w->phys_width) vc = s->column + cols - w->phys_width;
  if (vr != w->view_row || vc != w->view_col) vviewat(t->window, vr, vc);
  return true;
}

void place(HWND h, const WindowRecord* tw, int row, int col) {
  // A handle of 0 stands for a window this subform was built without. Otherwise logical row 8
  // under view_row 3 and screen_row 2 lands on screen row 7, so the view must be settled by
  // bring_into_view before windows are placed.
  if (h > 0) vlocate(h, row - tw->view_row + tw->screen_row, col - tw->view_col + tw->screen_col);
}

void place_and_show(SubformRecord* s, TransactionRecord* t) {
  const WindowRecord* tw = vrecord(t->window);
  const WindowRecord* data = vrecord(s->data_window);
  int frame = (s->options & SO_FRAME) ? 1 : 0;
  int numbers = (s->options & SO_ROWNUMBERS) ? number_width(s) : 0;
  // Places in the transaction's logical window, from the data window's.
  int title_rows = 0;
  // The title window's height already includes the separator row when there is one, so the
  // separator is not added again.
  if (s->title_window > 0) title_rows = vrecord(s->title_window)->phys_height;
  int data_row = s->row + title_rows + frame;
  int data_col = s->column + numbers + frame;
  place(s->outer_window, tw, s->row + frame, s->column + frame);
  place(s->title_window, tw, data_row - title_rows, data_col);
  place(s->number_window, tw, data_row, data_col - numbers);
  place(s->data_window, tw, data_row, data_col);
  (void)data;
  for (HWND h : {s->outer_window, s->title_window, s->number_window})
    if (h > 0) vshow(h, 1, 0);
  vshow(s->data_window, 1, 1);
  vusecursor(s->data_window, 1);
}

// The right links form a ring, so item_count steps from a cell in whichever column cover the row
// once. Unlike draw_row, this asks cell_attr for each cell's attribute.
void paint_row(SubformRecord* s, SubformCell* any, int attr) {
  SubformCell* c = any;
  for (int n = 0; n < s->item_count; ++n, c = c->right) {
    int line = c->row - s->first_shown_row;
    vputs(s->data_window, line, c->item->column, cell_attr(s, c, attr), c->work->display.c_str());
  }
}

// The first cell of a Mandatory item that was never validly left.
SubformCell* unvalidated_mandatory(SubformRecord* s) {
  // The search goes down one column before trying the next, so the result is the topmost open cell
  // of the first such item, not the first in reading order.
  SubformItem* item = s->first_item;
  for (int n = 0; n < s->item_count; ++n, item = item->next) {
    if (!(item->options & SI_MANDATORY)) continue;
    SubformCell* c = item->first_cell;
    for (int r = 0; c && r < s->rows_in_use; ++r, c = c->below)
      if (!(c->flags & SC_VALIDATED)) return c;
  }
  return nullptr;
}

void leave(SubformRecord* s, TransactionRecord* t, int index, bool validate_hooks) {
  if (validate_hooks) {
    bool valid = s->validation ? (s->validation(t) & 1) != 0 : true;
    // The verdict is stored before the hooks run, so a hook that calls SubformFieldValidated sees
    // the new one. With validate_hooks false the earlier verdict stays.
    if (valid) s->options |= SO_VALIDATED;
    else s->options &= static_cast<uint16_t>(~SO_VALIDATED);
    if (valid) {
      if (s->valid_hook) s->valid_hook(t);
      if (s->after_valid_hook) s->after_valid_hook(t);
    } else if (s->invalid_hook) {
      s->invalid_hook(t);
    }
  }
  if (s->current_cell) paint_row(s, s->current_cell, s->normal_attr);
  // The form keeps showing what was entered once the subform's own
  // windows go back behind it.
  DrawSubform(s, t->window);
  ShowFieldPrompt(t, index, false);
  vusecursor(s->data_window, 0);
  vshow(s->data_window, 0, 0);
  vpop(t->window);
}

// Returns the key or ABORT_ code that ended the entry. Once place_and_show has run, every return
// goes through leave, which redraws the form and hides the data window; the earlier returns only
// have the prompt to undo.
int run(SubformRecord* s, TransactionRecord* t, int index) {
  const EntryKeys& k = kzentry.keys;
  ShowFieldPrompt(t, index, true);
  if (!bring_into_view(s, t)) {
    ShowFieldPrompt(t, index, false);
    return ABORT_NOROOM;
  }
  int rc = set_up(s);
  if (rc < 0 || !s->current_cell) {
    ShowFieldPrompt(t, index, false);
    return rc == KZ_NOMEMORY ? ABORT_NOMEMORY : ABORT_FAILED;
  }
  place_and_show(s, t);
  if (s->entry_check) {
    // An odd result refuses the entry. A refusal_check that returns 0 overrules this, and
    // TO_REFUSED is then cleared so that it is not still set while the subform runs.
    if (s->entry_check(t) & 1) t->options |= TO_REFUSED;
    if (t->options & TO_REFUSED) {
      if (!s->refusal_check || s->refusal_check(t) != 0) {
        leave(s, t, index, false);
        return ABORT_REFUSED;
      }
      t->options &= static_cast<uint16_t>(~TO_REFUSED);
    }
  }
  skip_forward(s);
  keep_in_view(s);
  SubformCell* painted = nullptr;
  for (;;) {
    SubformCell* c = s->current_cell;
    if (painted && data_row(s, painted) != data_row(s, c) && s->selected_line_attr != s->normal_attr)
      paint_row(s, painted, s->normal_attr);
    if (s->selected_line_attr != s->normal_attr) paint_row(s, c, s->selected_line_attr);
    painted = c;
    int key = edit_cell(s, t);
    // Codes from ABORT_FIRST up are not keys and must not be looked up as hook keys.
    int hook = key < ABORT_FIRST ? HookKeyIndex(key) : -1;
    bool finishing = false;
    if (hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      // A subform-level hook runs in place and editing resumes at the current cell. A
      // transaction-level hook is not called here: the subform is left with validation and the key
      // goes back to the caller.
      if (h.subform_level) {
        h.subform_level(t, s->data_window);
        continue;
      }
      if (!h.transaction_level) continue;
      leave(s, t, index, true);
      return key;
    }
    if (key >= ABORT_FIRST || key == KEY_CLICK) {
      leave(s, t, index, key == KEY_CLICK);
      return key;
    }
    if (key == k.next_page || key == k.previous_page || key == k.skip_next || key == k.skip_previous ||
        key == k.finish) {
      finishing = true;
    } else if (key == k.enter || key == k.abandon || key == k.back) {
      // The translated key has to reach is_movement_key below, so this comes before that test.
      if (is_ticker(s)) finishing = true;
      else key = key == k.back ? k.previous : k.next;
    }
    if (finishing) {
      // A finishing key is not obeyed while a mandatory cell is open; the cursor goes to that cell
      // and editing continues.
      if (SubformCell* m = unvalidated_mandatory(s)) {
        s->current_cell = m;
        keep_in_view(s);
        continue;
      }
      leave(s, t, index, true);
      return key;
    }
    if (is_movement_key(key)) {
      int out = move(s, key);
      if (out == ABORT_NOMEMORY) {
        leave(s, t, index, false);
        return out;
      }
      if (out != 0) {
        leave(s, t, index, true);
        return out;
      }
    }
  }
}

}  // namespace
}  // namespace sub

int RunSubformField(TransactionRecord* t, int index) {
  SubformRecord* s = sub::subform_of(t, index);
  if (!s || !s->first_item) return ABORT_FAILED;
  return sub::run(s, t, index);
}

// Here row and col are logical coordinates of the transaction's window, like s->row. The far edges
// are excluded: row 5 with 3 screen rows is hit from 5 to 7.
int HitSubformField(TransactionRecord* t, int index, int row, int col) {
  SubformRecord* s = sub::subform_of(t, index);
  if (!s) return 0;
  return row >= s->row && row < s->row + s->screen_rows && col >= s->column && col < s->column + s->max_columns;
}

int SubformFieldValidated(TransactionRecord* t, int index) {
  SubformRecord* s = sub::subform_of(t, index);
  return s ? (s->options & SO_VALIDATED) != 0 : 1;
}

// Moves within existing rows only. At the first or last row the current cell stays as it is, and
// no row is added.
int SubformJumpRow(TransactionRecord* t, int index, int direction) {
  SubformRecord* s = sub::subform_of(t, index);
  if (!s || !s->current_cell) return 0;
  SubformCell* c = s->current_cell;
  if (direction < 0 && c->row > 0) s->current_cell = c->above;
  if (direction > 0 && sub::data_row(s, c) + 1 < s->rows_in_use) s->current_cell = c->below;
  sub::keep_in_view(s);
  return 0;
}
