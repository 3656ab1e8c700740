// The designer's menu bar: building it, running it, protecting it while
// an operation is in progress.
#pragma once
#include "designer/core/screen_state.h"

struct MenuItem;

// The bar from the menu tree, each item with the handler `handler_of` gives
// its command (commands.h's HandlerOf); a command without one stays
// protected, save Quit. 0, or -1 when the library cannot create the bar.
using HandlerLookup = CommandHandler (*)(CommandId c);
int BuildMenuBar(HandlerLookup handler_of);
// Runs the bar until it is left; when Quit ended it, `confirm_quit`
// (save_commands.h's ConfirmQuit) decides whether the designer quits.
void RunDesignerMenu(bool (*confirm_quit)());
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
