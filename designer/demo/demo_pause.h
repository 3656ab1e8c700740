// The pause between the demonstration's steps, the three keys the user
// steers it with, and the designer's events driven with pauses between.
#pragma once
#include "designer/demo/demo_state.h"

// Waits up to `ticks`: Esc returns 27 at once; Space pauses (the Pause
// window shows, and the wait goes on past its time until the next key);
// any other key ends the wait. 0 otherwise.
int Pause(int ticks);

// Runs `events` passes of the designer's event dispatcher with the demo
// flag set, each reading a scripted key. Between the events, a pause of
// `pause_ticks` (none for 0); its result (27 for Esc) ends the run early,
// and so does an Esc the user pressed meanwhile (27).
int DriveDesigner(int events, int pause_ticks = 0);
