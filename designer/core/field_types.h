// The fourteen field types by name, and the type a picture suggests.
#pragma once

// The fourteen field type names, by type code - 1.
extern const char* const kFieldTypeNames[14];
// The type code (1..14) of a name, ignoring case and trailing blanks; 0
// when it is none of the fourteen.
int FieldTypeNameCode(const char* name);
// The type the picture suggests: the first deciding character wins.
const char* GuessFieldType(const char* picture);
// The field type code of a stored type name (1..14, the name exactly as
// kFieldTypeNames has it); any other name counts as STRING.
int FieldTypeCode(const char* type_name);
