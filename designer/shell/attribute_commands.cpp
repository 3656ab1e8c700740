#include "designer/shell/command_providers.h"

// The logical attribute commands are not offered yet.
CommandHandler AttributeHandlerOf(CommandId) { return nullptr; }
void AttributePaletteClick(int) {}
