// The ticker field definition dialog and its three picture builders.
#pragma once
#include <cstdint>
#include <string>

struct FormObject;

// What the ticker dialog and its builders share while they run: the
// widths as they stand in the dialog, and the ticker being defined. The
// dialog's run holds it.
struct TickerWork {
  FormObject* ticker = nullptr;
  int16_t screen_width = 0;
  int16_t max_width = 0;
  int16_t max_changed = 0;  // a builder changed the maximum width
};

// Runs the dialog on the ticker being defined (`mode` 1 a new ticker, 3 a
// change): 1 confirmed, -1 cancelled or the dialog could not be made
// (reported).
int DefineTickerDialog(int mode);

// The picture builders of the ticker of `k`: 1 when a new picture was
// stored, -1 otherwise.
int ManualPicture(TickerWork& k);
int RepeatedCharacterPicture(TickerWork& k);
int RepeatedTemplatePicture(TickerWork& k);

// --- the pure parts ---------------------------------------------------------
// The first width message a builder shows (manual or repeat wording), or
// null when the widths will do.
const char* TickerWidthProblem(int max_width, int screen_width, bool manual);
// The typed characters up to the first blank, the last one repeated to
// the maximum width (empty when none was typed).
std::string RepeatedCharacterText(const char* typed, int max_width);
// The template repeated to the maximum width, the last copy cut short;
// `truncated` tells whether the width is not a multiple of its length.
std::string RepeatedTemplateText(const char* tmpl, int max_width, bool* truncated);
