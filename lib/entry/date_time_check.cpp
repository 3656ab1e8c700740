/*
 * Judges a DATE or TIME value by gathering the characters at the picture's input positions and
 * then testing them in pairs as month, day and year or as hours, minutes and seconds.
 * CheckDateTimeValue works on a plain character buffer, while DateTimeCheck feeds it the current
 * field's variable, so the typed text must be stored there before the check runs.
 */
#include "lib/entry/date_time_check.h"

#include <cstring>
#include <string>
#include <vector>

#include "lib/entry/conversions.h"
#include "lib/entry/picture.h"
#include "casement/transaction.h"

namespace {

const int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int Pair(const std::vector<char>& d, int k) { return (d[k] - '0') * 10 + (d[k + 1] - '0'); }

}  // namespace

int CheckDateTimeValue(const PictureInfo& p, bool strip, const char* value, size_t capacity) {
  if (p.type != DATE && p.type != TIME) return 1;
  if (!value) return 0;
  const size_t len = strnlen(value, capacity);
  // The characters at the input positions: where the picture puts them, or
  // one after another when the separators were stripped.
  std::vector<char> d(p.inputs, ' ');
  bool any = false;
  for (int k = 0; k < p.inputs; ++k) {
    const size_t at = strip ? static_cast<size_t>(k) : static_cast<size_t>(p.index[k]);
    // A position past the end of the text stays blank, so a partly filled value fails the digit
    // test below.
    if (at < len) d[k] = value[at];
    any = any || (d[k] != ' ' && d[k] != 0);
  }
  if (!any) return 1;
  for (char c : d)
    if (!IsDigit(c)) return 0;
  if (p.type == DATE) {
    if (p.inputs < 6) return 0;
    // The year is the last two input positions, whatever lies between: 02292023 gives 23, and 23 %
    // 4 is 3, so the 29th is refused.
    const int month = Pair(d, 0), day = Pair(d, 2), year = Pair(d, p.inputs - 2);
    if (month < 1 || month > 12) return 0;
    if (day < 1 || day > kMonthDays[month - 1]) return 0;
    if (month == 2 && day == 29 && year % 4 != 0) return 0;
    return 1;
  }
  if (p.inputs < 4) return 0;
  if (Pair(d, 0) > 23) return 0;
  // Tens digit alone decides: '6' or more means 60 minutes or over.
  if (d[2] > '5') return 0;
  if (p.inputs >= 6 && d[4] > '5') return 0;
  return 1;
}

int DateTimeCheck(TransactionRecord* t) {
  if (!t || t->current_field < 0 || t->current_field > t->last_field) return 0;
  const FieldRecord& f = t->fields[t->current_field];
  if (f.type != DATE && f.type != TIME) return 1;
  const std::string made = f.picture ? std::string() : DefaultPicture(f.type, f.width);
  PictureInfo p = AnalysePicture(f.picture ? f.picture : made.c_str(), f.type, false);
  const bool strip = (f.flags & FF_STRIP) != 0;
  const std::string value = VariableString(p, strip, FieldVariable(f));
  return CheckDateTimeValue(p, strip, value.c_str(), value.size() + 1);
}
