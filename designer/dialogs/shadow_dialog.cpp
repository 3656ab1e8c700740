// The shadow of a window (direction, character, attribute), and the Form
// Shadow command that sets the current form's with it.
#include <vector>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/graphic_map.h"
#include "designer/core/messages.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "lib/menus/menu.h"

namespace {

constexpr int kHelpTopic = 6, kAttributeHelpTopic = 28;
constexpr int kCharField = 1, kAttributeField = 2;

struct Direction {
  const char* label;
  char accelerator;
  int16_t value;
};
const Direction kDirections[5] = {{"( )No Shadow", 'N', 0},
                                  {"( )Top Right", 'T', SHADOW_TOPRIGHT},
                                  {"( )Top Left", 'L', SHADOW_TOPLEFT},
                                  {"( )Bottom Right", 'R', SHADOW_BOTTOMRIGHT},
                                  {"( )Bottom Left", 'B', SHADOW_BOTTOMLEFT}};

struct ShadowRun {
  TransactionRecord* t = nullptr;
  int16_t radios[5] = {};
};
ShadowRun* gShadow = nullptr;

int direction_chosen(Control* c) {
  if (!gShadow) return 0;
  int i = static_cast<int>(c->value - gShadow->radios);
  if (i >= 0 && i < 5) gTitleShadow.shadow_direction = kDirections[i].value;
  return 0;
}

int set_attribute(Control*) {
  if (!gShadow) return 0;
  int topic = gEditor.help_topic;
  gEditor.help_topic = kAttributeHelpTopic;
  int chosen = ChooseAttribute("        Shadow Attribute        ", gTitleShadow.shadow_attr);
  gEditor.help_topic = topic;
  if (chosen >= 0) {
    StoreChosenValue(gShadow->t, kAttributeField, static_cast<int16_t>(chosen));
    MarkModified();
  }
  return 0;
}

// Arrow keys choose a radio without its action: the marks decide.
void take_direction(const ShadowRun& run) {
  for (int i = 0; i < 5; ++i)
    if (run.radios[i]) gTitleShadow.shadow_direction = kDirections[i].value;
}

int check_shadow(TransactionRecord*) {
  if (gShadow) take_direction(*gShadow);
  const TitleShadowVariables& v = gTitleShadow;
  bool blank = v.shadow_char[0] == 0 || v.shadow_char[0] == ' ';
  if (v.shadow_direction != 0 && (v.shadow_attr == 0 || blank)) {
    ShowMessageBox(kShadowWithoutAttributeError);
    return 0;
  }
  return 1;
}

// Graphic keys type their characters into the Shadow Char entry.
int read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  if (key > 0xFF && t->current_field == kCharField) {
    int g = GraphicCharOf(static_cast<uint16_t>(key));
    if (g > 0) return g;
  }
  return key;
}

}  // namespace

