// Logical attributes: Create, Show and Save Attributes, and the atsay,
// background and line-draw attribute choices (current or default) with
// their Set Current commands, from the Misc. pulldown and the tool
// sub-palettes.
#include <cstring>

#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/attribute_name_dialog.h"
#include "designer/dialogs/colour_picker.h"
#include "designer/dialogs/message_box.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "designer/core/palette_layout.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/shell/slots.h"
#include "casement/menu.h"

namespace {

// Help topics put into gLoop.help_topic while an attribute grid is open; each command restores the
// earlier topic afterwards.
constexpr int kShowHelp = 27, kSetCurrentHelp = 28, kCreateHelp = 29;
constexpr int kCursorAttr = 5;
constexpr int kBlinkBit = 0x80;


// One of the three choices: which EditorState member holds it, which
// FormParameters member is its current attribute, its commands and the
// Set Current prompt.
struct ChoiceKind {
  // Pointers to members let the same functions serve all three choices: the choice is read from
  // gEditor, the attribute from the current slot's form.
  int EditorState::*choice;
  int16_t FormParameters::*current;
  CommandId use_command;
  CommandId set_command;
  const char* set_prompt;
};
const ChoiceKind kAtsay = {&EditorState::atsay_choice, &FormParameters::current_atsay,
                           CommandId::MiscAtsayUseCurrent, CommandId::MiscAtsaySetCurrent,
                           "    Current Atsay Attribute     "};
const ChoiceKind kBackground = {&EditorState::background_choice, &FormParameters::current_background,
                                CommandId::MiscBackgrndUseCurrent, CommandId::MiscBackgrndSetCurrent,
                                "  Current Background Attribute  "};
const ChoiceKind kLineDraw = {&EditorState::linedraw_choice, &FormParameters::current_line_draw,
                              CommandId::MiscLineDrawUseCurrent, CommandId::MiscLineDrawSetCurrent,
                              "   Current LineDraw Attribute   "};

// Without the tool palette on the screen there is no panel to bring up to date, and the window
// order is left alone.
void redraw_choice_panels() {
  if (!gScreen.tool_palette_shown) return;
  RedrawSubPalette();
  if (EditWindow()) vpop(EditWindow());
}

// Records the choice; the menu item reads "Use Default" while the current
// attribute is in force and "Use Current" otherwise, whichever path (menu,
// key, palette) made the change.
void set_choice(const ChoiceKind& k, int choice) {
  gEditor.*k.choice = choice;
  if (MenuItem* item = CommandItem(k.use_command)) {
    if (choice == CHOICE_CURRENT) item->flags |= MI_ALTERNATE;
    else item->flags &= static_cast<uint8_t>(~MI_ALTERNATE);
  }
  redraw_choice_panels();
}

// A toggle: the current attribute gives way to the default, and any other choice becomes current.
// The palette's rows call set_choice directly instead, so clicking the same row twice changes
// nothing more.
template <const ChoiceKind& K>
int use_current(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  set_choice(K, gEditor.*K.choice == CHOICE_CURRENT ? CHOICE_DEFAULT : CHOICE_CURRENT);
  return 0;
}

// Picks a new current attribute for the form without changing whether current or default is in
// force; that stays with set_choice.
template <const ChoiceKind& K>
int set_current(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  FormParameters& fp = CurrentSlot().form;
  int saved_topic = gLoop.help_topic;
  gLoop.help_topic = kSetCurrentHelp;
  int attr = fp.*K.current;
  // The grid opens on the present attribute; a number outside 0 to kAttributeCount opens it on 0
  // instead.
  int chosen = AttributeGrid(GRID_ALL, attr >= 0 && attr <= kAttributeCount ? attr : 0, K.set_prompt);
  gLoop.help_topic = saved_topic;
  // A result of 0 or below leaves the form's attribute as it was.
  if (chosen > 0) {
    fp.*K.current = static_cast<int16_t>(chosen);
    redraw_choice_panels();
  }
  return 0;
}

// After a colour changed, everything on the screen is drawn again so that
// each cell in that attribute shows the new colour at once.
void repaint_screen() {
  // Follows the chain of displayed windows from its head. The background belongs to no window and
  // is redrawn separately.
  for (HWND h = kzscreen.display_head; h > 0; h = kzscreen.window_table[h].next) vrefresh(h);
  vbackground();
}

// Asks for background, foreground, blinking and the attribute to replace. A negative answer from
// either colour picker or the grid ends the command with nothing changed; an answer other than 1
// to the blink question means steady.
int create_attributes(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  int background = ColourPicker("Select background", -1);
  if (background < 0) return 0;
  int foreground = ColourPicker("Select foreground", background);
  if (foreground < 0) return 0;
  bool blinking = AskYesNo(kBlinkingQuestion, 0) == 1;
  int saved_topic = gLoop.help_topic;
  gLoop.help_topic = kCreateHelp;
  int target = AttributeGrid(GRID_USER_ONLY, kCursorAttr, "  Select attribute to replace   ");
  gLoop.help_topic = saved_topic;
  if (target < 0) return 0;
  // The background takes the high digit and the foreground the low one: background 1 and
  // foreground 15 give 31, or 159 with the blink bit.
  int colour = background * 16 + foreground + (blinking ? kBlinkBit : 0);
  vsetattr(target, colour);
  repaint_screen();
  // The colour is already in force here, so leaving the name dialog without a 1 keeps the new
  // colour under the old name. The zeroed buffer has one byte more than the longest name for the
  // terminator.
  char typed[kAttributeNameLength + 1] = {};
  if (NewAttributeNameDialog(typed) == 1) StoreAttributeName(CurrentSlot().attributes.names[target], typed);
  MarkModified();
  return 0;
}

int show_attributes(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  int saved_topic = gLoop.help_topic;
  gLoop.help_topic = kShowHelp;
  AttributeGrid(GRID_ALL, kCursorAttr, "  Display logical attributes   ");
  gLoop.help_topic = saved_topic;
  return 0;
}

// Copies the form's names and the screen's present colours into the settings. The colours come
// from attr_map, which is what the windows are drawn with, so they are taken as they stand on the
// screen.
int save_attributes(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  AttributeSet& saved = settings().attributes;
  const AttributeSet& form = CurrentSlot().attributes;
  // Attribute numbers start at 1; entry 0 of both tables is left untouched.
  for (int i = 1; i <= kAttributeCount; ++i) {
    std::memcpy(saved.names[i], form.names[i], kAttributeNameRoom);
    saved.colours[i] = kzscreen.attr_map[i];
  }
  return 0;
}

}  // namespace

