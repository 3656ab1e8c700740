#pragma once
#include "lib/screen/screen.h"
