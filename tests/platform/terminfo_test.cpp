#include "platform/terminfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/terminfo_writer.h"

namespace {

std::optional<plat::TermInfo> parse(const Bytes& b) { return plat::TermInfo::parse(b.data(), b.size()); }

// A fresh folder, removed at the end.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    char tmpl[] = "/tmp/terminfo-test-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  void write(const std::string& relative, const Bytes& b) const {
    std::filesystem::create_directories((path / relative).parent_path());
    std::ofstream f(path / relative, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
};

TEST(Terminfo, ReadsEveryKindOfCapabilityInBothFormats) {
  for (bool wide : {false, true}) {
    std::optional<plat::TermInfo> t = parse(TerminfoEntryBytes(SampleTerminfoLayout(wide)));
    ASSERT_TRUE(t) << "wide " << wide;
    EXPECT_EQ(t->names(), wide ? "sample-256color|a sample terminal" : "sample|a sample terminal");
    EXPECT_TRUE(t->flag("bce"));
    EXPECT_TRUE(t->flag("km"));
    EXPECT_EQ(t->number("colors"), wide ? 256 : 8);
    ASSERT_TRUE(t->text("kdch1"));
    EXPECT_EQ(*t->text("kdch1"), "\x1b[3~");
    EXPECT_EQ(*t->text("smacs"), "\x1b(0$<2>");
    EXPECT_EQ(*t->text("kmous"), "\x1b[M");
    EXPECT_FALSE(t->text("enacs"));  // cancelled
    EXPECT_FALSE(t->text("kf2"));    // absent
    EXPECT_FALSE(t->text("kf63"));   // past the entry's strings
    // extended ones, each of its kind
    EXPECT_TRUE(t->flag("AX"));
    EXPECT_FALSE(t->flag("XT"));
    EXPECT_EQ(t->number("U8"), 1);
    EXPECT_EQ(*t->text("kDC5"), "\x1b[3;5~");
    EXPECT_EQ(*t->text("Smulx"), "\x1b[4:%p1%dm");
    EXPECT_FALSE(t->text("kLFT5"));  // cancelled
    EXPECT_FALSE(t->text("AX"));     // a flag, not a string
  }
  // A number past 16 bits needs the extended format.
  TerminfoLayout s;
  s.wide = true;
  s.numbers = {{kTiColors, 0x1000000}};
  EXPECT_EQ(parse(TerminfoEntryBytes(s))->number("colors"), 0x1000000);
}

// Every cut of a sound entry: never read past the bytes; an entry cut
// inside its standard part is refused, one cut in its extended part keeps
// the standard part or is refused.
TEST(Terminfo, TruncatedEntriesAreRefusedSafely) {
  for (bool wide : {false, true}) {
    Bytes whole = TerminfoEntryBytes(SampleTerminfoLayout(wide));
    TerminfoLayout plain = SampleTerminfoLayout(wide);
    plain.ext_flags.clear();
    plain.ext_numbers.clear();
    plain.ext_texts.clear();
    plain.ext_cancelled.clear();
    const size_t standard = TerminfoEntryBytes(plain).size();
    for (size_t n = 0; n < whole.size(); ++n) {
      Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
      std::optional<plat::TermInfo> t = parse(cut);
      if (n < standard) {
        EXPECT_FALSE(t) << "cut at " << n;
      } else if (t) {
        EXPECT_EQ(*t->text("kdch1"), "\x1b[3~") << "cut at " << n;
      }
    }
  }
}

TEST(Terminfo, CorruptEntriesAreRefused) {
  const Bytes sound = TerminfoEntryBytes(SampleTerminfoLayout(false));
  auto with = [&](size_t at, uint8_t v) {
    Bytes b = sound;
    b[at] = v;
    return b;
  };
  auto with16 = [&](size_t at, int v) {
    Bytes b = sound;
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    return b;
  };
  EXPECT_TRUE(parse(sound));
  EXPECT_FALSE(parse(with(0, 0x1B)));       // not a terminfo magic number
  EXPECT_FALSE(parse(with16(2, -5)));       // negative names size
  EXPECT_FALSE(parse(with16(2, 0)));        // no names
  EXPECT_FALSE(parse(with16(4, 0x7000)));   // more flags than bytes
  EXPECT_FALSE(parse(with16(8, 0x7FFF)));   // more strings than bytes
  EXPECT_FALSE(parse(with16(10, 0x7FFF)));  // a string table larger than the entry
  // The names without their NUL: the names size covers one byte less.
  TerminfoLayout s = SampleTerminfoLayout(false);
  Bytes b = TerminfoEntryBytes(s);
  size_t names_end = 12 + s.names.size();
  b[names_end] = 'x';
  EXPECT_FALSE(parse(b));
  // A string offset past the table, and a last string without its NUL.
  TerminfoLayout one;
  one.texts = {{kTiKdch1, "\x1b[3~"}};
  Bytes e = TerminfoEntryBytes(one);
  size_t offsets_at = 12 + one.names.size() + 1;
  if (offsets_at % 2) ++offsets_at;
  Bytes past = e;
  past[offsets_at + 2 * kTiKdch1] = 0x40;
  EXPECT_FALSE(parse(past));
  Bytes unended = e;
  unended.back() = '~';
  EXPECT_FALSE(parse(unended));
  // Bytes after the entry are not part of it.
  Bytes longer = sound;
  longer.push_back(0);
  EXPECT_TRUE(parse(longer));
}

// What the system has: each description it installs reads, and says what
// infocmp would.
TEST(Terminfo, ReadsTheSystemsDescriptions) {
  const std::vector<std::string> folders = plat::terminfo_folders(nullptr, nullptr, nullptr);
  int read = 0;
  for (const char* term : {"xterm", "xterm-256color", "linux", "st-256color", "rxvt-unicode-256color", "vt220",
                           "kitty", "alacritty", "putty-256color", "tmux-256color", "screen-256color"}) {
    std::string bytes = plat::read_terminfo_entry(term, folders);
    if (bytes.empty()) continue;
    auto t = plat::TermInfo::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(t) << term;
    EXPECT_EQ(t->names().substr(0, std::strlen(term) + 1), std::string(term) + "|") << term;
    EXPECT_TRUE(t->text("cup")) << term;
    ++read;
  }
  if (read == 0) GTEST_SKIP() << "no terminal descriptions on this machine";
  for (const std::string& dir : folders) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
      // Entries live one folder down (x/xterm); a README beside them is none.
      if (!entry.is_regular_file() || entry.path().parent_path().parent_path() != dir) continue;
      std::ifstream f(entry.path(), std::ios::binary);
      Bytes b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(parse(b)) << entry.path();
    }
  }
}

