// FORM PARAMETERS and DEFAULT PARAMETERS: one layout, bound either to the
// current form's records or to the program's defaults, with their OK
// checks.
#include <cstdio>
#include <cstring>
#include <vector>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/graphic_map.h"
#include "designer/core/param_codecs.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/dialogs/parameter_texts.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/resize_window.h"
#include "casement/menu.h"

// Returns the message for the first rule broken, or null when the sizes are acceptable. Equal
// sizes pass: a 25 by 80 physical window in a 25 by 80 logical one on a 25 by 80 screen is
// accepted. The logical size is tested first, so its message wins when both rules are broken.
const char* WindowSizeRefusal(const WindowParameters& wp, int screen_rows, int screen_cols) {
  if (wp.log_rows < wp.phys_rows || wp.log_cols < wp.phys_cols) return kPhysicalLargerThanLogicalMessage;
  if (wp.phys_rows > screen_rows || wp.phys_cols > screen_cols) return kPhysicalLargerThanScreenMessage;
  return nullptr;
}

// The list may be a ring or end in null; the loop stops at either. The test comes after the body
// because a ring starts with o equal to head, which would otherwise end the walk before any object
// was looked at. An empty list fits any size.
bool ObjectsFitIn(const FormObject* head, int rows, int cols) {
  if (!head) return true;
  const FormObject* o = head;
  do {
    if (!ObjectFitsAt(o, o->row, o->column, rows, cols)) return false;
    o = o->next;
  } while (o && o != head);
  return true;
}

