// The designer's message boxes: the OK box, the Yes/No box, the question
// asked before a definition in progress is dropped, the two creation-error
// reports; the switch to the dialog colours of the customisation
// (dialog_colours.h) comes with them.
#pragma once
#include "designer/dialogs/dialog_colours.h"
#include "casement/screen.h"

// Where every message box stands: its interior from screen row
// kMessageBoxRow and column kMessageBoxCol, kMessageBoxRows by
// kMessageBoxCols; the message takes its first kMessageTextRows rows and
// the buttons row kMessageButtonRow.
constexpr int kMessageBoxRow = 7, kMessageBoxCol = 22, kMessageBoxRows = 7, kMessageBoxCols = 36;
constexpr int kMessageTextRows = 3, kMessageButtonRow = 4;

// Creates the message window (7 rows by 36 columns in attribute 5, not made
// current) that the OK box uses for the whole run, and keeps its handle.
// Returns the handle, or the library's negative result.
int CreateMessageWindow();
// The message window's handle; 0 before it was created.
HWND MessageWindowHandle();
// Forgets the message window (after the library closed every window).
void ForgetMessageWindow();

// Shows the text in the OK box and returns when the user has confirmed it.
void ShowMessageBox(const char* text);
// 1 Yes, 0 No. `yes_preselected` non-zero marks YES as the default and
// gives it the focus. Esc counts as No.
int AskYesNo(const char* question, int yes_preselected);
// 1 Yes, 0 No, -1 Cancel (Esc and a box that cannot be shown count as
// Cancel). YES is the default and has the focus.
int AskYesNoCancel(const char* question);
// 1 to cancel the definition in progress, 0 to continue it.
int AskCancelDefinition();
// Reports a failed window creation (the library's result).
void ReportWindowError(int result);
// Reports a failed dialog creation (from the library's last error code).
void ReportDialogError();
