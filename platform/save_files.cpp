#include "platform/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace plat {

namespace {

// More links than this in a chain is a loop.
constexpr int kMostLinks = 40;
// Names of this process's own tried before a save gives up.
constexpr int kTempNames = 100;

std::string in_folder(const std::string& folder, const std::string& leaf) {
  return folder.empty() || folder == "." ? leaf : folder.back() == '/' ? folder + leaf : folder + "/" + leaf;
}

FileStamp stamp_of(const struct stat& st) {
  FileStamp s;
  s.exists = true;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<int64_t>(st.st_size);
  s.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

std::string process_name(const std::string& folder, int n) {
  char leaf[48];
  if (n == 0) std::snprintf(leaf, sizeof leaf, "XQ%ld.SAV", static_cast<long>(::getpid()));
  else std::snprintf(leaf, sizeof leaf, "XQ%ld_%d.SAV", static_cast<long>(::getpid()), n);
  return in_folder(folder, leaf);
}

// Gives the unnamed file at `handle` the name `to`, which must be free.
int link_unnamed(int handle, const std::string& to) {
  // The direct way needs a privilege; /proc reaches the file for anyone.
  if (::linkat(handle, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) == 0) return 0;
  char proc[64];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", handle);
  return ::linkat(AT_FDCWD, proc, AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
}

}  // namespace

std::string folder_of_path(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void sync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string final_target(const char* dos_name) {
  std::string path = resolve_name(dos_name);
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char to[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), to, sizeof to - 1);
    if (n <= 0) return path;
    std::string next(to, static_cast<size_t>(n));
    path = next[0] == '/' ? next : in_folder(folder_of_path(path), next);
  }
  return path;
}

FileFacts file_facts(const std::string& path) {
  FileFacts f;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return f;
  f.exists = true;
  f.regular = S_ISREG(st.st_mode);
  f.mode = static_cast<int>(st.st_mode & 07777);
  f.write_bits = (st.st_mode & 0222) != 0;
  f.owner = st.st_uid;
  f.group = st.st_gid;
  f.links = static_cast<uint64_t>(st.st_nlink);
  f.stamp = stamp_of(st);
  // As the effective user: what opening it for writing would meet,
  // a read-only file system included.
  f.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  return f;
}

FileStamp file_stamp(const char* dos_name) {
  struct stat st;
  if (!dos_name || !*dos_name || ::stat(resolve_name(dos_name).c_str(), &st) != 0) return {};
  return stamp_of(st);
}

int temp_file_create(const std::string& folder, std::string& temp_name, bool unnamed) {
  temp_name.clear();
  std::string where = folder.empty() ? "." : folder;
#ifdef O_TMPFILE
  if (unnamed) {
    int fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // Only a file system without unnamed files falls back to a name.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  }
#endif
  for (int n = 0; n < kTempNames; ++n) {
    std::string name = process_name(where, n);
    int named = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (named >= 0) {
      temp_name = name;
      return named;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

int temp_file_publish(int handle, const std::string& temp_name, const std::string& target) {
  std::string folder = folder_of_path(target);
  if (temp_name.empty()) {
    // A new name takes the file at once; an existing one is replaced by a
    // rename from a name of this process's own, the one moment the file
    // has a name that is not its own.
    bool placed = link_unnamed(handle, target) == 0;
    if (!placed && errno != EEXIST) return -1;
    for (int n = 0; !placed && n < kTempNames; ++n) {
      std::string name = process_name(folder, n);
      if (link_unnamed(handle, name) != 0) {
        if (errno == EEXIST) continue;
        return -1;
      }
      if (::rename(name.c_str(), target.c_str()) != 0) {
        int saved = errno;
        ::unlink(name.c_str());
        errno = saved;
        return -1;
      }
      placed = true;
    }
    if (!placed) return -1;
  } else if (::rename(temp_name.c_str(), target.c_str()) != 0) {
    return -1;
  }
  // The new name lasts only once the folder itself is on the disk.
  sync_folder(folder);
  return 0;
}

void temp_file_discard(const std::string& temp_name) {
  if (!temp_name.empty()) ::unlink(temp_name.c_str());
}

std::vector<std::string> temp_folders() {
  std::vector<std::string> folders;
  if (const char* t = std::getenv("TMPDIR"); t && *t) folders.push_back(t);
  folders.push_back("/tmp");
  return folders;
}

int scratch_file_create() {
  for (const std::string& folder : temp_folders()) {
    std::string name;
    int fd = temp_file_create(folder, name);
    if (fd < 0) continue;
    temp_file_discard(name);
    return fd;
  }
  return -1;
}

int file_set_owner(int handle, uint32_t owner, uint32_t group) {
  struct stat st;
  if (::fstat(handle, &st) != 0) return -1;
  if (st.st_uid == owner && st.st_gid == group) return 0;
  return ::fchown(handle, static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0 ? 0 : -1;
}

int file_open_in_place(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int file_truncate(int handle, int64_t size) {
  while (::ftruncate(handle, static_cast<off_t>(size)) != 0)
    if (errno != EINTR) return -1;
  return 0;
}

std::string last_file_reason() { return std::strerror(errno); }

}  // namespace plat
