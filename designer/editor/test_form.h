// Test Current Form: the designed form run as live data entry.
#pragma once
#include <cstddef>

#include "designer/core/field_types.h"
#include "designer/core/test_form_hooks.h"
#include "casement/transaction.h"

struct MenuItem;

// The Test Form command's handler.
using TestFormCommand = int (*)(MenuItem* item);
TestFormCommand TestFormHandler();

// Runs the current form as a transaction and restores the designer's
// screen afterwards. Nothing typed is kept; the form's objects are
// renumbered in list order.
void TestCurrentForm();

// Bytes of the data buffer of a field of that type and width.
int FieldBufferBytes(int type, int width);
