// What the tests read back from the designer's screen, each in one place:
// the message box's text and the status bar's form and file names.
#pragma once
#include <string>

#include "platform/headless.h"

// A message's text with its runs of blanks (and NULs and line ends)
// squeezed to one blank.
std::string Squeeze(const std::string& s);
// The text of the message box on the screen, squeezed.
std::string MessageBoxText(plat::Headless& h);
// Whether the message window is shown, and then its text, squeezed (read
// from the window itself, whatever covers it).
bool ShownMessage(std::string& text);
// The status bar's slot name ("Form1" ...) and the 12 columns of its file
// name, on the screen's last row.
std::string StatusFormName(plat::Headless& h);
std::string StatusFileName(plat::Headless& h);
