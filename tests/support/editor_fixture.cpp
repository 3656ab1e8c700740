/*
 * Drives the form editor by keys and reads the result back from the edit window and the current
 * slot. Typed text goes straight to the key handler, while keys for a dialog are queued on the
 * headless screen beforehand, because the handler reads them itself. When that queue runs dry, the
 * feeder logs the box on screen and answers it.
 */
#include "tests/support/editor_fixture.h"

#include "designer/dialogs/message_box.h"
#include "designer/editor/editor_commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "designer/core/loop_state.h"

void EditorTest::SetUp() {
  DesignerTest::SetUp();
  screen->set_starve_limit(5000);
  screen->set_feeder([this](plat::Headless& h) {
    boxes.push_back(MessageBoxText(h));
    uint16_t key = KEY_ENTER;
    if (!answers.empty()) {
      key = answers.front();
      answers.pop_front();
    }
    h.type_key(key);
    // The result turns false at the fiftieth box, after its key has been queued.
    return boxes.size() < 50;
  });
}

void EditorTest::TearDown() {
  DesignerTest::TearDown();
}

void EditorTest::Press(uint16_t key) {
  HandleKey(key);
}

void EditorTest::Type(const std::string& text) {
  for (unsigned char c : text) Press(c);
}

int EditorTest::Row() const { return vrecord(EditWindow())->cursor_row; }
int EditorTest::Col() const { return vrecord(EditWindow())->cursor_col; }
void EditorTest::Goto(int row, int col) { vgoto(EditWindow(), row, col); }

std::string EditorTest::Cells(int row, int col, int len) const {
  WindowRecord* w = vrecord(EditWindow());
  std::string s;
  // Takes the character byte of each cell and stops at the window's logical width, so the text can
  // be shorter than `len`.
  for (int c = col; c < col + len && c < w->log_width; ++c) s += static_cast<char>(w->cell(row, c)[0]);
  return s;
}

std::vector<FormObject*> EditorTest::Objects() const {
  std::vector<FormObject*> v;
  FormObject* head = CurrentSlot().objects;
  if (!head) return v;
  FormObject* o = head;
  // The list is circular, so the walk ends on meeting the head again; an empty list has returned
  // above.
  do {
    v.push_back(o);
    o = o->next;
  } while (o != head);
  return v;
}

FormObject* EditorTest::AddPrompt(int row, int col, const std::string& text) {
  SelectMode(PROMPT);
  Goto(row, col);
  Type(text);
  // Read before Enter ends the typing, while the slot still points at this object.
  FormObject* o = CurrentSlot().typing;
  Press(KEY_ENTER);
  return o;
}

FormObject* EditorTest::AddAtsay(int row, int col, const std::string& text) {
  SelectMode(ATSAY);
  Goto(row, col);
  Type(text);
  FormObject* o = CurrentSlot().typing;
  Press(KEY_ENTER);
  return o;
}

FormObject* EditorTest::AddField(int row, int col, const std::string& picture, const std::string& type,
                                 const std::string& name) {
  SelectMode(FIELD);
  Goto(row, col);
  Type(picture);
  FormObject* o = CurrentSlot().typing;
  // The pick list opens on the type entry: Esc leaves it, then the type,
  // Tab to the name, the name, Ctrl-Enter accepts.
  screen->type_key(KEY_ESC);
  // Clears up to ten characters of the type already in the entry.
  for (int i = 0; i < 10; ++i) screen->type_key(KEY_BACKSPACE);
  for (char c : type) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_TAB);
  for (char c : name) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_CTRL_ENTER);
  Press(KEY_ENTER);
  return o;
}
