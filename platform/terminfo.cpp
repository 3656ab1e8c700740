/*
 * Finds a terminal's compiled terminfo entry on disk and decodes it. read_terminfo_entry walks the
 * folders from terminfo_folders and hands back raw bytes, which TermInfo::parse turns into an
 * object or, if a count or offset does not fit, into nothing. Inside the object standard
 * capabilities are kept by array index and extended ones by name. flag, number and text therefore
 * try the index tables first and search the extended list only for names those tables do not know.
 */
#include "platform/terminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {

namespace {

// Both magic numbers are octal: 0432 is 0x011A, stored as the bytes 1A 01, and 01036 is 0x021E,
// stored as 1E 02.
constexpr int kLegacyMagic = 0432;   // numbers of 16 bits
constexpr int kWideMagic = 01036;    // numbers of 32 bits
constexpr size_t kHeaderBytes = 12;
// Five counts of 16 bits each.
constexpr size_t kExtendedHeaderBytes = 10;
// These two stand in an entry's offset and number arrays in place of a value. kAbsent is also what
// number() returns when it has nothing to give.
constexpr int kAbsent = -1;
constexpr int kCancelled = -2;

// The standard capabilities the program reads, by their place in the
// compiled entry's arrays (the order of the terminfo capability lists).
struct StandardCap {
  const char* name;
  int index;
};
constexpr StandardCap kStandardFlags[] = {{"km", 8}, {"bce", 28}};
constexpr StandardCap kStandardNumbers[] = {{"colors", 13}};
constexpr StandardCap kStandardTexts[] = {
    {"hpa", 8},      {"cup", 10},     {"civis", 13},   {"cnorm", 16},   {"smacs", 25},   {"smcup", 28},
    {"ech", 37},     {"rmacs", 38},   {"sgr0", 39},    {"rmcup", 40},   {"kbs", 55},     {"kdch1", 59},
    {"kcud1", 61},   {"kf0", 65},     {"kf1", 66},     {"kf10", 67},    {"kf2", 68},     {"kf3", 69},
    {"kf4", 70},     {"kf5", 71},     {"kf6", 72},     {"kf7", 73},     {"kf8", 74},     {"kf9", 75},
    {"khome", 76},   {"kich1", 77},   {"kcub1", 79},   {"knp", 81},     {"kpp", 82},     {"kcuf1", 83},
    {"kcuu1", 87},   {"rmkx", 88},    {"smkx", 89},    {"rc", 126},     {"vpa", 127},    {"sc", 128},
    {"ka1", 139},    {"ka3", 140},    {"kb2", 141},    {"kc1", 142},    {"kc3", 143},    {"acsc", 146},
    {"kcbt", 148},   {"enacs", 155},  {"kend", 164},   {"kent", 165},   {"kDC", 191},    {"kEND", 194},
    {"kHOM", 199},   {"kIC", 200},    {"kLFT", 201},   {"kNXT", 204},   {"kPRV", 206},   {"kRIT", 210},
    {"kf11", 216},   {"kf12", 217},   {"kmous", 355},
};
// kf13 .. kf63 follow each other from here.
constexpr int kF13Index = 218;
// The last of the run, at index 218 + 63 - 13 = 268.
constexpr int kHighestFunctionKey = 63;

// Returns -1 for a name the table does not hold, which callers take as the sign to look among the
// extended capabilities.
template <size_t N>
int standard_index(const StandardCap (&table)[N], std::string_view cap) {
  for (const StandardCap& c : table)
    if (cap == c.name) return c.index;
  return -1;
}

int standard_text_index(std::string_view cap) {
  // The table has kf0 to kf12, whose indexes are not in one run, so they must be looked up before
  // the arithmetic below.
  int i = standard_index(kStandardTexts, cap);
  if (i >= 0) return i;
  // kf13 .. kf63
  if ((cap.size() == 4 || cap.size() == 5) && cap.substr(0, 2) == "kf") {
    int n = 0;
    for (char c : cap.substr(2)) {
      // Something like "kfab" is no function key; -1 leaves it to the extended capabilities.
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    // "kf20" gives 218 + 20 - 13 = 225. A number out of range, as in "kf99", falls through to -1.
    if (n >= 13 && n <= kHighestFunctionKey) return kF13Index + n - 13;
  }
  return -1;
}

// Bounds-checked reading of the entry's little-endian fields.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Comparing with what is left cannot wrap, as pos_ <= size_ always holds; adding n to pos_ could
  // overflow for a huge n.
  bool has(size_t n) const { return n <= size_ - pos_; }
  size_t pos() const { return pos_; }
  size_t left() const { return size_ - pos_; }
  bool skip(size_t n) {
    if (!has(n)) return false;
    pos_ += n;
    return true;
  }
  // Sections start on an even byte.
  bool align() { return pos_ % 2 == 0 || skip(1); }
  bool i16(int& v) {
    if (!has(2)) return false;
    // The cast brings back the sign: bytes FF FF read as -1 (kAbsent) and FE FF as -2
    // (kCancelled).
    v = static_cast<int16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
  }
  bool i32(int& v) {
    if (!has(4)) return false;
    // Each byte is widened to unsigned before the shift, since a byte of 0x80 or more shifted by
    // 24 would not fit a signed int.
    uint32_t u = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
                 (static_cast<uint32_t>(data_[pos_ + 2]) << 16) | (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
    v = static_cast<int32_t>(u);
    pos_ += 4;
    return true;
  }
  // Only numeric capabilities grow to 32 bits in the wide format; counts and offsets are read with
  // i16 in both.
  bool number(bool wide, int& v) { return wide ? i32(v) : i16(v); }
  const uint8_t* here() const { return data_ + pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Counts of a header: none negative, none beyond what a real entry has.
bool sane_count(int n) { return n >= 0 && n <= 0x7FFF; }

// The NUL-ended string at `offset` of a table of `size` bytes.
std::optional<std::string> table_string(const uint8_t* table, size_t size, int offset) {
  // Any negative offset is refused here, so callers must pick out kAbsent and kCancelled
  // beforehand. An empty string is a real result, distinct from nullopt.
  if (offset < 0 || static_cast<size_t>(offset) >= size) return std::nullopt;
  const uint8_t* start = table + offset;
  size_t room = size - static_cast<size_t>(offset);
  for (size_t i = 0; i < room; ++i)
    if (start[i] == 0) return std::string(reinterpret_cast<const char*>(start), i);
  return std::nullopt;  // runs off the table
}

// A name a file of the database can have.
bool usable_name(std::string_view term) {
  // The name becomes the last part of a path: a slash or ".." would lead out of the folder being
  // searched.
  if (term.empty() || term.size() > 255 || term == "." || term == "..") return false;
  for (char c : term)
    if (c == '/' || static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

// Reads a regular file of at most `limit` bytes; empty otherwise. A FIFO or
// a device in its place is never waited on.
std::string read_small_file(const std::string& path, size_t limit) {
  // O_NONBLOCK lets the open of a FIFO return at once, and O_NOCTTY keeps a terminal device from
  // becoming the controlling one. The file type is then checked on the open descriptor, so the
  // check applies to the very file that is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && static_cast<size_t>(st.st_size) <= limit) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // read may deliver less than asked, hence the loop. It stops at end of file or on an error,
    // and the string is then cut to the bytes that arrived.
    while (got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::optional<TermInfo> TermInfo::parse(const uint8_t* data, size_t size) {
  Reader r(data, size);
  int magic = 0, name_size = 0, flag_count = 0, number_count = 0, text_count = 0, table_size = 0;
  // The header's six fields come in this fixed order; the sections after it have no markers, so
  // each one's place follows from these counts.
  if (!r.i16(magic) || !r.i16(name_size) || !r.i16(flag_count) || !r.i16(number_count) || !r.i16(text_count) ||
      !r.i16(table_size))
    return std::nullopt;
  if (magic != kLegacyMagic && magic != kWideMagic) return std::nullopt;
  if (!sane_count(name_size) || !sane_count(flag_count) || !sane_count(number_count) || !sane_count(text_count) ||
      !sane_count(table_size) || name_size == 0)
    return std::nullopt;
  const bool wide = magic == kWideMagic;
  TermInfo t;
  // The NUL must lie within the names section itself, and the section within the data. The smaller
  // of the two sizes bounds the search; skip then refuses a section longer than the data.
  auto names = table_string(r.here(), r.left() < static_cast<size_t>(name_size) ? r.left() : name_size, 0);
  if (!names || !r.skip(static_cast<size_t>(name_size))) return std::nullopt;
  t.names_ = *names;
  if (!r.has(static_cast<size_t>(flag_count))) return std::nullopt;
  // Only the byte 1 means true; 0 and the mark of a cancelled flag both read as false.
  for (int i = 0; i < flag_count; ++i) t.flags_.push_back(r.here()[i] == 1);
  r.skip(static_cast<size_t>(flag_count));
  // The 12-byte header is even, so a padding byte is there when names and flags add up to an odd
  // size: 12 + 21 + 38 = 71 moves on to 72.
  if (!r.align()) return std::nullopt;
  t.numbers_.resize(static_cast<size_t>(number_count), kAbsent);
  for (int i = 0; i < number_count; ++i)
    if (!r.number(wide, t.numbers_[i])) return std::nullopt;
  // The offsets count from the start of the string table, which comes after them, so they are held
  // until it is reached.
  std::vector<int> offsets(static_cast<size_t>(text_count));
  for (int& o : offsets)
    if (!r.i16(o)) return std::nullopt;
  if (!r.has(static_cast<size_t>(table_size))) return std::nullopt;
  const uint8_t* table = r.here();
  for (int o : offsets) {
    if (o == kAbsent || o == kCancelled) {
      // The empty slot keeps later strings at their standard index.
      t.texts_.emplace_back();
      continue;
    }
    auto s = table_string(table, static_cast<size_t>(table_size), o);
    if (!s) return std::nullopt;
    t.texts_.push_back(std::move(s));
  }
  r.skip(static_cast<size_t>(table_size));

  // The extended capabilities, when the entry goes on.
  if (!r.align() || r.left() < kExtendedHeaderBytes) return t;
  // This section repeats the layout of the first (flags, padding, numbers, offsets, table) but
  // also carries an offset for each capability's name. From here on a misfit rejects the whole
  // entry, the standard part included.
  int ext_flags = 0, ext_numbers = 0, ext_texts = 0, ext_items = 0, ext_size = 0;
  if (!r.i16(ext_flags) || !r.i16(ext_numbers) || !r.i16(ext_texts) || !r.i16(ext_items) || !r.i16(ext_size))
    return std::nullopt;
  if (!sane_count(ext_flags) || !sane_count(ext_numbers) || !sane_count(ext_texts) || !sane_count(ext_items) ||
      !sane_count(ext_size))
    return std::nullopt;
  // ext_items counts the strings of the table, cancelled values left out:
  // the offsets are those of every value and every name all the same.
  const int name_count = ext_flags + ext_numbers + ext_texts;
  // With 1 flag, 1 number and 2 texts there are 4 names, so the table can hold at most 2 + 4 = 6
  // strings.
  if (ext_items > ext_texts + name_count) return std::nullopt;
  if (!r.has(static_cast<size_t>(ext_flags))) return std::nullopt;
  std::vector<bool> flag_values;
  for (int i = 0; i < ext_flags; ++i) flag_values.push_back(r.here()[i] == 1);
  r.skip(static_cast<size_t>(ext_flags));
  if (!r.align()) return std::nullopt;
  std::vector<int> number_values(static_cast<size_t>(ext_numbers));
  for (int& v : number_values)
    if (!r.number(wide, v)) return std::nullopt;
  std::vector<int> text_offsets(static_cast<size_t>(ext_texts)), name_offsets(static_cast<size_t>(name_count));
  for (int& o : text_offsets)
    if (!r.i16(o)) return std::nullopt;
  for (int& o : name_offsets)
    if (!r.i16(o)) return std::nullopt;
  if (!r.has(static_cast<size_t>(ext_size))) return std::nullopt;
  const uint8_t* ext_table = r.here();
  const size_t ext_bytes = static_cast<size_t>(ext_size);
  // The values come first; the names follow the last of them.
  std::vector<std::optional<std::string>> text_values;
  // Ends up just past the NUL of the value that reaches furthest. Values "ab" at 0 and "c" at 3
  // end at 3 and 5, so the names begin at 5. Taking the maximum allows offsets in any order;
  // without text values it stays 0.
  size_t names_from = 0;
  for (int o : text_offsets) {
    if (o == kAbsent || o == kCancelled) {
      text_values.emplace_back();
      continue;
    }
    auto s = table_string(ext_table, ext_bytes, o);
    if (!s) return std::nullopt;
    size_t end = static_cast<size_t>(o) + s->size() + 1;
    if (end > names_from) names_from = end;
    text_values.push_back(std::move(s));
  }
  for (int i = 0; i < name_count; ++i) {
    // Name offsets count from the first name, not from the table's start. The subtraction cannot
    // wrap, because each value's NUL was found inside the table.
    auto name = table_string(ext_table + names_from, ext_bytes - names_from, name_offsets[i]);
    if (!name || name->empty()) return std::nullopt;
    Extended e{*name, Extended::kFlag, kAbsent, {}};
    // Names run flags first, then numbers, then texts, and i picks the value to match: with 2
    // flags and 1 number, name 4 belongs to text 4 - 2 - 1 = 1.
    if (i < ext_flags) {
      // False flags, negative numbers and missing texts are left out, so whatever stands in
      // extended_ is present. flag() relies on this and only asks whether the name is there.
      if (!flag_values[i]) continue;
    } else if (i < ext_flags + ext_numbers) {
      e.kind = Extended::kNumber;
      e.number = number_values[i - ext_flags];
      if (e.number < 0) continue;
    } else {
      e.kind = Extended::kText;
      const auto& v = text_values[i - ext_flags - ext_numbers];
      if (!v) continue;
      e.text = *v;
    }
    t.extended_.push_back(std::move(e));
  }
  return t;
}

const TermInfo::Extended* TermInfo::extended(std::string_view cap, Extended::Kind kind) const {
  // The kind must match too: asking for a number under the name of a text finds nothing.
  for (const Extended& e : extended_)
    if (e.kind == kind && e.name == cap) return &e;
  return nullptr;
}

bool TermInfo::flag(std::string_view cap) const {
  int i = standard_index(kStandardFlags, cap);
  // An entry's array may end before a capability's index; such a capability counts as absent.
  if (i >= 0) return static_cast<size_t>(i) < flags_.size() && flags_[i];
  return extended(cap, Extended::kFlag) != nullptr;
}

int TermInfo::number(std::string_view cap) const {
  int i = standard_index(kStandardNumbers, cap);
  // A cancelled number (-2) is reported as -1 too, so callers have one value to test for.
  if (i >= 0) return static_cast<size_t>(i) < numbers_.size() && numbers_[i] >= 0 ? numbers_[i] : kAbsent;
  const Extended* e = extended(cap, Extended::kNumber);
  return e ? e->number : kAbsent;
}

// The pointer leads into this object's own strings, so it must not outlive the TermInfo.
const std::string* TermInfo::text(std::string_view cap) const {
  int i = standard_text_index(cap);
  if (i >= 0) {
    if (static_cast<size_t>(i) >= texts_.size() || !texts_[i]) return nullptr;
    return &*texts_[i];
  }
  const Extended* e = extended(cap, Extended::kText);
  return e ? &e->text : nullptr;
}

std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs) {
  std::vector<std::string> out;
  // Skips empty names and folders already listed, so a repeated folder keeps its first and higher
  // place.
  auto add = [&out](std::string dir) {
    if (dir.empty()) return;
    for (const std::string& d : out)
      if (d == dir) return;
    out.push_back(std::move(dir));
  };
  if (terminfo) add(terminfo);
  if (home && *home) add(std::string(home) + "/.terminfo");
  if (terminfo_dirs) {
    std::string_view dirs = terminfo_dirs;
    while (!dirs.empty()) {
      size_t colon = dirs.find(':');
      // Without a colon substr takes all that remains, and the loop then ends. "/a::/b" adds /a
      // and /b, the empty part being dropped.
      add(std::string(dirs.substr(0, colon)));
      if (colon == std::string_view::npos) break;
      dirs.remove_prefix(colon + 1);
    }
  }
  for (const char* d : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) add(d);
  return out;
}

std::string read_terminfo_entry(std::string_view term, const std::vector<std::string>& folders) {
  if (!usable_name(term)) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  const unsigned char first = static_cast<unsigned char>(term[0]);
  const std::string letter(1, term[0]);
  // 'x' is 0x78 and gives "78". The byte is made unsigned first, or a name starting above 0x7F
  // could index kHex with a negative number.
  const std::string hex = {kHex[first >> 4], kHex[first & 15]};
  for (const std::string& dir : folders) {
    // Both layouts of one folder are tried before the next folder, so the folder order outranks
    // the layout.
    for (const std::string& sub : {letter, hex}) {
      std::string bytes = read_small_file(dir + "/" + sub + "/" + std::string(term), kMaxTerminfoEntry);
      // The first file that yields bytes wins; its contents are not examined here but in parse.
      if (!bytes.empty()) return bytes;
    }
  }
  return {};
}

std::string read_terminfo_entry(std::string_view term) {
  return read_terminfo_entry(term, terminfo_folders(std::getenv("TERMINFO"), std::getenv("HOME"),
                                                    std::getenv("TERMINFO_DIRS")));
}

}  // namespace plat
