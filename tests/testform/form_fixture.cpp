/*
 * Runs the designer's form test without a keyboard and records what data entry looked like. Tests
 * build objects in the current slot, each also painted into the edit window, then start the run. A
 * key feeder takes a snapshot of the transaction and screen at its first call and plays the
 * script, while a second feeder answers message boxes. Both are plain functions with no fixture
 * object, so they share results through static members, which set-up prepares for each test.
 */
#include "tests/testform/form_fixture.h"

#include <cstring>

#include "designer/dialogs/message_box.h"
#include "designer/editor/test_form.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"

std::vector<SeenField> FormTest::fields;
std::vector<std::string> FormTest::labels;
ScreenPicture FormTest::during;
EntryAttributes FormTest::attributes_during;
int FormTest::feeder_calls = 0;
std::vector<int> FormTest::script;
std::vector<std::string> FormTest::messages;

namespace {

// Lets feed_keys reach the current test's screen; SetUp points it there before a run can start.
plat::Headless* the_screen = nullptr;

ScreenPicture picture_of(const plat::Headless& h) {
  ScreenPicture p;
  for (int r = 0; r < 25; ++r) {
    p.chars.push_back(h.row_text(r));
    std::vector<uint8_t> c;
    for (int col = 0; col < 80; ++col) c.push_back(h.colour_at(r, col));
    p.colours.push_back(c);
  }
  // Where a hidden cursor stands does not show.
  p.cursor_row = h.cursor_visible() ? h.cursor_row() : -1;
  p.cursor_col = h.cursor_visible() ? h.cursor_col() : -1;
  // Windows are linked by handle through the window table, and handle 0 ends the chain.
  for (HWND w = kzscreen.display_head; w; w = kzscreen.window_table[w].next) p.stacking.push_back(w);
  p.current = kzscreen.current ? kzscreen.current->handle : 0;
  // Without an edit window its cursor and view stay at the zeros ScreenPicture starts with.
  if (WindowRecord* e = EditWindow() > 0 ? vrecord(EditWindow()) : nullptr) {
    p.edit_cursor_row = e->cursor_row;
    p.edit_cursor_col = e->cursor_col;
    p.view_row = e->view_row;
    p.view_col = e->view_col;
  }
  return p;
}

// Stands in for the keyboard of the running form.
int feed_keys(void*, TransactionRecord* t) {
  // Takes the number before counting up, so the first call is 0 and also returns script[0].
  int call = FormTest::feeder_calls++;
  // The snapshot is taken once, before any key has been returned. A test that runs the form twice
  // must set feeder_calls back to 0 to get a second one.
  if (call == 0) {
    // last_field is an index, not a count, so the loop includes it.
    for (int i = 0; i <= t->last_field; ++i) {
      const FieldRecord& f = t->fields[i];
      SeenSubform seen;
      if (f.type == SUBFORM_FIELD && f.data) {
        // The cast holds only for SUBFORM_FIELD, the type under which tickers arrive as well.
        // Texts are copied into strings, so the snapshot does not depend on the transaction after
        // the run.
        const SubformRecord* s = static_cast<const SubformRecord*>(f.data);
        seen = {s->screen_rows, s->max_rows, s->max_columns, s->item_spacing, s->row_spaces, s->window_attr,
                s->frame_attr, s->normal_attr, s->selected_field_attr, s->selected_line_attr, s->protected_attr,
                s->options, s->no_echo, s->separator, s->frame ? s->frame : "", {}};
        const SubformItem* it = s->first_item;
        for (int n = 0; it && n < s->item_count; ++n, it = it->next)
          seen.items.push_back({it->type, it->column, it->width, it->options, it->seed ? it->seed : "",
                                it->title ? it->title : ""});
      }
      FormTest::fields.push_back({f.type, f.row, f.prompt_col, f.field_col, f.prompt ? f.prompt : "",
                                  f.data != nullptr, f.flags, seen});
    }
    for (int i = 0; i <= t->last_label; ++i)
      FormTest::labels.push_back(t->labels[i].text ? t->labels[i].text : "");
    FormTest::during = picture_of(*the_screen);
    FormTest::attributes_during = kzentry.attributes;
  }
  if (call < static_cast<int>(FormTest::script.size())) return FormTest::script[call];
  // Once the script is used up, Esc and Ctrl-Enter alternate. With a script of 2 keys, call 2
  // gives Esc, call 3 Ctrl-Enter and call 4 Esc again.
  return (call - FormTest::script.size()) % 2 ? KEY_CTRL_ENTER : KEY_ESC;
}

// Reads each message box and confirms it.
bool confirm_box(plat::Headless& h) {
  // The text is recorded before Enter is typed, while the box is still up. False means that no box
  // was showing and no key was typed.
  std::string text;
  if (!ShownMessage(text)) return false;
  FormTest::messages.push_back(text);
  h.type_key(KEY_ENTER);
  return true;
}

}  // namespace

char* CopyText(const char* s) {
  char* c = new char[std::strlen(s) + 1];
  std::strcpy(c, s);
  return c;
}

