// DOS file and directory services over POSIX.
//
// The library and the designer speak DOS names ("C:\FORMS\A.FRM"); this
// layer maps them to POSIX paths and is the only code that opens, reads,
// writes, searches or deletes files.
//
// Name mapping:
// - "\" and "/" both separate directories.
// - A drive letter ("C:") is dropped: every drive is the one file system.
//   "C:\X" is the absolute path "/X", "C:X" is "X" relative to the current
//   directory, just as DOS reads them on the current drive.
// - DOS had no case: when a name does not exist as written, each part of
//   it is looked up without regard to case ("A.FRM" finds "a.frm").
// - "NUL" as the last part names the directory itself (DOS programs test a
//   directory by opening its "nul" device).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// --- names (dos_names.cpp) ---------------------------------------------------
// The POSIX path of a DOS name, without the case-insensitive lookup.
std::string posix_name(const char* dos_name);
// The POSIX path of an existing file or directory, found case-insensitively
// when the exact name does not exist; the mapped name when nothing matches.
std::string resolve_name(const char* dos_name);
// The POSIX path a new file of that name gets: its folders found
// case-insensitively, its last part as written.
std::string resolve_new_name(const char* dos_name);
// `part` inside the folder `dir` ("" is the current folder).
std::string join_path(const std::string& dir, const std::string& part);

// --- files (files.cpp) -------------------------------------------------------

enum class OpenMode { kRead, kWrite, kReadWrite };

// Handles are small non-negative numbers; -1 means failure. Only a regular
// file opens: a directory, FIFO, socket or device fails at once.
int file_open(const char* dos_name, OpenMode mode);
// Why `dos_name` does not open for reading as file_open opens it, in the
// platform's words ("No such file or directory", "Permission denied", "Is a
// directory", "Is a FIFO, not a file"); "" when it opens.
std::string open_failure_reason(const char* dos_name);
// Creates or truncates a file for writing (mode 0644 before the umask).
int file_create(const char* dos_name);
// Creates a new file that must not exist yet (not even as a symbolic
// link), readable and writable by the owner only. -1 when it exists.
int file_create_new(const char* dos_name, bool* existed = nullptr);
// Bytes read (0 at the end of the file) or -1.
long file_read(int handle, void* buffer, size_t size);
long file_write(int handle, const void* buffer, size_t size);
enum class SeekFrom { kStart, kCurrent, kEnd };
// The new position, or -1.
long file_seek(int handle, long offset, SeekFrom from);
int file_close(int handle);
int file_delete(const char* dos_name);
bool file_exists(const char* dos_name);
bool is_directory(const char* dos_name);
// The whole file; false when it cannot be opened or read.
bool read_whole_file(const char* dos_name, std::vector<uint8_t>& out);

// --- replacing a file safely (files.cpp) -------------------------------------
// Why the last failing file call failed, as the calls above and below
// leave it (read it before the next file call).
// kTaken: every name a new file could take exists already.
enum class FileError { kNone, kNotFound, kDenied, kNameTooLong, kNoSpace, kIsDirectory, kTaken, kOther };
FileError last_file_error();
// Writes the file's data through to the disk; 0 or -1.
int file_sync(int handle);
// The bits a new file gets by the user's default: 0666 less the umask.
int default_permissions();
int file_set_permissions(int handle, int mode);

// --- searching a directory (directory_search.cpp) ----------------------------
// One directory entry found by a search.
struct FoundFile {
  std::string name;  // as stored on disk
  bool directory = false;
  bool regular = false;  // a plain file: not a directory, FIFO, socket or device
  long size = 0;
};

// Find first / find next: the pattern's last part may hold "*" and "?"
// (matched without regard to case); the part before it names the
// directory. Entries come in name order; "." and ".." are left out.
class DirectorySearch {
 public:
  // False when the directory cannot be read or nothing matches.
  bool first(const char* dos_pattern);
  bool next();
  const FoundFile& found() const { return entries_[index_]; }

 private:
  std::vector<FoundFile> entries_;
  size_t index_ = 0;
};

// DOS wildcard match of one name part, without regard to case. A "*"
// matches any run of characters (also across the dot), "?" one character.
bool wildcard_match(const char* pattern, const char* name);

// --- the process's places (files.cpp) ----------------------------------------
// The current drive and directory as DOS reports it: "C:\", "C:\WORK\FORMS".
std::string dos_current_directory();

// The current directory as the system names it ("/home/ada/forms"), "."
// when it cannot be told.
std::string current_directory();

// The longest path this system opens: PATH_MAX less its terminator.
size_t max_path_length();

// The program's own file as the system knows it (/proc/self/exe), so that
// what lies beside it is found however it was started (a bare name found
// on PATH, for one); `argv0` when that cannot be read.
std::string program_path(const char* argv0);

// The value of TEMP, else of TMP; false when neither is set.
bool temp_directory_setting(std::string& out);

}  // namespace plat
