#include "tests/fieldkinds/fieldkinds_fixture.h"

#include "designer/dialogs/message_box.h"
#include "designer/editor/editor_commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/settings.h"
#include "designer/shell/slots.h"
#include "lib/entry/transaction.h"
#include "lib/input/input.h"
#include "lib/screen/screen.h"

void FieldKindsTest::SetUp() {
  DesignerTest::SetUp();
  screen->set_starve_limit(5000);
  screen->set_feeder([this](plat::Headless& h) {
    std::string text;
    for (int r = 7; r < 10; ++r) text += h.text(r, 22, 36);
    boxes.push_back(Squeeze(text));
    uint16_t key = KEY_ENTER;
    if (!answers.empty()) {
      key = answers.front();
      answers.pop_front();
    }
    h.type_key(key);
    return boxes.size() < 50;
  });
}

void FieldKindsTest::TearDown() {
  DesignerTest::TearDown();
}

void FieldKindsTest::Press(uint16_t key) {
  DispatchKey(key);
  if (gEditor.palette_hit == 4) KeepCursorVisible();
}

void FieldKindsTest::Queue(const std::string& text) {
  for (unsigned char c : text) screen->type_key(c);
}

void FieldKindsTest::Queue(std::initializer_list<uint16_t> keys) {
  for (uint16_t k : keys) screen->type_key(k);
}

void FieldKindsTest::Goto(int row, int col) { vgoto(EditWindow(), row, col); }

std::string FieldKindsTest::Cells(int row, int col, int len) const {
  WindowRecord* w = vrecord(EditWindow());
  std::string s;
  for (int c = col; c < col + len && c < w->log_width; ++c) s += static_cast<char>(w->cell(row, c)[0]);
  return s;
}

std::vector<FormObject*> FieldKindsTest::Objects() const {
  std::vector<FormObject*> v;
  FormObject* head = CurrentSlot().objects;
  if (!head) return v;
  FormObject* o = head;
  do {
    v.push_back(o);
    o = o->next;
  } while (o != head);
  return v;
}

std::vector<uint8_t> FieldKindsTest::FormCells() const { return vrecord(EditWindow())->buffer; }
