/*
 * Drives the designer's dialogs from scripted key groups and builds form objects for the parameter
 * tests. When the headless screen asks for input, the feeder records and answers a message if one
 * is shown; otherwise it stores the screen's text and colours and types the next group. Snapshot n
 * therefore shows the screen that group n was typed into, as long as one script is used. The
 * object builders number, fill and draw prompts, fields and atsays on the current form.
 */
#include "tests/parameters/parameters_fixture.h"

#include <cstring>

#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "designer/shell/startup.h"
#include "casement/entry.h"
#include "casement/input.h"
#include "designer/core/screen_state.h"

namespace {

char* copy_text(const char* s) {
  char* c = new char[std::strlen(s) + 1];
  std::strcpy(c, s);
  return c;
}

}  // namespace

void ParametersTest::SetUp() {
  DesignerTest::SetUp();
  screen->set_starve_limit(2000);
  screen->set_feeder([this](plat::Headless& h) {
    std::string text;
    // Messages come first and use up neither a group nor a snapshot, so scripts leave out the
    // Enter that dismisses them.
    if (ShownMessage(text)) {
      messages.push_back(text);
      h.type_key(KEY_ENTER);
      return true;
    }
    if (script_.empty()) return false;
    std::vector<std::string> rows, colours;
    for (int r = 0; r < 25; ++r) {
      rows.push_back(h.row_text(r));
      std::string c;
      for (int col = 0; col < 80; ++col) c += static_cast<char>(h.colour_at(r, col));
      colours.push_back(c);
    }
    snapshots.push_back(rows);
    colour_snapshots.push_back(colours);
    for (uint16_t k : script_.front()) h.type_key(k);
    script_.erase(script_.begin());
    return true;
  });
}

void ParametersTest::TearDown() { DesignerTest::TearDown(); }

// Replaces the groups still waiting but keeps messages and snapshots, so after a second script
// snapshot indexes run on from the first.
void ParametersTest::Script(std::vector<std::vector<uint16_t>> groups) { script_ = std::move(groups); }

FormSlot& ParametersTest::slot() { return CurrentSlot(); }

FormObject* ParametersTest::Prompt(int row, int col, const char* text) {
  FormObject* o = NewObject();
  o->kind = PROMPT;
  o->row = static_cast<int16_t>(row);
  o->column = static_cast<int16_t>(col);
  o->width = static_cast<int16_t>(std::strlen(text));
  o->field = new FieldDetail{};
  o->field->prompt_text = copy_text(text);
  o->field->users = 1;
  o->number = slot().form.next_field_number++;
  DrawObject(o);
  return o;
}

FormObject* ParametersTest::Field(int row, int col, const char* name, const char* picture, FormObject* prompt) {
  FormObject* o = NewObject();
  o->kind = FIELD;
  o->row = static_cast<int16_t>(row);
  o->column = static_cast<int16_t>(col);
  o->width = static_cast<int16_t>(std::strlen(picture));
  std::strcpy(o->name, name);
  std::strcpy(o->type_name, "STRING");
  if (prompt) {
    // A paired field shares its prompt's detail and number: `users` goes from 1 to 2 and no new
    // field number is taken.
    o->field = prompt->field;
    ++o->field->users;
    o->number = prompt->number;
    o->paired = prompt->paired = 1;
  } else {
    o->field = new FieldDetail{};
    o->field->users = 1;
    o->number = slot().form.next_field_number++;
  }
  o->field->display_text = copy_text(picture);
  // A second copy, so the picture and the displayed text never share storage.
  o->field->picture = copy_text(picture);
  o->field->flags = FF_EDIT | FF_SELECT;
  ++slot().form.field_count;
  DrawObject(o);
  return o;
}

FormObject* ParametersTest::Atsay(int row, int col, const char* text) {
  FormObject* o = NewObject();
  o->kind = ATSAY;
  o->row = static_cast<int16_t>(row);
  o->column = static_cast<int16_t>(col);
  o->width = static_cast<int16_t>(std::strlen(text));
  o->atsay = new AtsayDetail{};
  o->atsay->attribute = 1;
  o->atsay->text = copy_text(text);
  o->number = slot().form.atsay_count++;
  DrawObject(o);
  return o;
}

std::string ParametersTest::EditCells(int row, int col, int len) {
  WindowRecord* e = vrecord(EditWindow());
  std::string s;
  for (int c = col; c < col + len; ++c) s += static_cast<char>(e->cell(row, c)[0]);
  return s;
}

// Ctrl K comes first so that the text replaces the entry's old value. No Tab or Enter is added;
// the caller joins those on.
std::vector<uint16_t> ParametersTest::Retype(const std::string& text) {
  std::vector<uint16_t> keys{KEY_CTRL_K};
  // Unsigned, so a character above 0x7F is not sign-extended: 0xB0 stays 0x00B0 as a key.
  for (unsigned char c : text) keys.push_back(c);
  return keys;
}
