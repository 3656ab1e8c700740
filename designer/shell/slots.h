// Form slots: New, Switch, Close and Show Actual Form.
#pragma once
#include "designer/core/editor_state.h"

int NewForm();             // 0, or -1 when the edit window cannot be created
int SwitchToForm(int slot);
int CloseForm();
// Gives the current form its file: the path it was loaded from or saved
// to, its name in display form on the status bar and in the Window
// pulldown. Null (or "") leaves it unnamed.
void NameCurrentForm(const char* path);
void ShowActualForm();
