// Saving a file safely: the new bytes arrive whole under the name, with
// the permissions of the file they replace (or the user's default), and
// every failure - a missing or read-only folder, a name too long, a full
// disk, a failing flush or rename - leaves the old file byte for byte and
// no temporary file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "casement/resource.h"
#include "platform/files.h"
#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "the old contents, which must survive";
const std::string kNew(5000, 'n');

class SafeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("safe_save_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = (dir / "FORM.FRM").string();
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  int save(const std::string& name, const SaveServices& services = PlatformSaveServices()) {
    return SaveFileSafely(name.c_str(), reinterpret_cast<const uint8_t*>(kNew.data()), kNew.size(), services);
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static int mode_of(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
  }
  fs::path dir;
  std::string target;
};

// Every service fails its own way; the others are the platform's.
SaveServices with_create(int (*f)(const std::string&, std::string&)) {
  SaveServices s = PlatformSaveServices();
  s.create_temp = f;
  return s;
}

int temp_mode = -1;  // the temporary file's mode while it is written

TEST_F(SafeSave, NewFileGetsTheBytesAndTheUsersDefaultMode) {
  for (mode_t mask : {mode_t{022}, mode_t{077}}) {
    fs::remove(target);
    mode_t old = ::umask(mask);
    SaveServices s = PlatformSaveServices();
    temp_mode = -1;
    s.write = [](int handle, const void* data, size_t size) {
      struct stat st;
      if (::fstat(handle, &st) == 0) temp_mode = static_cast<int>(st.st_mode & 0777);
      return plat::file_write(handle, data, size);
    };
    EXPECT_EQ(save(target, s), SAVE_DONE);
    ::umask(old);
    EXPECT_EQ(temp_mode, 0600) << "the temporary file is the owner's alone";
    EXPECT_EQ(get(target), kNew);
    EXPECT_EQ(mode_of(target), static_cast<int>(0666 & ~mask));
    EXPECT_EQ(files(), std::vector<std::string>{"FORM.FRM"});
  }
}

TEST_F(SafeSave, ReplacingKeepsTheOldFilesModeAndItsSpelling) {
  std::string existing = (dir / "form.frm").string();
  put(existing, kOld);
  fs::permissions(existing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(save(target), SAVE_DONE);
  EXPECT_EQ(get(existing), kNew);
  EXPECT_EQ(mode_of(existing), 0640);
  EXPECT_EQ(files(), std::vector<std::string>{"form.frm"});
}

struct Failure {
  const char* what;
  SaveServices services;
  int result;
};

TEST_F(SafeSave, EveryFailureLeavesTheOldFileAndNoTemporaryFile) {
  auto failing_write = [](int, const void*, size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  SaveServices full = PlatformSaveServices();
  full.write = failing_write;
  SaveServices unsynced = PlatformSaveServices();
  unsynced.sync = [](int) {
    errno = EIO;
    return -1;
  };
  SaveServices unrenamed = PlatformSaveServices();
  unrenamed.publish = [](int, const std::string&, const std::string&) {
    errno = EXDEV;
    return -1;
  };
  const Failure failures[] = {
      {"a read-only folder", with_create([](const std::string&, std::string&) {
         errno = EROFS;
         return -1;
       }), SAVE_FOLDER},
      {"every temporary name taken", with_create([](const std::string&, std::string&) {
         errno = EEXIST;
         return -1;
       }), SAVE_FOLDER},
      {"a full disk", full, SAVE_FULL},
      {"a failing flush", unsynced, SAVE_WRITE},
      {"a failing rename", unrenamed, SAVE_WRITE},
  };
  for (const Failure& f : failures) {
    put(target, kOld);
    EXPECT_EQ(save(target, f.services), f.result) << f.what;
    EXPECT_EQ(get(target), kOld) << f.what;
    EXPECT_EQ(files(), std::vector<std::string>{"FORM.FRM"}) << f.what;
  }
}

TEST_F(SafeSave, RealFailuresOfTheFileSystem) {
  put(target, kOld);
  // A name too long for the file system, a folder that is not there, a
  // folder in place of the file.
  EXPECT_EQ(save((dir / std::string(300, 'L')).string() + ".FRM"), SAVE_NAME);
  EXPECT_EQ(save((dir / "MISSING" / "FORM.FRM").string()), SAVE_FOLDER);
  fs::create_directories(dir / "SUB.FRM");
  EXPECT_EQ(save((dir / "SUB.FRM").string()), SAVE_NAME);
  fs::remove(dir / "SUB.FRM");
  // The disk fills up: the process may not make files larger than 1000
  // bytes, which the 5000 new ones exceed.
  {
    FileSizeLimit full_disk(1000);
    ASSERT_TRUE(full_disk.ok());
    EXPECT_EQ(save(target), SAVE_FULL);
  }
  // A read-only folder (the superuser may write into any folder).
  if (::geteuid() != 0) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(save(target), SAVE_FOLDER);
    fs::permissions(dir, fs::perms::owner_all);
  }
  EXPECT_EQ(get(target), kOld);
  EXPECT_EQ(files(), std::vector<std::string>{"FORM.FRM"});
}

}  // namespace
