// The declarations a program needs to run a form with ReadTransaction:
// one variable per data-entry field, in data-entry order, typed and sized
// from the field, and the DATAPTR array ending in NULL.
#pragma once
#include <string>
#include <vector>

#include "tools/scrivo_form/form_check.h"

namespace formtext {

// The variable names are the fields' names made into identifiers (a
// field without a name is "field_N", N its place in data-entry order; a
// name already taken gets "_2", "_3", ...). The array is named after the
// form: "demo.frm" gives demo_data. `warnings` gets a line for each field
// ReadTransaction will not take (DCOMMA, DDOLLAR, DDECIMAL).
std::string FormDeclarations(const std::vector<FormEntry>& entries, const std::string& file_name,
                             std::string& warnings);

}  // namespace formtext
