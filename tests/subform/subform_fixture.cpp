/*
 * Queues a dialog's keys before the press that opens it, because the dialog reads them before
 * Press returns. The larger helpers build on that order. MakeSubform starts a subform, moves to
 * each item's column on the same row to add it, then ends the definition.
 */
#include "tests/subform/subform_fixture.h"

#include "designer/core/editor_state.h"
#include "designer/shell/designer_screen.h"
#include "casement/input.h"

void SubformTest::Queue(const std::string& text) {
  for (unsigned char c : text) screen->type_key(c);
}

void SubformTest::Queue(std::initializer_list<uint16_t> keys) {
  for (uint16_t k : keys) screen->type_key(k);
}

void SubformTest::QueueDefinition(const std::string& name, int rows, int scroll, int cols) {
  Queue(name);
  const int values[3] = {rows, scroll, cols};
  // Tabs owed since the last field filled, so a 0 only adds a move: 0, 0, 30 sends three Tabs,
  // Ctrl-K and 30, while 4, 0, 12 sends one Tab before 4 and two before 12.
  int tabs = 0;
  for (int v : values) {
    ++tabs;
    if (!v) continue;
    for (; tabs > 0; --tabs) Queue({KEY_TAB});
    Queue({KEY_CTRL_K});
    Queue(std::to_string(v));
  }
  Queue({KEY_CTRL_ENTER});
}

void SubformTest::QueueItem(const std::string& type) {
  if (type.empty()) {
    Queue({KEY_ENTER});
  } else {
    // Esc leaves the list; the entry holds the guessed type until cleared.
    Queue({KEY_ESC, KEY_CTRL_K});
    Queue(type);
  }
  Queue({KEY_CTRL_ENTER});
}

FormObject* SubformTest::StartSubform(int row, int col, const std::string& name, int rows, int scroll, int cols) {
  SelectMode(SUBFORM);
  Goto(row, col);
  QueueDefinition(name, rows, scroll, cols);
  Press(KEY_ENTER);
  return CurrentSlot().typing;
}

void SubformTest::AddItem(const std::string& text, const std::string& type) {
  Type(text);
  QueueItem(type);
  Press(KEY_ENTER);
}

FormObject* SubformTest::MakeSubform(int row, int col, const std::vector<std::pair<int, std::string>>& items,
                                     int cols) {
  FormObject* o = StartSubform(row, col, "Lines", 0, 0, cols);
  for (const auto& [at, text] : items) {
    Goto(row, at);
    AddItem(text);
  }
  // No template is being typed now, so this Enter ends the definition instead of opening an item
  // dialog.
  Press(KEY_ENTER);
  return o;
}

FormObject* SubformTest::FirstSubform() const {
  for (FormObject* o : Objects())
    if (o->kind == SUBFORM) return o;
  return nullptr;
}

int SubformTest::Beeps() const { return screen->beeps(); }
