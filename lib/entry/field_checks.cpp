// A field's own check and range, and what the field editor asks of them
// as the user leaves the field.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "lib/entry/conversions.h"
#include "lib/entry/entry_internal.h"

namespace {

int Fail(int code) {
  return SetError(code, nullptr);
}

// Relies on the numeric types standing together in the enumeration, from INTEGER to DOUBLE.
bool Ranged(int type) { return type >= INTEGER && type <= DOUBLE; }

// The number the field's variable holds, as the field shows it: COMMA
// and DOLLAR count units of their last input position.
double ShownValue(const TransactionRecord* t, int index) {
  const FieldRecord& f = t->fields[index];
  const PictureInfo p = FieldPictureInfo(t, index);
  const double value = VariableNumber(p, FieldVariable(f));
  if (f.type != COMMA && f.type != DOLLAR) return value;
  // With 8 input positions, 6 of them integers, there are 2 decimals, so a stored 12345 is
  // compared as 123.45.
  const int decimals = p.decimal_point() ? p.inputs - p.integers : 0;
  return value / std::pow(10.0, decimals);
}

}  // namespace

int SetFieldCheck(TransactionRecord* t, int index, FieldCheck check) {
  if (!t || index < 0 || index > t->last_field) return Fail(KZ_BADARG);
  // An empty check takes the field's check away, as FieldRefusal tests for one before calling it.
  t->work[index].check = std::move(check);
  return Fail(KZSUCCESS);
}

int SetFieldCheckWith(TransactionRecord* t, int index,
                      const char* (*check)(void* context, TransactionRecord* t, int field), void* context) {
  return SetFieldCheck(t, index, FieldCheck(check, context));
}

int vsayrefusals(int on) {
  if (on != 0 && on != 1) return Fail(KZ_BADARG);
  kzentry.say_refusals = on == 1;
  return Fail(KZSUCCESS);
}

int SetFieldRange(TransactionRecord* t, int index, double minimum, double maximum) {
  // Written as a negated comparison so that a NaN bound is refused as well as a reversed range.
  if (!t || index < 0 || index > t->last_field || !Ranged(t->fields[index].type) || !(minimum <= maximum))
    return Fail(KZ_BADARG);
  FieldWork& w = t->work[index];
  w.ranged = true;
  w.minimum = minimum;
  w.maximum = maximum;
  return Fail(KZSUCCESS);
}

// Reads the stored variable, not the text being edited, so the caller stores first and restores
// the old value on a refusal. The program's check runs only for a value within the range.
const char* FieldRefusal(TransactionRecord* t, int index) {
  FieldWork& w = t->work[index];
  if (w.ranged) {
    const double v = ShownValue(t, index);
    // Both bounds belong to the range: with 1 to 10, 10 is taken and 10.5 refused.
    if (v < w.minimum || v > w.maximum) {
      char text[96];
      std::snprintf(text, sizeof text, "  The value must be from %.10g to %.10g", w.minimum, w.maximum);
      // Kept in the field's work record because the returned pointer must outlive the local
      // buffer; the next range refusal of this field overwrites it.
      w.refusal = text;
      return w.refusal.c_str();
    }
  }
  return w.check ? w.check(t, index) : nullptr;
}

void SayRefusal(TransactionRecord* t, const char* text) {
  if (!text || !*text) {
    vbeep();
    return;
  }
  if (t->message) t->message(t, text);
  else ShowMessage(t, text);
}

void SayLibraryRefusal(TransactionRecord* t, LibraryRefusal why) {
  // The order must follow LibraryRefusal, whose value is the index: kDate is 3 and picks the date
  // text.
  static const char* const kTexts[] = {
      "  This field must be filled in",
      "  A number is needed here",
      "  The number does not fit",
      "  Not a valid date",
      "  Not a valid time",
  };
  SayRefusal(t, kzentry.say_refusals ? kTexts[static_cast<int>(why)] : nullptr);
}
