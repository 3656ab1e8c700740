// What a save keeps of the file it replaces: a symbolic link stays a
// link, hard links keep sharing the file, the owner, group and mode stay,
// a file the user may not write is refused, a changed file is told from
// the one that was loaded, and no temporary name is ever in the folder
// while the bytes are written. Run as the superuser, the cases of an
// ordinary user run in a child process that has become one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "casement/resource.h"
#include "platform/files.h"
#include "platform/save_files.h"
#include "tests/support/as_nobody.h"
#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

const std::string kBefore = "the old contents, which must survive";
const std::string kAfter(5000, 'n');

class SaveSurprises : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("save_surprises_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const std::string& leaf) const { return (dir / leaf).string(); }
  static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static int save(const std::string& name, const SaveServices& services = PlatformSaveServices(),
                  std::string* reason = nullptr) {
    return SaveFileSafely(name.c_str(), reinterpret_cast<const uint8_t*>(kAfter.data()), kAfter.size(), services,
                          reason);
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static struct stat stat_of(const std::string& path) {
    struct stat st = {};
    ::lstat(path.c_str(), &st);
    return st;
  }
  fs::path dir;
};

TEST_F(SaveSurprises, ALinkStaysALinkAndItsFileIsReplaced) {
  fs::create_directories(dir / "real");
  put(at("real/form.frm"), kBefore);
  fs::create_symlink("real/form.frm", dir / "relative.frm");
  fs::create_symlink(dir / "relative.frm", dir / "chain.frm");
  fs::create_symlink("real/new.frm", dir / "dangling.frm");
  for (const char* link : {"relative.frm", "chain.frm"}) {
    put(at("real/form.frm"), kBefore);
    EXPECT_EQ(save(at(link)), SAVE_DONE) << link;
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    EXPECT_EQ(get(at("real/form.frm")), kAfter) << link;
  }
  // A link to a file that is not there yet makes that file.
  EXPECT_EQ(save(at("dangling.frm")), SAVE_DONE);
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.frm"));
  EXPECT_EQ(get(at("real/new.frm")), kAfter);
  EXPECT_EQ(files(), (std::vector<std::string>{"chain.frm", "dangling.frm", "real", "relative.frm"}));
}

TEST_F(SaveSurprises, AFileWithTwoNamesIsWrittenInPlaceAndKeepsBoth) {
  put(at("form.frm"), kBefore);
  fs::create_hard_link(dir / "form.frm", dir / "other.frm");
  ino_t inode = stat_of(at("form.frm")).st_ino;
  EXPECT_EQ(save(at("form.frm")), SAVE_DONE);
  EXPECT_EQ(get(at("other.frm")), kAfter);
  EXPECT_EQ(stat_of(at("form.frm")).st_ino, inode);
  EXPECT_EQ(stat_of(at("form.frm")).st_nlink, 2u);
  EXPECT_EQ(files(), (std::vector<std::string>{"form.frm", "other.frm"})) << "the backup is gone";
  // A write that fails half way puts the old contents back.
  put(at("form.frm"), kBefore);
  std::string reason;
  {
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.ok());
    EXPECT_EQ(save(at("form.frm"), PlatformSaveServices(), &reason), SAVE_FULL);
  }
  EXPECT_EQ(reason, std::strerror(EFBIG));
  EXPECT_EQ(get(at("other.frm")), kBefore);
  EXPECT_EQ(files(), (std::vector<std::string>{"form.frm", "other.frm"}));
}

