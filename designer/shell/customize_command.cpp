// Misc. > Customize Scrivo (Ctrl F2): the dialog, then its colours made to
// take effect where the designer's screen holds them.
#include <algorithm>

#include "designer/dialogs/customize_dialog.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "lib/menus/menu.h"

namespace {

bool changed(const int16_t* before, ColourRole first, int count = 1) {
  const Settings& s = settings();
  int i = static_cast<int>(first);
  return !std::equal(before + i, before + i + count, s.colours + i);
}

}  // namespace

int CustomizeCommand(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  int16_t before[kColourRoleCount];
  std::copy(settings().colours, settings().colours + kColourRoleCount, before);
  CustomizeDialog();
  // The menu takes its eight colours at once and its bar is laid out again
  // (at the end of the menu's run when the dialog came from a pulldown).
  if (changed(before, ColourRole::MenuTopBar, kMenuColourRoleCount)) {
    ApplyMenuColours();
    gEditor.menu_rebuild = true;
    RebuildMarkedMenuLayout();
  }
  // The tool palette and the status bar are made again in their colours;
  // the edit window's frame takes its colour when the view is placed.
  if (changed(before, ColourRole::ToolWindow, 4) && CreatePalette() == 0 && gEditor.tool_palette_shown) {
    ShowPalette(true);
    SelectMode(gEditor.mode);
  }
  if (changed(before, ColourRole::StatusWindow, 2)) CreateStatusBar();
  if (changed(before, ColourRole::EditWindowFrame)) PlaceEditView(true);
  return 0;
}
