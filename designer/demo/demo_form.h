// What the demonstration does to the designer around its scenes: the form
// slot of its own, the colours scene 11 changes, its windows kept above
// the designer's, and the sample form.
#pragma once
#include <cstdint>

// Makes the demonstration's own form current, creating it in a free slot
// first (a form the user loaded stays as it is); false when none can be
// had.
bool OpenDemoForm();
// Closes the demonstration's form, if it has one, and makes the form that
// was current before the demonstration current again.
void CloseDemoForm();

// A colour scheme of scene 11: the eight menu roles, the tool palette's
// four, the edit window's frame and the status bar's two, in that order.
// The designer's own colours are kept at the first one and put back by
// RestoreColours.
constexpr int kSchemeRoleCount = 15;
void ApplyColourScheme(const int16_t* values);
void RestoreColours();

// The message strip and the label box over the designer's windows again.
void RaiseDemoWindows();

// Loads the sample form, demo.frm beside the program, into the
// demonstration's form; false when it cannot be read (reported).
bool LoadSampleForm();
