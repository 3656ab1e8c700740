// Conversions between a field's text and the application's variable, for
// every field type, and the storage a variable of each type takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "casement/transaction.h"
#include "lib/entry/picture.h"
#include "lib/entry/picture_editor.h"

enum : int {
  CONVERT_OK = 0,
  CONVERT_RANGE = -1,  // the number does not fit the variable: nothing stored
};

// Bytes of a numeric or BOOLEAN variable as its type stores it (0 for the
// other types).
size_t ScalarSize(int type);

// A field's variable: where it is, what the program made it (DK_NATIVE:
// as the field's type stores it) and its bytes when that is known.
// A text variable of a field holds UTF-8 unless the program asked for the
// code page's bytes (vcodepagetext); the library's own (subform cells)
// hold code-page bytes, as the cells do.
struct Variable {
  void* data = nullptr;
  DataKind kind = DK_NATIVE;
  size_t size = 0;
  bool utf8 = false;
};
inline Variable FieldVariable(const FieldRecord& f) {
  return Variable{f.data, f.data_kind, f.data_size, kzscreen.codepage_text == 0};
}
// Characters (terminator included) a STRING, DATE or TIME variable holds:
// the display form without Strip Picture, the input characters with it.
size_t StringCapacity(const PictureInfo& p, bool strip);

// Leaving with validation: the (normalised) text into the variable;
// CONVERT_RANGE, storing nothing, when the variable cannot hold it.
int TextToVariable(const PictureInfo& p, bool strip, const std::string& text, const Variable& v,
                   const BooleanChars& booleans = BooleanChars());
// Use External: the text a field starts with, built from its variable.
std::string VariableToText(const PictureInfo& p, bool strip, const Variable& v,
                           const BooleanChars& booleans = BooleanChars());
// vread's start: 0, 0.0 or an empty string.
void ClearVariable(const PictureInfo& p, bool strip, const Variable& v);
// The variable's value kept for a later restore (false for a variable
// that is not a field's value), and the restore.
bool SaveVariable(const PictureInfo& p, bool strip, const Variable& v, std::vector<unsigned char>& saved);
void RestoreVariable(const PictureInfo& p, const Variable& v, const std::vector<unsigned char>& saved);
// Whether a STRING, DATE or TIME text, stored, fits its variable (a char
// array holds its UTF-8 bytes and the NUL).
bool TextFits(const PictureInfo& p, bool strip, const std::string& text, const Variable& v);
// A STRING, DATE or TIME variable's characters, as code-page bytes.
std::string VariableString(const PictureInfo& p, bool strip, const Variable& v);
// A numeric variable's value as a double (COMMA and DOLLAR in units of
// their last input position).
double VariableNumber(const PictureInfo& p, const Variable& v);

// The cells' text as the program reads it: UTF-8, unless it asked for
// the code page's bytes.
std::string ProgramText(const std::string& cells);
// Copies such a text into a program's buffer: what fits, never half a
// character, and a NUL; returns the whole text's length.
int CopyProgramText(const std::string& text, char* buffer, size_t size);

// The same for a variable as its type stores it (subform cells).
inline int TextToVariable(const PictureInfo& p, bool strip, const std::string& text, void* data,
                          const BooleanChars& booleans = BooleanChars()) {
  return TextToVariable(p, strip, text, Variable{data}, booleans);
}
inline std::string VariableToText(const PictureInfo& p, bool strip, const void* data,
                                  const BooleanChars& booleans = BooleanChars()) {
  return VariableToText(p, strip, Variable{const_cast<void*>(data)}, booleans);
}
inline void ClearVariable(const PictureInfo& p, bool strip, void* data) { ClearVariable(p, strip, Variable{data}); }
