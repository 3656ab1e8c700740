// Form slots: New, Switch, Close and Show Actual Form.
#pragma once
#include "designer/core/editor_state.h"

int NewForm();             // 0, or -1 when the edit window cannot be created
int SwitchToForm(int slot);
int CloseForm();
void ShowActualForm();
