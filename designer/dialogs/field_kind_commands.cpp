#include "designer/shell/command_providers.h"

// Memo and ticker definitions are not offered yet.
CommandHandler FieldKindHandlerOf(CommandId) { return nullptr; }
void TickerPaletteClick(int) {}