namespace {

constexpr int kParametersCols = 78;
constexpr int kFormHelp = 7, kDefaultHelp = 12;
constexpr int kTextRoom = 8;  // the frame and line-draw entries show eight characters

struct ParametersAttributeRow {
  int row;
  const char* label;
  int16_t FormParameters::*member;
  const char* title;
};
const ParametersAttributeRow kParametersAttributeRows[] = {
    {2, "Norm Prompt:", &FormParameters::normal_prompt, "     Default Normal Prompt     "},
    {3, "Sel Prompt:", &FormParameters::selected_prompt, "     Default Select Prompt      "},
    {4, "Norm Field:", &FormParameters::normal_field, "      Default Normal Field      "},
    {5, "Sel Field:", &FormParameters::selected_field, "      Default Select Field      "},
    {6, "Prot Field:", &FormParameters::protected_field, "      Default Protect Field     "},
    {7, "Alt Norm Prompt:", &FormParameters::alt_normal_prompt, "        Alt Normal Prompt       "},
    {8, "Alt Sel Prompt:", &FormParameters::alt_selected_prompt, "        Alt Select Prompt       "},
    {9, "Alt Norm Field:", &FormParameters::alt_normal_field, "        Alt Normal Field        "},
    {10, "Alt Sel Field:", &FormParameters::alt_selected_field, "       Alt Select Field        "},
    {11, "Alt Prot Field:", &FormParameters::alt_protected_field, "       Alt Protect Field        "},
    {12, "Atsay:", &FormParameters::atsay, "         Default Atsay          "},
    {13, "Title:", &FormParameters::title, "         Default Title          "},
    {14, "Background:", &FormParameters::background, "       Default Background       "},
    {15, "Line Draw:", &FormParameters::line_draw, "       Default Line Draw        "},
};

// What a "( )Set" button chooses for.
struct SetTarget {
  // This is -1 from the moment the button is made until the end of build(), when the entry gets
  // its field number.
  int field;  // the entry showing the value
  int16_t* variable;
  const char* title;
};

struct ParametersDialog {
  bool defaults = false;
  WindowParameters* wp = nullptr;
  FormParameters* fp = nullptr;
  TransactionRecord* t = nullptr;
  DialogParts* parts = nullptr;  // while the dialog is built
  std::vector<SetTarget> sets;
  std::vector<int> character_fields;  // entries that take graphic characters
  // Fields and labels are numbered in the order build() adds them, so moving an add call changes
  // the Tab order and the numbers after it.
  int next_field = 0;
  int next_label = 0;
  // One-character and eight-character entries edit copies; the records
  // take them when the dialog is accepted.
  char window_clear[2] = {}, screen_clear[2] = {}, no_echo[2] = {};
  char frame[kTextRoom + 1] = {}, line_draw[kTextRoom + 1] = {};
  // The window as the dialog found it.
  int16_t old_log_rows = 0, old_log_cols = 0, old_phys_rows = 0, old_phys_cols = 0;
  int16_t old_clear_char = 0, old_clear_attr = 0;
  bool resized = false;
};

int parameters_set_pressed(const ParametersDialog& d, size_t i, Control* c) {
  const SetTarget& s = d.sets[i];
  return SetButtonPressed(c, d.t, s.field, s.title, *s.variable);
}

// A button that opens a dialog of its own over this one (the field
// attributes of the record, the memo and subform defaults).
template <class Dialog>
int nested_pressed(Control* c, const Dialog& dialog) {
  // The button stays the default only while it is pressed.
  c->state &= static_cast<uint8_t>(~CS_MARKED);
  int topic = gLoop.help_topic;
  dialog();
  gLoop.help_topic = topic;
  DrawControlGroup(c->group);
  return 0;
}

// Alt keys and the other graphic keys type their characters into the
// character entries.
int parameters_read_key(const ParametersDialog& d, void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  for (int f : d.character_fields)
    if (f == t->current_field) return GraphicKeyChar(key);
  return key;
}

// Copies the first eight characters of a record's text into an entry's
// buffer.
void take_text(char* to, const char* from) {
  // All nine bytes are cleared first, so the copy of at most eight characters is terminated even
  // when the record's text is longer.
  std::memset(to, 0, kTextRoom + 1);
  const size_t room = kTextRoom;
  const size_t n = std::strlen(from);
  std::memcpy(to, from, n < room ? n : room);
}
// The typed characters replace the first eight of the record's text; the
// characters beyond the entry are kept, and a shortened entry is filled
// with blanks so that no frame character is lost.
void give_text(char* record_text, int room, const char* typed) {
  size_t old_len = strnlen(record_text, room - 1);
  size_t typed_len = strnlen(typed, kTextRoom);
  // `keep` is how much of the record's front gets rewritten. With "ABCDEFGHIJ" stored and "xyz"
  // typed it is 8, giving "xyz", five blanks and then "IJ". With "ABC" stored and "abcde" typed it
  // becomes 5 and the text grows.
  size_t keep = old_len > kTextRoom ? kTextRoom : old_len;
  if (typed_len > keep) keep = typed_len;
  std::memcpy(record_text, typed, typed_len);
  std::memset(record_text + typed_len, ' ', keep - typed_len);
  // A terminator is needed only when the text grew; otherwise the old one still stands at old_len.
  // As `keep` can reach 8, the record must have at least nine bytes.
  if (old_len < keep) record_text[keep] = 0;
}

int16_t character_of(const char* entry) {
  // Going through unsigned char keeps codes above 127 positive: 0xC4 is stored as 196, not -60. An
  // empty entry counts as a blank.
  unsigned char c = static_cast<unsigned char>(entry[0]);
  return static_cast<int16_t>(c ? c : ' ');
}

bool add_label(ParametersDialog& d, int row, int col, const char* text) {
  return SetLabel(d.t, d.next_label++, row, col, DialogLabelAttribute(), text) >= 0;
}

int add_entry(ParametersDialog& d, int type, int row, int prompt_col, const char* prompt, int entry_col,
              int width, const char* picture, void* data) {
  int index = d.next_field++;
  if (DefineField(d.t, index, type, row, prompt_col, prompt, entry_col, width, picture, data, 0) < 0) return -1;
  d.t->fields[index].flags |= FF_EXTERNAL;
  return index;
}

// A whole group of controls takes one field number, which is why kFieldCount counts groups and not
// their buttons.
ControlGroup* add_group(ParametersDialog& d) { return d.parts->Group(d.next_field++); }

// An attribute's "( )Set" button, added to a group of such buttons; its
// entry is defined later (entry_of), so that Tab meets the buttons first.
struct AttributeEntry {
  int row, prompt_col;
  const char* prompt;
  int entry_col;
  int16_t* variable;
};

bool add_set_button(ParametersDialog& d, ControlGroup* g, Control*& first, int row, int col, int16_t* variable,
                    const char* title) {
  size_t i = d.sets.size();
  Control* c =
      AddSetButton(g, row, col, first, [&d, i](Control* pressed) { return parameters_set_pressed(d, i, pressed); });
  if (!c) return false;
  if (!first) first = c;
  d.sets.push_back({-1, variable, title});
  return true;
}

int character_entry(ParametersDialog& d, int row, const char* prompt, char* buffer) {
  int f = add_entry(d, STRING, row, 2, prompt, 22, 1, nullptr, buffer);
  if (f >= 0) d.character_fields.push_back(f);
  return f;
}

// The order in which Tab visits the fields: the sizes and places, the three
// characters, Frame, the window's three "( )Set" buttons as one group and
// the fourteen of the logical attributes as another, the transaction flags,
// the two frame strings, OK and CANCEL, then the further buttons and the
// attribute numbers that the "( )Set" buttons choose.
constexpr int kAttributeCount = 3 + 14;
constexpr int kParametersFieldCount = 6 + 3 + 1 + 2 + 1 + 2 + 1 + 1 + kAttributeCount;
constexpr int kParametersLabelCount = 6;

bool parameters_build(ParametersDialog& d, DialogParts& parts) {
  WindowParameters& wp = *d.wp;
  FormParameters& fp = *d.fp;
  d.parts = &parts;
  d.t = parts.t =
      NewTransaction(kParametersFieldCount, kParametersLabelCount, nullptr, nullptr, nullptr, up::DialogHelp);
  if (!d.t) return false;
  const int shift = d.defaults ? 1 : 0;  // the section labels of the defaults stand further left
  if (!add_label(d, 0, 5 - shift, "Logical Window:") || !add_label(d, 3, 4 - shift, "Physical Window:") ||
      !add_label(d, 6, 2 - shift, "Physical Location:") ||
      !add_label(d, 9, 7 - shift, "Set Window Characters and Attributes:") ||
      !add_label(d, 0, 29, "Transaction Flags:") || !add_label(d, 0, 50, "Logical Attributes:"))
    return false;
  if (add_entry(d, INTEGER, 1, 15, "Rows:", 22, 3, "999", &wp.log_rows) < 0) return false;
  if (add_entry(d, INTEGER, 2, 12, "Columns:", 22, 3, "999", &wp.log_cols) < 0) return false;
  if (add_entry(d, INTEGER, 4, 15, "Rows:", 22, 3, "999", &wp.phys_rows) < 0) return false;
  if (add_entry(d, INTEGER, 5, 12, "Columns:", 22, 3, "999", &wp.phys_cols) < 0) return false;
  if (add_entry(d, INTEGER, 7, 2, "Screen Offset-Top:", 22, 2, "99", &wp.screen_row) < 0) return false;
  if (add_entry(d, INTEGER, 8, 1, "Screen Offset-Left:", 22, 2, "99", &wp.screen_col) < 0) return false;
  if (character_entry(d, 10, "Window Clear Char:", d.window_clear) < 0) return false;
  if (character_entry(d, 11, "Screen Clear Char:", d.screen_clear) < 0) return false;
  if (character_entry(d, 12, "No Echo Char:", d.no_echo) < 0) return false;
  ControlGroup* frame_box = add_group(d);
  if (!frame_box || !AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 13, 14, nullptr, frame_box, &wp.frame, nullptr))
    return false;
  const char* clear_title = d.defaults ? "    Window Clear Attribute     " : "     Window Clear Attribute     ";
  const char* frame_title = d.defaults ? "     Frame String Attribute     " : "     Frame String Attribute      ";
  std::vector<AttributeEntry> entries = {{10, 30, "Attr:", 36, &wp.clear_attr},
                                         {11, 30, "Attr:", 36, &fp.screen_clear_attr},
                                         {13, 30, "Attr:", 36, &wp.frame_attr}};
  const char* window_titles[3] = {clear_title, "     Screen Clear Attribute     ", frame_title};
  ControlGroup* window_sets = add_group(d);
  if (!window_sets) return false;
  Control* first = nullptr;
  for (int i = 0; i < 3; ++i)
    if (!add_set_button(d, window_sets, first, entries[i].row, 39, entries[i].variable, window_titles[i])) return false;
  ControlGroup* attribute_sets = add_group(d);
  if (!attribute_sets) return false;
  first = nullptr;
  for (const ParametersAttributeRow& a : kParametersAttributeRows) {
    entries.push_back({a.row, 50, a.label, 67, &(fp.*a.member)});
    if (!add_set_button(d, attribute_sets, first, a.row, 70, &(fp.*a.member), a.title)) return false;
  }
  ControlGroup* flags = add_group(d);
  if (!flags) return false;
  Control* set = nullptr;
  // The transaction flags, one under the other.
  for (int i = kPrintFixedFlag; i <= kScrollableFlag; ++i) {
    const FormFlagBox& box = kFormFlags[i];
    Control* c = AddControl(box.label, box.accelerator, 1, CHECKBOX, 2 + i - kPrintFixedFlag, 30, set, flags,
                            &(fp.*box.member), nullptr);
    if (!c) return false;
    if (!set) set = c;
  }
  if (add_entry(d, STRING, 16, 50, "Frame String:", 69, kTextRoom, "!!!!!!!!", d.frame) < 0) return false;
  d.character_fields.push_back(d.next_field - 1);
  if (add_entry(d, STRING, 17, 50, "LineDraw String:", 69, kTextRoom, "!!!!!!!!", d.line_draw) < 0) return false;
  d.character_fields.push_back(d.next_field - 1);
  ControlGroup* buttons = add_group(d);
  if (!buttons) return false;
  if (!AddOkCancel(buttons, 19, d.defaults ? 54 : 48, 67)) return false;
  ControlGroup* more = add_group(d);
  if (!more) return false;
  ControlAction field_attributes = [&fp](Control* c) {
    return nested_pressed(c, [&fp] { return FieldAttributesDialog(fp); });
  };
  if (d.defaults) {
    Control* fields =
        AddControl(" Set Field Attributes ", 'F', 1, PUSHBUTTON, 16, 2, nullptr, more, nullptr, field_attributes);
    if (!fields ||
        !AddControl(" Set Memo Parms    ", 'M', 5, PUSHBUTTON, 16, 27, fields, more, nullptr,
                    [](Control* c) { return nested_pressed(c, MemoDefaultsDialog); }) ||
        !AddControl(" Set Subform Parms ", 'M', 1, PUSHBUTTON, 19, 27, fields, more, nullptr,
                    [](Control* c) { return nested_pressed(c, SubformDefaultsDialog); }))
      return false;
  } else if (!AddControl(" Set Field Attributes... ", 'F', 1, PUSHBUTTON, 16, 7, nullptr, more, nullptr,
                         field_attributes)) {
    return false;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const AttributeEntry& e = entries[i];
    int field = d.next_field++;
    if (!parts.AttributeEntry(field, e.row, e.prompt_col, e.prompt, e.entry_col, e.variable)) return false;
    d.sets[i].field = field;
  }
  d.t->input = [&d](void* argument, TransactionRecord* t) { return parameters_read_key(d, argument, t); };
  return true;
}

