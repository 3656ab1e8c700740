// Casement input: events, keys, key names, playback, Ctrl-Break, mouse.
#pragma once
#include "lib/screen/screen.h"
