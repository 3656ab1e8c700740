// Running a memo field: its own window over the form, the editing keys,
// leaving with and without validation, and Zoom.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/memo_internal.h"
#include "casement/input.h"

namespace {

using memo::Cursor;
using memo::MemoText;

// Yields the memo's window only while the record is still current: looking up its own handle must
// give back the same record. Both entry points below rely on this null test.
WindowRecord* memo_window(TransactionRecord* t, int index) {
  if (!t || index < 0 || index > t->last_field || t->fields[index].type != MEMO_FIELD) return nullptr;
  auto* w = static_cast<WindowRecord*>(t->fields[index].data);
  return w && vrecord(w->handle) == w ? w : nullptr;
}

// Turns a pending refusal into a yes or no. With no refusal_check, or a nonzero answer from it,
// the refusal stands. A zero answer withdraws it by clearing TO_REFUSED, so entry goes on.
bool confirmed(TransactionRecord* t) {
  if (!(t->options & TO_REFUSED)) return false;
  if (!t->refusal_check || t->refusal_check(t) != 0) return true;
  t->options &= static_cast<uint16_t>(~TO_REFUSED);
  return false;
}

// The lower bound wins when hi is below lo.
int clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// One run of a memo field. Edits go straight into the window's own cells through text_, so nothing
// needs storing on the way out, and undoing means copying copy_ back into the buffer.
class MemoSession {
 public:
  MemoSession(TransactionRecord* t, int index, WindowRecord* w)
      : t_(t), index_(index), f_(t->fields[index]), w_(w), h_(w->handle), text_(w) {}
  int Run();

 private:
  bool Place();
  void ShowCursor();
  // Returns a key to leave with, or 0 to go on.
  int Key(int key);
  bool LeaveValidated();
  bool LeaveUnvalidated();
  // Without FF_EDIT the clearing, deleting and typing branches of Key are passed over, while
  // cursor movement, paging and help still work.
  bool edit() const { return f_.flags & FF_EDIT; }
  bool wrap() const { return w_->options & WO_WORDWRAP; }
  int max_view_row() const { return std::max(0, w_->log_height - w_->phys_height); }
  int max_view_col() const { return std::max(0, w_->log_width - w_->phys_width); }
  void view(int row, int col) { vviewat(h_, clamp(row, 0, max_view_row()), clamp(col, 0, max_view_col())); }

