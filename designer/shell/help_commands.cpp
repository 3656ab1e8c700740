#include "designer/shell/command_providers.h"

// Help is not offered yet.
CommandHandler HelpHandlerOf(CommandId) { return nullptr; }
void ShowHelp() {}
MenuHelpHook DesignerMenuHelp() { return nullptr; }
