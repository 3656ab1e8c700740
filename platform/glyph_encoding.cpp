#include "platform/glyph_encoding.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

namespace plat {

namespace {

// What each CP437 character looks like in plain ASCII, for a character set
// that has it not: letters without their accents, lines as + - |, blocks
// and shades as #.
constexpr char kAsciiLook[257] =
    " oo*****ooomfdd*"   // 00: the PC's symbols
    "><|!PS_|^v><L-^v"   // 10: arrows and marks
    " !\"#$%&'()*+,-./"  // 20
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~^"   // 7F: the house
    "CueaaaaceeeiiiAA"   // 80
    "EaAooouuyOUcLYPf"   // 90
    "aiounNao?--%%!<>"   // A0
    "###|++++++|+++++"   // B0: shades and lines
    "++++-++++++++-++"   // C0
    "+++++++++++#####"   // D0: lines and blocks
    "aBGpSsutFTOd8fen"   // E0: Greek and mathematics
    "=+><()/~o..Vn2# ";  // F0

// The VT100 line-drawing character that stands for a CP437 character: one
// line for the double ones too, the checkerboard for every shade.
struct AcsEntry {
  uint8_t ch;
  char acs;
};
constexpr AcsEntry kAcs[] = {
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'}, {0xB3, 'x'}, {0xB4, 'u'}, {0xB5, 'u'}, {0xB6, 'u'}, {0xB7, 'k'},
    {0xB8, 'k'}, {0xB9, 'u'}, {0xBA, 'x'}, {0xBB, 'k'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'}, {0xBF, 'k'},
    {0xC0, 'm'}, {0xC1, 'v'}, {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'}, {0xC5, 'n'}, {0xC6, 't'}, {0xC7, 't'},
    {0xC8, 'm'}, {0xC9, 'l'}, {0xCA, 'v'}, {0xCB, 'w'}, {0xCC, 't'}, {0xCD, 'q'}, {0xCE, 'n'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xD3, 'm'}, {0xD4, 'm'}, {0xD5, 'l'}, {0xD6, 'l'}, {0xD7, 'n'},
    {0xD8, 'n'}, {0xD9, 'j'}, {0xDA, 'l'}, {0xDB, '0'}, {0x04, '`'}, {0x18, '-'}, {0x19, '.'}, {0x1A, '+'},
    {0x1B, ','}, {0x9C, '}'}, {0xE3, '{'}, {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'}, {0xF9, '~'},
    {0xFA, '~'},
};

char acs_key(uint8_t ch) {
  for (const AcsEntry& e : kAcs)
    if (e.ch == ch) return e.acs;
  return 0;
}

// What the terminal shows `key` with in its line-drawing set (acsc pairs);
// 0 when it has no such character, or names one that is not plain ASCII.
char acs_char(std::string_view pairs, char key) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] != key) continue;
    unsigned char c = static_cast<unsigned char>(pairs[i + 1]);
    return c > 0x20 && c < 0x7F ? static_cast<char>(c) : 0;
  }
  return 0;
}

// Converts through iconv; false when iconv cannot, or would not convert all.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) ::iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  bool convert(std::string_view in, std::string& out) {
    if (!ok()) return false;
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
    char buf[16];
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = buf;
    size_t dst_left = sizeof buf;
    if (::iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || src_left != 0) return false;
    if (::iconv(cd_, nullptr, nullptr, &dst, &dst_left) == static_cast<size_t>(-1)) return false;
    out.assign(buf, static_cast<size_t>(dst - buf));
    return true;
  }

 private:
  iconv_t cd_;
};

