// Test Current Form: the designed form run as live data entry.
#pragma once

struct MenuItem;

// The Test Form command's handler; null while this build has none.
using TestFormCommand = int (*)(MenuItem* item);
TestFormCommand TestFormHandler();