  TransactionRecord* t_;
  int index_;
  FieldRecord& f_;
  WindowRecord* w_;
  HWND h_;
  MemoText text_;
  // Cursor in the memo's logical rows and columns, not relative to the view.
  Cursor cur_;
  bool insert_ = false;
  // The buffer as it was on entry. It is restored on a refusal and when leaving without validation
  // finds the field not validated.
  std::vector<uint8_t> copy_;
};

// Scrolls the form just far enough to show the whole memo, frame included, then puts the memo
// window over it. False when it cannot fit in the form's view or logical size.
bool MemoSession::Place() {
  WindowRecord* tw = vrecord(t_->window);
  if (!tw) return false;
  int frame = (w_->options & WO_FRAMED) ? 1 : 0;
  int rows = w_->phys_height + 2 * frame, cols = w_->phys_width + 2 * frame;
  int row = f_.row, col = f_.field_col;
  if (rows > tw->phys_height || cols > tw->phys_width || row + rows > tw->log_height ||
      col + cols > tw->log_width)
    return false;
  // The size test above means at most one of the two row adjustments applies, and likewise for
  // columns. A 6-row box at row 10 in a 12-row view starting at 0 gives 10 + 6 - 12 = 4 as the new
  // view row.
  int vr = tw->view_row, vc = tw->view_col;
  if (row < vr) vr = row;
  if (row + rows > vr + tw->phys_height) vr = row + rows - tw->phys_height;
  if (col < vc) vc = col;
  if (col + cols > vc + tw->phys_width) vc = col + cols - tw->phys_width;
  if (vr != tw->view_row || vc != tw->view_col) vviewat(t_->window, vr, vc);
  // Uses the view position after the scroll above, so the order matters. The field's position is
  // the frame's corner, and the text area starts one cell further in when framed.
  if (vlocate(h_, row - tw->view_row + tw->screen_row + frame, col - tw->view_col + tw->screen_col + frame) < 0)
    return false;
  return true;
}

// Scrolls by the least that shows the cursor: with 5 rows shown from row 2, a cursor on row 9
// moves the view to row 5. The refresh also puts on screen the cells that editing changed
// directly.
void MemoSession::ShowCursor() {
  int vr = w_->view_row, vc = w_->view_col;
  if (cur_.row < vr) vr = cur_.row;
  if (cur_.row >= vr + w_->phys_height) vr = cur_.row - w_->phys_height + 1;
  if (cur_.col < vc) vc = cur_.col;
  if (cur_.col >= vc + w_->phys_width) vc = cur_.col - w_->phys_width + 1;
  if (vr != w_->view_row || vc != w_->view_col) view(vr, vc);
  vrefresh(h_);
  vgoto(h_, cur_.row, cur_.col);
}

int MemoSession::Key(int key) {
  const EntryKeys& k = kzentry.keys;
  int last_row = w_->log_height - 1, last_col = w_->log_width - 1;
  if (key == k.enter) {
    cur_.col = 0;
    // Moving off either end of the memo hands back a page key, which Run treats as leaving with
    // validation.
    if (cur_.row == last_row) return k.next_page;
    ++cur_.row;
  } else if (key == k.down) {
    if (cur_.row == last_row) return k.next_page;
    ++cur_.row;
  } else if (key == k.up) {
    if (cur_.row == 0) return k.previous_page;
    --cur_.row;
  } else if (key == k.home) {
    cur_.col = 0;
  } else if (key == k.end) {
    cur_.col = memo::end_column(text_, cur_.row);
  } else if (key == k.left) {
    if (cur_.col > 0) --cur_.col;
    else if (cur_.row > 0) cur_ = Cursor{cur_.row - 1, last_col};
  } else if (key == k.right) {
    if (cur_.col < last_col) ++cur_.col;
    else if (cur_.row < last_row) cur_ = Cursor{cur_.row + 1, 0};
  } else if (key == k.page_up || key == k.page_down) {
    int d = key == k.page_up ? -w_->phys_height : w_->phys_height;
    // The cursor row is held to the last possible view row, not the last text row: in a 20-row
    // memo showing 5, PgDn from row 12 gives 15, not 17.
    cur_.row = clamp(cur_.row + d, 0, max_view_row());
    view(w_->view_row + d, w_->view_col);
  } else if (key == k.page_left || key == k.page_right) {
    int d = key == k.page_left ? -w_->phys_width : w_->phys_width;
    cur_.col = clamp(cur_.col + d, 0, max_view_col());
    view(w_->view_row, w_->view_col + d);
  } else if (key == k.first) {
    cur_.row = 0;
    view(0, w_->view_col);
  } else if (key == k.last) {
    // The view stays within the window, as for PgUp and PgDn.
    cur_.row = text_.text_end_row();
    view(cur_.row, w_->view_col);
  } else if (key == k.insert) {
    insert_ = !insert_;
    if (insert_) vcursorshape(4, 7);
    else vcursorshape(6, 7);
  } else if (key == k.help) {
    if (t_->help) t_->help(t_);
  } else if (edit() && key == k.clear) {
    memo::clear_to_end(text_, cur_);
  } else if (edit() && key == k.backspace) {
    memo::backspace(text_, cur_, wrap());
  } else if (edit() && key == k.del) {
    memo::delete_char(text_, cur_, wrap());
  } else if (edit() && key > 0 && key <= 0xFF) {
    // A full memo (or a row with nowhere to break) refuses the character
    // audibly instead of losing text.
    if (!memo::type_char(text_, cur_, key, insert_, wrap())) vbeep();
  }
  if (cur_.row < w_->view_row) view(cur_.row, w_->view_col);
  return 0;
}

bool MemoSession::LeaveValidated() {
  // Only bit 0 of the routine's answer counts, and having no routine counts as valid.
  bool valid = t_->field_validation ? (t_->field_validation(t_) & 1) != 0 : true;
  if (valid) {
    f_.flags |= FF_VALIDATED;
    if (t_->field_valid_hook) t_->field_valid_hook(t_);
    return true;
  }
  f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
  if (t_->field_invalid_hook) t_->field_invalid_hook(t_);
  // A failed validation keeps the edited text and starts again from the top left corner.
  cur_ = Cursor{};
  return false;
}

// The escape routine, when there is one, decides the validated flag; otherwise the flag stays as
// it was. Set, it lets the user out with the edits kept. Clear, it restores the entry text and
// keeps the memo running.
bool MemoSession::LeaveUnvalidated() {
  if (t_->escape) {
    if (t_->escape(t_)) f_.flags |= FF_VALIDATED;
    else f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
  }
  if (!(f_.flags & FF_VALIDATED)) std::copy(copy_.begin(), copy_.end(), w_->buffer.begin());
  if (f_.flags & FF_VALIDATED) return true;
  cur_ = Cursor{};
  return false;
}

bool leaves_validated(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.next || key == k.next_word || key == k.previous || key == k.previous_word ||
         key == k.next_page || key == k.previous_page || key == k.finish;
}

bool leaves_unvalidated(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.abandon || key == k.back || key == k.skip_next || key == k.skip_previous;
}

int MemoSession::Run() {
  if (t_->field_entry_check) {
    if (t_->field_entry_check(t_) & 1) t_->options |= TO_REFUSED;
    else t_->options &= static_cast<uint16_t>(~TO_REFUSED);
    // Tested before anything is drawn or shown, so this exit has nothing to put back.
    if (confirmed(t_)) return ABORT_REFUSED;
  }
  ShowFieldPrompt(t_, index_, true);
  if (!Place()) {
    ShowFieldPrompt(t_, index_, false);
    return ABORT_NOROOM;
  }
  vrefresh(t_->window);
  vshow(h_, 1, 0);
  try {
    copy_ = w_->buffer;
  } catch (const std::bad_alloc&) {
    vshow(h_, 0, 0);
    ShowFieldPrompt(t_, index_, false);
    return ABORT_NOMEMORY;
  }
  // Remembered because the insert key changes the cursor's shape during the run.
  int shape_start = kzscreen.cursor_start, shape_end = kzscreen.cursor_end;
  bool wanted = w_->options & WO_WANTS_CURSOR;
  vusecursor(h_, 1);
  vcursoron();
  int result = 0;
  // A paste's line breaks are new lines here (through the library's own
  // record, which the standard input reads).
  struct PasteBreaks {
    // Tied to the scope so the former setting returns on each way out of the loop.
    int old = vpastebreaks(1);
    ~PasteBreaks() { vpastebreaks(old); }
  } paste_breaks;
  for (;;) {
    ShowCursor();
    // Worked out before the read, which uses up a pending key. The event record describes the key
    // only if standard input supplied it, so a pending key or another input routine must not be
    // judged by it.
    const bool from_record = !t_->pending_key && (!t_->input || t_->input == StandardInput);
    int key = ReadTransactionKey(t_);
    if (from_record && vevent().pasted) {
      // Never a way out of the memo, nor a hook: on the last row it is
      // dropped.
      if (cur_.row < w_->log_height - 1) Key(kzentry.keys.enter);
      continue;
    }
    // The refusal can be raised while the key is being read. If it is then withdrawn, the key just
    // read is dropped.
    if (t_->options & TO_REFUSED) {
      if (confirmed(t_)) {
        std::copy(copy_.begin(), copy_.end(), w_->buffer.begin());
        result = ABORT_REFUSED;
        break;
      }
      continue;
    }
    int leave = 0;  // 1 with validation, 2 without
    // Hook keys are tested before the leaving and editing keys. A memo routine runs and the memo
    // goes on; without one, only a transaction-level hook leaves, returning the hook key itself.
    if (int hook = key >= 0 ? HookKeyIndex(key) : -1; hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      if (h.memo) {
        h.memo(t_, h_);
        continue;
      }
      if (!h.transaction_level) continue;
      leave = h.leave_without_validation ? 2 : 1;
    } else if (key < 0) {
      continue;  // mouse and shift events are ignored in a memo
    } else if (leaves_validated(key)) {
      leave = 1;
    } else if (leaves_unvalidated(key)) {
      leave = 2;
    } else if (int out = Key(key); out != 0) {
      // Leaves with the key that Key gave back, not the one pressed: Down on the last row ends as
      // next_page.
      key = out;
      leave = 1;
    }
    if (leave == 0) continue;
    bool left = leave == 1 ? LeaveValidated() : LeaveUnvalidated();
    // Comes after LeaveUnvalidated because its escape routine may raise the refusal. A confirmed
    // refusal wins even when that call allowed leaving, so accepted edits are undone too.
    if (leave == 2 && confirmed(t_)) {
      // An abandoned entry leaves the memo as it found it, as vread does
      // for every other variable.
      std::copy(copy_.begin(), copy_.end(), w_->buffer.begin());
      result = ABORT_REFUSED;
      break;
    }
    if (left) {
      result = key;
      break;
    }
  }
  copy_.clear();
  if (!wanted) vusecursor(h_, 0);
  if (shape_start >= 0) vcursorshape(shape_start, shape_end);
  ShowFieldPrompt(t_, index_, false);
  // The resting field is drawn into the form before the memo window is hidden.
  if (f_.flags & FF_ZOOM) DrawMemoField(t_, index_);
  else DrawFieldText(t_, index_, RestingRole(f_));
  vshow(h_, 0, 0);
  return result;
}

}  // namespace

