// A mouse click during data entry: which field lies under the pointer.
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "casement/input.h"

int TransactionClick(TransactionRecord* t) {
  const EventRecord& ev = vevent();
  // Only a button going down counts: a release has no button left down, and movement with a button
  // held changes no button.
  if (ev.type != EVT_MOUSE || ev.mouse_buttons == 0 || !(ev.mouse_changes & MC_BUTTONS))
    return KEY_IGNORED;
  WindowRecord* w = vrecord(t->window);
  if (!w) return KEY_IGNORED;
  // Screen cell to window cell: with the window at screen row 5 and its view starting at row 10, a
  // click on screen row 7 gives row 12.
  const int row = ev.mouse_row - w->screen_row + w->view_row;
  const int col = ev.mouse_col - w->screen_col + w->view_col;
  for (int i = 0; i <= t->last_field; ++i) {
    const FieldRecord& f = t->fields[i];
    switch (f.type) {
      case MEMO_FIELD:
        break;
      case CONTROL_GROUP_FIELD: {
        int key = 0;
        if (HitControlGroupField(t, i, row, col, &key)) {
          t->current_field = static_cast<int16_t>(i);
          return key ? key : KEY_CLICK;
        }
        break;
      }
      case SUBFORM_FIELD:
        if (HitSubformField(t, i, row, col)) {
          t->current_field = static_cast<int16_t>(i);
          return KEY_CLICK;
        }
        break;
      default:
        // The right edge is exclusive: field_col 10 with width 5 takes columns 10 to 14.
        if ((f.flags & FF_SELECT) && f.row == row && col >= f.field_col &&
            col < f.field_col + f.width) {
          t->current_field = static_cast<int16_t>(i);
          return KEY_CLICK;
        }
    }
  }
  return KEY_IGNORED;
}
