// Misc. > Customize Scrivo (Ctrl F2): the dialog, then its colours made to
// take effect where the designer's screen holds them.
#include <algorithm>

#include "designer/dialogs/customize_dialog.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "casement/menu.h"

int CustomizeCommand(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  int16_t before[kColourRoleCount];
  std::copy(settings().colours, settings().colours + kColourRoleCount, before);
  CustomizeDialog();
  ApplyColourChanges(before);
  return 0;
}