// Both dialogs refuse a physical window larger than the logical one or
// than the screen.
bool sizes_acceptable(const WindowParameters& wp) {
  const char* refusal = WindowSizeRefusal(wp, kzscreen.rows, kzscreen.columns);
  if (!refusal) return true;
  ShowMessageBox(refusal);
  return false;
}

int check_form(ParametersDialog* d) {
  WindowParameters& wp = *d->wp;
  FormSlot& slot = CurrentSlot();
  slot.clear_attr = wp.clear_attr;
  if (!sizes_acceptable(wp)) return 0;
  // A resize already made for an earlier OK that was then refused stands.
  if (wp.log_rows != d->old_log_rows || wp.log_cols != d->old_log_cols) {
    if (!ObjectsFitIn(slot.objects, wp.log_rows, wp.log_cols)) {
      ShowMessageBox(kFieldsOutsideMessage);
      return 0;
    }
    WindowRecord* e = vrecord(slot.edit_window);
    int old_rows = e ? e->log_height : d->old_log_rows, old_cols = e ? e->log_width : d->old_log_cols;
    if (ResizeLogicalWindow(slot.edit_window, wp.log_rows, wp.log_cols, true, old_rows, old_cols) != KZSUCCESS)
      return 0;
    d->resized = true;
    d->old_log_rows = wp.log_rows;
    d->old_log_cols = wp.log_cols;
  }
  return 1;
}

