// The field definition dialog and the step that completes a field.
#pragma once
#include <cstdint>

struct FormObject;

// The fourteen field type names, by type code - 1.
extern const char* const kFieldTypeNames[14];
// The type code (1..14) of a name, ignoring case and trailing blanks; 0
// when it is none of the fourteen.
int FieldTypeNameCode(const char* name);
// The type the picture suggests: the first deciding character wins.
const char* GuessFieldType(const char* picture);

// The sixteen check-box values a new field starts from: the default field
// flags of the current form's parameters.
void DefaultCheckValues(int16_t checks[16]);
// True when another field, memo or ticker of the form has the object's
// name.
bool ObjectNameClashes(const FormObject* o);

// Runs the dialog on the object being defined: 1 confirmed, -1 cancelled
// or the dialog could not be made (reported).
int DefineFieldDialog();
// Runs the object's dialog (the field, memo or ticker dialog) and keeps or
// abandons the definition.
void CompleteFieldDefinition();
