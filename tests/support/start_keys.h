// The keys that take the demonstration edition from its start to the
// editor: the banner, the opening screen, No to the self-running
// demonstration, the welcome window.
#pragma once
#include <cstdint>

inline constexpr uint16_t kDemoStartKeys[] = {'\r', '\r', 'N', '\r'};
