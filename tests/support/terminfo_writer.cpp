/*
 * Serialises a TerminfoLayout into one byte buffer: six 16-bit header words, the names, flags,
 * numbers, string offsets and string table, then a second block if there are extended
 * capabilities. The small helpers only append to that buffer, so the order of the calls is the
 * file layout. A sample layout with each kind of capability is built here too, as input for the
 * writer.
 */
#include "tests/support/terminfo_writer.h"

#include <algorithm>

namespace {

// Low byte first. Negative values keep their two's complement bits, so -1 (absent) is written FF
// FF and -2 (cancelled) FE FF.
void put16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& b, int v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
}

// Pads by the size of the whole buffer, which works because the entry starts at its first byte.
void align(Bytes& b) {
  if (b.size() % 2) b.push_back(0);
}

// Sections are arrays indexed by capability, so their length is the highest key plus one: keys 8
// and 28 need 29 slots. The map is ordered, so its last key is the highest.
template <typename Map>
int count_of(const Map& m) {
  return m.empty() ? 0 : m.rbegin()->first + 1;
}

}  // namespace

Bytes TerminfoEntryBytes(const TerminfoLayout& layout) {
  Bytes b;
  const int flags = count_of(layout.flags);
  const int numbers = count_of(layout.numbers);
  int texts = count_of(layout.texts);
  // A cancelled index beyond the last text still needs a slot to hold its -2.
  for (int c : layout.cancelled) texts = std::max(texts, c + 1);
  std::string table;
  std::vector<int> offsets(static_cast<size_t>(texts), -1);
  for (const auto& [i, s] : layout.texts) {
    offsets[i] = static_cast<int>(table.size());
    table += s;
    table += '\0';
  }
  // Done after the texts, so cancelling wins when an index is in both.
  for (int c : layout.cancelled) offsets[c] = -2;
  put16(b, layout.wide ? 01036 : 0432);
  put16(b, static_cast<int>(layout.names.size() + 1));
  put16(b, flags);
  put16(b, numbers);
  put16(b, texts);
  put16(b, static_cast<int>(table.size()));
  b.insert(b.end(), layout.names.begin(), layout.names.end());
  b.push_back(0);
  for (int i = 0; i < flags; ++i) b.push_back(layout.flags.count(i) && layout.flags.at(i) ? 1 : 0);
  align(b);
  for (int i = 0; i < numbers; ++i) {
    int v = layout.numbers.count(i) ? layout.numbers.at(i) : -1;
    layout.wide ? put32(b, v) : put16(b, v);
  }
  for (int o : offsets) put16(b, o);
  b.insert(b.end(), table.begin(), table.end());
  if (layout.ext_flags.empty() && layout.ext_numbers.empty() && layout.ext_texts.empty() && layout.ext_cancelled.empty())
    return b;
  align(b);
  // Values first, then the names, whose offsets count from the first name.
  std::string values, names;
  std::vector<int> value_offsets, name_offsets;
  int items = 0;
  auto add_name = [&](const std::string& n) {
    name_offsets.push_back(static_cast<int>(names.size()));
    names += n;
    names += '\0';
    ++items;
  };
  for (const auto& [n, v] : layout.ext_texts) {
    value_offsets.push_back(static_cast<int>(values.size()));
    values += v;
    values += '\0';
    ++items;
  }
  // A cancelled string has an offset slot but no bytes in values. These slots follow the texts,
  // the order in which their names are added below.
  for (size_t i = 0; i < layout.ext_cancelled.size(); ++i) value_offsets.push_back(-2);
  // Names are matched to values by position alone, so this order must stay flags, numbers, texts,
  // cancelled.
  for (const auto& [n, v] : layout.ext_flags) add_name(n);
  for (const auto& [n, v] : layout.ext_numbers) add_name(n);
  for (const auto& [n, v] : layout.ext_texts) add_name(n);
  for (const std::string& n : layout.ext_cancelled) add_name(n);
  put16(b, static_cast<int>(layout.ext_flags.size()));
  put16(b, static_cast<int>(layout.ext_numbers.size()));
  put16(b, static_cast<int>(value_offsets.size()));
  // Counts the strings in the extended table, values and names alike. The sample has 3 text values
  // and 7 names, giving 10.
  put16(b, items);
  put16(b, static_cast<int>(values.size() + names.size()));
  for (const auto& [n, v] : layout.ext_flags) b.push_back(v ? 1 : 0);
  align(b);
  for (const auto& [n, v] : layout.ext_numbers) layout.wide ? put32(b, v) : put16(b, v);
  for (int o : value_offsets) put16(b, o);
  for (int o : name_offsets) put16(b, o);
  b.insert(b.end(), values.begin(), values.end());
  b.insert(b.end(), names.begin(), names.end());
  return b;
}

TerminfoLayout SampleTerminfoLayout(bool wide) {
  TerminfoLayout s;
  s.names = wide ? "sample-256color|a sample terminal" : "sample|a sample terminal";
  s.wide = wide;
  // Flags, numbers and texts are indexed separately, so kTiBce and kTiSmcup can both be 28.
  s.flags = {{kTiKm, true}, {kTiBce, true}};
  s.numbers = {{kTiColors, wide ? 0x100 : 8}};
  s.texts = {{kTiCup, "\x1b[%i%p1%d;%p2%dH"}, {kTiSmcup, "\x1b[?1049h"}, {kTiRmcup, "\x1b[?1049l"},
             {kTiSmkx, "\x1b[?1h\x1b="},       {kTiRmkx, "\x1b[?1l\x1b>"},  {kTiKdch1, "\x1b[3~"},
             {kTiKich1, "\x1b[2~"},            {kTiKf1, "\x1bOP"},          {kTiKcbt, "\x1b[Z"},
             {kTiKent, "\x1bOM"},              {kTiSmacs, "\x1b(0$<2>"},    {kTiRmacs, "\x1b(B"},
             {kTiAcsc, "jjkkllmmnnqqtuuvvwwxx"}, {kTiKmous, "\x1b[M"}};
  s.cancelled = {kTiEnacs};
  s.ext_flags = {{"AX", true}, {"XT", false}};
  s.ext_numbers = {{"U8", 1}};
  s.ext_texts = {{"kDC5", "\x1b[3;5~"}, {"kUP3", "\x1b[1;3A"}, {"Smulx", "\x1b[4:%p1%dm"}};
  s.ext_cancelled = {"kLFT5"};
  return s;
}
