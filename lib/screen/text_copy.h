// Shared with data entry: text handed to a program's buffer, and the
// length of cells once they are UTF-8.
#pragma once
#include <cstddef>
#include <string>

namespace scr {

// Copies what fits of `s` into `size` bytes (never half a UTF-8
// character when `utf8`), ends it with a NUL and returns the length of the
// whole text.
int copy_text(const std::string& s, char* buffer, size_t size, bool utf8);

// The bytes CodePageToUtf8 makes of the code-page cells, counted without
// making them.
size_t utf8_bytes(const char* cells, size_t n);

}  // namespace scr
