// The file name dialog of Save As and Save Window: one entry for the name,
// the default directory and the extension a name without one gets shown
// under it, OK and CANCEL.
#pragma once
#include <string>

constexpr int kFileNameEntryWidth = 60;

// Runs the dialog with `name` as the entry's first text: the entry takes
// a path as long as the platform opens, scrolling through it. 1 on OK
// with `name` holding what was typed, blanks at its ends removed; -1 on
// CANCEL, Esc or a failure (reported).
int FileNameDialog(const char* title, int help_topic, const char* extension, std::string& name);
