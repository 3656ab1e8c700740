// TempFileName and CreateTempFile: XQnnnn.TMP in the TEMP (or TMP) directory.
#include <cstdio>
#include <cstring>
#include <string>

#include "casement/window_file.h"
#include "platform/files.h"

namespace {

// The library-wide name buffer for callers that pass none.
struct TempNameState {
  char name[4096] = {};
};
TempNameState temp_names;

int fail_handle(int code) {
  SetError(code, nullptr);
  return -1;
}

// The directory part, ending in a separator: the variable's value with
// trailing blanks removed, or ".\" when it is unset, empty or no directory.
std::string temp_directory() {
  std::string dir;
  if (!plat::temp_directory_setting(dir)) return ".\\";
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (dir.empty()) return ".\\";
  char last = dir.back();
  if (last != '\\' && last != ':' && last != '/') dir += '\\';
  if (!plat::is_directory((dir + "NUL").c_str())) return ".\\";
  return dir;
}

}  // namespace

int CreateTempFile(char* buffer, size_t size) {
  if (!buffer) {
    buffer = temp_names.name;
    size = sizeof temp_names.name;
  }
  std::string dir = temp_directory();
  // Every name of the series has the same length.
  if (dir.size() + std::strlen("XQ0000.TMP") + 1 > size) return fail_handle(KZ_BADARG);
  for (int n = 0; n <= 9999; ++n) {
    char leaf[16];
    std::snprintf(leaf, sizeof leaf, "XQ%04d.TMP", n);
    std::string name = dir + leaf;
    bool existed = false;
    int handle = plat::file_create_new(name.c_str(), &existed);
    if (handle >= 0) {
      std::memcpy(buffer, name.c_str(), name.size() + 1);
      _kzerror = KZSUCCESS;
      return handle;
    }
    if (!existed) return fail_handle(KZ_FILE);  // the directory refuses new files
  }
  return fail_handle(KZ_FILE);
}

char* TempFileName(char* buffer, size_t size) {
  if (!buffer) {
    buffer = temp_names.name;
    size = sizeof temp_names.name;
  }
  int handle = CreateTempFile(buffer, size);
  if (handle < 0) return nullptr;
  plat::file_close(handle);
  return buffer;
}