// A code point's UTF-8 bytes.
std::string utf8_of(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// The code point of a short UTF-8 string holding one character; 0 if not.
uint32_t code_point_of(const std::string& s) {
  if (s.empty()) return 0;
  unsigned char c0 = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return c0 < 0x80 ? c0 : 0;
  uint32_t cp = 0;
  size_t len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : c0 >= 0xC0 ? 2 : 0;
  if (len != s.size()) return 0;
  cp = c0 & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

}  // namespace

bool is_utf8_codeset(std::string_view codeset) {
  std::string plain;
  for (char c : codeset)
    if (c != '-' && c != '_') plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return plain == "utf8";
}

GlyphEncoding::GlyphEncoding() {
  for (int i = 0; i < 256; ++i) {
    std::string_view s = cp437_utf8(static_cast<uint8_t>(i));
    Glyph& g = glyphs_[i];
    std::memcpy(g.bytes, s.data(), s.size());
    g.length = static_cast<uint8_t>(s.size());
    g.acs = false;
  }
}

GlyphEncoding GlyphEncoding::for_charset(std::string_view codeset, const TerminalDescription& d) {
  GlyphEncoding e;
  if (is_utf8_codeset(codeset)) return e;
  e.utf8_ = false;
  const std::string set(codeset);
  Converter out(set.c_str(), "UTF-8");
  const bool has_acs = !d.acs_on.empty() && !d.acs_off.empty();
  for (int i = 0; i < 256; ++i) {
    Glyph& g = e.glyphs_[i];
    g = Glyph{{kAsciiLook[i]}, 1, false};
    uint32_t cp = cp437_to_unicode(static_cast<uint8_t>(i));
    if (cp >= 0x20 && cp < 0x7F) continue;  // ASCII is itself
    // The set's own character, when it has one byte for it: several bytes
    // would be a double-width character of an East Asian set.
    std::string bytes;
    if (out.convert(utf8_of(cp), bytes) && bytes.size() == 1) {
      unsigned char b = static_cast<unsigned char>(bytes[0]);
      if (b >= 0xA0 || (b > 0x20 && b < 0x7F)) {
        g.bytes[0] = bytes[0];
        continue;
      }
    }
    char key = acs_key(static_cast<uint8_t>(i));
    char shown = has_acs && key ? acs_char(d.acs_chars, key) : 0;
    if (shown) {
      g = Glyph{{shown}, 1, true};
      e.uses_acs_ = true;
    }
  }
  if (e.uses_acs_) {
    e.acs_on_ = d.acs_on;
    e.acs_off_ = d.acs_off;
  }
  // The way back, for typed characters.
  Converter in("UTF-8", set.c_str());
  std::array<uint8_t, 128> table{};
  for (int b = 0x80; b < 0x100; ++b) {
    std::string u;
    if (!in.convert(std::string(1, static_cast<char>(b)), u)) continue;
    uint32_t cp = code_point_of(u);
    int pc = cp >= 0xA0 ? cp437_from_unicode(cp) : -1;
    if (pc >= 0x20 && pc != 0x7F && pc <= 0xFF) table[b - 0x80] = static_cast<uint8_t>(pc);
  }
  e.input_ = table;
  return e;
}

void GlyphEncoding::append(uint8_t ch, int& acs, std::string& out) const {
  const Glyph& g = glyphs_[ch];
  int want = g.acs ? 1 : 0;
  if (acs != want && uses_acs_) {
    out += want ? acs_on_ : acs_off_;
    acs = want;
  }
  out.append(g.bytes, g.length);
}

void GlyphEncoding::end(int& acs, std::string& out) const {
  if (uses_acs_ && acs != 0) out += acs_off_;
  acs = 0;
}

std::string_view GlyphEncoding::bytes(uint8_t ch) const { return std::string_view(glyphs_[ch].bytes, glyphs_[ch].length); }

std::string locale_codeset() {
  const char* now = ::setlocale(LC_CTYPE, nullptr);
  std::string saved = now ? now : "C";
  std::string codeset = "UTF-8";
  if (::setlocale(LC_CTYPE, "")) {
    const char* name = ::nl_langinfo(CODESET);
    if (name && *name) codeset = name;
  } else {
    // A locale the system lacks (a container without its locales): the set
    // the variable names ("de_DE.ISO-8859-1@euro") is still the
    // terminal's; a name without one is ASCII.
    const char* name = nullptr;
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      name = std::getenv(var);
      if (name && *name) break;
    }
    std::string_view n = name ? name : "";
    size_t dot = n.find('.');
    std::string_view set = dot == std::string_view::npos ? std::string_view() : n.substr(dot + 1);
    set = set.substr(0, set.find('@'));
    codeset = set.empty() ? "ANSI_X3.4-1968" : std::string(set);
  }
  ::setlocale(LC_CTYPE, saved.c_str());
  return codeset;
}

}  // namespace plat
