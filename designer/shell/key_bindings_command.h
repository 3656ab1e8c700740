// The full edition's Set Key Bindings, reached from CUSTOMIZE SCRIVO
// through up::SetKeyBindings.
#pragma once

// Runs KEY BINDINGS over every command that has a key; OK makes the new
// keys the designer's for the run (the pulldowns show them), CANCEL and
// Esc leave every key as it was.
void SetKeyBindings();