TEST_F(SaveSurprises, OwnerGroupAndModeAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give files to others";
  // The superuser saving another user's form leaves it theirs.
  put(at("theirs.frm"), kBefore);
  ASSERT_EQ(::chown(at("theirs.frm").c_str(), kNobody, kNobody), 0);
  ::chmod(at("theirs.frm").c_str(), 0640);
  EXPECT_EQ(save(at("theirs.frm")), SAVE_DONE);
  struct stat st = stat_of(at("theirs.frm"));
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(get(at("theirs.frm")), kAfter);
  // A user who may write another's file, but cannot give a new one to its
  // owner, writes it in place: it stays the owner's.
  put(at("shared.frm"), kBefore);
  ::chmod(at("shared.frm").c_str(), 0666);
  EXPECT_EQ(RunAsNobody([&] { return save(at("shared.frm")) == SAVE_DONE ? 0 : 1; }), 0);
  st = stat_of(at("shared.frm"));
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  EXPECT_EQ(get(at("shared.frm")), kAfter);
  EXPECT_EQ(files(), (std::vector<std::string>{"shared.frm", "theirs.frm"}));
}

TEST_F(SaveSurprises, AReadOnlyFileIsRefusedOrAskedAbout) {
  put(at("form.frm"), kBefore);
  ::chmod(at("form.frm").c_str(), 0444);
  // A user who may not write it, in a folder they may write: refused,
  // with the platform's reason, and the file is as it was.
  auto refused = [&] {
    SaveTarget t = LookAtSaveTarget(at("form.frm").c_str(), nullptr);
    std::string reason;
    int rc = save(at("form.frm"), PlatformSaveServices(), &reason);
    return t.read_only && !t.no_write_bits && rc == SAVE_READ_ONLY && reason == std::strerror(EACCES) &&
                   get(at("form.frm")) == kBefore
               ? 0
               : 1;
  };
  if (::geteuid() == 0) {
    EXPECT_EQ(RunAsNobody(refused), 0);
    // The superuser may write it; its bits allow no writing, which the
    // designer asks about. Replaced, it is still read-only.
    SaveTarget t = LookAtSaveTarget(at("form.frm").c_str(), nullptr);
    EXPECT_FALSE(t.read_only);
    EXPECT_TRUE(t.no_write_bits);
    EXPECT_EQ(save(at("form.frm")), SAVE_DONE);
    EXPECT_EQ(stat_of(at("form.frm")).st_mode & 0777, 0444u);
    EXPECT_EQ(get(at("form.frm")), kAfter);
  } else {
    EXPECT_EQ(refused(), 0);
  }
  EXPECT_EQ(files(), std::vector<std::string>{"form.frm"});
}

TEST_F(SaveSurprises, AFileChangedSinceItWasStampedIsToldApart) {
  put(at("form.frm"), kBefore);
  FileStamp loaded = StampOfFile(at("form.frm").c_str());
  ASSERT_TRUE(loaded.exists);
  EXPECT_FALSE(LookAtSaveTarget(at("form.frm").c_str(), &loaded).changed);
  // Another designer saves it: a new file under the same name.
  put(at("other.frm"), kBefore + "!");
  fs::rename(dir / "other.frm", dir / "form.frm");
  EXPECT_TRUE(LookAtSaveTarget(at("form.frm").c_str(), &loaded).changed);
  // Saved again, the new stamp is the one that counts.
  EXPECT_EQ(save(at("form.frm")), SAVE_DONE);
  FileStamp saved = StampOfFile(at("form.frm").c_str());
  EXPECT_FALSE(LookAtSaveTarget(at("form.frm").c_str(), &saved).changed);
  // A file that is gone has nothing to lose, and a new name nothing to
  // compare.
  fs::remove(dir / "form.frm");
  EXPECT_FALSE(LookAtSaveTarget(at("form.frm").c_str(), &saved).changed);
  EXPECT_FALSE(LookAtSaveTarget(at("form.frm").c_str(), nullptr).exists);
}

