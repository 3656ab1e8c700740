#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

bool lexists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string join(const std::string& dir, const std::string& part) {
  if (dir.empty()) return part;
  if (dir.back() == '/') return dir + part;
  return dir + "/" + part;
}

// Splits a POSIX path into its leading root ("/" or "") and its parts.
void split(const std::string& path, std::string& root, std::vector<std::string>& parts) {
  root = (!path.empty() && path[0] == '/') ? "/" : "";
  parts.clear();
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    if (j > i) parts.push_back(path.substr(i, j - i));
    i = j + 1;
  }
}

// The entry of `dir` whose name equals `part` without regard to case.
bool find_folded(const std::string& dir, const std::string& part, std::string& out) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool found = false;
  std::vector<std::string> matches;
  while (struct dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, part.c_str()) == 0) matches.push_back(e->d_name);
  }
  ::closedir(d);
  if (!matches.empty()) {
    // Several spellings of one name: take the first in byte order, so the
    // choice does not depend on the directory's order.
    out = *std::min_element(matches.begin(), matches.end());
    found = true;
  }
  return found;
}

bool is_nul(const std::string& part) { return ::strcasecmp(part.c_str(), "nul") == 0; }

// Resolves every part but (optionally) the last case-insensitively.
std::string resolve(const char* dos_name, bool keep_last) {
  // A name that exists just as it is written is that file, whatever
  // backslashes or colon it holds: the real names a folder lists open.
  if (!keep_last && lexists(dos_name)) return dos_name;
  std::string path = posix_name(dos_name);
  if (!keep_last && lexists(path)) return path;
  std::string root;
  std::vector<std::string> parts;
  split(path, root, parts);
  std::string dir = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    bool last = i + 1 == parts.size();
    if (last && is_nul(part)) return dir.empty() ? "." : dir;
    std::string candidate = join(dir, part);
    std::string folded;
    if ((last && keep_last) || part == "." || part == ".." || lexists(candidate) ||
        !find_folded(dir, part, folded)) {
      dir = candidate;
    } else {
      dir = join(dir, folded);
    }
  }
  return dir.empty() ? "." : dir;
}

bool to_upper_eq(char a, char b) {
  return (a >= 'a' && a <= 'z' ? a - 32 : a) == (b >= 'a' && b <= 'z' ? b - 32 : b);
}

bool glob(const char* p, const char* n) {
  // Iterative match with one backtrack point for the last "*".
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*n) {
    if (*p == '*') {
      star = p++;
      resume = n;
    } else if (*p == '?' || (*p && to_upper_eq(*p, *n))) {
      ++p;
      ++n;
    } else if (star) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == 0;
}

}  // namespace

std::string posix_name(const char* dos_name) {
  if (!dos_name) return std::string();
  std::string s = dos_name;
  // A drive letter names the one file system; "C:\X" is absolute, "C:X"
  // relative to the current directory.
  if (s.size() >= 2 && s[1] == ':' &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
    s.erase(0, 2);
  }
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string resolve_name(const char* dos_name) { return resolve(dos_name, false); }

int file_open(const char* dos_name, OpenMode mode) {
  if (!dos_name || !*dos_name) return -1;
  std::string path = resolve_name(dos_name);
  int flags = mode == OpenMode::kRead ? O_RDONLY : mode == OpenMode::kWrite ? O_WRONLY : O_RDWR;
  // Opened without blocking, so that a FIFO or a device in place of a file
  // cannot hold the program in open(); only a regular file is a file.
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

int file_create(const char* dos_name) {
  if (!dos_name || !*dos_name) return -1;
  std::string path = resolve(dos_name, false);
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
  std::string path = resolve(dos_name, true);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && existed) *existed = errno == EEXIST;
  return fd;
}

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

bool file_exists(const char* dos_name) {
  if (!dos_name || !*dos_name) return false;
  return lexists(resolve_name(dos_name));
}

bool is_directory(const char* dos_name) {
  if (!dos_name || !*dos_name) return false;
  struct stat st;
  return ::stat(resolve_name(dos_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool read_whole_file(const char* dos_name, std::vector<uint8_t>& out) {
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

int file_replace(const char* from, const char* to) {
  if (!from || !*from || !to || !*to) return -1;
  std::string target = resolve_name(to);
  if (::rename(resolve_name(from).c_str(), target.c_str()) != 0) return -1;
  // The new name lasts only once the folder itself is on the disk.
  size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return 0;
}

int file_permissions(const char* dos_name) {
  if (!dos_name || !*dos_name) return -1;
  struct stat st;
  if (::stat(resolve_name(dos_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int>(st.st_mode & 0777);
}

int default_permissions() {
  // The umask can only be read by setting it; it is put back at once.
  mode_t mask = ::umask(022);
  ::umask(mask);
  return static_cast<int>(0666 & ~mask);
}

int file_set_permissions(int handle, int mode) {
  if (handle < 0) return -1;
  return ::fchmod(handle, static_cast<mode_t>(mode)) == 0 ? 0 : -1;
}

bool wildcard_match(const char* pattern, const char* name) {
  if (!pattern || !name) return false;
  if (glob(pattern, name)) return true;
  // DOS lets "NAME.*" (and "*.*") match a name that has no extension.
  size_t len = std::strlen(pattern);
  if (len >= 2 && std::strcmp(pattern + len - 2, ".*") == 0 && !std::strchr(name, '.')) {
    std::string stem(pattern, len - 2);
    return glob(stem.c_str(), name);
  }
  return false;
}

bool DirectorySearch::first(const char* dos_pattern) {
  entries_.clear();
  index_ = 0;
  std::string path = posix_name(dos_pattern);
  size_t slash = path.rfind('/');
  std::string dir_dos = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  if (pattern.empty()) pattern = "*";
  std::string dir = dir_dos.empty() ? "." : (dir_dos == "/" ? "/" : resolve_name(dir_dos.c_str()));
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  while (struct dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (!wildcard_match(pattern.c_str(), e->d_name)) continue;
    FoundFile f;
    f.name = e->d_name;
    struct stat st;
    if (::stat(join(dir, f.name).c_str(), &st) == 0) {
      f.directory = S_ISDIR(st.st_mode);
      f.regular = S_ISREG(st.st_mode);
      f.size = static_cast<long>(st.st_size);
    }
    entries_.push_back(std::move(f));
  }
  ::closedir(d);
  std::sort(entries_.begin(), entries_.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  return !entries_.empty();
}

bool DirectorySearch::next() {
  if (index_ + 1 >= entries_.size()) {
    index_ = entries_.empty() ? 0 : entries_.size() - 1;
    return false;
  }
  ++index_;
  return true;
}

std::string dos_current_directory() {
  std::vector<char> buf(4096);
  if (!::getcwd(buf.data(), buf.size())) return "C:\\";
  std::string s = buf.data();
  std::replace(s.begin(), s.end(), '/', '\\');
  if (s.empty() || s[0] != '\\') s.insert(s.begin(), '\\');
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
  if (n <= 0 || static_cast<size_t>(n) >= buf.size() - 1) return argv0 ? argv0 : "";
  return std::string(buf.data(), static_cast<size_t>(n));
}

bool temp_directory_setting(std::string& out) {
  const char* v = std::getenv("TEMP");
  if (!v) v = std::getenv("TMP");
  if (!v) return false;
  out = v;
  return true;
}

}  // namespace plat
