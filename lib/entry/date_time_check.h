// The standard check of DATE (month, day, year) and TIME (hours, minutes,
// seconds) values as their variables hold them.
#pragma once
#include <cstddef>

#include "lib/entry/picture.h"

// 1 valid, 0 not. The value is the variable: the display form of the
// picture, or only the input characters with Strip Picture. It is read
// within `capacity` characters and its terminator. An empty value (no
// digit typed) is valid: Mandatory is what demands one.
int CheckDateTimeValue(const PictureInfo& p, bool strip, const char* value, size_t capacity);
