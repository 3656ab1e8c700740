// The example programs the pictures show, compiled as they are but each
// entered through a name of its own instead of main: one program draws
// them all, over the headless screen, with no terminal.
#include "tools/pictures/pictures.h"

#define main guide_window_main
#include "examples/guide/window.cpp"
#undef main

#define main guide_menu_bar_main
#include "examples/guide/menu_bar.cpp"
#undef main

#define main guide_dialog_main
#include "examples/guide/dialog.cpp"
#undef main

#define main guide_special_fields_main
#include "examples/guide/special_fields.cpp"
#undef main
