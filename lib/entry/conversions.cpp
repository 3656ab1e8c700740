#include "lib/entry/conversions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "casement/transaction.h"

namespace {

// The text as the C library reads it: empty positions are blanks.
std::string Readable(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c == 0) c = ' ';
  return s;
}

// Reads a signed decimal number the way "%ld" does, but notices a value
// that no 32-bit variable could hold instead of wrapping it.
long long ReadInteger(const std::string& text, bool& overflow) {
  overflow = false;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == 0)) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (v > 100000000000LL) overflow = true;
    else v = v * 10 + (text[i] - '0');
    ++i;
  }
  return negative ? -v : v;
}

template <typename T>
int StoreInteger(const std::string& text, void* data, long long lo, long long hi) {
  bool overflow = false;
  long long v = ReadInteger(text, overflow);
  if (overflow || v < lo || v > hi) return CONVERT_RANGE;
  T value = static_cast<T>(v);
  std::memcpy(data, &value, sizeof value);
  return CONVERT_OK;
}

// Copies at most `capacity - 1` characters and terminates.
void StoreString(const std::string& s, void* data, size_t capacity) {
  if (capacity == 0) return;
  size_t n = s.size() < capacity - 1 ? s.size() : capacity - 1;
  char* out = static_cast<char*>(data);
  std::memcpy(out, s.data(), n);
  out[n] = 0;
}

std::string ReadString(const void* data, size_t capacity) {
  const char* in = static_cast<const char*>(data);
  return std::string(in, strnlen(in, capacity));
}

