// Casement menus and dialogs: pulldown menus, pick lists and the dialog
// box manager.
#pragma once
#include "menu.h"
#include "dialog.h"
