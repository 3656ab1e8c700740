// CUSTOMIZE SCRIVO: the colours of the designer's own screen, the default
// directory, the two file extensions, the editing options and the
// compression default of new forms, all for the run.
#pragma once

// Runs the dialog bound to the settings. 1 OK, -1 CANCEL, Esc or a window
// or dialog that could not be made (reported). What the settings hold
// afterwards follows the dialog manager: CANCEL puts back what was typed
// and checked, an attribute chosen with "( )Set" stays. The caller makes
// the new colours take effect.
int CustomizeDialog();

// Why an extension typed for the resource or print files is refused (the
// message to show), or null when it is sound: one to three letters,
// digits or the signs _ - $ # ! ~ (blanks after them are the entry's).
const char* ExtensionRefusal(const char* extension);
