// The fourteen field types by name, and the type a picture suggests.
#pragma once

#include "casement/transaction.h"  // FieldTypeName

// The names of the fourteen field types are the library's FieldTypeName.
// The type code (1..14) of a name, ignoring case and trailing blanks; 0
// when it is none of the fourteen.
int FieldTypeNameCode(const char* name);
// The type the picture suggests: the first deciding character wins.
const char* GuessFieldType(const char* picture);
// The field type code of a stored type name (1..14, the name exactly as
// FieldTypeName gives it); any other name counts as STRING.
int FieldTypeCode(const char* type_name);
