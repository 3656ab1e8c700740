// Conversions between a field's text and the application's variable, for
// every field type, and the storage a variable of each type takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "lib/entry/picture.h"
#include "lib/entry/picture_editor.h"

enum : int {
  CONVERT_OK = 0,
  CONVERT_RANGE = -1,  // the number does not fit the variable: nothing stored
};

// Bytes of a numeric or BOOLEAN variable (0 for the other types).
size_t ScalarSize(int type);
// Characters (terminator included) a STRING, DATE or TIME variable holds:
// the display form without Strip Picture, the input characters with it.
size_t StringCapacity(const PictureInfo& p, bool strip);

// Leaving with validation: the (normalised) text into the variable.
int TextToVariable(const PictureInfo& p, bool strip, const std::string& text, void* data,
                   const BooleanChars& booleans = BooleanChars());
// Use External: the text a field starts with, built from its variable.
std::string VariableToText(const PictureInfo& p, bool strip, const void* data,
                           const BooleanChars& booleans = BooleanChars());
// vread's start: 0, 0.0 or an empty string.
void ClearVariable(const PictureInfo& p, bool strip, void* data);
