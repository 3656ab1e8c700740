/*
 * Converts between a field's edit text and the application's variable, in both directions. The
 * edit text holds one character for each input position of the picture, without its fixed
 * characters, and a zero marks an empty position. TextToVariable and VariableToText branch on the
 * field's type for the form of the text, while KindOf settles which bytes in memory are read or
 * written. The other calls measure, clear, save and restore the same variable, so they must be
 * given the same picture, strip setting and variable description.
 */
#include "lib/entry/conversions.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "casement/codepage.h"
#include "casement/transaction.h"
#include "lib/screen/text_copy.h"
#include "lib/entry/whole_numbers.h"

namespace {

// The text as the C library reads it: empty positions are blanks.
std::string Readable(const std::string& text) {
  // A zero would end the text for strtod, so a number typed after an empty first position would be
  // read as nothing.
  std::string s = text;
  for (char& c : s)
    if (c == 0) c = ' ';
  return s;
}

// The variable's kind as the field's type stores it when the program did
// not say.
DataKind NativeKind(int type) {
  switch (type) {
    case INTEGER:
    case BOOLEAN: return DK_INT16;
    case UNSIGNED: return DK_UINT16;
    case LONG:
    case COMMA:
    case DOLLAR: return DK_INT32;
    case ULONG: return DK_UINT32;
    case DOUBLE:
    case DCOMMA:
    case DDOLLAR:
    case DDECIMAL: return DK_DOUBLE;
    case STRING:
    case DATE:
    case TIME: return DK_TEXT;
    default: return DK_END;
  }
}

// A kind the program gave wins over the type's own. For a type without a native kind the result is
// DK_END, which matches neither the text nor the floating-point branches.
DataKind KindOf(const PictureInfo& p, const Variable& v) {
  return v.kind == DK_NATIVE ? NativeKind(p.type) : v.kind;
}

// Bytes a character array holds: the array's when its size is known,
// else what the picture needs.
size_t TextCapacity(const PictureInfo& p, bool strip, const Variable& v) {
  // Tests v.kind and not KindOf: a plain STRING field has kind DK_NATIVE, so its size counts as
  // unknown and the application's array must be as large as the picture needs.
  return v.kind == DK_TEXT && v.size > 0 ? v.size : StringCapacity(p, strip);
}

// What a STRING, DATE or TIME variable holds of the text: the input
// characters with Strip Picture, else the display form without its
// trailing blanks; in UTF-8 when the variable is.
std::string StoredText(const PictureInfo& p, bool strip, const std::string& text, const Variable& v) {
  std::string s;
  if (strip) {
    // The text ends at the first empty position, so "AB", a zero, then "D" stores only "AB".
    s = text.substr(0, strnlen(text.c_str(), text.size()));
  } else {
    s = DisplayForm(p, text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
  }
  return v.utf8 ? CodePageToUtf8(s) : s;
}

// The variable's bytes as they are.
std::string RawText(const PictureInfo& p, bool strip, const Variable& v) {
  const DataKind kind = KindOf(p, v);
  if (kind == DK_STRING) return *static_cast<const std::string*>(v.data);
  if (kind != DK_TEXT) return std::string();
  const char* in = static_cast<const char*>(v.data);
  // The bounded length keeps the read inside the array even when no terminator is found.
  return std::string(in, strnlen(in, TextCapacity(p, strip, v)));
}

// Copies at most `capacity - 1` bytes, never half a UTF-8 character, and
// terminates.
void StoreString(const std::string& s, void* data, size_t capacity, bool utf8) {
  scr::copy_text(s, static_cast<char*>(data), capacity, utf8);
}


// INTEGER, UNSIGNED, LONG, ULONG.
std::string PlainNumberText(const PictureInfo& p, const char* printed) {
  std::string digits(printed);
  if (static_cast<int>(digits.size()) > p.inputs) digits.resize(p.inputs);
  // Left-justified, the unused positions stay zero, that is, empty; right-justified they are
  // blanks. With five positions 42 becomes "42" and three zeros, or three blanks and "42".
  std::string text(p.inputs, 0);
  if (p.right_justify) {
    text.assign(p.inputs, ' ');
    text.replace(p.inputs - digits.size(), digits.size(), digits);
  } else {
    text.replace(0, digits.size(), digits);
  }
  return text;
}

// COMMA and DOLLAR: the value counts in units of the last input position.
std::string ScaledNumberText(const PictureInfo& p, const Whole& value) {
  char printed[24];
  std::snprintf(printed, sizeof printed, "%llu", value.magnitude);
  const char* digits = printed;
  const int n = p.inputs;
  std::string text(n, ' ');
  // Digits go in from the right, and no point is stored. For "99,999.99" (7 inputs, 5 of them
  // integer) 123450 gives a blank and "123450"; 5 gives four blanks and "005", which reads as
  // 0.05.
  int k = n - 1;
  for (int j = static_cast<int>(std::strlen(digits)) - 1; j >= 0 && k >= 0; --j) text[k--] = digits[j];
  // Positions from the last integer position up to the first digit are zeros.
  while (k >= 0 && k >= p.integers - 1) text[k--] = '0';
  // k now stands just left of the first digit, so -5 in the same picture gives three blanks and
  // "-005".
  if (value.negative) text[k >= 0 ? k : 0] = '-';
  return text;
}

// digits counts the numeric positions and after those beyond the point; for "999.99" they are 5
// and 2.
std::string DoubleText(const PictureInfo& p, double value) {
  int digits = 0, after = 0;
  for (int j = 0; j < p.inputs; ++j) {
    const char pc = p.picture[p.index[j]];
    if (pc == '$' || pc == '9' || pc == '#') {
      ++digits;
      if (p.point >= 0 && p.index[j] > p.point) ++after;
    }
  }
  // The largest double prints 309 digits before its point with %f, hence the large buffer.
  char printed[400];
  if (after > 0) {
    // The extra column is for the point, which is dropped below: 12.5 in "999.99" prints as "
    // 12.50" and leaves " 1250", one character for each position.
    std::snprintf(printed, sizeof printed, "%*.*f", digits + 1, after, value);
  } else {
    std::snprintf(printed, sizeof printed, "%f", value);
  }
  std::string text(p.inputs, ' ');
  const bool fraction_positions = p.point >= 0 && p.integers < p.inputs;
  if (fraction_positions) {
    int k = 0;
    for (const char* c = printed; *c && k < p.inputs; ++c)
      if (*c != '.') text[k++] = *c;
  } else {
    std::string s(printed);
    if (static_cast<int>(s.size()) > p.inputs) s.resize(p.inputs);
    if (p.right_justify) {
      text.replace(p.inputs - s.size(), s.size(), s);
    } else {
      text.replace(0, s.size(), s);
    }
  }
  return text;
}

}  // namespace

size_t ScalarSize(int type) {
  switch (type) {
    case INTEGER:
    case UNSIGNED:
    case BOOLEAN:
      return 2;
    case LONG:
    case COMMA:
    case DOLLAR:
    case ULONG:
      return 4;
    case DOUBLE:
      return 8;
    default:
      return 0;
  }
}

// One byte more for the terminator. "99/99/99" needs 9 bytes, or 7 with Strip Picture, when only
// the six inputs are stored.
size_t StringCapacity(const PictureInfo& p, bool strip) {
  return static_cast<size_t>(strip ? p.inputs : p.length) + 1;
}

int TextToVariable(const PictureInfo& p, bool strip, const std::string& text, const Variable& v,
                   const BooleanChars& booleans) {
  // A field without a variable accepts every text and stores nothing.
  if (!v.data) return CONVERT_OK;
  const DataKind kind = KindOf(p, v);
  const std::string readable = Readable(text);
  switch (p.type) {
    case INTEGER:
    case UNSIGNED:
    case LONG:
    case COMMA:
    case DOLLAR:
    case ULONG: {
      bool overflow = false;
      const Whole w = ReadWhole(readable, overflow);
      // A number too large to read is refused before the variable is touched; StoreWhole then
      // judges whether it fits the variable's kind.
      return overflow ? CONVERT_RANGE : StoreWhole(w, v.data, kind);
    }
    case DOUBLE: {
      std::string s = readable;
      // The edit text has no point, so it is put back after the integer positions: " 1250" with
      // three of them becomes " 12.50".
      if (p.point >= 0 && p.integers < p.inputs)
        s = readable.substr(0, p.integers) + "." + readable.substr(p.integers);
      const double d = std::strtod(s.c_str(), nullptr);
      if (kind == DK_FLOAT) {
        // Checked before the cast, because narrowing a finite double beyond the range of float is
        // undefined behaviour.
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return CONVERT_RANGE;
        PutValue(v.data, static_cast<float>(d));
      } else if (kind == DK_DOUBLE) {
        PutValue(v.data, d);
      }
      return CONVERT_OK;
    }
    case STRING:
    case DATE:
    case TIME: {
      // Passes text and not readable: StoredText finds the end by the first zero, which Readable
      // has turned into a blank.
      const std::string s = StoredText(p, strip, text, v);
      if (kind == DK_STRING) *static_cast<std::string*>(v.data) = s;
      else if (kind == DK_TEXT) StoreString(s, v.data, TextCapacity(p, strip, v), v.utf8);
      return CONVERT_OK;
    }
    case BOOLEAN: {
      // strchr also finds the terminator, so without the test of text[0] an empty position would
      // count as true. A character outside true_chars stores false.
      const bool yes = !text.empty() && text[0] && std::strchr(booleans.true_chars, text[0]);
      if (kind == DK_BOOL) PutValue(v.data, yes);
      else StoreWhole(Whole{false, yes ? 1ULL : 0ULL}, v.data, kind);
      return CONVERT_OK;
    }
    default:  // DCOMMA, DDOLLAR, DDECIMAL keep their value
      return CONVERT_OK;
  }
}

std::string VariableToText(const PictureInfo& p, bool strip, const Variable& v, const BooleanChars& booleans) {
  std::string text(p.inputs, 0);
  // The BOOLEAN case writes text[0], so a picture without input positions must return here.
  if (!v.data || p.inputs == 0) return text;
  const DataKind kind = KindOf(p, v);
  switch (p.type) {
    case INTEGER:
    case UNSIGNED:
    case LONG:
    case ULONG:
      return PlainNumberText(p, WholeDigits(LoadWhole(v.data, kind)).c_str());
    case COMMA:
    case DOLLAR:
      return ScaledNumberText(p, LoadWhole(v.data, kind));
    case DOUBLE:
      return DoubleText(p, VariableNumber(p, v));
    case STRING: {
      const std::string s = VariableString(p, strip, v);
      int k = 0;
      // Without Strip Picture the variable may hold the picture's fixed characters. One is skipped
      // only where it stands at its own place: for "99/99" both "12/34" and "1234" give "1234".
      for (size_t j = 0; j < s.size() && k < p.inputs; ++j) {
        if (!strip && static_cast<int>(j) < p.length && !IsInputPosition(p.picture[j]) && s[j] == p.picture[j])
          continue;
        text[k++] = s[j];
      }
      return text;
    }
    case DATE:
    case TIME: {
      const std::string s = VariableString(p, strip, v);
      int k = 0;
      // Separators are dropped wherever they stand, so "12/31/99", "12-31-99" and "123199" load
      // alike.
      for (size_t j = 0; j < s.size() && k < p.inputs; ++j)
        if (s[j] != ':' && s[j] != '/' && s[j] != '-') text[k++] = s[j];
      return text;
    }
    case BOOLEAN: {
      const Whole w = kind == DK_BOOL ? Whole{false, GetValue<bool>(v.data) ? 1ULL : 0ULL} : LoadWhole(v.data, kind);
      // Only the first character of each list is shown: with "YyTt1" a variable set from a typed
      // "t" comes back as "Y".
      text[0] = w.magnitude ? booleans.true_chars[0] : booleans.false_chars[0];
      return text;
    }
    default:
      return text;
  }
}

std::string VariableString(const PictureInfo& p, bool strip, const Variable& v) {
  if (!v.data) return std::string();
  const std::string raw = RawText(p, strip, v);
  // Converted before the callers compare it with the picture, since they count one byte for each
  // position and a UTF-8 character may take several.
  return v.utf8 ? Utf8ToCodePage(raw) : raw;
}

std::string ProgramText(const std::string& cells) {
  return kzscreen.codepage_text ? cells : CodePageToUtf8(cells);
}

int CopyProgramText(const std::string& text, char* buffer, size_t size) {
  return scr::copy_text(text, buffer, size, !kzscreen.codepage_text);
}

// Asked at every typed character: with Strip Picture the stored text is
// the input characters, counted here without building it.
bool TextFits(const PictureInfo& p, bool strip, const std::string& text, const Variable& v) {
  // Only a character array can run out of room while typing; a std::string grows, and numbers are
  // checked when they are stored.
  if (!v.data || KindOf(p, v) != DK_TEXT) return true;
  if (!strip) return StoredText(p, strip, text, v).size() < TextCapacity(p, strip, v);
  // Must count exactly what StoredText would build in its strip branch. The comparison is strict
  // to leave the terminator its byte: an array of 10 takes 9.
  const size_t n = strnlen(text.c_str(), text.size());
  return (v.utf8 ? scr::utf8_bytes(text.data(), n) : n) < TextCapacity(p, strip, v);
}

double VariableNumber(const PictureInfo& p, const Variable& v) {
  if (!v.data) return 0;
  const DataKind kind = KindOf(p, v);
  if (kind == DK_DOUBLE) return GetValue<double>(v.data);
  if (kind == DK_FLOAT) return GetValue<float>(v.data);
  // COMMA and DOLLAR values come back in stored units: 123450 for a field showing 1234.50.
  // Magnitudes above 2^53 may be rounded.
  const Whole w = LoadWhole(v.data, kind);
  const double m = static_cast<double>(w.magnitude);
  return w.negative ? -m : m;
}

void ClearVariable(const PictureInfo& p, bool strip, const Variable& v) {
  if (!v.data) return;
  switch (const DataKind kind = KindOf(p, v)) {
    case DK_DOUBLE: PutValue(v.data, 0.0); break;
    case DK_FLOAT: PutValue(v.data, 0.0f); break;
    case DK_BOOL: PutValue(v.data, false); break;
    case DK_STRING: static_cast<std::string*>(v.data)->clear(); break;
    // Zeroes the whole capacity, not just the first byte.
    case DK_TEXT: std::memset(v.data, 0, TextCapacity(p, strip, v)); break;
    default: StoreWhole(Whole{}, v.data, kind); break;
  }
}

bool SaveVariable(const PictureInfo& p, bool strip, const Variable& v, std::vector<unsigned char>& saved) {
  saved.clear();
  if (!v.data) return false;
  const DataKind kind = KindOf(p, v);
  const auto* d = static_cast<const unsigned char*>(v.data);
  size_t bytes = WholeKindOf(kind).bytes;
  if (kind == DK_DOUBLE) bytes = sizeof(double);
  if (kind == DK_FLOAT) bytes = sizeof(float);
  if (kind == DK_BOOL) bytes = sizeof(bool);
  if (bytes > 0) {
    saved.assign(d, d + bytes);
  } else if (kind == DK_TEXT || kind == DK_STRING) {
    // Raw bytes, without code page conversion, so that a restore gives back exactly what the
    // program had.
    const std::string s = RawText(p, strip, v);
    saved.assign(s.begin(), s.end());
    if (kind == DK_TEXT) saved.push_back(0);
  } else {
    return false;
  }
  return true;
}

void RestoreVariable(const PictureInfo& p, const Variable& v, const std::vector<unsigned char>& saved) {
  if (!v.data) return;
  // An empty copy means different things: a std::string that was empty must be emptied again,
  // while for other kinds nothing was saved and nothing is written.
  if (KindOf(p, v) == DK_STRING)
    static_cast<std::string*>(v.data)->assign(saved.begin(), saved.end());
  else if (!saved.empty())
    std::memcpy(v.data, saved.data(), saved.size());
}

bool FieldTakesKind(int type, DataKind kind) {
  if (kind == DK_NATIVE) return true;
  switch (type) {
    case INTEGER:
    case LONG:
    case COMMA:
    case DOLLAR:
    case UNSIGNED:
    // Any whole-number kind will do, whatever its width, because the range is checked when a value
    // is stored.
    case ULONG: return WholeKindOf(kind).bytes > 0;
    case BOOLEAN: return kind == DK_BOOL || WholeKindOf(kind).bytes > 0;
    case DOUBLE:
    case DCOMMA:
    case DDOLLAR:
    case DDECIMAL: return kind == DK_DOUBLE || kind == DK_FLOAT;
    case STRING:
    case DATE:
    case TIME: return kind == DK_TEXT || kind == DK_STRING;
    default: return false;
  }
}
