// The file pick list of Load and Read Window: the matching files of the
// designer's default directory, in the order the directory search finds
// them, each shown in its 12-character DOS form.
#pragma once
#include <cstddef>
#include <string>

constexpr int kDisplayNameRoom = 13;  // 12 characters and a NUL

// "DEMO    .FRM" for "demo.frm": name part from column 0, the point at
// column 8, the extension from column 9, in capitals, blanks to 12
// characters. Longer parts are cut to 8 and 3 characters.
std::string DisplayFileName(const std::string& name);
// The last part of a path ("\\" or "/" separated).
std::string FileNameLeaf(const char* path);

// 1 with `result` (of `size` bytes) holding the default directory, a
// backslash and the chosen file's name; 0 when no file matches `mask`;
// -1 when the list was left without a choice or cannot be built.
int ChooseFile(char* result, size_t size, const char* mask);