// The list is circular: the head's prev is the last object, so appending needs no walk, and a
// single object links to itself both ways.
void AppendObject(FormSlot& s, FormObject* o) {
  if (!s.objects) {
    s.objects = o->next = o->prev = o;
    return;
  }
  FormObject* last = s.objects->prev;
  last->next = o;
  o->prev = last;
  o->next = s.objects;
  s.objects->prev = o;
}

// Values from the first picture are printed before those from the second. A row's colours are
// mentioned only when its characters agree, so one changed row gives one entry.
std::string Differences(const ScreenPicture& a, const ScreenPicture& b) {
  std::string out;
  for (size_t r = 0; r < a.chars.size() && r < b.chars.size(); ++r) {
    if (a.chars[r] != b.chars[r]) out += "row " + std::to_string(r) + ":\n  " + a.chars[r] + "\n  " + b.chars[r] + "\n";
    else if (a.colours[r] != b.colours[r]) out += "colours of row " + std::to_string(r) + "\n";
  }
  auto pair = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  if (a.cursor_row != b.cursor_row || a.cursor_col != b.cursor_col)
    out += "screen cursor " + pair(a.cursor_row, a.cursor_col) + " / " + pair(b.cursor_row, b.cursor_col) + "\n";
  if (a.stacking != b.stacking) out += "window stacking\n";
  if (a.current != b.current) out += "current window\n";
  if (a.edit_cursor_row != b.edit_cursor_row || a.edit_cursor_col != b.edit_cursor_col)
    out += "edit cursor " + pair(a.edit_cursor_row, a.edit_cursor_col) + " / " +
           pair(b.edit_cursor_row, b.edit_cursor_col) + "\n";
  if (a.view_row != b.view_row || a.view_col != b.view_col)
    out += "view " + pair(a.view_row, a.view_col) + " / " + pair(b.view_row, b.view_col) + "\n";
  return out;
}

void FormTest::SetUp() {
  // Hooks and results are static and outlive a test, so they are put back here rather than relying
  // on the previous test.
  gTestForm = TestFormHooks{};
  DesignerTest::SetUp();
  the_screen = screen;
  fields.clear();
  labels.clear();
  messages.clear();
  script.clear();
  feeder_calls = 0;
  during = ScreenPicture{};
  // With the edit cursor away from the origin, a run that fails to restore it shows up in
  // Differences.
  vgoto(EditWindow(), 3, 7);
  screen->set_starve_limit(2000);
  screen->set_feeder(confirm_box);
}

void FormTest::TearDown() {
  for (FormSlot& s : gSlots) {
    FormObject* o = s.objects;
    // In a circular list the end test has to follow the step, since testing first would stop at
    // the head at once. The outer check covers an empty slot.
    if (o) do {
        delete o->subform;
        // Cleared so that FreeObjectList does not meet a pointer to a deleted subform.
        o->subform = nullptr;
        o = o->next;
      } while (o != s.objects);
    FreeObjectList(s.objects);
    s.objects = nullptr;
  }
  gTestForm = TestFormHooks{};
  DesignerTest::TearDown();
}

// The flag and the hook together put feed_keys in place of the keyboard. Only the flag is lowered
// afterwards; the hook stays until TearDown. Results are not cleared here, so a second run in one
// test appends to fields, labels and messages unless the test empties them.
void FormTest::RunTest() {
  gLoop.demo_driven = true;
  gTestForm.demo_key_feeder = feed_keys;
  TestCurrentForm();
  gLoop.demo_driven = false;
}

ScreenPicture FormTest::Picture() const { return picture_of(*screen); }

FormSlot& FormTest::slot() { return CurrentSlot(); }

// Reads the window's own cells rather than the screen, taking the character byte of each and
// leaving the attribute.
std::string FormTest::EditCells(int row, int col, int len) {
  WindowRecord* e = vrecord(EditWindow());
  std::string s;
  for (int c = col; c < col + len; ++c) s += static_cast<char>(e->cell(row, c)[0]);
  return s;
}

namespace {

FormObject* new_object(int kind, int row, int col, int width) {
  FormObject* o = new FormObject;
  o->kind = static_cast<int16_t>(kind);
  o->row = static_cast<int16_t>(row);
  o->column = static_cast<int16_t>(col);
  o->width = static_cast<int16_t>(width);
  return o;
}

}  // namespace

FormObject* FormTest::Prompt(int row, int col, const char* text) {
  FormObject* o = new_object(PROMPT, row, col, static_cast<int>(std::strlen(text)));
  o->field = new FieldDetail;
  o->field->prompt_text = CopyText(text);
  // Counts the objects that share this record; a field paired with the prompt later raises it to
  // 2.
  o->field->users = 1;
  o->number = slot().form.next_field_number++;
  AppendObject(slot(), o);
  vputs(EditWindow(), row, col, slot().form.normal_prompt, text);
  return o;
}