TEST(Terminfo, FoldersInTheSystemsOrder) {
  EXPECT_EQ(plat::terminfo_folders("/t", "/home/u", "/a::/b:/t"),
            (std::vector<std::string>{"/t", "/home/u/.terminfo", "/a", "/b", "/etc/terminfo", "/lib/terminfo",
                                      "/usr/share/terminfo"}));
  EXPECT_EQ(plat::terminfo_folders(nullptr, nullptr, nullptr),
            (std::vector<std::string>{"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}));
  EXPECT_EQ(plat::terminfo_folders("", "", ""),
            (std::vector<std::string>{"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}));
}

TEST(Terminfo, FindsEntriesInBothLayouts) {
  TempFolder letters, hex, empty;
  Bytes a = TerminfoEntryBytes(SampleTerminfoLayout(false));
  Bytes b = TerminfoEntryBytes(SampleTerminfoLayout(true));
  letters.write("s/sample", a);
  hex.write("73/sample", b);  // 's' is 73h
  hex.write("6f/other", b);   // 'o' is 6Fh
  std::vector<std::string> order = {empty.path, letters.path, hex.path};
  EXPECT_TRUE(plat::read_terminfo_entry("sample", order) == std::string(a.begin(), a.end()));  // the first folder that has it
  EXPECT_TRUE(plat::read_terminfo_entry("other", order) == std::string(b.begin(), b.end()));
  EXPECT_EQ(plat::read_terminfo_entry("missing", order), "");
  // A name that would leave the folder, or is no file's, is never looked up.
  letters.write("s/secret", a);
  for (const char* bad : {"", ".", "..", "../s/secret", "s/secret", "a b", "x\x1b"})
    EXPECT_EQ(plat::read_terminfo_entry(bad, order), "") << bad;
}

TEST(Terminfo, OnlyRegularFilesOfSaneSizeAreRead) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path / "f");
  ASSERT_EQ(::mkfifo((dir.path / "f/fifo").c_str(), 0600), 0);
  EXPECT_EQ(plat::read_terminfo_entry("fifo", {dir.path}), "");  // at once: never waits for a writer
  std::filesystem::create_directories(dir.path / "d/folder");
  EXPECT_EQ(plat::read_terminfo_entry("folder", {dir.path}), "");
  dir.write("h/huge", Bytes(plat::kMaxTerminfoEntry + 1, 'x'));
  EXPECT_EQ(plat::read_terminfo_entry("huge", {dir.path}), "");
  dir.write("e/empty", Bytes());
  EXPECT_EQ(plat::read_terminfo_entry("empty", {dir.path}), "");
}

}  // namespace
