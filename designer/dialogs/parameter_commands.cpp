#include "designer/shell/command_providers.h"

// Form parameters, titles, shadow and reorder are not offered yet.
CommandHandler ParameterHandlerOf(CommandId) { return nullptr; }
