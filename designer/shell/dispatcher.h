// The event dispatcher: one keyboard or mouse event per call of the main
// loop, turned into at most one command.
#pragma once
#include <cstdint>

#include "designer/core/settings.h"

void DispatchEvent();
// Handles one key as the dispatcher does (the demo feeds keys here too).
void DispatchKey(uint16_t key);
// Which command, in the dispatcher's order, a key is bound to; -1 none.
int CommandForKey(uint16_t key);
// The command's key is one the dispatcher looks at: a menu title's, or one
// of the commands it compares.
bool HasKeyBinding(CommandId c);
void PaletteClick(int row, int col);
