// The shadow of a window (direction, character, attribute), and the Form
// Shadow command that sets the current form's with it.
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/graphic_map.h"
#include "designer/core/messages.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/menu.h"

namespace {

constexpr int kShadowHelpTopic = 6;
constexpr int kCharField = 1, kShadowAttributeField = 2;

struct Direction {
  const char* label;
  char accelerator;
  int16_t value;
};
// The index ties three things together: radios[i] is the mark of kDirections[i], and its button
// stands on row 3 + i.
const Direction kDirections[5] = {{"( )No Shadow", 'N', 0},
                                  {"( )Top Right", 'T', SHADOW_TOPRIGHT},
                                  {"( )Top Left", 'L', SHADOW_TOPLEFT},
                                  {"( )Bottom Right", 'R', SHADOW_BOTTOMRIGHT},
                                  {"( )Bottom Left", 'B', SHADOW_BOTTOMLEFT}};

// Shared by the dialog's callbacks, which hold it by reference, so it must live until RunDialog
// returns. ShadowDialog sets v and the marks, and the build sets t.
struct ShadowRun {
  TransactionRecord* t = nullptr;
  TitleShadowVariables* v = nullptr;
  int16_t radios[5] = {};
};

int set_attribute(const ShadowRun& run) {
  // A negative result means that no attribute was chosen, and the entry then stays as it was.
  int chosen = ChooseAttribute("        Shadow Attribute        ", run.v->shadow_attr);
  if (chosen >= 0) {
    StoreChosenValue(run.t, kShadowAttributeField, static_cast<int16_t>(chosen));
    MarkModified();
  }
  return 0;
}

// Arrow keys choose a radio without its action: the marks decide.
void take_direction(const ShadowRun& run) {
  // With no mark set the direction stays as it is. A mark in radios[2] gives SHADOW_TOPLEFT.
  for (int i = 0; i < 5; ++i)
    if (run.radios[i]) run.v->shadow_direction = kDirections[i].value;
}

// The marks are taken over first, so the test sees a direction picked with the arrow keys. No
// Shadow passes with whatever character and attribute are there; a real direction needs a nonzero
// attribute and a character other than blank or NUL, else 0 refuses.
int check_shadow(const ShadowRun& run) {
  take_direction(run);
  const TitleShadowVariables& v = *run.v;
  bool blank = v.shadow_char[0] == 0 || v.shadow_char[0] == ' ';
  if (v.shadow_direction != 0 && (v.shadow_attr == 0 || blank)) {
    ShowMessageBox(kShadowWithoutAttributeError);
    return 0;
  }
  return 1;
}

// Graphic keys type their characters into the Shadow Char entry.
int shadow_read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  // Only codes above 0xFF are translated, and only in the character entry. A key without a graphic
  // character goes on unchanged, so function keys and the like still work.
  if (key > 0xFF && t->current_field == kCharField) {
    int g = GraphicCharOf(static_cast<uint16_t>(key));
    if (g > 0) return g;
  }
  return key;
}

bool shadow_build(ShadowRun& run, DialogParts& b) {
  // The result is not tested here: without a transaction Group returns null, and the test of
  // radios then ends the build before any label or field is defined.
  TransactionRecord* t = b.t = run.t = NewTransaction(
      5, 2, nullptr, nullptr, [&run](TransactionRecord*) { return check_shadow(run); }, up::DialogHelp);
  TitleShadowVariables& v = *run.v;
  ControlGroup* radios = b.Group(0);
  if (!radios || SetLabel(t, 0, 2, 1, DialogLabelAttribute(), "Shadow Direction") < 0 ||
      SetLabel(t, 1, 2, 21, DialogLabelAttribute(), "Shadow Char. & Attr.") < 0 ||
      DefineField(t, kCharField, STRING, 3, 24, "Shadow Char:", 37, 1, "!", v.shadow_char, 0) < 0 ||
      !AddShownAttribute(t, kShadowAttributeField, 4, 24, "Attribute:", 35, &v.shadow_attr))
    return false;
  t->fields[kCharField].flags |= FF_EXTERNAL;
  // Fields 3 and 4 complete the five asked for above: the radios are 0, the character 1 and the
  // attribute 2.
  ControlGroup* set = b.Group(3);
  ControlGroup* buttons = set ? b.Group(4) : nullptr;
  if (!buttons) return false;
  Control* first = nullptr;
  for (int i = 0; i < 5; ++i) {
    // The first button is made with a null neighbour and the later ones are given the first, which
    // links them into one ring. The action copies i and the pointer to the variables, since the
    // loop is long over when it runs.
    Control* c = AddControl(kDirections[i].label, kDirections[i].accelerator, 1, RADIOBUTTON, 3 + i, 3, first, radios,
                            &run.radios[i], [chosen = run.v, i](Control*) {
                              chosen->shadow_direction = kDirections[i].value;
                              return 0;
                            });
    if (!c) return false;
    if (!first) first = c;
  }
  if (!AddControl(" Set Attribute ", 'A', 1, PUSHBUTTON, 4, 48, nullptr, set, nullptr,
                  [&run](Control*) { return set_attribute(run); }) ||
      !AddOkCancel(buttons, 8, 48, 62))
    return false;
  // Goes once round the ring, stopping at the button whose next is the first, and makes the marked
  // button the group's current one.
  for (Control* c = first;; c = c->next) {
    if (c->state & CS_MARKED) radios->current = c;
    if (c->next == first) break;
  }
  t->input = shadow_read_key;
  return true;
}

}  // namespace

