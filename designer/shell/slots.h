// Form slots: New, Switch, Close, Show Actual Form and resizing a form's
// logical window.
#pragma once
#include "designer/shell/editor_state.h"

int NewForm();             // 0, or -1 when the edit window cannot be created
int SwitchToForm(int slot);
int CloseForm();
void ShowActualForm();
void MarkModified();
void ClearModified();
void SetOperationState(int state);
void ClearSlots();  // start-up: every slot free, named " *unnamed*  "

// Gives a library window a new logical size; -1 rows or columns means the
// screen's. 0, KZ_BADARG (size refused, message shown) or KZ_NOMEMORY.
int ResizeLogicalWindow(HWND w, int rows, int cols, bool keep_contents, int old_rows, int old_cols);
