// The editor's fixture with keys queued for the subform dialogs, and
// helpers that start a subform and type its items on the definition bar.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "designer/core/subform_detail.h"
#include "designer/shell/designer_screen.h"
#include "tests/support/editor_fixture.h"

// Where the tests start their subforms.
constexpr int kRow = 3, kCol = 10;

class SubformTest : public EditorTest {
 protected:
  // Keys for the dialogs that the next Press opens.
  void Queue(const std::string& text);
  void Queue(std::initializer_list<uint16_t> keys);
  // The definition dialog: the name, then screen rows, scroll rows and
  // maximum columns where not 0, then OK.
  void QueueDefinition(const std::string& name, int rows = 0, int scroll = 0, int cols = 0);
  // The item dialog: the type guessed (or the one named), then OK.
  void QueueItem(const std::string& type = "");
  // A new subform at (row, col) in SUBFORM mode, its dialog confirmed: the
  // object, with its definition bar open.
  FormObject* StartSubform(int row, int col, const std::string& name, int rows = 0, int scroll = 0, int cols = 0);
  // Types a template at the cursor and finishes the item with Enter.
  void AddItem(const std::string& text, const std::string& type = "");
  // A subform with its items, defined and ended from scratch.
  FormObject* MakeSubform(int row, int col, const std::vector<std::pair<int, std::string>>& items, int cols = 30);
  SubformDetail& Detail(FormObject* o) { return *o->subform; }
  FormObject* FirstSubform() const;
  int Beeps() const;
};
