// Matching the application's data pointers with the form's fields: one
// pointer per data-entry field, each a variable of the kind and size its
// field writes, so that data entry never writes through a missing pointer
// or past the end of a variable.
#include <cstdio>
#include <cstring>

#include "lib/entry/picture.h"
#include "lib/forms/forms_internal.h"

namespace forms {

namespace {

Failure bad(std::string message) { return Failure{KZ_BADARG, std::move(message)}; }

// What the entry's field needs, as the messages name it; empty when the
// pointer fits.
std::string mismatch(const FormEntry& e, const DATAPTR& p) {
  // Memos, tickers and subforms are told apart by tag, before the field type is looked at. Each
  // needs exactly one kind of variable.
  if (e.tag == TAG_MEMO)
    return p.kind == DK_INT16 ? std::string() : "an HWND variable, which receives the memo's window";
  if (e.tag == TAG_TICKER || e.tag == TAG_SUBFORM)
    return p.kind == DK_SUBFORM ? std::string() : "a SubformRecord* variable, which receives it";
  const ResourceField& f = e.field;
  switch (f.type) {
    case INTEGER:
    case UNSIGNED:
    case LONG:
    case COMMA:
    case DOLLAR:
    case ULONG:
      // DK_NATIVE is turned down here even where FieldTakesKind would accept it, so the pointer
      // must name a definite kind.
      return FieldTakesKind(f.type, p.kind) && p.kind != DK_NATIVE ? std::string() : "an integer variable";
    case BOOLEAN:
      return FieldTakesKind(f.type, p.kind) && p.kind != DK_NATIVE ? std::string() : "a bool or an integer variable";
    case DOUBLE:
      return FieldTakesKind(f.type, p.kind) && p.kind != DK_NATIVE ? std::string() : "a float or a double";
    case STRING:
    case DATE:
    case TIME: {
      // A std::string has no fixed size to check; only a char array is measured against the
      // picture.
      if (p.kind == DK_STRING) return std::string();
      size_t need = FieldTextBytes(f);
      if (p.kind == DK_TEXT && p.size >= need) return std::string();
      if (p.kind == DK_TEXT)
        return Format("a char array of at least %zu bytes (it has %zu)", need, p.size);
      return Format("a std::string or a char array of at least %zu bytes", need);
    }
    // Other types pass here, so MatchPointers must turn away DCOMMA, DDOLLAR and DDECIMAL before
    // it asks.
    default: return std::string();
  }
}

}  // namespace

}  // namespace forms

// Also gives trusted() the size it assumes for a C program's char arrays, so both sides measure
// the same way.
size_t FieldTextBytes(const ResourceField& f) {
  std::string picture = f.has_picture && !f.picture.empty() ? f.picture : DefaultPicture(f.type, f.width);
  PictureInfo p = AnalysePicture(picture.c_str(), f.type, false);
  // With FF_STRIP only the input positions count, and one byte is added for the terminator. A
  // picture 10 long with 8 inputs needs 9 bytes stripped, 11 otherwise.
  return static_cast<size_t>((f.flags & FF_STRIP) ? p.inputs : p.length) + 1;
}

namespace forms {

const char* EntryKindName(const FormEntry& e) {
  switch (e.tag) {
    case TAG_MEMO: return "memo field";
    case TAG_TICKER: return "ticker";
    case TAG_SUBFORM: return "subform";
    default: return "field";
  }
}

// Runs before any window or transaction is built and stops at the first pointer that does not fit.
Failure MatchPointers(const FormContents& form, const DATAPTR* data, size_t count, const std::string& form_name) {
  const size_t fields = form.entries.size();
  if (fields == 0) return bad(Format("Form %s has no data-entry fields", form_name.c_str()));
  // Equal counts are what let this loop, BuildTransaction and hand_over index data by entry
  // number.
  if (count != fields)
    return bad(Format("Form %s has %zu data-entry fields but %zu data pointers were given", form_name.c_str(),
                      fields, count));
  for (size_t i = 0; i < fields; ++i) {
    const FormEntry& e = form.entries[i];
    const char* kind = e.tag == TAG_FIELD ? FieldTypeName(e.field.type) : EntryKindName(e);
    if (e.tag == TAG_FIELD && (e.field.type == DCOMMA || e.field.type == DDOLLAR || e.field.type == DDECIMAL))
      return bad(Format("Field %s of form %s is %s, a type data entry does not take", e.name().c_str(),
                        form_name.c_str(), kind));
    std::string need = mismatch(e, data[i]);
    // Messages count pointers from 1, so entry 0 is reported as data pointer 1.
    if (!need.empty())
      return bad(Format("Data pointer %zu (field %s, %s) of form %s must address %s", i + 1, e.name().c_str(), kind,
                        form_name.c_str(), need.c_str()));
  }
  return Failure{};
}

}  // namespace forms
