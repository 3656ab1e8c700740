#include "casement/resource.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

namespace {

// The name's folder part, with its separator: "" for a bare name.
std::string folder_of(const std::string& name) {
  size_t at = name.find_last_of("\\/:");
  return at == std::string::npos ? std::string() : name.substr(0, at + 1);
}

SaveResult failure() {
  switch (plat::last_file_error()) {
    case plat::FileError::kNameTooLong: case plat::FileError::kIsDirectory: return SAVE_NAME;
    case plat::FileError::kNotFound: case plat::FileError::kDenied: return SAVE_FOLDER;
    case plat::FileError::kNoSpace: return SAVE_FULL;
    default: return SAVE_WRITE;
  }
}

// What one save holds; whatever way it ends, the handle is closed and an
// unfinished temporary file removed.
struct Pending {
  int handle = -1;
  std::string temp;
  bool done = false;
  ~Pending() {
    if (handle >= 0) plat::file_close(handle);
    if (!done && !temp.empty()) plat::file_delete(temp.c_str());
  }
};

}  // namespace

const SaveServices& PlatformSaveServices() {
  static const SaveServices services = {
      plat::file_create_new, plat::file_write, plat::file_sync, plat::file_replace};
  return services;
}

int SaveFileSafely(const char* name, const uint8_t* data, size_t size, const SaveServices& files) {
  if (!name || !*name) return SAVE_NAME;
  if (plat::is_directory(name)) return SAVE_NAME;
  std::string target = name;
  std::string folder = folder_of(target);
  Pending p;
  for (int n = 0; n <= 9999 && p.handle < 0; ++n) {
    char leaf[16];
    std::snprintf(leaf, sizeof leaf, "XQ%04d.SAV", n);
    bool existed = false;
    p.handle = files.create_new((folder + leaf).c_str(), &existed);
    if (p.handle >= 0) p.temp = folder + leaf;
    else if (!existed) return failure();
  }
  if (p.handle < 0) return SAVE_FOLDER;
  if (size > 0 && files.write(p.handle, data, size) != static_cast<long>(size)) return failure();
  if (files.sync(p.handle) != 0) return failure();
  int mode = plat::file_permissions(name);
  plat::file_set_permissions(p.handle, mode >= 0 ? mode : plat::default_permissions());
  int handle = p.handle;
  p.handle = -1;
  if (plat::file_close(handle) != 0) return failure();
  if (files.replace(p.temp.c_str(), name) != 0) return failure();
  p.done = true;
  return SAVE_DONE;
}
