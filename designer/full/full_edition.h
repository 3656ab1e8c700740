// The full edition (scrivo): the designer itself, straight after the
// banner, saving forms, window files and printouts.
#pragma once

// Runs the designer as the full edition; never returns.
[[noreturn]] void RunFullEdition(int argc, const char* const* argv);
