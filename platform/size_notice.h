// The notice shown while the terminal is smaller than the screen mode
// needs, laid out to fit the terminal as it is. Pure: no I/O.
#pragma once
#include <string>
#include <vector>

namespace plat {

// The notice's lines for a terminal of `cols` x `rows` that should be
// `need_cols` x `need_rows`: at most `rows` lines of at most `cols`
// characters, wrapped at blanks, a size ("80 x 25") never split. Down to
// 20 x 5 the whole sentence fits; a smaller terminal gets a shorter one
// that still names both sizes while it can. A line under it, where there
// is room, says that Ctrl-C ends the program.
std::vector<std::string> size_notice_lines(int need_cols, int need_rows, int cols, int rows);

// The bytes that clear the terminal and show those lines from its top-left
// corner, in the terminal's own colours, with the cursor hidden.
std::string size_notice_bytes(int need_cols, int need_rows, int cols, int rows);

}  // namespace plat
