// The demonstration edition (radizo): the designer between the
// demonstration's own opening and closing screens.
#pragma once

// Runs the designer as the demonstration edition; never returns.
[[noreturn]] void RunDemoEdition(int argc, const char* const* argv);
