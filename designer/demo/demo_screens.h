// The demonstration edition's own screens: the opening logo, the welcome
// window and the closing screen.
#pragma once
#include "designer/demo/demo_pause.h"

// Creates the Pause and logo windows and slides the logo in.
void ShowOpeningScreen();
// Destroys the logo if it is still there.
void RemoveLogo();
void ShowWelcome();
void ShowClosingScreen();