namespace {

// A field, memo or ticker: paired with its prompt, or with a record of its own.
FieldDetail* pair_or_own(FormObject* o, FormObject* prompt, FormSlot& s) {
  // A paired object takes the prompt's number and uses up none itself: a prompt numbered 3 gives
  // its field 3 as well, and the next unpaired object gets 4.
  if (prompt) {
    o->paired = prompt->paired = 1;
    o->number = prompt->number;
    o->field = prompt->field;
    ++o->field->users;
  } else {
    o->number = s.form.next_field_number++;
    o->field = new FieldDetail;
    o->field->users = 1;
  }
  // Overwrites the flags even in a shared record, so a test that wants others must set them after
  // building the object.
  o->field->flags = FF_EDIT | FF_SELECT;
  return o->field;
}

}  // namespace

// The picture sets the width and is also the text painted, so "99/99/99" makes a field of 8 cells.
FormObject* FormTest::Field(int row, int col, const char* type, const char* picture, FormObject* prompt) {
  FormObject* o = new_object(FIELD, row, col, static_cast<int>(std::strlen(picture)));
  std::strcpy(o->type_name, type);
  FieldDetail* d = pair_or_own(o, prompt, slot());
  d->display_text = CopyText(picture);
  AppendObject(slot(), o);
  vputs(EditWindow(), row, col, slot().form.normal_field, picture);
  return o;
}

FormObject* FormTest::Memo(int row, int col, int width, FormObject* prompt) {
  FormObject* o = new_object(MEMO, row, col, width);
  FieldDetail* d = pair_or_own(o, prompt, slot());
  d->display_text = CopyText(std::string(width, 'M').c_str());
  d->memo = new MemoDetail;
  d->memo->window = vcreate(4, 20, 1, 0);
  // Rows and columns repeat the size given to vcreate and must change with it.
  d->memo->rows = 4;
  d->memo->cols = 20;
  vputs(d->memo->window, 0, 0, 1, "memo text");
  AppendObject(slot(), o);
  vputs(EditWindow(), row, col, slot().form.normal_field, d->display_text);
  return o;
}

FormObject* FormTest::Ticker(int row, int col, int width, const char* picture, FormObject* prompt) {
  FormObject* o = new_object(TICKER, row, col, width);
  std::strcpy(o->type_name, "STRING");
  FieldDetail* d = pair_or_own(o, prompt, slot());
  d->picture = CopyText(picture);
  d->screen_width = static_cast<int16_t>(width);
  AppendObject(slot(), o);
  // Only the visible part is painted: width 6 with a picture of 12 characters shows the first six.
  // The picture must have at least width characters, as exactly that many are read.
  vputs(EditWindow(), row, col, slot().form.normal_field, std::string(picture, width).c_str());
  return o;
}

FormObject* FormTest::Atsay(int row, int col, const char* text, int attr) {
  FormObject* o = new_object(ATSAY, row, col, static_cast<int>(std::strlen(text)));
  o->atsay = new AtsayDetail;
  o->atsay->attribute = static_cast<int16_t>(attr);
  o->atsay->text = CopyText(text);
  o->attribute = static_cast<int16_t>(attr);
  // Atsays are numbered from their own counter, so adding one does not shift the field numbers.
  o->number = slot().form.atsay_count++;
  AppendObject(slot(), o);
  vputs(EditWindow(), row, col, attr, text);
  return o;
}

FormObject* FormTest::Subform(int row, int col, std::vector<SubformItemDetail> items) {
  // The width of 7 is the length of the word SUBFORM, painted below as the placeholder; the
  // subform's real size is in the header.
  FormObject* o = new_object(SUBFORM, row, col, 7);
  o->number = slot().form.next_field_number++;
  o->attribute = 3;
  o->subform = new SubformDetail;
  StoredSubform& h = o->subform->header;
  h.row = static_cast<int16_t>(row);
  h.column = static_cast<int16_t>(col);
  // Four rows are the least this framed subform can have: two for the frame, one title line, which
  // is kept even without titles, and one row of data.
  h.screen_rows = 4;
  h.max_rows = 6;
  h.max_columns = 30;
  h.window_attr = 1;
  h.frame_attr = 1;
  h.normal_attr = 7;
  h.selected_field_attr = 15;
  h.selected_line_attr = 7;
  h.protected_attr = 13;
  h.no_echo = '*';
  h.separator = 0xC4;
  h.options = SO_FRAME | SO_CURSORWRAP | SO_TITLE_CENTRE;
  std::strcpy(o->subform->frame_string, SINGLEFRAME);
  std::strcpy(o->subform->name, "Lines");
  // Item columns count from the edit window, not from the subform: in a subform at column 5, an
  // item at column 9 reaches the transaction as column 4.
  o->subform->items = std::move(items);
  AppendObject(slot(), o);
  vputs(EditWindow(), row, col, 3, "SUBFORM");
  return o;
}

SubformItemDetail FormTest::Item(const char* type, int column, const char* picture, const char* title) {
  SubformItemDetail it;
  std::strcpy(it.type_name, type);
  it.column = static_cast<int16_t>(column);
  it.width = static_cast<int16_t>(std::strlen(picture));
  it.template_text = picture;
  it.title = title;
  return it;
}

// Paints cells without creating a FormObject, so the text can reach the test window only by the
// copying of cells.
void FormTest::Background(int row, int col, const char* text) { vputs(EditWindow(), row, col, 1, text); }
