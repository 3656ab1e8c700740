#include "casement/resource.h"

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/save_files.h"

namespace {

SaveResult failure_kind() {
  switch (plat::last_file_error()) {
    case plat::FileError::kNameTooLong: case plat::FileError::kIsDirectory: return SAVE_NAME;
    case plat::FileError::kNotFound: case plat::FileError::kDenied: case plat::FileError::kTaken: return SAVE_FOLDER;
    case plat::FileError::kNoSpace: return SAVE_FULL;
    default: return SAVE_WRITE;
  }
}

FileStamp public_stamp(const plat::FileStamp& s) {
  FileStamp out;
  out.exists = s.exists;
  out.device = s.device;
  out.inode = s.inode;
  out.size = s.size;
  out.modified_ns = s.modified_ns;
  return out;
}

// One save: what it found, and the words of its failure, taken at the
// moment of the failing call (cleaning up would change them).
struct Save {
  const SaveServices& files;
  std::string target;
  plat::FileFacts old;
  std::string* reason;
  int fail(SaveResult kind) {
    if (reason) *reason = plat::last_file_reason();
    return kind;
  }
  int fail() { return fail(failure_kind()); }
  bool put(int handle, const uint8_t* data, size_t size) {
    return size == 0 || files.write(handle, data, size) == static_cast<long>(size);
  }
};

// What a new temporary holds until it is published or dropped: whatever
// way the save ends, the handle is closed and a named leftover removed.
struct Pending {
  int handle = -1;
  std::string temp;
  bool done = false;
  ~Pending() {
    if (handle >= 0) plat::file_close(handle);
    if (!done) plat::temp_file_discard(temp);
  }
};

constexpr int kInPlaceInstead = 1;

// A new file renamed over the target; kInPlaceInstead, before anything is
// replaced, when the old file's owner and group cannot be given to it or
// its folder takes no new file from this user.
int write_new(Save& s, const uint8_t* data, size_t size) {
  Pending p;
  p.handle = s.files.create_temp(plat::folder_of_path(s.target), p.temp);
  if (p.handle < 0) return errno == EACCES && s.old.exists ? kInPlaceInstead : s.fail();
  if (!s.put(p.handle, data, size) || s.files.sync(p.handle) != 0) return s.fail();
  // The owner first: a change of owner drops set-id bits.
  if (s.old.exists && plat::file_set_owner(p.handle, s.old.owner, s.old.group) != 0) return kInPlaceInstead;
  plat::file_set_permissions(p.handle, s.old.exists ? s.old.mode : plat::default_permissions());
  if (s.files.publish(p.handle, p.temp, s.target) != 0) return s.fail();
  p.done = true;
  int handle = p.handle;
  p.handle = -1;
  // The file has its name and its bytes are on the disk already.
  plat::file_close(handle);
  return SAVE_DONE;
}

// Writes `data` over the file at `handle` from its start and makes it
// that long and durable.
bool overwrite(Save& s, int handle, const uint8_t* data, size_t size) {
  return plat::file_seek(handle, 0, plat::SeekFrom::kStart) == 0 && s.put(handle, data, size) &&
         plat::file_truncate(handle, static_cast<int64_t>(size)) == 0 && s.files.sync(handle) == 0;
}

// The backup of the target's old contents, with a name (an unnamed one
// would be lost with the process): beside it, else where temporaries are
// kept when its folder takes no new file from this user.
void open_backup(Save& s, Pending& backup) {
  std::string folder = plat::folder_of_path(s.target);
  backup.handle = s.files.create_temp(folder, backup.temp);
  if (backup.handle >= 0 && backup.temp.empty()) {
    plat::file_close(backup.handle);
    backup.handle = plat::temp_file_create(folder, backup.temp, false);
  }
  for (const std::string& other : plat::temp_folders()) {
    if (backup.handle >= 0 || errno != EACCES) return;
    backup.handle = plat::temp_file_create(other, backup.temp, false);
  }
}

// The target itself rewritten, so that its other names, its owner and
// everything else about it stay; its old contents wait in a backup until
// the new ones are on the disk.
int write_in_place(Save& s, const uint8_t* data, size_t size) {
  std::vector<uint8_t> before;
  if (!plat::read_whole_file(s.target.c_str(), before)) return s.fail();
  Pending backup;
  open_backup(s, backup);
  if (backup.handle < 0) return s.fail();
  if (!s.put(backup.handle, before.data(), before.size()) || s.files.sync(backup.handle) != 0) return s.fail();
  int handle = plat::file_open_in_place(s.target);
  if (handle < 0) return s.fail();
  if (!overwrite(s, handle, data, size)) {
    int rc = s.fail();
    // The old contents back; the backup stays only if that fails too.
    backup.done = !overwrite(s, handle, before.data(), before.size());
    plat::file_close(handle);
    return rc;
  }
  if (plat::file_close(handle) != 0) return s.fail();
  return SAVE_DONE;
}

}  // namespace

FileStamp StampOfFile(const char* name) { return public_stamp(plat::file_stamp(name)); }

SaveTarget LookAtSaveTarget(const char* name, const FileStamp* since) {
  SaveTarget t;
  if (!name || !*name) return t;
  plat::FileFacts f = plat::file_facts(plat::final_target(name));
  t.exists = f.exists;
  t.read_only = f.exists && !f.writable;
  t.no_write_bits = f.exists && f.writable && !f.write_bits;
  t.changed = since && since->exists && f.exists && public_stamp(f.stamp) != *since;
  return t;
}

const SaveServices& PlatformSaveServices() {
  static const SaveServices services = {
      [](const std::string& folder, std::string& temp_name) { return plat::temp_file_create(folder, temp_name); },
      plat::file_write, plat::file_sync, plat::temp_file_publish};
  return services;
}

int SaveFileSafely(const char* name, const uint8_t* data, size_t size, const SaveServices& files,
                   std::string* reason) {
  if (reason) reason->clear();
  if (!name || !*name) return SAVE_NAME;
  Save s{files, plat::final_target(name), {}, reason};
  if (plat::is_directory(s.target.c_str())) {
    errno = EISDIR;
    return s.fail(SAVE_NAME);
  }
  s.old = plat::file_facts(s.target);
  // A FIFO, device or socket would be replaced by a file: /dev/null too.
  if (s.old.exists && !s.old.regular) {
    if (reason) *reason = plat::open_failure_reason(s.target.c_str());
    return SAVE_NAME;
  }
  if (s.old.exists && !s.old.writable) return s.fail(SAVE_READ_ONLY);
  bool in_place = s.old.exists && s.old.regular && s.old.links > 1;
  if (!in_place) {
    int rc = write_new(s, data, size);
    if (rc != kInPlaceInstead) return rc;
    in_place = s.old.regular;
    if (!in_place) return s.fail(SAVE_WRITE);
  }
  return write_in_place(s, data, size);
}