// Gives null for a command that is not handled here, so callers must test the result before
// calling it.
CommandHandler AttributeHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::MiscCreateAttributes: return create_attributes;
    case CommandId::MiscShowAttributes: return show_attributes;
    case CommandId::MiscSaveAttributes: return save_attributes;
    case CommandId::MiscAtsayUseCurrent: return use_current<kAtsay>;
    case CommandId::MiscAtsaySetCurrent: return set_current<kAtsay>;
    case CommandId::MiscBackgrndUseCurrent: return use_current<kBackground>;
    case CommandId::MiscBackgrndSetCurrent: return set_current<kBackground>;
    case CommandId::MiscLineDrawUseCurrent: return use_current<kLineDraw>;
    case CommandId::MiscLineDrawSetCurrent: return set_current<kLineDraw>;
    default: return nullptr;
  }
}

// Maps a clicked palette row to a choice. The heading itself is outside the panel: one row below
// it gives offset 0 for Current, two rows give 1 for Default, and three give 2 for Set Current.
// Rows outside the panels of the present mode do nothing.
void AttributePaletteClick(int row) {
  const ChoiceKind* k = nullptr;
  int offset = 0;
  // The rows under a panel's heading: Current, Default, Set Current.
  auto in_panel = [row](int heading) { return row > heading && row < heading + kChoiceRows; };
  if (gEditor.mode == ATSAY && in_panel(kChoiceRow)) {
    k = &kAtsay;
    offset = row - kChoiceRow - 1;
  } else if (gEditor.mode == BKGRND && in_panel(kChoiceRow)) {
    k = &kBackground;
    offset = row - kChoiceRow - 1;
  } else if (gEditor.mode == BKGRND && gEditor.line_draw && in_panel(kLineChoiceRow)) {
    k = &kLineDraw;
    offset = row - kLineChoiceRow - 1;
  }
  if (!k) return;
  if (offset == 0) set_choice(*k, CHOICE_CURRENT);
  else if (offset == 1) set_choice(*k, CHOICE_DEFAULT);
  else if (CommandHandler h = AttributeHandlerOf(k->set_command)) h(CommandItem(k->set_command));
}
