// The full edition's Set Key Bindings, reached from CUSTOMIZE SCRIVO
// through up::EditKeyBindings and up::ApplyKeyBindings.
#pragma once
#include <cstdint>

// Runs KEY BINDINGS over every command that has a key, on `keys` (one per
// command): true on OK with the new keys there; CANCEL and Esc leave them
// as they were (false).
bool EditKeyBindings(uint16_t* keys);
// Makes the keys the designer's for the run (the pulldowns show them).
void ApplyKeyBindings(const uint16_t* keys);