// INTEGER, UNSIGNED, LONG, ULONG.
std::string PlainNumberText(const PictureInfo& p, const char* printed) {
  std::string digits(printed);
  if (static_cast<int>(digits.size()) > p.inputs) digits.resize(p.inputs);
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
std::string ScaledNumberText(const PictureInfo& p, int32_t value) {
  char printed[24];
  std::snprintf(printed, sizeof printed, "%ld", static_cast<long>(value));
  const char* digits = printed[0] == '-' ? printed + 1 : printed;
  const int n = p.inputs;
  std::string text(n, ' ');
  int k = n - 1;
  for (int j = static_cast<int>(std::strlen(digits)) - 1; j >= 0 && k >= 0; --j) text[k--] = digits[j];
  // Positions from the last integer position up to the first digit are zeros.
  while (k >= 0 && k >= p.integers - 1) text[k--] = '0';
  if (printed[0] == '-') text[k >= 0 ? k : 0] = '-';
  return text;
}

std::string DoubleText(const PictureInfo& p, double value) {
  int digits = 0, after = 0;
  for (int j = 0; j < p.inputs; ++j) {
    const char pc = p.picture[p.index[j]];
    if (pc == '$' || pc == '9' || pc == '#') {
      ++digits;
      if (p.point >= 0 && p.index[j] > p.point) ++after;
    }
  }
  char printed[400];
  if (after > 0) {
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

size_t StringCapacity(const PictureInfo& p, bool strip) {
  return static_cast<size_t>(strip ? p.inputs : p.length) + 1;
}

int TextToVariable(const PictureInfo& p, bool strip, const std::string& text, void* data,
                   const BooleanChars& booleans) {
  if (!data) return CONVERT_OK;
  const std::string readable = Readable(text);
  switch (p.type) {
    case INTEGER:
      return StoreInteger<int16_t>(readable, data, INT16_MIN, INT16_MAX);
    case UNSIGNED:
      return StoreInteger<uint16_t>(readable, data, 0, UINT16_MAX);
    case LONG:
    case COMMA:
    case DOLLAR:
      return StoreInteger<int32_t>(readable, data, INT32_MIN, INT32_MAX);
    case ULONG:
      return StoreInteger<uint32_t>(readable, data, 0, UINT32_MAX);
    case DOUBLE: {
      std::string s = readable;
      if (p.point >= 0 && p.integers < p.inputs)
        s = readable.substr(0, p.integers) + "." + readable.substr(p.integers);
      double v = std::strtod(s.c_str(), nullptr);
      std::memcpy(data, &v, sizeof v);
      return CONVERT_OK;
    }
    case STRING:
    case DATE:
    case TIME: {
      std::string s;
      if (strip) {
        s = text.substr(0, strnlen(text.c_str(), text.size()));
      } else {
        s = DisplayForm(p, text);
        while (!s.empty() && s.back() == ' ') s.pop_back();
      }
      StoreString(s, data, StringCapacity(p, strip));
      return CONVERT_OK;
    }
    case BOOLEAN: {
      int16_t v = !text.empty() && text[0] && std::strchr(booleans.true_chars, text[0]) ? 1 : 0;
      std::memcpy(data, &v, sizeof v);
      return CONVERT_OK;
    }
    default:  // DCOMMA, DDOLLAR, DDECIMAL keep their value
      return CONVERT_OK;
  }
}

std::string VariableToText(const PictureInfo& p, bool strip, const void* data,
                           const BooleanChars& booleans) {
  std::string text(p.inputs, 0);
  if (!data || p.inputs == 0) return text;
  char printed[32];
  switch (p.type) {
    case INTEGER: {
      int16_t v;
      std::memcpy(&v, data, sizeof v);
      std::snprintf(printed, sizeof printed, "%d", v);
      return PlainNumberText(p, printed);
    }
    case UNSIGNED: {
      uint16_t v;
      std::memcpy(&v, data, sizeof v);
      std::snprintf(printed, sizeof printed, "%u", v);
      return PlainNumberText(p, printed);
    }
    case LONG: {
      int32_t v;
      std::memcpy(&v, data, sizeof v);
      std::snprintf(printed, sizeof printed, "%ld", static_cast<long>(v));
      return PlainNumberText(p, printed);
    }
    case ULONG: {
      uint32_t v;
      std::memcpy(&v, data, sizeof v);
      std::snprintf(printed, sizeof printed, "%lu", static_cast<unsigned long>(v));
      return PlainNumberText(p, printed);
    }
    case COMMA:
    case DOLLAR: {
      int32_t v;
      std::memcpy(&v, data, sizeof v);
      return ScaledNumberText(p, v);
    }
    case DOUBLE: {
      double v;
      std::memcpy(&v, data, sizeof v);
      return DoubleText(p, v);
    }
    case STRING: {
      const std::string v = ReadString(data, StringCapacity(p, strip));
      int k = 0;
      for (size_t j = 0; j < v.size() && k < p.inputs; ++j) {
        if (!strip && static_cast<int>(j) < p.length && !IsInputPosition(p.picture[j]) &&
            v[j] == p.picture[j])
          continue;
        text[k++] = v[j];
      }
      return text;
    }
    case DATE:
    case TIME: {
      const std::string v = ReadString(data, StringCapacity(p, strip));
      int k = 0;
      for (size_t j = 0; j < v.size() && k < p.inputs; ++j)
        if (v[j] != ':' && v[j] != '/' && v[j] != '-') text[k++] = v[j];
      return text;
    }
    case BOOLEAN: {
      int16_t v;
      std::memcpy(&v, data, sizeof v);
      text[0] = v ? booleans.true_chars[0] : booleans.false_chars[0];
      return text;
    }
    default:
      return text;
  }
}

void ClearVariable(const PictureInfo& p, bool strip, void* data) {
  if (!data) return;
  const size_t size = ScalarSize(p.type);
  if (p.type == DOUBLE) {
    const double zero = 0.0;
    std::memcpy(data, &zero, sizeof zero);
  } else if (size > 0) {
    std::memset(data, 0, size);
  } else if (p.type == STRING || p.type == DATE || p.type == TIME) {
    std::memset(data, 0, StringCapacity(p, strip));
  }
}
