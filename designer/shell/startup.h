// The program's entry: command line, start-up in its fixed order, the main
// loop and shut-down.
#pragma once

// Runs the designer; never returns (ends through vexit with status 0).
[[noreturn]] void RunDesigner(int argc, const char* const* argv);

// Shows the title banner for up to 40 ticks or until a key.
void ShowBanner();

// Builds the help file's full name from the program's own path.
void SetHelpFilePath(const char* program_path);
const char* HelpFilePath();