// The records take the copies the entries edited.
void store_entries(ParametersDialog& d) {
  // Called only after acceptance, so cancelling leaves these characters and strings in the records
  // as they were.
  d.wp->clear_char = character_of(d.window_clear);
  d.fp->screen_clear_char = character_of(d.screen_clear);
  d.fp->no_echo_char = character_of(d.no_echo);
  give_text(d.wp->frame_string, sizeof d.wp->frame_string, d.frame);
  give_text(d.fp->line_draw_chars, sizeof d.fp->line_draw_chars, d.line_draw);
}

// Runs the dialog on the records; 1 OK, -1 Cancel or a failure to open.
int parameters_run(ParametersDialog& d, int rows, const char* title, int help_topic) {
  d.window_clear[0] = static_cast<char>(d.wp->clear_char);
  d.screen_clear[0] = static_cast<char>(d.fp->screen_clear_char);
  d.no_echo[0] = static_cast<char>(d.fp->no_echo_char);
  take_text(d.frame, d.wp->frame_string);
  take_text(d.line_draw, d.fp->line_draw_chars);
  d.old_log_rows = d.wp->log_rows;
  d.old_log_cols = d.wp->log_cols;
  d.old_phys_rows = d.wp->phys_rows;
  d.old_phys_cols = d.wp->phys_cols;
  d.old_clear_char = d.wp->clear_char;
  d.old_clear_attr = d.wp->clear_attr;
  int rc = RunDialog(
      help_topic, [&] { return OpenDialogWindow(rows, kParametersCols, 2, 1, title, false); },
      [&](DialogParts& parts, HWND) {
        if (!parameters_build(d, parts)) return false;
        if (d.defaults) d.t->accept_check = [&d](TransactionRecord*) { return sizes_acceptable(*d.wp) ? 1 : 0; };
        else d.t->accept_check = [&d](TransactionRecord*) { return check_form(&d); };
        return true;
      });
  d.parts = nullptr;
  d.t = nullptr;
  if (rc != KZSUCCESS) return -1;
  store_entries(d);
  return 1;
}

}  // namespace

