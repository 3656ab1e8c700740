// A file of a fuzz program's own in the temporary folder ($TMPDIR, else
// /tmp), holding one input: made with an exclusive create under a name no
// other file has, and removed when it goes, so that no run leaves files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class ScratchFile {
 public:
  // An empty file named "<tag>_XXXXXX<extension>"; path() is empty when
  // it cannot be made.
  ScratchFile(const char* tag, const char* extension);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // The file's contents become these bytes; false when they could not be
  // written whole.
  bool Write(const uint8_t* data, size_t size);
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};
