#include "designer/core/screen_state.h"

DesignerScreen gScreen;
