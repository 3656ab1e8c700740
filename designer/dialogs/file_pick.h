// The file pick list of Load and Read Window: the matching files of the
// designer's default directory, in name order, each under its real name.
#pragma once
#include <cstddef>
#include <string>

// 1 with `result` (of `size` bytes) holding the path of the chosen file
// (the default directory and the file's name as it is on disk); 0 when no
// file matches `mask` (its extension matched without regard to case); -1
// when the list was left without a choice or cannot be built.
int ChooseFile(char* result, size_t size, const char* mask);