// A file the user may write in a folder that takes no new files from them
// (a shared form in another user's folder) is written in place; its
// backup waits where temporaries are kept, and is gone after.
TEST_F(SaveSurprises, AWritableFileInAFolderTakingNoNewFilesIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "the folder must be another user's";
  fs::create_directories(dir / "temp");
  fs::permissions(dir / "temp", fs::perms::all);
  put(at("shared.frm"), kBefore);
  ::chmod(at("shared.frm").c_str(), 0666);
  ::chmod(dir.c_str(), 0755);
  std::string temp = at("temp");
  EXPECT_EQ(RunAsNobody([&] {
              ::setenv("TMPDIR", temp.c_str(), 1);
              return save(at("shared.frm")) == SAVE_DONE ? 0 : 1;
            }),
            0);
  ::chmod(dir.c_str(), 0777);
  EXPECT_EQ(get(at("shared.frm")), kAfter);
  EXPECT_EQ(stat_of(at("shared.frm")).st_uid, 0u);
  EXPECT_EQ(files(), (std::vector<std::string>{"shared.frm", "temp"}));
  EXPECT_TRUE(fs::is_empty(dir / "temp"));
}

// What stands in place of a file and is none (a FIFO, and a device such as
// /dev/null) is not replaced by one, through a link neither: the save is
// refused with what it is.
TEST_F(SaveSurprises, WhatIsNoFileIsNotReplacedByOne) {
  ASSERT_EQ(::mkfifo(at("pipe.frm").c_str(), 0600), 0);
  fs::create_symlink("pipe.frm", dir / "link.frm");
  for (const char* name : {"pipe.frm", "link.frm"}) {
    std::string reason;
    EXPECT_EQ(save(at(name), PlatformSaveServices(), &reason), SAVE_NAME) << name;
    EXPECT_EQ(reason, "Is a FIFO, not a file") << name;
    EXPECT_TRUE(S_ISFIFO(stat_of(at("pipe.frm")).st_mode)) << name;
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"link.frm", "pipe.frm"}));
}

// While the bytes are written the folder holds no name but the old file's,
// so that a save killed at that moment leaves nothing behind.
std::vector<std::string> seen_while_writing;
fs::path watched;

TEST_F(SaveSurprises, NoTemporaryNameExistsWhileTheBytesAreWritten) {
  int probe = ::open(dir.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files";
  ::close(probe);
  put(at("form.frm"), kBefore);
  watched = dir;
  SaveServices s = PlatformSaveServices();
  s.write = [](int handle, const void* data, size_t size) {
    seen_while_writing.clear();
    for (const auto& e : fs::directory_iterator(watched)) seen_while_writing.push_back(e.path().filename().string());
    return plat::file_write(handle, data, size);
  };
  EXPECT_EQ(save(at("form.frm"), s), SAVE_DONE);
  EXPECT_EQ(seen_while_writing, std::vector<std::string>{"form.frm"});
  EXPECT_EQ(save(at("new.frm"), s), SAVE_DONE);
  EXPECT_EQ(seen_while_writing, std::vector<std::string>{"form.frm"});
  EXPECT_EQ(get(at("new.frm")), kAfter);
}

// Where the file system has no unnamed files, the temporary has a name of
// the process's own, and every failure removes it.
TEST_F(SaveSurprises, ANamedTemporaryIsRemovedOnEveryFailure) {
  SaveServices named = PlatformSaveServices();
  named.create_temp = [](const std::string& folder, std::string& temp) {
    return plat::temp_file_create(folder, temp, false);
  };
  EXPECT_EQ(save(at("form.frm"), named), SAVE_DONE);
  EXPECT_EQ(files(), std::vector<std::string>{"form.frm"});
  SaveServices full = named;
  full.write = [](int, const void*, size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  SaveServices unrenamed = named;
  unrenamed.publish = [](int, const std::string&, const std::string&) {
    errno = EXDEV;
    return -1;
  };
  for (const SaveServices* s : {&full, &unrenamed}) {
    put(at("form.frm"), kBefore);
    std::string reason;
    EXPECT_NE(save(at("form.frm"), *s, &reason), SAVE_DONE);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(get(at("form.frm")), kBefore);
    EXPECT_EQ(files(), std::vector<std::string>{"form.frm"});
  }
}

}  // namespace
