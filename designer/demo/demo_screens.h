// The demonstration edition's own screens: the opening logo, the welcome
// window, the closing screen, and the pause that every one of them uses.
#pragma once
#include "lib/screen/screen.h"

// Waits up to `ticks`: Esc returns 27 at once; Space pauses (the Pause
// window shows, and the wait goes on past its time until the next key);
// any other key ends the wait. 0 otherwise.
int Pause(int ticks);

// Creates the Pause and logo windows and slides the logo in.
void ShowOpeningScreen();
// Destroys what is left of the demonstration's windows.
void RemoveLogo();
void ShowWelcome();
void ShowClosingScreen();

struct DemoState {
  HWND pause_window = 0;
  HWND logo = 0;
};
extern DemoState gDemo;
