// The pause between the demonstration's steps, and the three keys the
// user steers it with.
#pragma once
#include "designer/demo/demo_state.h"

// Waits up to `ticks`: Esc returns 27 at once; Space pauses (the Pause
// window shows, and the wait goes on past its time until the next key);
// any other key ends the wait. 0 otherwise.
int Pause(int ticks);
