// Scenes 10 to 15: the tour of the real designer. Scripted keys walk the
// menus, type prompts and fields, fill in the definition dialogs, change
// the form's attributes and test the form; the designer does the work.
#include <string>

#include "designer/core/editor_state.h"
#include "designer/demo/demo_form.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_pause.h"
#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_windows.h"
#include "designer/shell/designer_screen.h"
#include "casement/input.h"

namespace {

// The six colour schemes, in the order of ApplyColourScheme's roles.
const int16_t kSchemes[6][kSchemeRoleCount] = {
    {5, 5, 5, 15, 15, 5, 8, 6, 7, 15, 16, 8, 13, 5, 16},
    {3, 12, 3, 15, 15, 3, 12, 12, 7, 7, 11, 3, 3, 3, 15},
    {1, 9, 1, 15, 15, 9, 7, 15, 13, 5, 14, 5, 1, 1, 1},
    {14, 14, 15, 15, 15, 3, 16, 7, 12, 12, 1, 4, 15, 14, 16},
    {12, 3, 12, 15, 15, 3, 3, 11, 2, 2, 2, 14, 12, 12, 11},
    {9, 4, 9, 5, 15, 9, 4, 4, 13, 1, 2, 6, 1, 9, 11},
};

const std::string kThirtyX(30, 'X');

// A prompt typed at a place of the edit window, then its field's template,
// and the field dialog's keys: Enter takes the guessed type from the pick
// list, then the name, Enter, Tab to the buttons and Enter on OK.
int prompt_and_field(int row, int col, const char* prompt, const std::string& field, const char* name) {
  if (HWND e = EditWindow()) vgoto(e, row, col);
  SelectMode(PROMPT);
  PlayBytes((std::string(prompt) + "\r").c_str());
  if (DriveDesigner(static_cast<int>(std::string(prompt).size()) + 1, 2)) return kEscResult;
  PlayBytes((field + "\r\r" + name + "\r\t\r").c_str());
  DriveDesigner(static_cast<int>(field.size()) + 1);
  StopScript();
  return 0;
}

}  // namespace

int WorkplaceScene() {
  DropWindow(gDemo.intro);
  OpenDemoForm();
  if (StripMessage(kWorkplace1, 90) || StripMessage(kWorkplace2, 80)) return kEscResult;
  if (LabelBox(2, 15, {kMenusLabel[0], kMenusLabel[1], kMenusLabel[2]}, ARROW_UP, 30)) return kEscResult;
  DropWindow(gDemo.label);
  // Alt F opens the File pulldown; Right walks through the other five;
  // Esc closes the pulldown and Esc ends the menu.
  SetIdleDelay(10);
  PlayWords({{KEY_ALT_F}, {KEY_RIGHT, 5}, {KEY_ESC, 2}});
  DriveDesigner(1);
  StopScript();
  if (Pause(30)) return kEscResult;
  if (LabelBox(12, 15, {kPaletteLabel[0], kPaletteLabel[1], kPaletteLabel[2]}, ARROW_LEFT, 30)) return kEscResult;
  for (int mode = PROMPT; mode <= BKGRND; ++mode) {
    SelectMode(mode);
    RaiseDemoWindows();
    if (Pause(10)) return kEscResult;
  }
  if (Pause(30)) return kEscResult;
  if (LabelBox(kzscreen.rows - 9, 30, {kStatusLabel}, ARROW_DOWN, 30)) return kEscResult;
  if (LabelBox(9, 30, {kEditLabel[0], kEditLabel[1]}, ARROW_UP | ARROW_DOWN | ARROW_LEFT | ARROW_RIGHT, 30))
    return kEscResult;
  DropWindow(gDemo.label);
  return Pause(10);
}

int CustomiseScene() {
  if (StripMessage(kCustomise, 90)) return kEscResult;
  for (const int16_t* scheme : kSchemes) {
    ApplyColourScheme(scheme);
    if (Pause(10)) return kEscResult;
  }
  return Pause(10);
}

int FirstPairScene() {
  const int pauses[4] = {90, 80, 80, 90};
  for (int i = 0; i < 4; ++i)
    if (StripMessage(kPaintMessages[i], pauses[i])) return kEscResult;
  if (StripMessage(kFirstPair, 80)) return kEscResult;
  HideStrip();
  if (!OpenDemoForm()) return 0;
  SetIdleDelay(20);
  if (prompt_and_field(4, 10, "Customer:", kThirtyX, "CustName")) return kEscResult;
  if (StripMessage(kFirstPairDone, 80)) return kEscResult;
  return Pause(10);
}

int MoreFieldsScene() {
  if (StripMessage(kMorePairs, 80)) return kEscResult;
  HideStrip();
  if (!OpenDemoForm()) return 0;
  if (prompt_and_field(6, 13, "Title:", kThirtyX, "TitleName") ||
      prompt_and_field(8, 13, "Phone:", "(999)999-9999", "PhoneNum"))
    return kEscResult;
  if (StripMessage(kMemoPlan, 100)) return kEscResult;
  HideStrip();
  // The memo's text, then its dialog: the name, the logical and physical
  // sizes, Tab on to OK.
  if (HWND e = EditWindow()) vgoto(e, 10, 20);
  SelectMode(MEMO);
  PlayBytes("Notes...\rMemoNotes\r10\r20\r10\r20\r\t\t\t\t\t\t\t\t\r");
  DriveDesigner(9);
  StopScript();
  SelectMode(BKGRND);
  return Pause(10);
}

int AttributesScene() {
  if (StripMessage(kFormMade, 50) || StripMessage(kAttributesEasy, 80) || StripMessage(kAttributesChange, 80))
    return kEscResult;
  HideStrip();
  if (!OpenDemoForm()) return 0;
  // Edit > Form Parameters; the window's clear attribute and its frame
  // attribute through their "( )Set" buttons, then the normal prompt and
  // the normal field; OK.
  SetIdleDelay(4);
  PlayWords({{KEY_ALT_E}, {KEY_DOWN, 8}, {KEY_ENTER}, {KEY_TAB, 10}, {KEY_ENTER}, {KEY_DOWN}, {KEY_ENTER},
             {KEY_DOWN, 2}, {KEY_ENTER}, {KEY_DOWN}, {KEY_ENTER}, {KEY_TAB}, {KEY_ENTER}, {KEY_DOWN, 9},
             {KEY_ENTER}, {KEY_DOWN, 2}, {KEY_ENTER}, {KEY_DOWN, 12}, {KEY_ENTER}, {KEY_TAB, 4}, {KEY_ENTER}});
  DriveDesigner(1);
  StopScript();
  return Pause(10);
}

int TestScene() {
  const int pauses[6] = {80, 70, 70, 70, 70, 60};
  for (int i = 0; i < 6; ++i)
    if (StripMessage(kTestMessages[i], pauses[i])) return kEscResult;
  HideStrip();
  if (!OpenDemoForm()) return 0;
  // Misc > Test Form (Up from the first item reaches the last), Tab
  // through the fields, Esc.
  SetIdleDelay(10);
  SetTypingDelay(16);
  PlayWords({{KEY_ALT_M}, {KEY_UP}, {KEY_ENTER}, {KEY_TAB, 4}, {KEY_ESC}});
  DriveDesigner(1);
  StopScript();
  SetTypingDelay(2);
  return Pause(10);
}
