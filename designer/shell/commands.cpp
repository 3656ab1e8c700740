/*
 * Maps a command id to the function that carries it out, first through a switch over the commands
 * handled here and then by asking providers from other parts of the designer in turn. Apart from
 * the demonstration message, the handlers defined here do nothing when their menu item is
 * disabled. Those that switch a part of the screen flip its flag in gScreen first and lay the
 * windows out afterwards, because the layout functions read that flag.
 */
#include "designer/shell/commands.h"

#include "designer/dialogs/message_box.h"
#include "designer/editor/editor_commands.h"
#include "designer/editor/test_form.h"
#include "designer/shell/command_providers.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/shell/designer_screen.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/save_commands.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/shell/slots.h"
#include "casement/menu.h"

namespace {

int new_form(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  return NewForm();
}

int close_form(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  // A zero from KeepChangesOfCurrentForm stops the command here, before CloseForm is reached.
  if (!KeepChangesOfCurrentForm()) return 0;
  return CloseForm();
}

template <int Slot>
int switch_form(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  return SwitchToForm(Slot);
}

int show_actual(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  ShowActualForm();
  return 0;
}

template <int Kind>
int define_mode(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  SelectMode(Kind);
  return 0;
}

int insert_mode(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  gEditor.insert_mode = !gEditor.insert_mode;
  WriteInsertIndicator();
  // The insert shape is a block, the normal shape an underline.
  if (gEditor.insert_mode) vcursorshape(4, 7);
  else vcursoron();
  return 0;
}

int status_bar(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  // The flag changes before the layout calls because ResizePalette and PlaceEditView take their
  // heights from it: on a 25-row screen they allow 21 rows with the bar and 22 without.
  gScreen.status_bar_shown = !gScreen.status_bar_shown;
  MenuDescriptions(gScreen.menu, gScreen.status_bar_shown ? 1 : 0);
  // gScreen holds its own copy of the menu bar's window, taken again after MenuDescriptions so
  // that both name the same window.
  gScreen.menu_bar_window = gScreen.menu->bar_window;
  ResizePalette();
  PlaceEditView(true);
  if (gScreen.status_bar) {
    if (gScreen.status_bar_shown) vshow(gScreen.status_bar, 1, 0);
    else if (vrecord(gScreen.status_bar)->options & WO_SHOWN) vshow(gScreen.status_bar, 0, 0);
  }
  if (gScreen.tool_palette_shown) ShowPalette(true);
  if (EditWindow()) vpop(EditWindow());
  return 0;
}

int tool_palette(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  gScreen.tool_palette_shown = !gScreen.tool_palette_shown;
  ShowPalette(gScreen.tool_palette_shown);
  // The edit window starts at column 15 beside the palette and at column 1 without it, so it is
  // placed again after each switch.
  PlaceEditView(true);
  if (gScreen.tool_palette_shown) SelectMode(gEditor.mode);
  return 0;
}

}  // namespace

int DemoEditionHandler(MenuItem*) {
  // Shown whatever the item's state: these commands exist only in the
  // full edition.
  ShowMessageBox(kNotInDemoMessage);
  return 0;
}

CommandHandler HandlerOf(CommandId c) {
  switch (c) {
    case CommandId::FileNew: return new_form;
    case CommandId::FileClose: return close_form;
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
    case CommandId::FileSaveWindow:
    case CommandId::FilePrint: return gLoop.full_edition ? SaveHandlerOf(c) : DemoEditionHandler;
    case CommandId::ControlInsertMode: return insert_mode;
    case CommandId::ControlDefinePrompt: return define_mode<PROMPT>;
    case CommandId::ControlDefineField: return define_mode<FIELD>;
    case CommandId::ControlDefineSubForm: return define_mode<SUBFORM>;
    case CommandId::ControlDefineAtsay: return define_mode<ATSAY>;
    case CommandId::ControlDefineBackground: return define_mode<BKGRND>;
    case CommandId::WindowShowActualForm: return show_actual;
    case CommandId::WindowForm1: return switch_form<0>;
    case CommandId::WindowForm2: return switch_form<1>;
    case CommandId::WindowForm3: return switch_form<2>;
    case CommandId::MiscStatusBar: return status_bar;
    case CommandId::MiscCustomize: return CustomizeCommand;
    case CommandId::MiscToolPalette: return tool_palette;
    case CommandId::MiscTestForm: return TestFormHandler();
    default: break;
  }
  // The providers are asked in this order and the first handler that is not null wins.
  // ControlDefineMemo, for one, has no case above and is looked up here. When none answers, the
  // null result tells the caller that the command has no handler.
  for (auto provider : {EditorHandlerOf, ResourceHandlerOf, HelpHandlerOf, BackgroundHandlerOf,
                        AttributeHandlerOf, FieldKindHandlerOf, ParameterHandlerOf, ScrapHandlerOf})
    if (CommandHandler h = provider(c)) return h;
  return nullptr;
}

bool IsToggle(CommandId c) {
  switch (c) {
    case CommandId::MiscGraphicSet:
    case CommandId::MiscStatusBar:
    case CommandId::MiscToolPalette:
    case CommandId::MiscLineDraw:
    case CommandId::MiscBkgrndInclusion:
    case CommandId::EditSelectObjects:
    case CommandId::ControlInsertMode: return true;
    default: return false;
  }
}
