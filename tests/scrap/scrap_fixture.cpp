/*
 * Supports the scrap tests by building finished objects straight through the editor's own calls,
 * while selections are made with real key presses. The object builders share one helper that
 * places the cursor, creates, fills and draws; the field and memo builders then add what their
 * kind needs. Building moves the edit window's cursor, so a test must place it again before
 * pressing a command key.
 */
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

// The first corner should be an empty cell: on an object the same key selects just that object and
// opens no block.
void ScrapTest::Block(int r1, int c1, int r2, int c2) {
  Goto(r1, c1);
  Press(KEY_ALT_A);
  Goto(r2, c2);
  Press(KEY_ALT_A);
}

// A cell's attribute is its second byte.
int ScrapTest::AttrAt(int row, int col) const { return vrecord(EditWindow())->cell(row, col)[1]; }

std::vector<FormObject*> ScrapTest::Scrap() const { return ScrapObjects(); }

namespace {

FormObject* make(int kind, int row, int col, const std::string& text) {
  // The object is created at the cursor, so the move must come first; text and width must be set
  // before it is drawn.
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
