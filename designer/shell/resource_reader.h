// Loading a resource file (one form, its body optionally LZSS-compressed)
// into the current form slot.
#pragma once

// Loads the file into the current form slot: its window size, options and
// image, its parameters, the user-defined logical attributes and its
// objects. 0 on success (a duplicate object name only warns); -1 after the
// failure was reported, the slot then being a usable empty form (a file
// refused by its header leaves the form untouched).
int LoadResourceFile(const char* name);

// The resource file named on the command line, into slot A at start-up:
// on success the slot takes the file's name; on failure it is closed and
// starts again as a new, empty, unnamed form.
void LoadNamedResource(const char* name);