int FormParametersDialog(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  FormSlot& slot = CurrentSlot();
  if (!slot.in_use()) return -1;
  ParametersDialog d;
  d.wp = &slot.window;
  d.fp = &slot.form;
  int16_t background = slot.form.background, line_draw = slot.form.line_draw;
  int16_t clear_attr = slot.clear_attr;
  const auto form_before = EncodeFormParameters(slot.form);
  const auto window_before = EncodeWindowParameters(slot.window);
  int rc = parameters_run(d, 21, "FORM PARAMETERS", kFormHelp);
  if (rc != 1) slot.clear_attr = clear_attr;
  if (rc == 1) {
    const WindowParameters& wp = slot.window;
    bool physical = wp.phys_rows != d.old_phys_rows || wp.phys_cols != d.old_phys_cols;
    bool clearing = wp.clear_char != d.old_clear_char || wp.clear_attr != d.old_clear_attr;
    if (WindowRecord* e = clearing ? vrecord(slot.edit_window) : nullptr) {
      RecolourClearedCells(e, d.old_clear_char, d.old_clear_attr, wp.clear_char, wp.clear_attr);
      e->clear_attr = wp.clear_attr;
    }
    if (d.resized || physical || clearing) {
      up::RedrawObjects();
      up::PlaceEditView(true);
    }
  }
  // A choice made with "( )Set" stays even when the dialog is cancelled.
  if (EncodeFormParameters(slot.form) != form_before || EncodeWindowParameters(slot.window) != window_before)
    MarkModified();
  if (slot.form.background != background || slot.form.line_draw != line_draw) up::RedrawSubPalette();
  return rc;
}

int DefaultParametersDialog() {
  Settings& s = settings();
  ParametersDialog d;
  d.defaults = true;
  d.wp = &s.window_parameters;
  d.fp = &s.form_parameters;
  // The memo and subform defaults fall under the same OK and Cancel.
  MemoDefaults memo = s.memo;
  SubformDefaults subform = s.subform;
  int rc = parameters_run(d, 22, "DEFAULT PARAMETERS", kDefaultHelp);
  if (rc != 1) {
    s.memo = memo;
    s.subform = subform;
  }
  return rc;
}
