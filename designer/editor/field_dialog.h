// The field definition dialog and the step that completes a field.
#pragma once

// The fourteen field type names, by type code - 1.
extern const char* const kFieldTypeNames[14];
// The type code (1..14) of a name, ignoring case and trailing blanks; 0
// when it is none of the fourteen.
int FieldTypeNameCode(const char* name);
// The type the picture suggests: the first deciding character wins.
const char* GuessFieldType(const char* picture);

// Runs the dialog on the object being defined: 1 confirmed, -1 cancelled
// or the dialog could not be made (reported).
int DefineFieldDialog();
// Runs the dialog and keeps or abandons the definition.
void CompleteFieldDefinition();
