// Casement for applications, first header: the screen and windows, keys,
// the mouse and playback, pulldown menus, pick lists and dialog boxes.
// Data entry and forms designed in Scrivo are in kzdata.h.
#pragma once
#ifdef __cplusplus
#include "codepage.h"
#include "input.h"
#include "menus.h"
#include "screen.h"
#else
#include "kzc.h"  // the C view
#endif