// The entries and radio actions write straight into v, so after a result of -1 it may hold
// half-made changes. Callers pass a copy and use it only after 1.
int ShadowDialog(TitleShadowVariables& v) {
  ShadowRun run;
  run.v = &v;
  for (int i = 0; i < 5; ++i) run.radios[i] = kDirections[i].value == v.shadow_direction;
  int rc = RunDialog(
      kShadowHelpTopic, [] { return OpenDialogWindow(10, 76, 13, 2, "Set Shadow Parameters", true, 0); },
      [&](DialogParts& b, HWND) { return shadow_build(run, b); });
  if (rc != KZSUCCESS) return -1;
  take_direction(run);
  return 1;
}

// Stores the direction and makes room for the shadow on the side where it falls. With 25 rows, a
// window at row 10 with 14 rows and a bottom shadow reaches 24, more than 23, and is cut to 13
// rows.
void ApplyShadowDirection(WindowParameters& wp, int direction, int screen_rows) {
  const int R = screen_rows;
  bool top = direction == SHADOW_TOPRIGHT || direction == SHADOW_TOPLEFT;
  bool bottom = direction == SHADOW_BOTTOMRIGHT || direction == SHADOW_BOTTOMLEFT;
  bool left = direction == SHADOW_TOPLEFT || direction == SHADOW_BOTTOMLEFT;
  // An unknown direction changes nothing. Zero is stored, but position and size then stay as they
  // are.
  if (direction != 0 && !top && !bottom) return;
  wp.shadow_direction = static_cast<int16_t>(direction);
  if (direction == 0) return;
  if (top) {
    // The move comes before the size test, which must use the new row. With 25 rows, a window at
    // row 1 with 23 rows moves to row 2, reaches 25, more than 24, and is cut to 22.
    if (wp.screen_row == 1) wp.screen_row = 2;
    if (wp.screen_row + wp.phys_rows > R - 1) wp.phys_rows = static_cast<int16_t>(R - 1 - wp.screen_row);
  } else if (wp.screen_row + wp.phys_rows > R - 2) {
    wp.phys_rows = static_cast<int16_t>(R - 2 - wp.screen_row);
  }
  if (left) {
    // The same for columns: at column 1 with 78 columns the window moves to 2, reaches 80, more
    // than 79, and is cut to 77. A right shadow leaves the column alone and allows only 78.
    if (wp.screen_col == 1) wp.screen_col = 2;
    if (wp.screen_col + wp.phys_cols > 79) wp.phys_cols = static_cast<int16_t>(79 - wp.screen_col);
  } else if (wp.screen_col + wp.phys_cols > 78) {
    wp.phys_cols = static_cast<int16_t>(78 - wp.screen_col);
  }
}

int FormShadowCommand(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  FormSlot& slot = CurrentSlot();
  if (!slot.in_use()) return 0;
  WindowParameters& wp = slot.window;
  TitleShadowVariables v;
  v.shadow_direction = wp.shadow_direction;
  v.shadow_char[0] = static_cast<char>(wp.shadow_char);
  v.shadow_char[1] = 0;
  v.shadow_attr = wp.shadow_attr;
  // The old values are kept so that an OK without a change to the shadow does not mark the form as
  // modified.
  const int16_t direction = wp.shadow_direction, character = wp.shadow_char, attr = wp.shadow_attr;
  if (ShadowDialog(v) != 1) return 0;
  wp.shadow_attr = v.shadow_attr;
  // The step through unsigned char keeps characters above 127 positive where char is signed: 0xB1
  // is stored as 177, not -79.
  wp.shadow_char = static_cast<int16_t>(static_cast<unsigned char>(v.shadow_char[0]));
  ApplyShadowDirection(wp, v.shadow_direction, kzscreen.rows);
  if (wp.shadow_direction != direction || wp.shadow_char != character || wp.shadow_attr != attr) MarkModified();
  return 0;
}
