#include "designer/shell/command_providers.h"

// Erasing, lines and background drawing are not offered yet.
CommandHandler BackgroundHandlerOf(CommandId) { return nullptr; }
void GraphicSetKey(uint16_t) {}
void BackgroundPaletteClick(int) {}
