// STUBS of the special field kinds declared in field_kinds.h.
//
// Each helper who implements a kind deletes its stubs from this file in the
// same commit (memo and subform: special_fields.cpp; control groups: the
// dialog manager). Until then a special field ends the entry at once.
#include "lib/entry/field_kinds.h"

// --- STUB: memo fields (special_fields.cpp) ---------------------------------

// --- STUB: subform and ticker fields (special_fields.cpp) -------------------
