// The fuzz programs' scratch files: one per input in the temporary folder,
// each under a name of its own, gone with the input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "tests/support/scratch_file.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written. A path that cannot be opened gives an empty string.
std::string contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScratchFile, HoldsTheInputInTheTemporaryFolderAndGoesWithIt) {
  // The process id keeps simultaneous runs apart, so the folder can be expected empty at the end.
  const fs::path folder = fs::temp_directory_path() / ("scratch" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const char* old = std::getenv("TMPDIR");
  // Copied at once, since setenv may invalidate what getenv returned; afterwards the pointer is
  // only tested for null.
  const std::string kept = old ? old : "";
  ::setenv("TMPDIR", folder.c_str(), 1);
  // Copies of the paths outlive the two objects, whose end is what the checks after the block look
  // at.
  std::string first, second;
  {
    ScratchFile a("reader_fuzz", ".frm"), b("reader_fuzz", ".frm");
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), folder);
    EXPECT_EQ(fs::path(first).extension(), ".frm");
    const uint8_t long_one[] = {'a', 'b', 'c', 'd'}, short_one[] = {'x'};
    ASSERT_TRUE(a.Write(long_one, sizeof long_one));
    // The shorter second write must replace the first whole: "x", not "xbcd".
    ASSERT_TRUE(a.Write(short_one, sizeof short_one));
    EXPECT_EQ(contents(a.path()), "x");
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
  EXPECT_TRUE(fs::is_empty(folder));
  if (old) ::setenv("TMPDIR", kept.c_str(), 1);
  else ::unsetenv("TMPDIR");
  fs::remove_all(folder);
}

}  // namespace
