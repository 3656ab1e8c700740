// Code page 437, the PC's character set, against Unicode: the screen holds
// CP437 bytes and the terminal speaks UTF-8.
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

// The Unicode character a CP437 byte shows. 00h shows as a blank; 01h-1Fh
// and 7Fh are the PC's glyphs (smileys, arrows, the house), never controls.
uint32_t cp437_to_unicode(uint8_t ch);

// The same as UTF-8 bytes, ready to send to the terminal.
std::string_view cp437_utf8(uint8_t ch);

// The CP437 byte of a Unicode character, or -1 when CP437 has none. ASCII
// maps to itself; a few look-alikes (U+03B2 beta, U+2211 sum, ...) map to
// the PC glyph they are usually typed for.
int cp437_from_unicode(uint32_t cp);

}  // namespace plat
