// Random bytes into the key decoder, in random pieces: it must never crash
// or hang, never hold more than one incomplete sequence, and after the
// escape timeout (and the end of a paste left open) a known key must
// decode as itself. The first byte also picks whether the decoder has a
// description's key strings, and whether it reads an 8-bit set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/key_decoder.h"

namespace {

struct Known {
  const char* bytes;
  uint16_t key;
};

constexpr Known kKnown[] = {
    {"\x1b[A", 0x4800},      {"\x1bOP", 0x3B00},     {"\x1b[1;5D", 0x7300},
    {"\x1b[15;2~", 0x5800},  {"\x1bq", 0x1000},      {"\x1b[27;5;9~", 0x9400},
    {"\x1b[97;5u", 0x0001},  {"a", 'a'},             {"\x1b[Z", 0x0F00},
    {"\x1b[5;5~", 0x8400},   {"\r", 0x0D},           {"\xc3\xa9", 0x82},
};

// Key strings of the kind descriptions have: ones the grammar reads
// otherwise, one a prefix of another.
const std::vector<plat::KeyString> kKeyStrings = {
    {"\x1b\t", 0x0F00, plat::kModShift}, {"\x1b[[A", 0x3B00, 0}, {"\x1b[[", 0, 0},
    {"\x1bOQ", '/', 0},                  {"\x1b[3;5~", 0x9300, plat::kModCtrl},
};

// An 8-bit set whose upper half is partly CP437's letters.
plat::KeyDecoder::EightBitInput eight_bit_set() {
  plat::KeyDecoder::EightBitInput t{};
  for (int i = 0x20; i < 0x80; i += 3) t[i] = static_cast<uint8_t>(0x80 + i % 0x30);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const plat::TermFamily families[] = {plat::TermFamily::kXterm, plat::TermFamily::kRxvt,
                                       plat::TermFamily::kLinux};
  plat::KeyDecoder d(families[data[0] % 3]);
  const unsigned extras = data[0] / 3 % 4;
  if (extras & 1) d.set_key_strings(kKeyStrings);
  if (extras & 2) d.set_eight_bit_input(eight_bit_set());
  const Known* pick = &kKnown[data[1] % (sizeof kKnown / sizeof kKnown[0])];
  // In an 8-bit set UTF-8 is no longer one character.
  if ((extras & 2) && (static_cast<uint8_t>(pick->bytes[0]) & 0x80)) pick = &kKnown[0];
  const Known& known = *pick;
  data += 2;
  size -= 2;
  std::vector<plat::InputEvent> out;
  // Pieces of 1..16 bytes, the piece length taken from the data itself.
  size_t pos = 0;
  while (pos < size) {
    size_t piece = 1 + data[pos] % 16;
    if (piece > size - pos) piece = size - pos;
    d.feed(data + pos, piece, out);
    pos += piece;
    if (out.size() > 4096) out.clear();
  }
  d.timeout(out);
  if (d.pending()) std::abort();
  // A paste takes every byte as text until its end marker comes, however
  // long that is: end it, and the keys that follow are keys again.
  if (d.in_paste()) {
    static const uint8_t kPasteEnd[] = {0x1b, '[', '2', '0', '1', '~'};
    d.feed(kPasteEnd, sizeof kPasteEnd, out);
    if (d.in_paste() || d.pending()) std::abort();
  }
  out.clear();
  const uint8_t* k = reinterpret_cast<const uint8_t*>(known.bytes);
  size_t n = 0;
  while (known.bytes[n]) ++n;
  d.feed(k, n, out);
  d.timeout(out);
  size_t key_events = 0;
  for (const plat::InputEvent& e : out) {
    if (e.kind != plat::InputEvent::kKey) continue;
    ++key_events;
    if (e.key != known.key) std::abort();
  }
  if (key_events != 1) std::abort();
  return 0;
}
