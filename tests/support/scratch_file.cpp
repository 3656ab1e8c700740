/*
 * Creates a uniquely named file once, keeps only its path, and reopens it by that path for each
 * write. An empty path marks a failed creation, which both Write and the destructor test.
 */
#include "tests/support/scratch_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

ScratchFile::ScratchFile(const char* tag, const char* extension) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir && *dir ? dir : "/tmp") + "/" + tag + "_XXXXXX" + extension;
  // mkstemps replaces the six X's in place, so it needs a writable, NUL-ended copy.
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  int fd = ::mkstemps(buffer.data(), static_cast<int>(std::strlen(extension)));
  if (fd < 0) return;
  ::close(fd);
  path_ = buffer.data();
}

ScratchFile::~ScratchFile() {
  if (!path_.empty()) ::unlink(path_.c_str());
}

bool ScratchFile::Write(const uint8_t* data, size_t size) {
  if (path_.empty()) return false;
  int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  bool whole = true;
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) {
      whole = false;
      break;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  // Closing comes first so that the descriptor is released even after a failed write.
  return ::close(fd) == 0 && whole;
}
