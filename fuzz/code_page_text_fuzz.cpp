// Random bytes into the conversions between the code page and UTF-8: read
// as UTF-8 (of any kind, broken or not) and as code-page bytes, with
// buffers of every size. They must never crash, never write past a
// buffer or leave half a character, and code-page text must come back as
// it was through UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "casement/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t room = data[0];  // the buffer's size, 0 to 255
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));
  std::vector<char> buffer(room + 1, 'Z');  // one guard byte past the buffer
  const int cp = Utf8ToCodePage(text.c_str(), buffer.data(), room);
  if (buffer[room] != 'Z') std::abort();
  const int utf8 = CodePageToUtf8(text.c_str(), buffer.data(), room);
  if (buffer[room] != 'Z' || utf8 < 0) std::abort();
  if (room > 0) {
    const size_t n = std::strlen(buffer.data());
    if (n >= room || n > static_cast<size_t>(utf8)) std::abort();
    if (n < static_cast<size_t>(utf8) && Utf8Fit(CodePageToUtf8(text), n) != n) std::abort();  // half a character
  }
  (void)cp;
  // Code-page text without the bytes below a blank survives the way there and back.
  std::string page;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) page += c;
  if (Utf8ToCodePage(CodePageToUtf8(page)) != page) std::abort();
  return 0;
}
