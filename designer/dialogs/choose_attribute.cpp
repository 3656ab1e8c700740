#include "designer/dialogs/choose_attribute.h"

// The grid is not built yet: no choice.
int ChooseAttribute(const char*, int) { return -1; }
