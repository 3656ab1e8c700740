// Pictures: which characters are input positions, the counts derived from
// a picture, default pictures and the display form of a field's text.
// Pure functions; the field editor and the conversions build on them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A digit 0 to 9, whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "XA!#9$" take a typed character each; everything else is a literal.
bool IsInputPosition(char c);
// Types 1 to 10.
bool IsNumericType(int type);
// COMMA, DOLLAR, DOUBLE, DCOMMA, DDOLLAR, DDECIMAL.
bool IsDecimalType(int type);

struct PictureInfo {
  std::string picture;
  int type = 0;
  bool right_justify = false;
  int length = 0;            // all characters
  int inputs = 0;            // input positions
  int integers = 0;          // input positions before the "." of a decimal picture
  int point = -1;            // picture index of the first ".", -1 when none
  std::vector<int> index;    // picture index of each input position
  bool decimal_point() const { return IsDecimalType(type) && point >= 0; }
};

PictureInfo AnalysePicture(const char* picture, int type, bool right_justify);

// The picture a field of this type and width gets when none is given.
// Empty for subforms and control groups, which must bring their own.
std::string DefaultPicture(int type, int width);

// The picture with each input position replaced by the next text
// character ('\0' = empty). Numeric types show "," as a blank unless a
// digit stands just before it, and an empty or blank "$" position as "$".
std::string DisplayForm(const PictureInfo& p, const std::string& text, bool no_echo = false,
                        char no_echo_char = ' ');
