// The event dispatcher: one keyboard or mouse event per call of the main
// loop, turned into at most one command.
#pragma once
#include <cstdint>

#include "designer/core/settings.h"

// What a key led to, for what the event's end does next.
enum class AfterKey {
  Handled,  // a command, a menu or help ran: the screen is brought up to date
  Moved,    // an arrow moved the cursor, which shows itself: nothing more
  Typed,    // a key typed into the form: the cursor is also kept in view
};

void DispatchEvent();
// Handles one key as the dispatcher does, without the event's end.
AfterKey DispatchKey(uint16_t key);
// What every event ends with: the status bar's position, the cursor kept in
// view after typing, the frame's scrolling and the edit window refreshed.
// Nothing once Quit is confirmed.
void FinishEvent(AfterKey after);
// One key as the main loop handles it: DispatchKey, then FinishEvent.
void HandleKey(uint16_t key);
// Which command, in the dispatcher's order, a key is bound to; -1 none.
int CommandForKey(uint16_t key);
// The command's key is one the dispatcher looks at: a menu title's, or one
// of the commands it compares.
bool HasKeyBinding(CommandId c);
void PaletteClick(int row, int col);
