// The program's entry: command line, start-up in its fixed order, the main
// loop and shut-down.
#pragma once

// What an edition brings to the designer's run: its own screens (null
// ones are left out) and whether it is the full edition, which saves
// forms, windows and printouts.
struct Edition {
  void (*opening)() = nullptr;  // after start-up, before the first event
  void (*closing)() = nullptr;  // after Quit was confirmed
  bool full = false;
};

// Runs the designer; never returns (ends through vexit with status 0).
[[noreturn]] void RunDesigner(int argc, const char* const* argv, const Edition& edition);

// Gives the parts below the shell their calls up into it (the screen, the
// menu bar, help) and into the editor (drawing the objects).
void InstallDesignerHooks();
// The designer's state as the program finds it: every slot free, no
// windows of its own, the hooks installed.
void ResetDesigner();
// The designer's screen as start-up builds it, after the banner: message
// window, settings, desktop, menu bar, tool palette, status bar and form A.
enum : int { kNoMessageWindow = -2, kStartFailed = -1 };
int StartDesignerScreen();
// What shut-down frees before the library closes every window: the menu
// bar, the objects of the three forms and the scrap.
void ReleaseDesigner();

// Shows the title banner for up to 40 ticks or until a key.
void ShowBanner();

// Builds the help file's full name from the program's own path.
void SetHelpFilePath(const char* program_path);
const char* HelpFilePath();
