// Editing the current cell of a subform: the field editor's rules with the
// subform's routines, the item's picture and the cell's value.
#include <cstring>
#include <new>

#include "lib/entry/conversions.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/picture_editor.h"
#include "lib/entry/subform_internal.h"
#include "lib/input/input.h"

namespace sub {

int cell_attr(const SubformRecord* s, const SubformCell* c, int selected) {
  if (!(c->flags & SC_EDIT)) return s->protected_attr;
  return selected;
}

namespace {

enum class Leave { kStay, kValidate, kNoValidate };

bool leaves_validated(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.next || key == k.next_word || key == k.previous || key == k.previous_word ||
         key == k.down || key == k.up || key == k.enter || key == k.finish || key == k.next_page ||
         key == k.previous_page || key == k.page_up || key == k.page_down || key == k.page_left ||
         key == k.page_right || key == k.first || key == k.last || key == KEY_CLICK;
}

bool leaves_unvalidated(int key) {
  const EntryKeys& k = kzentry.keys;
  return key == k.abandon || key == k.back || key == k.skip_next || key == k.skip_previous;
}

// A refusal is confirmed by this routine (none, or a non-zero result).
bool confirmed(TransactionRecord* t, TransactionRoutine check) {
  if (!(t->options & TO_REFUSED)) return false;
  if (!check || check(t) != 0) return true;
  t->options &= static_cast<uint16_t>(~TO_REFUSED);
  return false;
}

bool display_blank(const SubformCell* c) {
  for (char ch : c->work->display)
    if (ch != ' ' && ch != 0) return false;
  return true;
}

class CellSession {
 public:
  CellSession(SubformRecord* s, TransactionRecord* t)
      : s_(s), t_(t), c_(s->current_cell), item_(c_->item), p_(item_picture(item_)) {}
  int Run();

 private:
  int line() const { return c_->row - s_->first_shown_row; }
  void Show(int attr) {
    c_->work->display = DisplayForm(p_, st_.text, item_->options & SI_NOECHO, static_cast<char>(s_->no_echo));
    vputs(s_->data_window, line(), item_->column, attr, c_->work->display.c_str());
  }
  void PlaceCursor() {
    int col = item_->column + (p_.inputs > 0 ? p_.index[static_cast<size_t>(st_.cursor)] : 0);
    follow_column(s_, col);
    vgoto(s_->data_window, line(), col);
  }
  void StoreText() {
    std::memset(item_->edit_buffer, 0, static_cast<size_t>(item_->width) + 1);
    std::memcpy(item_->edit_buffer, st_.text.data(), std::min<size_t>(st_.text.size(), static_cast<size_t>(item_->width)));
  }
  Leave Edit(int key);
  bool LeaveValidated();
  bool LeaveUnvalidated();

