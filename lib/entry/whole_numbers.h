// Whole numbers of every integer variable a program may give a field, 8
// to 64 bits, signed or not: read from a field's text, stored and loaded
// as sign and magnitude, so that nothing wraps.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>

#include "casement/transaction.h"

struct Whole {
  bool negative = false;
  unsigned long long magnitude = 0;
};

// Reads a signed decimal number the way "%ld" does (blanks, a sign,
// digits), setting `overflow` for one that no variable could hold.
Whole ReadWhole(const std::string& text, bool& overflow);

// Bytes and signedness of an integer kind (0 bytes: not an integer kind).
struct WholeKind {
  size_t bytes = 0;
  bool sign = false;
};
WholeKind WholeKindOf(DataKind k);

// Stores the number when a variable of the kind can hold it: CONVERT_OK,
// or CONVERT_RANGE storing nothing. A kind that is not an integer's
// stores nothing.
int StoreWhole(const Whole& w, void* data, DataKind kind);
Whole LoadWhole(const void* data, DataKind kind);
// "-123", "45".
std::string WholeDigits(const Whole& w);

template <typename T>
void PutValue(void* data, T value) {
  std::memcpy(data, &value, sizeof value);
}
template <typename T>
T GetValue(const void* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}
