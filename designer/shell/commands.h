// The handler of every command, and which commands this build offers.
#pragma once
#include "designer/core/settings.h"

struct MenuItem;

// The handler of a command; null for commands without one (Quit, titles)
// and for commands this build does not offer yet.
CommandHandler HandlerOf(CommandId c);
// Toggle commands whose label the dispatcher flips before the handler.
bool IsToggle(CommandId c);

int DemoEditionHandler(MenuItem* item);