  SubformRecord* s_;
  TransactionRecord* t_;
  SubformCell* c_;
  SubformItem* item_;
  PictureInfo p_;
  FieldEditState st_;
  std::string entry_text_;
  std::vector<unsigned char> entry_value_;
};

Leave CellSession::Edit(int key) {
  const EntryKeys& k = kzentry.keys;
  EditAction action;
  char ch = 0;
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
    (t_->other_key ? t_->other_key : StandardOtherKey)(t_, key);
    return Leave::kStay;
  }
  bool changes = action == EDIT_CHAR || action == EDIT_BACKSPACE || action == EDIT_DEL || action == EDIT_CLEAR;
  if (changes && !(c_->flags & SC_EDIT)) {
    vbeep();
    return Leave::kStay;
  }
  BooleanChars b{kzentry.true_chars, kzentry.false_chars};
  EditOutcome o = ApplyEdit(p_, st_, action, ch, b);
  if (o.refused) {
    if (o.full) (t_->other_key ? t_->other_key : StandardOtherKey)(t_, key);
    else vbeep();
    return Leave::kStay;
  }
  if (o.unvalidate) c_->flags &= static_cast<uint16_t>(~SC_VALIDATED);
  StoreText();
  Show(cell_attr(s_, c_, s_->selected_field_attr));
  PlaceCursor();
  if (o.auto_skip && (t_->options & TO_AUTOSKIP)) {
    t_->last_key = k.next;
    return Leave::kValidate;
  }
  return Leave::kStay;
}

bool CellSession::LeaveValidated() {
  if (LacksDigits(p_, st_.text)) {
    vbeep();
    return false;
  }
  std::string text = st_.text;
  NormaliseText(p_, st_.mode, text);
  BooleanChars b{kzentry.true_chars, kzentry.false_chars};
  if (TextToVariable(p_, item_strip(item_), text, c_->value, b) != CONVERT_OK) {
    vbeep();
    return false;
  }
  st_.text = text;
  StoreText();
  bool valid = s_->cell_validation ? (s_->cell_validation(t_) & 1) != 0 : true;
  if (valid) {
    c_->flags |= SC_VALIDATED;
    if (s_->cell_valid_hook) s_->cell_valid_hook(t_);
    return true;
  }
  c_->flags &= static_cast<uint16_t>(~SC_VALIDATED);
  std::memcpy(c_->storage.data(), entry_value_.data(), entry_value_.size());
  if (s_->cell_invalid_hook) s_->cell_invalid_hook(t_);
  vbeep();
  return false;
}

bool CellSession::LeaveUnvalidated() {
  if (s_->cell_escape) {
    if (s_->cell_escape(t_)) c_->flags |= SC_VALIDATED | SC_ESCAPE;
    else c_->flags &= static_cast<uint16_t>(~(SC_VALIDATED | SC_ESCAPE));
  }
  if (!(c_->flags & SC_VALIDATED) || !s_->cell_escape) {
    // Without a routine, or when it said no, the text goes back to what
    // the cell showed when it was entered.
    st_ = StartEditing(p_, entry_text_);
    StoreText();
  }
  return (c_->flags & SC_VALIDATED) != 0;
}

int CellSession::Run() {
  if (s_->cell_entry_check) {
    if (s_->cell_entry_check(t_) & 1) t_->options |= TO_REFUSED;
    else t_->options &= static_cast<uint16_t>(~TO_REFUSED);
    if (confirmed(t_, s_->refusal_check)) return ABORT_REFUSED;
  }
  std::string text;
  try {
    if (!display_blank(c_)) text = value_text(c_);
    else if ((item_->options & SI_USEPREVIOUS) && c_->row > 0) text = value_text(c_->above);
    else if (item_->options & SI_RIGHTJUST) text.assign(static_cast<size_t>(p_.inputs), ' ');
    st_ = StartEditing(p_, text);
    entry_text_ = st_.text;
    entry_value_ = c_->storage;
  } catch (const std::bad_alloc&) {
    return ABORT_NOMEMORY;
  }
  StoreText();
  int shape_start = kzscreen.cursor_start, shape_end = kzscreen.cursor_end;
  Show(cell_attr(s_, c_, s_->selected_field_attr));
  PlaceCursor();
  int result = -1;
  for (;;) {
    int key = ReadTransactionKey(t_);
    Leave leave = Leave::kStay;
    if (t_->options & TO_REFUSED) {
      LeaveUnvalidated();
      if (confirmed(t_, t_->refusal_check)) {
        result = ABORT_REFUSED;
        break;
      }
      continue;
    } else if (key == EVT_MOUSE) {
      key = TransactionClick(t_);
      if (key != KEY_CLICK) continue;
      leave = Leave::kValidate;
    } else if (key < 0) {
      continue;
    } else if (int hook = HookKeyIndex(key); hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      if (h.subform_cell) {
        h.subform_cell(t_, -1);
        continue;
      }
      if (!h.subform_level && !h.transaction_level) continue;
      leave = h.leave_without_validation ? Leave::kNoValidate : Leave::kValidate;
    } else if (key == kzentry.keys.help) {
      if (t_->help) t_->help(t_);
      PlaceCursor();
      continue;
    } else if (leaves_validated(key)) {
      leave = Leave::kValidate;
    } else if (leaves_unvalidated(key)) {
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
      left = LeaveUnvalidated();
      if (confirmed(t_, s_->refusal_check)) {
        result = ABORT_REFUSED;
        break;
      }
    }
    if (left) {
      result = key;
      break;
    }
    Show(cell_attr(s_, c_, s_->selected_field_attr));
    PlaceCursor();
  }
  if (st_.insert && shape_start >= 0) vcursorshape(shape_start, shape_end);
  Show(cell_attr(s_, c_, s_->selected_line_attr));
  return result;
}

}  // namespace

int edit_cell(SubformRecord* s, TransactionRecord* t) {
  CellSession session(s, t);
  return session.Run();
}

}  // namespace sub
