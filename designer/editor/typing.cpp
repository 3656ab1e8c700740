// The typing handler: every key that reaches the edit window and is no
// command, by operation state and current mode.
#include <string>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"
#include "designer/editor/field_completion.h"
#include "casement/input.h"

namespace {

// The attribute typed characters of the object take.
int typing_attribute(const FormObject* o) {
  // An atsay being edited keeps its own attribute. One being defined is drawn in the chosen
  // attribute, which FinishTyping stores in it once the text is accepted.
  if (o->kind == ATSAY) return gEditor.op_state == OP_EDIT ? o->attribute : AtsayTypingAttribute();
  return ObjectAttribute(o);
}

// Writes the buffer from position `from` on, and blanks `extra` cells
// after its end.
void draw_buffer(const FormObject* o, int from, int extra) {
  // The cursor position is restored at the end, so callers move the cursor themselves afterwards.
  // Characters beyond the right edge stay in the buffer undrawn.
  HWND h = EditWindow();
  WindowRecord* w = EditRecord();
  if (!w) return;
  const std::string& b = Work().buffer;
  int r = w->cursor_row, c = w->cursor_col;
  int attr = typing_attribute(o);
  for (int i = from; i < static_cast<int>(b.size()); ++i)
    if (o->column + i < w->log_width) vputc(h, o->row, o->column + i, attr, static_cast<unsigned char>(b[i]));
  if (extra > 0) BlankCells(o->row, o->column + static_cast<int>(b.size()), extra);
  vgoto(h, r, c);
}

// Enters the define state with a new, still empty object at the cursor. The position is kept so
// that DiscardTyping can put the cursor back. When no object can be created, false is returned
// before the slot or the buffer is touched.
bool start_object() {
  int row, col;
  CursorAt(row, col);
  FormObject* o = CreateObjectAtCursor(gEditor.mode);
  if (!o) {
    ShowMessageBox(kOutOfMemoryMessage);
    return false;
  }
  CurrentSlot().typing = o;
  EditWork& k = Work();
  k.buffer.clear();
  k.return_row = row;
  k.return_col = col;
  k.dialog_mode = 1;
  MarkModified();
  SetOperationState(OP_DEFINE);
  return true;
}

void type_char(int key) {
  WindowRecord* w = EditRecord();
  if (!w) return;
  int row = w->cursor_row, col = w->cursor_col;
  FormObject* t = CurrentSlot().typing;
  FormObject* at = ObjectAt(row, col);
  if (at && at != t) {
    vbeep();
    return;
  }
  bool fresh = false;
  if (!t) {
    if (!start_object()) return;
    t = CurrentSlot().typing;
    fresh = true;
  }
  EditWork& k = Work();
  // Only the first key of an edit can replace the whole text. With column 10 and width 5 the
  // cursor starts on 14; a character typed there blanks 10 to 14 and goes to column 10.
  if (gEditor.op_state == OP_EDIT && k.edit_first_key) {
    k.edit_first_key = false;
    // Edit leaves the cursor on the last cell: a key there starts anew.
    if (col == t->column + t->width - 1) {
      BlankCells(t->row, t->column, t->width);
      k.buffer.clear();
      t->width = 0;
      col = t->column;
    }
  }
  // Index into the buffer; an index equal to its size appends. For "abc" at column 10, columns 10
  // to 13 are accepted and 14 beeps.
  int p = col - t->column;
  if (t->row != row || p < 0 || p > static_cast<int>(k.buffer.size())) {
    vbeep();
    return;
  }
  char ch = static_cast<char>(key);
  try {
    // Room is made before ShiftRow changes the row, so the insertion below cannot run out of
    // memory with the cells already shifted.
    k.buffer.reserve(k.buffer.size() + 1);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  if (gEditor.insert_mode) {
    int16_t keep = t->column;
    if (!ShiftRow(row, col, 1)) {
      // An object created by this same key is removed again when the shift fails, so no empty
      // object stays behind.
      if (fresh) {
        DestroyObject(t);
        EndTyping();
      }
      return;
    }
    t->column = keep;  // the typed object grows, it does not move
    k.buffer.insert(k.buffer.begin() + p, ch);
  } else if (p == static_cast<int>(k.buffer.size())) {
    k.buffer.push_back(ch);
  } else {
    k.buffer[p] = ch;
  }
  t->width = static_cast<int16_t>(k.buffer.size());
  draw_buffer(t, p, 0);
  PutCursor(row, col + 1);
}

// Removes the character left of the cursor. For "abc" at column 10 with the cursor on 12, the b
// goes, c is drawn at 11, 12 is blanked and the cursor moves to 11.
void backspace() {
  WindowRecord* w = EditRecord();
  FormObject* t = CurrentSlot().typing;
  if (!w || !t) {
    vbeep();
    return;
  }
  EditWork& k = Work();
  k.edit_first_key = false;
  int row = w->cursor_row, col = w->cursor_col;
  int p = col - t->column;
  if (t->row != row || p <= 0 || p > static_cast<int>(k.buffer.size())) return;
  int old_end = t->column + static_cast<int>(k.buffer.size()) - 1;
  k.buffer.erase(k.buffer.begin() + (p - 1));
  t->width = static_cast<int16_t>(k.buffer.size());
  draw_buffer(t, p - 1, 1);
  // Insert mode closes the gap by shifting what follows the object; in overwrite mode the blanked
  // cell remains.
  if (gEditor.insert_mode && old_end + 1 < w->log_width) ShiftRow(row, old_end + 1, -1);
  PutCursor(row, col - 1);
}

void delete_key() {
  WindowRecord* w = EditRecord();
  FormObject* t = CurrentSlot().typing;
  int state = gEditor.op_state;
  if (!w || (state != OP_DEFINE && state != OP_EDIT)) {
    vbeep();
    return;
  }
  int row = w->cursor_row, col = w->cursor_col;
  FormObject* at = ObjectAt(row, col);
  if (at && at != t) {
    vbeep();
    return;
  }
  EditWork& k = Work();
  k.edit_first_key = false;
  // Delete also works on plain cells beside the object: the row shifts, but the buffer loses a
  // character only when the cursor is on one of its own.
  bool inside = t && t->row == row && col >= t->column && col < t->column + static_cast<int>(k.buffer.size());
  if (col + 1 < w->log_width) {
    if (!ShiftRow(row, col + 1, -1)) return;
  } else {
    BlankCells(row, col, 1);
  }
  if (inside) {
    k.buffer.erase(k.buffer.begin() + (col - t->column));
    t->width = static_cast<int16_t>(k.buffer.size());
  }
  PutCursor(row, col);
}

}  // namespace

// An empty buffer is never accepted: an edit is put back as it was, a new object is discarded.
// Prompts and atsays are completed here, while fields and memos go on to CompleteFieldDefinition.
void FinishTyping() {
  FormObject* t = CurrentSlot().typing;
  if (!t) return;
  EditWork& k = Work();
  if (k.buffer.empty()) {
    if (gEditor.op_state == OP_EDIT) RestoreEdit();
    else DiscardTyping();
    return;
  }
  switch (t->kind) {
    case PROMPT:
    case ATSAY: {
      // On failure the object stays in typing with its buffer, so Enter can be tried again.
      if (!SetObjectText(t, k.buffer)) {
        ShowMessageBox(kOutOfMemoryMessage);
        return;
      }
      if (t->kind == ATSAY && gEditor.op_state != OP_EDIT) {
        t->attribute = static_cast<int16_t>(AtsayTypingAttribute());
        t->atsay->attribute = t->attribute;
      }
      t->width = static_cast<int16_t>(k.buffer.size());
      DrawObject(t);
      bool prompt = t->kind == PROMPT;
      int row = t->row, after = t->column + t->width;
      EndTyping();
      WindowRecord* w = EditRecord();
      if (w && after < w->log_width) PutCursor(row, after);
      if (prompt && settings().auto_field_after_prompt) up::SelectMode(FIELD);
      break;
    }
    case FIELD:
      CompleteFieldDefinition();
      if (settings().auto_prompt_after_field) up::SelectMode(PROMPT);
      break;
    case MEMO:
      CompleteFieldDefinition();
      break;
    default:
      vbeep();
      break;
  }
}

// A ticker takes no typed text, so it goes with an empty buffer straight to completion. Its kind
// comes from gEditor.mode, which must already be TICKER.
void StartTickerAtCursor() {
  int state = gEditor.op_state;
  int row, col;
  CursorAt(row, col);
  if (CurrentSlot().typing || SelectionExists() || state == OP_DEFINE || state == OP_EDIT || ObjectAt(row, col)) {
    vbeep();
    return;
  }
  if (start_object()) CompleteFieldDefinition();
}

// The operation state is asked before the mode, so a selection or a subform item edit takes the
// key in every mode. Esc during an edit returns early; DiscardTyping below serves the other
// states.
void TypingKey(int key) {
  switch (gEditor.op_state) {
    case OP_SELECT:
      if (key == KEY_ESC) EndSelection();
      else vbeep();
      return;
    case OP_EDIT:
      if (key == KEY_ESC) {
        RestoreEdit();
        return;
      }
      break;
    case OP_ITEMEDIT:
      // Subform items are being edited: the subform's own keys.
      SubformKey(key);
      return;
    default:
      break;
  }
  int state = gEditor.op_state;
  switch (gEditor.mode) {
    case PROMPT:
    case FIELD:
    case MEMO:
    case ATSAY:
      if (SelectionExists() && state != OP_DEFINE && state != OP_EDIT) {
        vbeep();
        return;
      }
      if (key == KEY_ENTER) FinishTyping();
      else if (key == KEY_ESC) DiscardTyping();
      else if (key == KEY_BACKSPACE) backspace();
      else if (key == KEY_DEL) delete_key();
      else if (PrintableKey(key)) type_char(key);
      else vbeep();
      return;
    case BKGRND:
      TypeBackgroundKey(key);
      return;
    case TICKER:
      if (key == KEY_ENTER) StartTickerAtCursor();
      else vbeep();
      return;
    case SUBFORM:
      SubformKey(key);
      return;
    default:
      vbeep();
      return;
  }
}
