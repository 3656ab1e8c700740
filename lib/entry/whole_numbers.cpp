/*
 * Carries whole numbers between a field's text and a program's integer variable through one form,
 * a sign and a 64-bit magnitude. ReadWhole turns text into that form and StoreWhole puts it into
 * the variable after a range check; LoadWhole and WholeDigits go the other way. WholeKindOf
 * supplies the size and signedness on which the range check rests.
 */
#include "lib/entry/whole_numbers.h"

#include <climits>
#include <cstdio>

#include "lib/entry/conversions.h"
#include "lib/entry/picture.h"

Whole ReadWhole(const std::string& text, bool& overflow) {
  overflow = false;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == 0)) ++i;
  Whole w;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) w.negative = text[i++] == '-';
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Tested before multiplying, so the magnitude cannot wrap: 18446744073709551615 is still read,
    // and one more sets `overflow`. The magnitude then no longer stands for the text, so callers
    // must look at `overflow` first.
    if (w.magnitude > (ULLONG_MAX - digit) / 10) overflow = true;
    else w.magnitude = w.magnitude * 10 + digit;
  }
  // "-0" becomes plain zero; with the sign kept, StoreWhole would refuse it for an unsigned
  // variable.
  if (w.magnitude == 0) w.negative = false;
  return w;
}

WholeKind WholeKindOf(DataKind k) {
  switch (k) {
    case DK_INT8: return {1, true};
    case DK_UINT8: return {1, false};
    case DK_INT16: return {2, true};
    case DK_UINT16: return {2, false};
    case DK_INT32: return {4, true};
    case DK_UINT32: return {4, false};
    case DK_INT64: return {8, true};
    case DK_UINT64: return {8, false};
    default: return {};
  }
}

int StoreWhole(const Whole& w, void* data, DataKind kind) {
  const WholeKind k = WholeKindOf(kind);
  if (k.bytes == 0) return CONVERT_OK;
  const unsigned bits = static_cast<unsigned>(k.bytes * 8);
  // For a signed kind `top` is the magnitude of the lowest value: 128 for DK_INT8, so -128 passes
  // and 127 is the highest. 64 bits are handled apart because a shift by 64 is undefined.
  const unsigned long long top = k.sign ? 1ULL << (bits - 1) : (bits == 64 ? ULLONG_MAX : (1ULL << bits) - 1);
  if (w.negative ? (!k.sign || w.magnitude > top) : (w.magnitude > (k.sign ? top - 1 : top)))
    return CONVERT_RANGE;
  // Two's complement made in unsigned arithmetic: -5 becomes 2^64 - 5, whose low byte 251 is -5 in
  // an int8_t.
  const unsigned long long u = w.negative ? 0ULL - w.magnitude : w.magnitude;
  switch (kind) {
    case DK_INT8: PutValue(data, static_cast<int8_t>(u)); break;
    case DK_UINT8: PutValue(data, static_cast<uint8_t>(u)); break;
    case DK_INT16: PutValue(data, static_cast<int16_t>(u)); break;
    case DK_UINT16: PutValue(data, static_cast<uint16_t>(u)); break;
    case DK_INT32: PutValue(data, static_cast<int32_t>(u)); break;
    case DK_UINT32: PutValue(data, static_cast<uint32_t>(u)); break;
    case DK_INT64: PutValue(data, static_cast<int64_t>(u)); break;
    default: PutValue(data, static_cast<uint64_t>(u)); break;
  }
  return CONVERT_OK;
}

Whole LoadWhole(const void* data, DataKind kind) {
  long long s = 0;
  unsigned long long u = 0;
  switch (kind) {
    case DK_INT8: s = GetValue<int8_t>(data); break;
    case DK_UINT8: u = GetValue<uint8_t>(data); break;
    case DK_INT16: s = GetValue<int16_t>(data); break;
    case DK_UINT16: u = GetValue<uint16_t>(data); break;
    case DK_INT32: s = GetValue<int32_t>(data); break;
    case DK_UINT32: u = GetValue<uint32_t>(data); break;
    case DK_INT64: s = GetValue<int64_t>(data); break;
    case DK_UINT64: u = GetValue<uint64_t>(data); break;
    default: break;
  }
  Whole w;
  if (s < 0) {
    w.negative = true;
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in long long.
    w.magnitude = 0ULL - static_cast<unsigned long long>(s);
  } else {
    w.magnitude = s > 0 ? static_cast<unsigned long long>(s) : u;
  }
  return w;
}

std::string WholeDigits(const Whole& w) {
  // Enough for a sign, 20 digits and the terminator.
  char printed[24];
  std::snprintf(printed, sizeof printed, "%s%llu", w.negative ? "-" : "", w.magnitude);
  return printed;
}

