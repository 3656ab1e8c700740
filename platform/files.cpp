// DOS file services over POSIX: handles that open only regular files,
// reads and writes that finish what they are asked, what a failure was,
// and the places the process knows (its folder, its program, TEMP).
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>


namespace plat {

int file_open(const char* dos_name, OpenMode mode) {
  if (!dos_name || !*dos_name) return -1;
  std::string path = resolve_name(dos_name);
  int flags = mode == OpenMode::kRead ? O_RDONLY : mode == OpenMode::kWrite ? O_WRONLY : O_RDWR;
  // Opened without blocking, so that a FIFO or a device in place of a file
  // cannot hold the program in open(); only a regular file is a file.
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  // The open handle is examined, not the path, so the check is about the very file that was
  // opened.
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  // The flag was needed only for the open; later reads and writes work in the ordinary blocking
  // way.
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

// Looks at the name afresh instead of using errno, because file_open also refuses things that the
// system opened without an error. The type is tested before the trial open: a directory opens with
// O_RDONLY, so without that test the answer would be an empty string.
std::string open_failure_reason(const char* dos_name) {
  if (!dos_name || !*dos_name) return std::strerror(ENOENT);
  std::string path = resolve_name(dos_name);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(st.st_mode)) return "Is a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "Is a device, not a file";
  if (!S_ISREG(st.st_mode)) return "Is a socket, not a file";
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return "";
}

// An existing file is found whatever its case: when only a.frm exists, creating A.FRM empties
// a.frm instead of making a second file. The mode counts only when the file is new.
int file_create(const char* dos_name) {
  if (!dos_name || !*dos_name) return -1;
  std::string path = resolve_name(dos_name);
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

int file_create_new(const char* dos_name, bool* existed) {
  if (existed) *existed = false;
  if (!dos_name || !*dos_name) return -1;
  // Another spelling of the same DOS name counts as existing.
  if (file_exists(dos_name)) {
    if (existed) *existed = true;
    return -1;
  }
  std::string path = resolve_new_name(dos_name);
  // O_EXCL joins test and creation in one step, so a file that appears after the file_exists check
  // still makes the call fail, and existed is then set from EEXIST.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && existed) *existed = errno == EEXIST;
  return fd;
}

// A single read may bring less than asked, so it repeats until the buffer is full or the file
// ends. If 1000 bytes came and then an error, 1000 is returned; -1 means that nothing was read.
long file_read(int handle, void* buffer, size_t size) {
  if (handle < 0) return -1;
  size_t done = 0;
  auto* p = static_cast<char*>(buffer);
  while (done < size) {
    ssize_t n = ::read(handle, p + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return done ? static_cast<long>(done) : -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<long>(done);
}

// Unlike file_read, an error after part of the data went out gives -1, not the size of that part;
// what was written stays in the file.
long file_write(int handle, const void* buffer, size_t size) {
  if (handle < 0) return -1;
  size_t done = 0;
  auto* p = static_cast<const char*>(buffer);
  while (done < size) {
    ssize_t n = ::write(handle, p + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<long>(done);
}

long file_seek(int handle, long offset, SeekFrom from) {
  if (handle < 0) return -1;
  int whence = from == SeekFrom::kStart ? SEEK_SET : from == SeekFrom::kCurrent ? SEEK_CUR : SEEK_END;
  return static_cast<long>(::lseek(handle, offset, whence));
}

int file_close(int handle) { return handle < 0 ? -1 : ::close(handle); }

int file_delete(const char* dos_name) {
  if (!dos_name || !*dos_name) return -1;
  return ::unlink(resolve_name(dos_name).c_str());
}

// lstat does not follow a link, so a symbolic link whose target is gone still counts as existing,
// as file_create_new needs. Directories count too.
bool file_exists(const char* dos_name) {
  if (!dos_name || !*dos_name) return false;
  struct stat st;
  return ::lstat(resolve_name(dos_name).c_str(), &st) == 0;
}

bool is_directory(const char* dos_name) {
  if (!dos_name || !*dos_name) return false;
  struct stat st;
  return ::stat(resolve_name(dos_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool read_whole_file(const char* dos_name, std::vector<uint8_t>& out) {
  // Cleared before the open, so a failed open leaves it empty; a later read error leaves the
  // chunks read so far.
  out.clear();
  int fd = file_open(dos_name, OpenMode::kRead);
  if (fd < 0) return false;
  uint8_t chunk[4096];
  bool ok = true;
  for (;;) {
    long n = file_read(fd, chunk, sizeof chunk);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  file_close(fd);
  return ok;
}

FileError last_file_error() {
  switch (errno) {
    case 0: return FileError::kNone;
    case ENOENT: case ENOTDIR: return FileError::kNotFound;
    case EACCES: case EPERM: case EROFS: return FileError::kDenied;
    case ENAMETOOLONG: return FileError::kNameTooLong;
    case ENOSPC: case EDQUOT: case EFBIG: return FileError::kNoSpace;
    case EISDIR: return FileError::kIsDirectory;
    case EEXIST: return FileError::kTaken;
    default: return FileError::kOther;
  }
}

int file_sync(int handle) {
  if (handle < 0) return -1;
  while (::fsync(handle) != 0)
    if (errno != EINTR) return -1;
  return 0;
}

int default_permissions() {
  // The umask can only be read by setting it; it is put back at once.
  mode_t mask = ::umask(022);
  ::umask(mask);
  // A umask of 022 gives 0644, one of 077 gives 0600.
  return static_cast<int>(0666 & ~mask);
}

int file_set_permissions(int handle, int mode) {
  if (handle < 0) return -1;
  return ::fchmod(handle, static_cast<mode_t>(mode)) == 0 ? 0 : -1;
}

std::string dos_current_directory() {
  std::vector<char> buf(4096);
  if (!::getcwd(buf.data(), buf.size())) return "C:\\";
  std::string s = buf.data();
  std::replace(s.begin(), s.end(), '/', '\\');
  if (s.empty() || s[0] != '\\') s.insert(s.begin(), '\\');
  // The folder /work/forms becomes C:\work\forms, its case kept.
  return "C:" + s;
}

std::string current_directory() {
  std::vector<char> buf(PATH_MAX + 1);
  return ::getcwd(buf.data(), buf.size()) ? std::string(buf.data()) : std::string(".");
}

size_t max_path_length() { return PATH_MAX - 1; }

std::string program_path(const char* argv0) {
  std::vector<char> buf(4096);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  // readlink writes no terminator, so n is the length. A result that fills all 4095 bytes may have
  // been cut short and counts as a failure.
  if (n <= 0 || static_cast<size_t>(n) >= buf.size() - 1) return argv0 ? argv0 : "";
  return std::string(buf.data(), static_cast<size_t>(n));
}

// TMP is consulted only when TEMP is unset; a TEMP that is set but empty is still taken.
bool temp_directory_setting(std::string& out) {
  const char* v = std::getenv("TEMP");
  if (!v) v = std::getenv("TMP");
  if (!v) return false;
  out = v;
  return true;
}

}  // namespace plat
