// Pauses: counted in PC clock ticks (about 18.2 per second), or until the
// user answers.
#pragma once

// Returns after the tick count has changed n times (n at least 1).
void WaitTicks(int n);
// Waits up to n ticks, looking for a key after every tick; a key ends the
// wait, is read and discarded, and the result is true.
bool WaitTicksOrKey(int n);
// Waits for the next key or button press on the designer's event record;
// what ended the wait is not acted upon.
void WaitForKeyOrButton();
