// TempFileName: the directory from TEMP or TMP, the XQnnnn.TMP series, and
// a name that is created exclusively so nothing else can be overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "casement/window_file.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

class TempNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved in the order TEMP, TMP, which TearDown relies on when it restores by index. An unset
    // variable is kept as nullopt, apart from one set to an empty string. Each test starts with
    // both unset.
    for (const char* v : {"TEMP", "TMP"}) {
      const char* old = std::getenv(v);
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      ::unsetenv(v);
    }
    old_cwd_ = fs::current_path();
    root_ = fs::temp_directory_path() /
            // The process id too: another build's run of the same test
            // must not share the folder.
            (std::string("scrivo_temp_") + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "cwd");
    fs::create_directories(root_ / "tmpdir");
    // Names made without TEMP or TMP land in this empty folder, so their numbering starts at 0000.
    fs::current_path(root_ / "cwd");
  }
  void TearDown() override {
    // The process leaves the folder before it is removed.
    fs::current_path(old_cwd_);
    fs::remove_all(root_);
    const char* names[] = {"TEMP", "TMP"};
    for (int i = 0; i < 2; ++i) {
      if (saved_[static_cast<size_t>(i)]) ::setenv(names[i], saved_[static_cast<size_t>(i)]->c_str(), 1);
      else ::unsetenv(names[i]);
    }
  }
  std::string tmpdir() const { return (root_ / "tmpdir").string(); }
  std::vector<std::optional<std::string>> saved_;
  fs::path old_cwd_, root_;
};

TEST_F(TempNameTest, DirectoryChoice) {
  // in_tmpdir tells which of the two folders must receive the file. In the last case TEMP is
  // unusable, yet TMP is not tried: the name falls back to the current directory.
  struct Case {
    const char* what;
    std::optional<std::string> temp, tmp;
    bool in_tmpdir;
  } cases[] = {
      {"neither set", std::nullopt, std::nullopt, false},
      {"TEMP empty", std::string(""), std::nullopt, false},
      {"TEMP blanks", std::string("   "), std::nullopt, false},
      {"TEMP not a directory", std::string("/no/such/dir"), std::nullopt, false},
      {"TEMP a file", std::string("file.txt"), std::nullopt, false},
      {"TEMP set", tmpdir(), std::nullopt, true},
      {"TEMP with separator and blanks", tmpdir() + "/  ", std::nullopt, true},
      {"TMP only", std::nullopt, tmpdir(), true},
      {"TEMP wins over TMP", std::string("/no/such/dir"), tmpdir(), false},
  };
  // Gives the "TEMP a file" case a name that exists but is no directory.
  std::ofstream("file.txt") << "x";
  for (const Case& c : cases) {
    if (c.temp) ::setenv("TEMP", c.temp->c_str(), 1);
    else ::unsetenv("TEMP");
    if (c.tmp) ::setenv("TMP", c.tmp->c_str(), 1);
    else ::unsetenv("TMP");
    char name[512];
    ASSERT_EQ(TempFileName(name, sizeof name), name) << c.what;
    // The number is 0000 in each case because the loop removes the file before the next one.
    fs::path expect = (c.in_tmpdir ? root_ / "tmpdir" : root_ / "cwd") / "XQ0000.TMP";
    EXPECT_TRUE(fs::exists(expect)) << c.what << " gave " << name;
    EXPECT_EQ(fs::status(expect).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << c.what;
    EXPECT_EQ(fs::file_size(expect), 0u);
    // The returned name has a backslash before its leaf, which std::filesystem does not take as a
    // separator on POSIX, so the platform's own lookup must find it.
    EXPECT_TRUE(plat::file_exists(name)) << name;
    fs::remove(expect);
  }
}

TEST_F(TempNameTest, NamesInTheCurrentDirectoryLookDos) {
  char name[64];
  ASSERT_NE(TempFileName(name, sizeof name), nullptr);
  EXPECT_STREQ(name, ".\\XQ0000.TMP");
}

TEST_F(TempNameTest, ExistingNamesAreLeftAloneAndSkipped) {
  ::setenv("TEMP", tmpdir().c_str(), 1);
  std::ofstream(root_ / "tmpdir" / "XQ0000.TMP") << "keep me";
  // A dangling link in lower case tests two things: 0001 counts as taken whatever its case, and
  // creating a file must not follow the link and make "victim".
  fs::create_symlink(root_ / "victim", root_ / "tmpdir" / "xq0001.tmp");
  char name[512];
  ASSERT_NE(TempFileName(name, sizeof name), nullptr);
  EXPECT_EQ(std::string(name), tmpdir() + "\\XQ0002.TMP");
  std::ifstream in(root_ / "tmpdir" / "XQ0000.TMP");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "keep me");
  EXPECT_FALSE(fs::exists(root_ / "victim"));
  // The name just made is taken now: the next call moves on.
  ASSERT_NE(TempFileName(name, sizeof name), nullptr);
  EXPECT_EQ(std::string(name), tmpdir() + "\\XQ0003.TMP");
}

// With a null buffer the result lives in storage shared by the calls, so the second call
// overwrites the first name: a and b are the same pointer, and both now read XQ0001.
TEST_F(TempNameTest, LibraryBufferAndBufferSize) {
  char* a = TempFileName(nullptr, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a, ".\\XQ0000.TMP");
  char* b = TempFileName(nullptr, 0);
  EXPECT_EQ(a, b);
  EXPECT_STREQ(b, ".\\XQ0001.TMP");
  char small[12];  // ".\XQ0002.TMP" needs 13 bytes
  EXPECT_EQ(TempFileName(small, sizeof small), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  // The refused call leaves no file and uses up no number, so the next call, with room for 2 + 10
  // characters and the terminating null, still gets 0002.
  EXPECT_FALSE(fs::exists("XQ0002.TMP"));
  char exact[13];
  EXPECT_EQ(TempFileName(exact, sizeof exact), exact);
  EXPECT_STREQ(exact, ".\\XQ0002.TMP");
}

TEST_F(TempNameTest, EveryNameTakenGivesFileError) {
  ::setenv("TEMP", tmpdir().c_str(), 1);
  char leaf[16];
  // Takes all 10000 numbers that four digits allow; each unnamed stream creates an empty file and
  // closes it at once.
  for (int n = 0; n <= 9999; ++n) {
    std::snprintf(leaf, sizeof leaf, "XQ%04d.TMP", n);
    std::ofstream(root_ / "tmpdir" / leaf);
  }
  char name[512];
  EXPECT_EQ(TempFileName(name, sizeof name), nullptr);
  // The buffer is large enough, so running out of names is reported as a file error, unlike the
  // KZ_BADARG of a short buffer.
  EXPECT_EQ(_kzerror, KZ_FILE);
}

}  // namespace
