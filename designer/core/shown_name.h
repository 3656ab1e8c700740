// How the designer shows a file's real name in a place of fixed width
// (the status bar, the Window pulldown, the file pick list, a message): the
// name as it is on disk, case kept, and, when it is longer than its place,
// its beginning and its end around a "~", as text-mode file lists do.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

inline constexpr char kShortenMarker = '~';

// The name as screen cells: UTF-8 characters become their CP437 glyphs
// (one cell each); a control character, a byte that is not UTF-8 and a
// character CP437 lacks show as "?".
std::string ShownFileName(const std::string& name);

// The names of a list as cells, no two alike when the names are not:
// where names would show alike, what the screen lacks in them is spelt by
// its bytes ("\xE6"), and a backslash as "\\".
std::vector<std::string> ShownFileNames(const std::vector<std::string>& names);

// What an entry that began as ShownFileName(name) holds, as the name on
// disk: each PC glyph as its UTF-8 character. While the entry still holds
// what `name` showed as, `name` itself, byte for byte (a character the
// screen lacks shows as "?" and must not become one).
std::string TypedFileName(const std::string& cells, const std::string& name);

// `shown` (cells) at most `width` cells wide: whole when it fits, else its
// first and last characters around the marker, more of the end (where the
// extension and the numbers that tell names apart are) than of the
// beginning.
std::string ShortenedName(const std::string& shown, size_t width);

// Each of the names shortened to `width`, no two alike when the names are
// not: a name that its neighbours would hide is cut elsewhere, or shows
// the place where it differs between two markers.
std::vector<std::string> DistinctShortenedNames(const std::vector<std::string>& shown, size_t width);

// The last part of a path ("/" or "\" separated).
std::string FileNameLeaf(const char* path);

// The file's name (the last part of `path`) shown in at most `width`
// cells.
std::string ShownLeaf(const std::string& path, size_t width);
