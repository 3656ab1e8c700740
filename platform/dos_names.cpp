// DOS names as POSIX paths: the drive letter dropped, backslashes as
// slashes, and a name that does not exist as written found part by part
// without regard to case.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/files.h"

namespace plat {

namespace {

bool lexists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Splits a POSIX path into its leading root ("/" or "") and its parts.
void split_path(const std::string& path, std::string& root, std::vector<std::string>& parts) {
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
  split_path(path, root, parts);
  std::string dir = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    bool last = i + 1 == parts.size();
    if (last && is_nul(part)) return dir.empty() ? "." : dir;
    std::string candidate = join_path(dir, part);
    std::string folded;
    if ((last && keep_last) || part == "." || part == ".." || lexists(candidate) ||
        !find_folded(dir, part, folded)) {
      dir = candidate;
    } else {
      dir = join_path(dir, folded);
    }
  }
  return dir.empty() ? "." : dir;
}

}  // namespace

std::string join_path(const std::string& dir, const std::string& part) {
  if (dir.empty()) return part;
  if (dir.back() == '/') return dir + part;
  return dir + "/" + part;
}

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

std::string resolve_new_name(const char* dos_name) { return resolve(dos_name, true); }

}  // namespace plat
