#include "designer/shell/command_providers.h"

// The scrap is not offered yet.
CommandHandler ScrapHandlerOf(CommandId) { return nullptr; }
