// The designer as start-up leaves it (menu bar, palette, status bar, one
// empty form) over the headless screen, every message box answered, for
// the fuzz programs that load forms.
#pragma once
#include "designer/dialogs/message_box.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/commands.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "designer/shell/startup.h"
#include "casement/input.h"
#include "platform/headless.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"

inline bool SetUpFuzzDesigner() {
  plat::Headless& h = plat::install_headless();
  h.set_feeder([](plat::Headless& screen) {
    screen.type_key(KEY_ENTER);
    return true;
  });
  InstallDesignerHooks();
  ClearSlots();
  if (CreateMessageWindow() <= 0) return false;
  gScreen.screen_rows = 25;
  LoadDefaults(kzscreen.colour != 0, 25);
  if (BuildMenuBar(HandlerOf) < 0) return false;
  vinitevent(EM_SHIFT | EM_MOUSE | EM_CELLS, &gLoop.events);
  if (CreatePalette() < 0 || CreateStatusBar() < 0) return false;
  return NewForm() == 0;
}
