// Casement for applications, first header: the screen and windows, keys,
// the mouse and playback, pulldown menus, pick lists and dialog boxes.
// Data entry and forms designed in Scrivo are in kzdata.h.
#pragma once
#include "input.h"
#include "menus.h"
#include "screen.h"
