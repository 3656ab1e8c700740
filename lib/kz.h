// Casement for applications, first header: the screen and windows, keys,
// the mouse and playback, pulldown menus, pick lists and dialog boxes.
// Data entry and forms designed in Scrivo are in kzdata.h.
#pragma once
#include "lib/input/input.h"
#include "lib/menus/menus.h"
#include "lib/screen/screen.h"