int ShadowDialog() {
  UseDialogColours(0);
  HWND w = OpenDialogWindow(10, 76, 13, 2, "Set Shadow Parameters", true, 0);
  if (w < 0) {
    UseDialogColours(1);
    return -1;
  }
  ShadowRun run;
  for (int i = 0; i < 5; ++i) run.radios[i] = kDirections[i].value == gTitleShadow.shadow_direction;
  TransactionRecord* t = NewTransaction(5, 2, nullptr, nullptr, check_shadow, up::DialogHelp);
  run.t = t;
  std::vector<ControlGroup*> groups;
  ControlGroup* radios = t ? NewControlGroup(t, 0) : nullptr;
  if (radios) groups.push_back(radios);
  bool built = radios && SetLabel(t, 0, 2, 1, DialogLabelAttribute(), "Shadow Direction") >= 0 &&
               SetLabel(t, 1, 2, 21, DialogLabelAttribute(), "Shadow Char. & Attr.") >= 0 &&
               DefineField(t, kCharField, STRING, 3, 24, "Shadow Char:", 37, 1, "!", gTitleShadow.shadow_char, 0) >= 0 &&
               DefineField(t, kAttributeField, INTEGER, 4, 24, "Attribute:", 35, 2, "99", &gTitleShadow.shadow_attr,
                           0) >= 0;
  if (built) {
    t->fields[kCharField].flags |= FF_EXTERNAL;
    t->fields[kAttributeField].flags |= FF_EXTERNAL;
    // Shown only: the cursor passes over it.
    t->fields[kAttributeField].flags &= static_cast<uint16_t>(~(FF_SELECT | FF_EDIT));
  }
  ControlGroup* set = built ? NewControlGroup(t, 3) : nullptr;
  if (set) groups.push_back(set);
  ControlGroup* buttons = set ? NewControlGroup(t, 4) : nullptr;
  if (buttons) groups.push_back(buttons);
  Control* first = nullptr;
  for (int i = 0; buttons && i < 5; ++i) {
    Control* c = AddControl(kDirections[i].label, kDirections[i].accelerator, 1, RADIOBUTTON, 3 + i, 3, first, radios,
                            &run.radios[i], direction_chosen);
    if (!c) {
      first = nullptr;
      break;
    }
    if (!first) first = c;
  }
  built = first && AddControl(" Set Attribute ", 'A', 1, PUSHBUTTON, 4, 48, nullptr, set, nullptr, set_attribute);
  Control* ok = built ? AddControl("   OK   ", 'O', 3, PUSHBUTTON, 8, 48, nullptr, buttons, nullptr, AcceptButton)
                      : nullptr;
  built = ok && AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 8, 62, ok, buttons, nullptr, CancelButton);
  if (!built) {
    int code = _kzerror;
    for (ControlGroup* g : groups) FreeControlGroup(g);
    if (t) FreeTransaction(t);
    vdelete(w, 0);
    UseDialogColours(1);
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
    return -1;
  }
  for (ControlGroup* g : groups) StyleGroup(g);
  ok->state |= CS_MARKED;
  buttons->current = ok;
  for (Control* c = first;; c = c->next) {
    if (c->state & CS_MARKED) radios->current = c;
    if (c->next == first) break;
  }
  t->input = read_key;
  ShadowRun* outer = gShadow;
  gShadow = &run;
  int topic = gEditor.help_topic;
  gEditor.help_topic = kHelpTopic;
  int rc = vread(t, w, 0);
  gEditor.help_topic = topic;
  gShadow = outer;
  for (ControlGroup* g : groups) FreeControlGroup(g);
  FreeTransaction(t);
  vdelete(w, 0);
  UseDialogColours(1);
  if (rc != KZSUCCESS) return -1;
  take_direction(run);
  return 1;
}

void ApplyShadowDirection(WindowParameters& wp, int direction, int screen_rows) {
  const int R = screen_rows;
  bool top = direction == SHADOW_TOPRIGHT || direction == SHADOW_TOPLEFT;
  bool bottom = direction == SHADOW_BOTTOMRIGHT || direction == SHADOW_BOTTOMLEFT;
  bool left = direction == SHADOW_TOPLEFT || direction == SHADOW_BOTTOMLEFT;
  if (direction != 0 && !top && !bottom) return;
  wp.shadow_direction = static_cast<int16_t>(direction);
  if (direction == 0) return;
  if (top) {
    if (wp.screen_row == 1) wp.screen_row = 2;
    if (wp.screen_row + wp.phys_rows > R - 1) wp.phys_rows = static_cast<int16_t>(R - 1 - wp.screen_row);
  } else if (wp.screen_row + wp.phys_rows > R - 2) {
    wp.phys_rows = static_cast<int16_t>(R - 2 - wp.screen_row);
  }
  if (left) {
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
  TitleShadowVariables& v = gTitleShadow;
  v.shadow_direction = wp.shadow_direction;
  v.shadow_char[0] = static_cast<char>(wp.shadow_char);
  v.shadow_char[1] = 0;
  v.shadow_attr = wp.shadow_attr;
  const int16_t direction = wp.shadow_direction, character = wp.shadow_char, attr = wp.shadow_attr;
  if (ShadowDialog() != 1) return 0;
  wp.shadow_attr = v.shadow_attr;
  wp.shadow_char = static_cast<int16_t>(static_cast<unsigned char>(v.shadow_char[0]));
  ApplyShadowDirection(wp, v.shadow_direction, kzscreen.rows);
  if (wp.shadow_direction != direction || wp.shadow_char != character || wp.shadow_attr != attr) MarkModified();
  return 0;
}
