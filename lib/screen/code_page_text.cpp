// Text between the screen's code page and UTF-8, at the edge where a
// program's text meets the cells.
#include "casement/codepage.h"

#include <algorithm>
#include <cstring>

#include "casement/screen.h"
#include "platform/cp437.h"
#include "lib/screen/screen_internal.h"
#include "lib/screen/text_copy.h"

namespace {

// The next character of UTF-8 text at `i`, or -1 for a byte that does not
// start a whole, shortest-form character (then `i` passes that byte).
long NextCodePoint(const std::string& s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int more = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (more < 0) return -1;
  // The mask drops the length bits of the lead byte. For C3 A9 it leaves 3, and the loop makes (3
  // << 6) | 29h = E9h.
  long cp = c & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // On failure `i` has passed the lead byte alone, so the bytes after it are examined again,
    // each in its own right.
    if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  static const long kLeast[] = {0, 0x80, 0x800, 0x10000};
  // The least value is chosen by the number of following bytes: E0 80 80 decodes to 0, below 800h,
  // and is refused. Surrogate halves are refused too.
  if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  i += static_cast<size_t>(more);
  return cp;
}

// The text converted, and whether every character had its counterpart.
std::string ToCodePage(const std::string& text, bool& whole) {
  whole = true;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const long cp = NextCodePoint(text, i);
    // Zero counts as no counterpart, so a NUL inside the text becomes '?' and clears `whole`. A
    // truncated E2 82 gives two question marks, one for each byte.
    const int b = cp < 0 ? -1 : cp < 0x80 ? static_cast<int>(cp) : plat::cp437_from_unicode(static_cast<uint32_t>(cp));
    if (b <= 0 || b > 0xFF) whole = false;
    out += b <= 0 || b > 0xFF ? '?' : static_cast<char>(b);
  }
  return out;
}

}  // namespace

// A null buffer or zero size only measures. A result of `size` or more tells the caller that the
// text was cut.
int scr::copy_text(const std::string& s, char* buffer, size_t size, bool utf8) {
  if (buffer && size > 0) {
    const size_t n = utf8 ? Utf8Fit(s, size - 1) : std::min(s.size(), size - 1);
    std::memcpy(buffer, s.data(), n);
    buffer[n] = 0;
  }
  return static_cast<int>(s.size());
}

size_t scr::utf8_bytes(const char* cells, size_t n) {
  size_t bytes = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(cells[i]);
    // This must count as CodePageToUtf8 converts, with bytes below 80h as one.
    bytes += c < 0x80 ? 1 : plat::cp437_utf8(c).size();
  }
  return bytes;
}

std::string CodePageToUtf8(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Bytes below 80h pass unchanged, so a newline stays a newline and does not become the glyph
    // that cp437_utf8 gives for it.
    if (c < 0x80) out += static_cast<char>(c);
    else out += plat::cp437_utf8(c);
  }
  return out;
}

std::string Utf8ToCodePage(const std::string& text) {
  bool whole = true;
  return ToCodePage(text, whole);
}

int CodePageToUtf8(const char* text, char* buffer, size_t size) {
  if (!text) return scr::fail(KZ_BADARG);
  return scr::copy_text(CodePageToUtf8(std::string(text)), buffer, size, true);
}

int Utf8ToCodePage(const char* text, char* buffer, size_t size) {
  if (!text) return scr::fail(KZ_BADARG);
  bool whole = true;
  // The buffer is filled before the verdict, so on KZ_BADARG it still holds the text with its
  // question marks.
  const int length = scr::copy_text(ToCodePage(text, whole), buffer, size, false);
  return whole ? length : scr::fail(KZ_BADARG);
}

int vcodepagetext(int on) {
  // The setting can change only while there is no window table.
  if (kzscreen.window_table) return scr::fail(KZ_BADSTATE);
  if (on != 0 && on != 1) return scr::fail(KZ_BADARG);
  kzscreen.codepage_text = static_cast<int16_t>(on);
  return scr::fail(KZSUCCESS);
}
