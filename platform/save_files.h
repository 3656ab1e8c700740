// The file system's side of replacing a file without surprises: what the
// file that is about to be replaced is (its owner, mode, links, and a
// stamp that tells whether it changed since it was read), and a new file
// that has no name until it is complete.
//
// Names here are POSIX paths; `final_target` turns a DOS name into one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Tells one state of a file from another: a file rewritten, replaced or
// grown since it was stamped has another stamp.
struct FileStamp {
  bool exists = false;
  uint64_t device = 0, inode = 0;
  int64_t size = 0, modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

struct FileFacts {
  bool exists = false;
  bool regular = false;     // a plain file, not a folder, FIFO or device
  bool writable = false;    // this process may open it for writing
  bool write_bits = false;  // its permission bits let someone write it
  int mode = 0;             // permission bits
  uint32_t owner = 0, group = 0;
  uint64_t links = 0;
  FileStamp stamp;
};

// The file that `dos_name` finally names: a symbolic link is followed
// (through a chain of them, a relative one read from its link's folder) to
// the file it points to, which need not exist yet; any other name is its
// POSIX path, found without regard to case as every name is.
std::string final_target(const char* dos_name);

// What the file at `path` (links followed) is; `exists` false when there
// is none.
FileFacts file_facts(const std::string& path);
FileStamp file_stamp(const char* dos_name);

// The folder part of `path` ("." for a bare name).
std::string folder_of_path(const std::string& path);
// Puts the folder's entries on the disk: a name just given in it lasts
// only then.
void sync_folder(const std::string& folder);

// A new empty file in `folder`, readable and writable by the owner only,
// that no name reaches: an unnamed file (O_TMPFILE) where the file system
// has them, else a name of this process's own created exclusively, which
// `temp_name` then holds ("" for an unnamed file). With `unnamed` false
// it is always named (a backup must be found after a crash). -1 on
// failure.
int temp_file_create(const std::string& folder, std::string& temp_name, bool unnamed = true);
// Gives the complete temporary file the name `target` in one step,
// replacing a file of that name, and flushes the folder; 0 or -1.
int temp_file_publish(int handle, const std::string& temp_name, const std::string& target);
// Removes a named temporary file that will not be published.
void temp_file_discard(const std::string& temp_name);

// Where the system keeps temporaries, in the order they are tried:
// $TMPDIR when set, then /tmp.
std::vector<std::string> temp_folders();
// A scratch file for this process alone, where the system keeps
// temporaries, readable and writable by the owner only and without a name
// (a named one is removed at once), so nothing is left however the
// process ends. -1 on failure.
int scratch_file_create();

// Gives the file the owner and group it has not yet; 0 or -1.
int file_set_owner(int handle, uint32_t owner, uint32_t group);
// Opens the existing regular file at `path` for writing in place, neither
// truncated nor created; -1 on failure.
int file_open_in_place(const std::string& path);
int file_truncate(int handle, int64_t size);

// The platform's words for the last failing file call ("Permission
// denied"), to be read before the next one.
std::string last_file_reason();

}  // namespace plat
