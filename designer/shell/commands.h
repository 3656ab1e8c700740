// The handler of every command, and which commands this build offers.
#pragma once
#include "designer/shell/settings.h"

struct MenuItem;
using CommandHandler = int (*)(MenuItem* item);

// The handler of a command; null for commands without one (Quit, titles)
// and for commands this build does not offer yet.
CommandHandler HandlerOf(CommandId c);
// Toggle commands whose label the dispatcher flips before the handler.
bool IsToggle(CommandId c);

int DemoEditionHandler(MenuItem* item);
