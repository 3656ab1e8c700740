// The designer's menu bar: building it, running it, protecting it while
// an operation is in progress.
#pragma once
#include "designer/core/screen_state.h"

struct MenuItem;

int BuildMenuBar();  // 0, or -1 when the library cannot create the bar
void RunDesignerMenu();
void ProtectMenu(bool protect);
void RefreshSlotLabels();
void ApplyMenuColours();
// Lays the bar out again, from the File title, when the menu colours have
// changed since (gScreen.menu_rebuild); not while the menu runs, whose run
// does it when it ends.
void RebuildMarkedMenuLayout();
void ShowMenuBar(bool on);
void FreeMenuBar();

bool CommandDisabled(CommandId c);
// Protection that lasts while a command is not available in this build.
void SetCommandAvailable(CommandId c, bool available);
