// The field editor: one ordinary field from its entry check to the key
// that leaves it, with validation, conversion and the escape routine.
#include <cstring>
#include <new>
#include <vector>

#include "lib/entry/conversions.h"
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/picture_editor.h"
#include "lib/input/input.h"

namespace {

enum class Leave { kStay, kValidate, kNoValidate };

bool Refusal(TransactionRecord* t) {
  if (!(t->options & TO_REFUSED)) return false;
  if (!t->refusal_check || t->refusal_check(t) != 0) return true;
  t->options &= static_cast<uint16_t>(~TO_REFUSED);
  return false;
}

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

// Bytes that hold the variable's value, for the restore after a failed
// validation.
std::vector<unsigned char> Snapshot(const FieldRecord& f, const PictureInfo& p) {
  std::vector<unsigned char> v;
  if (!f.data) return v;
  size_t size = ScalarSize(f.type);
  if (f.type == DOUBLE || f.type == DCOMMA || f.type == DDOLLAR || f.type == DDECIMAL) size = 8;
  if (f.type == STRING || f.type == DATE || f.type == TIME)
    size = strnlen(static_cast<const char*>(f.data), StringCapacity(p, f.flags & FF_STRIP)) + 1;
  const unsigned char* d = static_cast<const unsigned char*>(f.data);
  v.assign(d, d + size);
  if (f.type == STRING || f.type == DATE || f.type == TIME) v.back() = 0;
  return v;
}

void PutBack(const FieldRecord& f, const std::vector<unsigned char>& v) {
  if (f.data && !v.empty()) std::memcpy(f.data, v.data(), v.size());
}

class FieldSession {
 public:
  FieldSession(TransactionRecord* t, int index)
      : t_(t), index_(index), f_(t->fields[index]), p_(FieldPictureInfo(t, index)) {}

  int Run();

 private:
  void Show(EntryRole role);
  void PlaceCursor();
  void StoreText() {
    if (f_.text) {
      std::memcpy(f_.text, s_.text.data(), s_.text.size());
      f_.text[s_.text.size()] = 0;
    }
  }
  void SetInsertCursor() {
    if (s_.insert) {
      vcursorshape(4, 7);
    } else {
      vcursorshape(shape_start_, shape_end_);
    }
  }
  Leave Edit(int key);
  bool TryLeaveValidated();
  bool TryLeaveUnvalidated();

