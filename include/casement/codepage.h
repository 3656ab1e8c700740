/* Text between the screen's code page and UTF-8. The screen's cells hold
 * code-page bytes (the PC's code page 437); a program on Linux speaks
 * UTF-8. Data entry converts the text variables of its fields itself (see
 * vcodepagetext); these routines are for a program that handles cell text
 * itself (a window's cells, vputs of a text it was given in UTF-8).
 *
 * Plain functions, for C and C++ alike. Each reads a text that ends at its
 * NUL and writes at most `size` bytes, never half a character, ended by a
 * NUL, and returns the length of the whole result (so a result of `size`
 * or more means it was cut). */
#pragma once
#ifdef __cplusplus
#include <cstddef>
#include <string>
extern "C" {
#else
#include <stddef.h>
#endif

/* Code-page bytes as UTF-8: "M\x81ller" becomes "Müller". */
int CodePageToUtf8(const char* text, char* buffer, size_t size);
/* UTF-8 as code-page bytes: "Müller" becomes "M\x81ller". A character the
 * code page lacks, or a byte that is not UTF-8, becomes "?", and the
 * result is then -105 (KZ_BADARG) instead of the length. */
int Utf8ToCodePage(const char* text, char* buffer, size_t size);

/* What a program reads from and writes to the text variables of its
 * fields (STRING, DATE, TIME): UTF-8 (0, the default) or the code page's
 * bytes (1). Asked once, before the first window; -102 (KZ_BADSTATE)
 * after. */
int vcodepagetext(int on);

#ifdef __cplusplus
}

/* How many of the UTF-8 text's first `n` bytes (at most its length) end
 * on a whole character. */
inline size_t Utf8Fit(const std::string& text, size_t n) {
  if (n > text.size()) n = text.size();
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

/* The same for std::string; a character the code page lacks becomes "?". */
std::string CodePageToUtf8(const std::string& text);
std::string Utf8ToCodePage(const std::string& text);
#endif
