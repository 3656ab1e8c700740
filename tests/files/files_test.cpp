// The DOS file services: name mapping, case-insensitive lookup, exclusive
// creation and directory search.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/as_nobody.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own and makes it the current one, so short relative names
// can be used. The current folder belongs to the whole process, so these tests cannot run side by
// side in threads.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("scrivo_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder's name can repeat from run to run, so whatever an interrupted run left there is
    // removed first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Must come before the removal: otherwise the process would stand in a deleted folder and the
    // next SetUp could not read its current path.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void write(const fs::path& p, const std::string& text) {
    // A bare file name has an empty parent path, which is replaced by "." before the folders are
    // made.
    fs::create_directories(p.parent_path().empty() ? fs::path(".") : p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test reads it.
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string read(const char* dos) {
    std::vector<uint8_t> data;
    // The marker keeps a file that cannot be read apart from an empty one, which gives "".
    if (!plat::read_whole_file(dos, data)) return "<none>";
    return std::string(data.begin(), data.end());
  }
  // A folder, a FIFO and a socket named like forms: dir.frm, fifo.frm,
  // sock.frm. The result is the socket, or -1.
  int make_what_is_not_a_file() const {
    fs::create_directories("dir.frm");
    if (::mkfifo("fifo.frm", 0600) != 0) return -1;
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (sock < 0) return -1;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", (dir_ / "sock.frm").c_str());
    // Binding is what creates the name in the folder. On success the open socket passes to the
    // caller, who closes it; on failure it is closed here.
    if (::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return sock;
    ::close(sock);
    return -1;
  }
  fs::path old_, dir_;
};

// The drive letter goes and backslashes become slashes, but the case of the letters stays as
// typed. "D:A.FRM" has no slash after the drive, so it stays relative.
TEST(PosixName, MapsDosNames) {
  struct Case {
    const char* dos;
    const char* posix;
  } cases[] = {
      {"C:\\FORMS\\A.FRM", "/FORMS/A.FRM"},
      {"c:\\", "/"},
      {"D:A.FRM", "A.FRM"},
      {"\\TMP\\X", "/TMP/X"},
      {"FORMS\\SUB\\B.WIN", "FORMS/SUB/B.WIN"},
      {"plain/unix/path", "plain/unix/path"},
      {".\\XQ0000.TMP", "./XQ0000.TMP"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::posix_name(c.dos), c.posix) << c.dos;
}

TEST_F(FilesTest, OpensFilesWhateverTheCaseOfTheName) {
  write("forms/sub/customer.frm", "abc");
  EXPECT_EQ(read("FORMS\\SUB\\CUSTOMER.FRM"), "abc");
  EXPECT_EQ(read("Forms\\sub\\Customer.Frm"), "abc");
  EXPECT_EQ(read("forms/sub/customer.frm"), "abc");
  EXPECT_EQ(read("FORMS\\SUB\\OTHER.FRM"), "<none>");
  EXPECT_TRUE(plat::file_exists("FORMS\\SUB\\CUSTOMER.FRM"));
  EXPECT_TRUE(plat::is_directory("FORMS\\SUB"));
  // NUL is a device name that DOS finds in every folder, so asking for it is an old way of asking
  // whether the folder exists.
  EXPECT_TRUE(plat::is_directory("FORMS\\SUB\\NUL"));
  EXPECT_FALSE(plat::is_directory("FORMS\\SUB\\CUSTOMER.FRM"));
  // An absolute DOS name with a drive letter reaches the same file.
  std::string abs = "C:" + (dir_ / "FORMS" / "SUB" / "CUSTOMER.FRM").string();
  EXPECT_EQ(read(abs.c_str()), "abc");
}

// Needs a file system that tells case apart, since both spellings stand side by side. Each name
// must reach its own file, so the exact spelling has to be preferred to one that differs only in
// case.
TEST_F(FilesTest, ExactNameWinsOverOtherSpellings) {
  write("a.win", "lower");
  write("A.WIN", "upper");
  EXPECT_EQ(read("A.WIN"), "upper");
  EXPECT_EQ(read("a.win"), "lower");
}

// Whatever stands in place of a file fails to open, at once: a FIFO with
// no writer would otherwise hold the program in open() for good.
TEST_F(FilesTest, OnlyRegularFilesOpen) {
  int sock = make_what_is_not_a_file();
  ASSERT_GE(sock, 0);
  write("plain.frm", "form");
  struct Case {
    const char* name;
    bool opens;
  } cases[] = {
      {"DIR.FRM", false}, {"FIFO.FRM", false}, {"SOCK.FRM", false},
      {"/dev/null", false}, {"/dev/zero", false}, {"PLAIN.FRM", true},
  };
  const plat::OpenMode modes[] = {plat::OpenMode::kRead, plat::OpenMode::kWrite,
                                  plat::OpenMode::kReadWrite};
  for (const Case& c : cases) {
    for (plat::OpenMode mode : modes) {
      // Opening on another thread lets the test put a time limit on a call that might not return.
      auto opening = std::async(std::launch::async, [&] { return plat::file_open(c.name, mode); });
      // After five seconds the open counts as blocked. The failure recorded is not a fatal one, so
      // the code goes on to get(), which would wait forever unless the FIFO were opened from this
      // side first.
      if (opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Release the blocked open so that the test can end.
        ::close(::open("fifo.frm", O_RDWR | O_NONBLOCK));
        ADD_FAILURE() << c.name << " blocked in open";
      }
      int h = opening.get();
      EXPECT_EQ(h >= 0, c.opens) << c.name << " mode " << static_cast<int>(mode);
      if (h >= 0) {
        // A handle reads and waits as a plain file's does.
        EXPECT_EQ(::fcntl(h, F_GETFL) & O_NONBLOCK, 0);
        plat::file_close(h);
      }
    }
  }
  ::close(sock);
}

// Why a name does not open, in the platform's words, for every kind of
// thing that can stand in place of a file; asked at once, even of a FIFO.
TEST_F(FilesTest, OpenFailureReasonSaysWhatStandsThere) {
  int sock = make_what_is_not_a_file();
  ASSERT_GE(sock, 0);
  write("plain.frm", "form");
  write("secret.frm", "form");
  // Leaves the file to its owner alone, which the last part of the test relies on.
  fs::permissions("secret.frm", fs::perms::owner_read | fs::perms::owner_write);
  struct Case {
    const char* name;
    // A string and not a pointer, because strerror may reuse its buffer and the table calls it
    // several times.
    std::string reason;
  } cases[] = {
      {"missing.frm", std::strerror(ENOENT)},
      {"nofolder/x.frm", std::strerror(ENOENT)},
      {"plain.frm/x.frm", std::strerror(ENOTDIR)},
      {"DIR.FRM", std::strerror(EISDIR)},
      {"FIFO.FRM", "Is a FIFO, not a file"},
      {"SOCK.FRM", "Is a socket, not a file"},
      {"/dev/zero", "Is a device, not a file"},
      {"PLAIN.FRM", ""},
      {"secret.frm", ""},  // to its owner
  };
  for (const Case& c : cases) EXPECT_EQ(plat::open_failure_reason(c.name), c.reason) << c.name;
  ::close(sock);
  // Root is not held back by file permissions, and only root can take on another user's identity,
  // so the refusal is checked from there and left out for an ordinary user.
  if (::geteuid() == 0) {
    // The folder is the test's own; an ordinary user may enter it.
    fs::permissions(dir_, fs::perms::all);
    EXPECT_EQ(RunAsNobody([] { return plat::open_failure_reason("secret.frm") == std::strerror(EACCES) ? 0 : 1; }), 0);
  }
}

TEST_F(FilesTest, ReadWriteSeekDelete) {
  int h = plat::file_create("NEW.DAT");
  ASSERT_GE(h, 0);
  EXPECT_EQ(plat::file_write(h, "hello world", 11), 11);
  EXPECT_EQ(plat::file_close(h), 0);
  // Opened in lower case although it was created in upper case.
  h = plat::file_open("new.dat", plat::OpenMode::kRead);
  ASSERT_GE(h, 0);
  EXPECT_EQ(plat::file_seek(h, 6, plat::SeekFrom::kStart), 6);
  // Zero-filled, so the five bytes read are already terminated for the string comparison.
  char buf[16] = {};
  // Sixteen bytes are asked for, but only five remain after offset 6 of 11. The short count is
  // returned, and the next read gives 0 for the end of the file.
  EXPECT_EQ(plat::file_read(h, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "world");
  EXPECT_EQ(plat::file_read(h, buf, sizeof buf), 0);
  // A seek returns the new offset from the start: 11 - 5 = 6.
  EXPECT_EQ(plat::file_seek(h, -5, plat::SeekFrom::kEnd), 6);
  plat::file_close(h);
  EXPECT_EQ(plat::file_delete("NEW.DAT"), 0);
  EXPECT_FALSE(plat::file_exists("NEW.DAT"));
}

TEST_F(FilesTest, ExclusiveCreateRefusesExistingNamesAndLinks) {
  bool existed = false;
  int h = plat::file_create_new("XQ0000.TMP", &existed);
  ASSERT_GE(h, 0);
  EXPECT_FALSE(existed);
  plat::file_close(h);
  // The new file is for its owner only: read and write, with no bits for group or others.
  EXPECT_EQ(fs::status("XQ0000.TMP").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(plat::file_create_new("XQ0000.TMP", &existed), -1);
  // The flag tells a name already taken apart from other reasons for a -1.
  EXPECT_TRUE(existed);
  // Another spelling of the same DOS name counts as taken.
  EXPECT_EQ(plat::file_create_new("xq0000.tmp", &existed), -1);
  EXPECT_TRUE(existed);
  // A dangling symbolic link is never followed.
  fs::create_symlink(dir_ / "victim", "XQ0001.TMP");
  EXPECT_EQ(plat::file_create_new("XQ0001.TMP", &existed), -1);
  EXPECT_TRUE(existed);
  // The link's target must still be absent, which shows that nothing was created through the link.
  EXPECT_FALSE(fs::exists(dir_ / "victim"));
}

// Case is ignored and a question mark needs exactly one character, so "A?C.WIN" does not take
// "ac.win". As in DOS, "*.*" and "DEMO.*" also take names without a dot. An empty pattern does not
// match "a".
TEST(WildcardMatch, DosPatterns) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.FRM", "customer.frm", true}, {"*.FRM", "customer.win", false},
      {"*.*", "README", true},         {"*.*", "a.b", true},
      {"*", "anything.x", true},       {"A?C.WIN", "abc.win", true},
      {"A?C.WIN", "ac.win", false},    {"X*.TMP", "XQ0001.TMP", true},
      {"DEMO.*", "demo", true},
      {"*Q*1*", "xq0001.tmp", true},   {"", "a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FilesTest, DirectorySearchFindsMatchesInNameOrder) {
  write("forms/b.frm", "");
  write("forms/A.FRM", "12345");
  write("forms/c.win", "");
  fs::create_directories("forms/sub.frm");
  plat::DirectorySearch s;
  std::vector<std::string> names;
  // first() starts the search and already yields a match, so the body handles it before next() is
  // called.
  for (bool ok = s.first("FORMS\\*.FRM"); ok; ok = s.next()) {
    names.push_back(s.found().name);
    if (s.found().name == "A.FRM") {
      EXPECT_EQ(s.found().size, 5);
    }
    if (s.found().name == "sub.frm") {
      EXPECT_TRUE(s.found().directory);
    }
  }
  // b.frm was written before A.FRM, so the order comes from the names and not from creation. A
  // folder whose name fits the pattern is listed along with the files.
  EXPECT_EQ(names, (std::vector<std::string>{"A.FRM", "b.frm", "sub.frm"}));
  EXPECT_FALSE(s.first("FORMS\\*.XYZ"));
  // A missing folder gives the same plain false as a pattern without matches, and the same object
  // can start a new search afterwards.
  EXPECT_FALSE(s.first("NOSUCH\\*.*"));
  EXPECT_TRUE(s.first("*.*"));
  EXPECT_EQ(s.found().name, "forms");
}

TEST_F(FilesTest, CurrentDirectoryInDosForm) {
  std::string d = plat::dos_current_directory();
  std::string expect = "C:" + fs::current_path().string();
  // The expected text is the real path with a C: in front and its slashes turned, which is the
  // reverse of what posix_name does.
  std::replace(expect.begin(), expect.end(), '/', '\\');
  EXPECT_EQ(d, expect);
}

}  // namespace
