// The menu items the designer's commands are chosen from.
#pragma once
#include "casement/menu.h"

// A command chosen from a protected (greyed) item does nothing.
inline bool ItemDisabled(const MenuItem* item) { return item && (item->flags & MI_PROTECTED); }
