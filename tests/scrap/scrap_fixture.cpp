#include "tests/scrap/scrap_fixture.h"

#include "designer/dialogs/message_box.h"
#include "designer/editor/editor_commands.h"
#include "designer/editor/scrap.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "designer/core/loop_state.h"

void ScrapTest::SetUp() {
  DesignerTest::SetUp();
  screen->set_starve_limit(5000);
  screen->set_feeder([this](plat::Headless& h) {
    std::string text;
    for (int r = 7; r < 10; ++r) text += h.text(r, 22, 36);
    boxes.push_back(Squeeze(text));
    h.type_key(KEY_ENTER);
    return boxes.size() < 50;
  });
}

void ScrapTest::TearDown() {
  DesignerTest::TearDown();
}

void ScrapTest::Press(uint16_t key) {
  HandleKey(key);
}

void ScrapTest::Goto(int row, int col) { vgoto(EditWindow(), row, col); }
int ScrapTest::Row() const { return vrecord(EditWindow())->cursor_row; }
int ScrapTest::Col() const { return vrecord(EditWindow())->cursor_col; }

void ScrapTest::Block(int r1, int c1, int r2, int c2) {
  Goto(r1, c1);
  Press(KEY_ALT_A);
  Goto(r2, c2);
  Press(KEY_ALT_A);
}

std::string ScrapTest::Cells(int row, int col, int len) const {
  WindowRecord* w = vrecord(EditWindow());
  std::string s;
  for (int c = col; c < col + len && c < w->log_width; ++c) s += static_cast<char>(w->cell(row, c)[0]);
  return s;
}

int ScrapTest::AttrAt(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }

std::vector<FormObject*> ScrapTest::Objects() const {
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

std::vector<FormObject*> ScrapTest::Scrap() const { return ScrapObjects(); }

namespace {

FormObject* make(int kind, int row, int col, const std::string& text) {
  vgoto(EditWindow(), row, col);
  FormObject* o = CreateObjectAtCursor(kind);
  if (!o) return nullptr;
  SetObjectText(o, text);
  o->width = static_cast<int16_t>(text.size());
  DrawObject(o);
  return o;
}

}  // namespace

FormObject* ScrapTest::Prompt(int row, int col, const std::string& text) { return make(PROMPT, row, col, text); }

FormObject* ScrapTest::Field(int row, int col, const std::string& text, const std::string& name) {
  FormObject* o = make(FIELD, row, col, text);
  snprintf(o->name, sizeof o->name, "%s", name.c_str());
  snprintf(o->type_name, sizeof o->type_name, "STRING");
  return o;
}

FormObject* ScrapTest::Atsay(int row, int col, const std::string& text) { return make(ATSAY, row, col, text); }

FormObject* ScrapTest::Memo(int row, int col, const std::string& text, int rows, int cols, bool framed) {
  FormObject* o = make(MEMO, row, col, text);
  o->field->memo->rows = static_cast<int16_t>(rows);
  o->field->memo->cols = static_cast<int16_t>(cols);
  o->field->memo->frame = framed ? 1 : 0;
  snprintf(o->name, sizeof o->name, "notes");
  return o;
}
