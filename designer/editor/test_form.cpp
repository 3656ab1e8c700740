#include "designer/editor/test_form.h"

// Test Current Form is not offered yet.
TestFormCommand TestFormHandler() { return nullptr; }
