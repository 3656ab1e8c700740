// The whole designer: Alt T on a form with two fields runs it as data
// entry from the keyboard, and Esc brings the designer's screen back.
#include <cstring>

#include "designer/core/form_objects.h"
#include "casement/entry.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"
#include "tests/testform/form_fixture.h"

namespace {

struct Cells {
  std::vector<std::string> chars;
  std::vector<std::vector<uint8_t>> colours;
  bool operator==(const Cells&) const = default;
};

Cells cells_of(const plat::Headless& h) {
  Cells c;
  for (int r = 0; r < 25; ++r) {
    c.chars.push_back(h.row_text(r));
    std::vector<uint8_t> row;
    for (int col = 0; col < 80; ++col) row.push_back(h.colour_at(r, col));
    c.colours.push_back(row);
  }
  return c;
}

Cells before;
int cursor_before_row = 0, cursor_before_col = 0;

// A prompt and its field, as the editor leaves them, painted.
void pair(int row, const char* prompt, const char* type, const char* picture) {
  FormSlot& s = CurrentSlot();
  FieldDetail* d = new FieldDetail;
  d->prompt_text = CopyText(prompt);
  d->display_text = CopyText(picture);
  d->flags = FF_EDIT | FF_SELECT;
  d->users = 2;
  FormObject* p = new FormObject;
  p->kind = PROMPT;
  p->row = static_cast<int16_t>(row);
  p->column = 2;
  p->width = static_cast<int16_t>(std::strlen(prompt));
  p->field = d;
  p->paired = 1;
  p->number = s.form.next_field_number;
  FormObject* f = new FormObject;
  f->kind = FIELD;
  std::strcpy(f->type_name, type);
  f->row = static_cast<int16_t>(row);
  f->column = 8;
  f->width = static_cast<int16_t>(std::strlen(picture));
  f->field = d;
  f->paired = 1;
  f->number = s.form.next_field_number++;
  AppendObject(s, p);
  AppendObject(s, f);
  vputs(s.edit_window, row, 2, s.form.normal_prompt, prompt);
  vputs(s.edit_window, row, 8, s.form.normal_field, picture);
}

bool set_up_form(plat::Headless& h) {
  pair(2, "Qty:", "INTEGER", "999");
  pair(4, "Day:", "DATE", "99/99/99");
  vgoto(EditWindow(), 0, 0);  // painting moved the cursor
  CurrentSlot().window.titles[0] = "Order";
  before = cells_of(h);
  cursor_before_row = h.cursor_row();
  cursor_before_col = h.cursor_col();
  return true;
}

// The refused date keeps the cursor in its field (interior from screen
// row 1, column 1).
bool still_in_date(plat::Headless& h) { return h.cursor_row() == 5 && h.cursor_col() >= 9 && h.cursor_col() < 17; }

// Every cell, colour and the cursor as before Alt T.
bool designer_back(plat::Headless& h) {
  Cells now = cells_of(h);
  for (int r = 0; r < 25; ++r) {
    if (now.chars[r] != before.chars[r])
      ADD_FAILURE() << "row " << r << " was\n" << before.chars[r] << "\nnow\n" << now.chars[r];
    else if (now.colours[r] != before.colours[r])
      ADD_FAILURE() << "colours of row " << r;
  }
  return cells_of(h) == before && h.cursor_row() == cursor_before_row && h.cursor_col() == cursor_before_col;
}

bool qty_on_row(plat::Headless& h) { return h.text(3, 9, 3).find("42") != std::string::npos; }

class DesignerTestForm : public HeadlessTest {};

TEST_F(DesignerTestForm, AltTRunsTheFormAndEscRestoresTheDesigner) {
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", {KEY_ALT_T}, set_up_form},
      {"Order", {'4', '2', KEY_TAB}},
      {"", {'1', '3', '3', '1', '9', '9', KEY_TAB}, qty_on_row},
      {"13/31/99", {KEY_ESC}, still_in_date},
      {"Form1", {KEY_ALT_Q}, designer_back},
      {"Are you sure you want to quit?", {'Y'}},
      {"Casement Library", {'\r'}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
