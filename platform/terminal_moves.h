// The cursor movements an ANSI terminal understands, and the shortest of
// them from one place to another. Pure, like the renderer that uses them.
#pragma once
#include <string>

#include "platform/terminal_traits.h"

namespace plat {

// CSI n final, the 1 left out (it is every movement's default).
void append_csi_n(int n, char final, std::string& out);

// Appends the shortest sequence that takes the cursor from (from_row,
// from_col) to (row, col), nothing when it is there already. from_row < 0:
// the place is unknown. from_col < 0 with a known row: the cursor waits
// after the last column (pending wrap), which only a carriage return or a
// column address ends safely. Uses the column-only and row-only forms
// where caps has them.
void append_move(int from_row, int from_col, int row, int col, const TerminalCaps& caps, std::string& out);

}  // namespace plat
