// Puts the library back as a program finds it at start, for runs of the
// library or the whole designer one after another in one process (tests,
// fuzz programs).
#pragma once

// Every library-wide state record as the program finds it at start, so
// that one run does not see another's.
void ResetLibraryState();
