#include "designer/shell/command_providers.h"

// Load and Read Window are not offered yet.
CommandHandler ResourceHandlerOf(CommandId) { return nullptr; }
