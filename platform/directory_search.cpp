// Find first and find next: a folder's entries whose names match a DOS
// wildcard pattern, in name order.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

bool to_upper_eq(char a, char b) {
  // Only ASCII letters are folded; other bytes must be equal.
  return (a >= 'a' && a <= 'z' ? a - 32 : a) == (b >= 'a' && b <= 'z' ? b - 32 : b);
}

bool glob_match(const char* p, const char* n) {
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
      // The last star takes one more character and matching resumes after it. For "*.TXT" and
      // "a.b.txt" it grows to "a", fails at "b", then grows to "a.b" and matches.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  // The name is used up, so the pattern matches only if nothing but stars remained.
  return *p == 0;
}

}  // namespace

bool wildcard_match(const char* pattern, const char* name) {
  if (!pattern || !name) return false;
  if (glob_match(pattern, name)) return true;
  // DOS lets "NAME.*" (and "*.*") match a name that has no extension.
  size_t len = std::strlen(pattern);
  // "README.*" is tried again as "README", and "*.*" as "*".
  if (len >= 2 && std::strcmp(pattern + len - 2, ".*") == 0 && !std::strchr(name, '.')) {
    std::string stem(pattern, len - 2);
    return glob_match(stem.c_str(), name);
  }
  return false;
}

// Reads and sorts the whole folder at once, so `next` only moves an index and sees no later
// changes. False means either an unreadable folder or no match.
bool DirectorySearch::first(const char* dos_pattern) {
  entries_.clear();
  index_ = 0;
  std::string path = posix_name(dos_pattern);
  size_t slash = path.rfind('/');
  std::string dir_dos = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in a slash lists the whole folder.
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
    // stat follows links. An entry it fails on, such as a dangling link, is still listed, with the
    // other fields at their defaults.
    if (::stat(join_path(dir, f.name).c_str(), &st) == 0) {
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
  // Adding to the index avoids subtracting from an empty size. At the end the index stays on the
  // last entry, so further calls also return false.
  if (index_ + 1 >= entries_.size()) {
    index_ = entries_.empty() ? 0 : entries_.size() - 1;
    return false;
  }
  ++index_;
  return true;
}

}  // namespace plat
