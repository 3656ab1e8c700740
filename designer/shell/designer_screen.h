// The designer's screen: tool palette and sub-palettes, status bar and the
// edit window's presentation of the current form.
#pragma once
#include "designer/core/editor_state.h"

// Status bar. The form's slot name (5 characters) and its file name stand
// from these columns.
constexpr int kStatusSlotCol = 62, kStatusFileCol = 68;
int CreateStatusBar();  // (re-)creates it; -1 after reporting a failure
void RefreshCursorPosition();
void RefreshLockIndicators();
void WriteInsertIndicator();
void WriteOperationState();
void WriteSlotName();  // slot name and the form's file name

// Tool palette.
// The main window and the seven sub-palettes, hidden; made again, the old
// ones are destroyed first. -1 after reporting a failure.
int CreatePalette();
void SelectMode(int kind);
void RedrawSubPalette();
void ShowPalette(bool on);
void ResizePalette();

// The edit window: the designer's frame, place and size for the current
// form; with show false it is hidden instead.
void PlaceEditView(bool show);

// The designer's colour roles changed from `before` (kColourRoleCount
// values): the menu bar, tool palette, status bar and edit window frame
// whose colours changed take them where the screen holds them.
void ApplyColourChanges(const int16_t* before);