  TransactionRecord* t_;
  int index_;
  FieldRecord& f_;
  PictureInfo p_;
  FieldEditState s_;
  std::string entry_text_;
  std::vector<unsigned char> entry_value_;
  bool edited_ = false;
  int shape_start_ = -1, shape_end_ = -1;
};

void FieldSession::Show(EntryRole role) {
  const std::string shown = DisplayForm(p_, s_.text, f_.flags & FF_NOECHO, static_cast<char>(t_->no_echo));
  vputs(t_->window, f_.row, f_.field_col, EntryAttribute(f_, role), shown.c_str());
}

void FieldSession::PlaceCursor() {
  const int col = p_.inputs > 0 ? p_.index[s_.cursor] : 0;
  vgoto(t_->window, f_.row, f_.field_col + col);
}

Leave FieldSession::Edit(int key) {
  const EntryKeys& k = kzentry.keys;
  const bool edit = (f_.flags & FF_EDIT) != 0;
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
  const bool changes_text = action == EDIT_CHAR || action == EDIT_BACKSPACE ||
                            action == EDIT_DEL || action == EDIT_CLEAR;
  if (changes_text && !edit) {
    vbeep();
    return Leave::kStay;
  }
  BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
  EditOutcome o = ApplyEdit(p_, s_, action, ch, booleans);
  if (o.refused) {
    if (o.full) {
      (t_->other_key ? t_->other_key : StandardOtherKey)(t_, key);
    } else {
      vbeep();
    }
    return Leave::kStay;
  }
  if (o.changed) edited_ = true;
  if (o.unvalidate) f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
  StoreText();
  if (action == EDIT_INSERT) SetInsertCursor();
  Show(CurrentRole(f_));
  PlaceCursor();
  if (o.auto_skip && (t_->options & TO_AUTOSKIP)) {
    t_->last_key = k.next;
    return Leave::kValidate;
  }
  return Leave::kStay;
}

// Leaving with validation; false keeps the cursor in the field.
bool FieldSession::TryLeaveValidated() {
  if ((f_.flags & FF_MANDATORY) && TextIsBlank(s_.text)) {
    EmptyText(p_, s_.mode, s_.text);
    s_.cursor = EntryCursor(p_, s_.mode);
    StoreText();
    vbeep();
    return false;
  }
  if (LacksDigits(p_, s_.text)) {
    vbeep();
    return false;
  }
  std::string text = s_.text;
  NormaliseText(p_, s_.mode, text);
  // A Use External value that was not edited keeps its variable: its text
  // may have been cut to fit the picture.
  if (edited_ || !(f_.flags & FF_EXTERNAL)) {
    BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
    if (TextToVariable(p_, f_.flags & FF_STRIP, text, f_.data, booleans) != CONVERT_OK) {
      vbeep();
      return false;
    }
  }
  s_.text = text;
  StoreText();
  const bool valid = t_->field_validation ? (t_->field_validation(t_) & 1) != 0 : true;
  if (valid) {
    f_.flags |= FF_VALIDATED;
    if (t_->field_valid_hook) t_->field_valid_hook(t_);
    return true;
  }
  f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
  PutBack(f_, entry_value_);
  if (t_->field_invalid_hook) t_->field_invalid_hook(t_);
  vbeep();
  return false;
}

// Leaving without validation; false keeps the cursor in the field.
bool FieldSession::TryLeaveUnvalidated() {
  if (t_->escape) {
    if (t_->escape(t_)) {
      f_.flags |= FF_VALIDATED;
    } else {
      f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
    }
  }
  if (!(f_.flags & FF_VALIDATED)) {
    s_ = StartEditing(p_, entry_text_);
    StoreText();
  }
  return (f_.flags & FF_VALIDATED) != 0;
}

int FieldSession::Run() {
  if (t_->field_entry_check) {
    if (t_->field_entry_check(t_) & 1) t_->options |= TO_REFUSED;
    else t_->options &= static_cast<uint16_t>(~TO_REFUSED);
    if (Refusal(t_)) return ABORT_REFUSED;
  }
  try {
    s_ = StartEditing(p_, f_.text ? std::string(f_.text, strnlen(f_.text, p_.inputs)) : std::string());
    entry_text_ = s_.text;
    entry_value_ = Snapshot(f_, p_);
  } catch (const std::bad_alloc&) {
    return ABORT_NOMEMORY;
  }
  // The shape in use when the field is entered (the screen's default when
  // none was ever set) comes back when insert is switched off.
  shape_start_ = kzscreen.cursor_start < 0 ? 6 : kzscreen.cursor_start;
  shape_end_ = kzscreen.cursor_end < 0 ? 7 : kzscreen.cursor_end;
  vusecursor(t_->window, 1);
  SetInsertCursor();
  ShowFieldPrompt(t_, index_, true);
  Show(CurrentRole(f_));
  PlaceCursor();
  const int entry_field = t_->current_field;
  int result = -1;
  for (;;) {
    int key = ReadTransactionKey(t_);
    Leave leave = Leave::kStay;
    if (t_->options & TO_REFUSED) {
      key = ABORT_REFUSED;
      leave = Leave::kNoValidate;
    } else if (key == EVT_MOUSE) {
      key = TransactionClick(t_);
      if (key == KEY_IGNORED) continue;
      if (key == KEY_CLICK && t_->current_field == entry_field) continue;
      leave = Leave::kValidate;
    } else if (key < 0) {
      continue;  // shift-state and other events
    } else if (const int hook = HookKeyIndex(key); hook >= 0) {
      const EntryHook& h = kzentry.hooks[hook];
      if (h.field_level) {
        h.field_level(t_, t_->window);
        continue;
      }
      if (!h.transaction_level) continue;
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
      left = TryLeaveValidated();
    } else {
      left = TryLeaveUnvalidated();
      if (Refusal(t_)) {
        result = ABORT_REFUSED;
        break;
      }
      // A refusal that was not confirmed goes back to editing.
      if (key == ABORT_REFUSED) left = false;
    }
    if (left) {
      result = key;
      break;
    }
    // Editing goes on here, whichever field a click chose.
    t_->current_field = static_cast<int16_t>(entry_field);
    Show(CurrentRole(f_));
    PlaceCursor();
  }
  if (s_.insert) vcursorshape(shape_start_, shape_end_);
  Show(RestingRole(f_));
  ShowFieldPrompt(t_, index_, false);
  return result;
}

}  // namespace

EntryRole RestingRole(const FieldRecord& f) { return (f.flags & FF_EDIT) ? EA_FIELD : EA_PROTECTED; }
EntryRole CurrentRole(const FieldRecord& f) { return (f.flags & FF_EDIT) ? EA_CURRENT : EA_PROTECTED; }

int RunFieldEditor(TransactionRecord* t, int index) {
  FieldSession session(t, index);
  return session.Run();
}
