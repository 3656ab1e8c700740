// The field editor: one ordinary field from its entry check to the key
// that leaves it, with validation, conversion and the escape routine.
#include <cstring>
#include <new>
#include <vector>

#include "lib/entry/conversions.h"
#include "lib/entry/edit_loop.h"
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/picture_editor.h"
#include "casement/input.h"

namespace {

class FieldSession : public EditLoop {
 public:
  FieldSession(TransactionRecord* t, int index)
      : EditLoop(t, FieldPictureInfo(t, index)), index_(index), f_(t->fields[index]) {}

  int Run();

 private:
  void Show(EntryRole role);
  void PlaceCursor() override;
  void StoreText() {
    if (f_.text) {
      std::memcpy(f_.text, st_.text.data(), st_.text.size());
      f_.text[st_.text.size()] = 0;
    }
  }
  void SetInsertCursor() {
    if (st_.insert) {
      vcursorshape(4, 7);
    } else {
      vcursorshape(shape_start_, shape_end_);
    }
  }

  Refusal OnRefusal() override { return Refusal::kLeave; }
  bool Fits() const override { return TextFits(p_, f_.flags & FF_STRIP, st_.text, FieldVariable(f_)); }
  bool ClickStays(int key) override {
    return key == KEY_IGNORED || (key == KEY_CLICK && t_->current_field == entry_field_);
  }
  bool RunOwnHook(const EntryHook& h) override {
    if (!h.field_level) return false;
    h.field_level(t_, t_->window);
    return true;
  }
  bool HookLeaves(const EntryHook& h) override { return h.transaction_level != nullptr; }
  bool LeaveValidated() override;
  bool LeaveUnvalidated() override;
  bool RefusalEnds() override { return RefusalConfirmed(t_, t_->refusal_check); }
  bool Editable() const override { return (f_.flags & FF_EDIT) != 0; }
  void Edited(const EditOutcome& o, EditAction action) override {
    if (o.changed) edited_ = true;
    if (o.unvalidate) f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
    StoreText();
    if (action == EDIT_INSERT) SetInsertCursor();
    Show(CurrentRole(f_));
    PlaceCursor();
  }
  // Editing goes on here, whichever field a click chose.
  void Resume() override {
    t_->current_field = static_cast<int16_t>(entry_field_);
    Show(CurrentRole(f_));
    PlaceCursor();
  }

  int index_;
  FieldRecord& f_;
  int entry_field_ = 0;
  bool edited_ = false;
  int shape_start_ = -1, shape_end_ = -1;
};

void FieldSession::Show(EntryRole role) {
  const std::string shown = DisplayForm(p_, st_.text, f_.flags & FF_NOECHO, static_cast<char>(t_->no_echo));
  vputs(t_->window, f_.row, f_.field_col, EntryAttribute(t_, f_, role), shown.c_str());
}

void FieldSession::PlaceCursor() {
  const int col = p_.inputs > 0 ? p_.index[st_.cursor] : 0;
  vgoto(t_->window, f_.row, f_.field_col + col);
}

// Leaving with validation; false keeps the cursor in the field.
bool FieldSession::LeaveValidated() {
  // A control pressed by a click while this field was being edited may
  // have filled the field in (a "( )Set" beside its entry): what it wrote
  // is the text the field leaves with, not the one typed before.
  if (f_.text) {
    const std::string now(f_.text, strnlen(f_.text, p_.inputs));
    if (now != st_.text) {
      FieldEditState filled = StartEditing(p_, now);
      if (filled.text != st_.text) {
        st_ = filled;
        edited_ = true;
      }
    }
  }
  if ((f_.flags & FF_MANDATORY) && TextIsBlank(st_.text)) {
    EmptyText(p_, st_.mode, st_.text);
    st_.cursor = EntryCursor(p_, st_.mode);
    StoreText();
    SayLibraryRefusal(t_, LibraryRefusal::kMandatory);
    return false;
  }
  if (LacksDigits(p_, st_.text)) {
    SayLibraryRefusal(t_, LibraryRefusal::kNotANumber);
    return false;
  }
  std::string text = st_.text;
  NormaliseText(p_, st_.mode, text);
  // A Use External value that was not edited keeps its variable: its text
  // may have been cut to fit the picture.
  if (edited_ || !(f_.flags & FF_EXTERNAL)) {
    BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
    if (TextToVariable(p_, f_.flags & FF_STRIP, text, FieldVariable(f_), booleans) != CONVERT_OK) {
      SayLibraryRefusal(t_, LibraryRefusal::kDoesNotFit);
      return false;
    }
  }
  st_.text = text;
  StoreText();
  const char* refusal = FieldRefusal(t_, index_);
  const bool valid = !refusal && (t_->field_validation ? (t_->field_validation(t_) & 1) != 0 : true);
  if (valid) {
    f_.flags |= FF_VALIDATED;
    if (t_->field_valid_hook) t_->field_valid_hook(t_);
    return true;
  }
  f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
  RestoreVariable(p_, FieldVariable(f_), entry_value_);
  if (t_->field_invalid_hook) t_->field_invalid_hook(t_);
  if (!refusal && t_->field_validation == DateTimeCheck && (f_.type == DATE || f_.type == TIME))
    SayLibraryRefusal(t_, f_.type == DATE ? LibraryRefusal::kDate : LibraryRefusal::kTime);
  else
    SayRefusal(t_, refusal);
  return false;
}

// Leaving without validation; false keeps the cursor in the field.
bool FieldSession::LeaveUnvalidated() {
  if (t_->escape) {
    if (t_->escape(t_)) {
      f_.flags |= FF_VALIDATED;
    } else {
      f_.flags &= static_cast<uint16_t>(~FF_VALIDATED);
    }
  }
  if (!(f_.flags & FF_VALIDATED)) {
    st_ = StartEditing(p_, entry_text_);
    StoreText();
  }
  return (f_.flags & FF_VALIDATED) != 0;
}

int FieldSession::Run() {
  if (t_->field_entry_check) {
    if (t_->field_entry_check(t_) & 1) t_->options |= TO_REFUSED;
    else t_->options &= static_cast<uint16_t>(~TO_REFUSED);
    if (RefusalConfirmed(t_, t_->refusal_check)) return ABORT_REFUSED;
  }
  try {
    st_ = StartEditing(p_, f_.text ? std::string(f_.text, strnlen(f_.text, p_.inputs)) : std::string());
    entry_text_ = st_.text;
    SaveVariable(p_, f_.flags & FF_STRIP, FieldVariable(f_), entry_value_);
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
  entry_field_ = t_->current_field;
  const int result = KeyLoop();
  if (st_.insert) vcursorshape(shape_start_, shape_end_);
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
