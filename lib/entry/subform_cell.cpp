// Editing the current cell of a subform: the field editor's rules with the
// subform's routines, the item's picture and the cell's value.
#include <cstring>
#include <new>

#include "lib/entry/conversions.h"
#include "lib/entry/edit_loop.h"
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/picture_editor.h"
#include "lib/entry/subform_internal.h"
#include "casement/input.h"

namespace sub {

int cell_attr(const SubformRecord* s, const SubformCell* c, int selected) {
  if (!(c->flags & SC_EDIT)) return s->protected_attr;
  return selected;
}

namespace {

bool display_blank(const SubformCell* c) {
  for (char ch : c->work->display)
    if (ch != ' ' && ch != 0) return false;
  return true;
}

// One visit to the current cell. Run prepares the text, hands over to the inherited KeyLoop and
// redraws the cell at the end; the overrides tie the loop to the cell's flags, value and routines.
// The picture, the editing state and the copies made on entry are members of EditLoop.
class CellSession : public EditLoop {
 public:
  CellSession(SubformRecord* s, TransactionRecord* t)
      : EditLoop(t, item_picture(s->current_cell->item)), s_(s), c_(s->current_cell), item_(c_->item) {}
  int Run();

 private:
  int line() const { return c_->row - s_->first_shown_row; }
  void Show(int attr) {
    c_->work->display = DisplayForm(p_, st_.text, item_->options & SI_NOECHO, static_cast<char>(s_->no_echo));
    vputs(s_->data_window, line(), item_->column, attr, c_->work->display.c_str());
  }
  void PlaceCursor() override {
    // The cursor counts input positions and index gives the place in the picture: in "99/99"
    // cursor 2 stands at offset 3.
    int col = item_->column + (p_.inputs > 0 ? p_.index[static_cast<size_t>(st_.cursor)] : 0);
    follow_column(s_, col);
    vgoto(s_->data_window, line(), col);
  }
  void StoreText() {
    // The buffer needs width + 1 bytes: at most width are copied, so the last stays 0.
    std::memset(item_->edit_buffer, 0, static_cast<size_t>(item_->width) + 1);
    std::memcpy(item_->edit_buffer, st_.text.data(), std::min<size_t>(st_.text.size(), static_cast<size_t>(item_->width)));
  }

  // A refusal while reading: the text goes back, and a confirmed one ends
  // the cell.
  Refusal OnRefusal() override {
    LeaveUnvalidated();
    return RefusalConfirmed(t_, t_->refusal_check) ? Refusal::kEnd : Refusal::kGoOn;
  }
  bool ClickStays(int key) override { return key != KEY_CLICK; }
  bool RunOwnHook(const EntryHook& h) override {
    if (!h.subform_cell) return false;
    h.subform_cell(t_, -1);
    return true;
  }
  bool HookLeaves(const EntryHook& h) override { return h.subform_level || h.transaction_level; }
  bool LeaveValidated() override;
  bool LeaveUnvalidated() override;
  bool RefusalEnds() override { return RefusalConfirmed(t_, s_->refusal_check); }
  bool Editable() const override { return (c_->flags & SC_EDIT) != 0; }
  void Edited(const EditOutcome& o, EditAction) override {
    // Typed characters do not set unvalidate, so they leave the flag alone.
    if (o.unvalidate) c_->flags &= static_cast<uint16_t>(~SC_VALIDATED);
    StoreText();
    Resume();
  }
  void Resume() override {
    Show(cell_attr(s_, c_, s_->selected_field_attr));
    PlaceCursor();
  }

  // item_ is initialised from c_, so it has to be declared after it.
  SubformRecord* s_;
  SubformCell* c_;
  SubformItem* item_;
};

// Works on a copy until the conversion has succeeded, so a text refused before that stays as it
// was typed. The conversion comes before cell_validation; if that says no, storage gets back its
// bytes from entry, while the tidied text remains.
bool CellSession::LeaveValidated() {
  if (LacksDigits(p_, st_.text)) {
    SayLibraryRefusal(t_, LibraryRefusal::kNotANumber);
    return false;
  }
  std::string text = st_.text;
  NormaliseText(p_, st_.mode, text);
  BooleanChars b{kzentry.true_chars, kzentry.false_chars};
  if (TextToVariable(p_, item_strip(item_), text, c_->value, b) != CONVERT_OK) {
    SayLibraryRefusal(t_, LibraryRefusal::kDoesNotFit);
    return false;
  }
  st_.text = text;
  StoreText();
  // Bit 0 alone decides, so 2 refuses and 3 accepts; without a routine the cell is valid.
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

// The answer of cell_escape sets or clears both flags, and a yes keeps the text as typed. Without
// that routine the text goes back but the flags stay, so a cell validated earlier still returns
// true.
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
    // Here bit 0 set means refused, the opposite of cell_validation.
    if (s_->cell_entry_check(t_) & 1) t_->options |= TO_REFUSED;
    else t_->options &= static_cast<uint16_t>(~TO_REFUSED);
    if (RefusalConfirmed(t_, s_->refusal_check)) return ABORT_REFUSED;
  }
  std::string text;
  try {
    // A cell that shows something keeps its own value. A blank one takes the value above it under
    // SI_USEPREVIOUS, except in row 0, and failing that starts with blanks if right-justified.
    if (!display_blank(c_)) text = value_text(c_);
    else if ((item_->options & SI_USEPREVIOUS) && c_->row > 0) text = value_text(c_->above);
    else if (item_->options & SI_RIGHTJUST) text.assign(static_cast<size_t>(p_.inputs), ' ');
    st_ = StartEditing(p_, text);
    // Both copies must be made before keys are read: LeaveUnvalidated goes back to this text,
    // LeaveValidated to the stored value. The text is taken after StartEditing has fitted it to
    // the picture.
    entry_text_ = st_.text;
    entry_value_ = c_->storage;
  } catch (const std::bad_alloc&) {
    return ABORT_NOMEMORY;
  }
  StoreText();
  int shape_start = kzscreen.cursor_start, shape_end = kzscreen.cursor_end;
  Show(cell_attr(s_, c_, s_->selected_field_attr));
  PlaceCursor();
  const int result = KeyLoop();
  if (st_.insert && shape_start >= 0) vcursorshape(shape_start, shape_end);
  Show(cell_attr(s_, c_, s_->selected_line_attr));
  return result;
}

}  // namespace

// s->current_cell must be set, since the constructor reads the item through it.
int edit_cell(SubformRecord* s, TransactionRecord* t) {
  CellSession session(s, t);
  return session.Run();
}

}  // namespace sub
