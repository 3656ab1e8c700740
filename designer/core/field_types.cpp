// Field type names and the type a picture suggests.
#include <cctype>
#include <cstring>

#include "designer/core/field_types.h"
#include "casement/transaction.h"

// Matches field type names to their codes and picks a type name for a picture. FieldTypeNameCode
// is forgiving about case and trailing blanks and answers 0 for no match, while FieldTypeCode
// compares exactly and falls back to STRING.
int FieldTypeNameCode(const char* name) {
  if (!name) return 0;
  size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') --n;
  for (int i = 0; i < 14; ++i) {
    const char* t = FieldTypeName(i + 1);
    if (std::strlen(t) != n) continue;
    bool same = true;
    for (size_t k = 0; k < n && same; ++k)
      same = std::toupper(static_cast<unsigned char>(name[k])) == t[k];
    if (same) return i + 1;
  }
  return 0;
}

const char* GuessFieldType(const char* picture) {
  int digits = 0;
  for (const char* p = picture ? picture : ""; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (std::isalpha(c) || std::strchr("!()-:", c)) return "STRING";
    if (c == '$' || c == '*') return "DOLLAR";
    if (c == ',') return "COMMA";
    if (c == '.') return "DOUBLE";
    if (std::isdigit(c)) ++digits;
  }
  // Characters that decide nothing are passed over: 99999 has five digits and gives LONG, 9999
  // gives INTEGER, and so does a null or empty picture.
  return digits > 4 ? "LONG" : "INTEGER";
}

int FieldTypeCode(const char* type_name) {
  if (type_name)
    for (int i = 0; i < 14; ++i)
      if (std::strcmp(type_name, FieldTypeName(i + 1)) == 0) return i + 1;
  return STRING;
}
