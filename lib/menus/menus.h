// Casement menus and dialogs: pulldown menus, pick lists and the dialog
// box manager.
#pragma once
#include "lib/menus/menu.h"
#include "lib/menus/dialog.h"