int RunMemoField(TransactionRecord* t, int index) {
  WindowRecord* w = memo_window(t, index);
  if (!w) return ABORT_FAILED;
  MemoSession session(t, index, w);
  return session.Run();
}

// Copies the visible part of the memo, with any frame and titles, into the form's own window cell
// by cell, so the memo window need not be shown.
int DrawMemoField(TransactionRecord* t, int index) {
  WindowRecord* w = memo_window(t, index);
  if (!w || !vrecord(t->window)) return KZ_BADARG;
  const FieldRecord& f = t->fields[index];
  int frame = (w->options & WO_FRAMED) && w->frame ? 1 : 0;
  int top = f.row, left = f.field_col;
  int rc = 0;
  auto put = [&](int row, int col, int attr, int ch) {
    int r = vputc(t->window, row, col, attr, ch & 0xFF);
    // Keeps the first error but carries on drawing the rest.
    if (r < 0 && rc == 0) rc = r;
  };
  if (frame) {
    const auto* fs = reinterpret_cast<const unsigned char*>(w->frame);
    // Frame positions surround the text area: 3 rows by 20 columns at row 5, column 10 puts the
    // bottom at 9 and the right side at 31.
    int bottom = top + w->phys_height + 1, right = left + w->phys_width + 1;
    put(top, left, w->frame_attr, fs[2]);
    put(top, right, w->frame_attr, fs[3]);
    put(bottom, right, w->frame_attr, fs[4]);
    put(bottom, left, w->frame_attr, fs[5]);
    for (int c = left + 1; c < right; ++c) {
      put(top, c, w->frame_attr, fs[0]);
      put(bottom, c, w->frame_attr, fs[0]);
    }
    for (int r = top + 1; r < bottom; ++r) {
      put(r, left, w->frame_attr, fs[1]);
      put(r, right, w->frame_attr, fs[1]);
    }
    // Top and bottom titles along their edges.
    const int sides[2] = {TI_TOP, TI_BOTTOM};
    for (int side : sides) {
      const char* title = w->titles[side];
      if (!title || !*title) continue;
      int edge = w->phys_width, len = static_cast<int>(std::strlen(title));
      int just = w->title_just[side];
      // A 6-character title over 20 columns starts at 7 when centred and 14 when right-justified;
      // any other setting is itself the offset. A title too long starts at 0 and is cut at the
      // edge.
      int off = just == CENTERJUST ? (edge - len) / 2 : just == RIGHTJUST ? edge - len : std::max(0, just);
      off = std::max(0, off);
      int row = side == TI_TOP ? top : bottom;
      for (int i = 0; i < len && off + i < edge; ++i)
        put(row, left + 1 + off + i, w->title_attr[side] < 0 ? w->frame_attr : w->title_attr[side],
            static_cast<unsigned char>(title[i]));
    }
  }
  for (int r = 0; r < w->phys_height; ++r)
    for (int c = 0; c < w->phys_width; ++c) {
      const uint8_t* cell = w->cell(w->view_row + r, w->view_col + c);
      // A zero cell is drawn as a space.
      int ch = cell[0] == 0 ? ' ' : cell[0];
      put(top + frame + r, left + frame + c, cell[1], ch);
    }
  _kzerror = static_cast<int16_t>(rc);
  return rc;
}
