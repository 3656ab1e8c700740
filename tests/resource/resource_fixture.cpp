/*
 * Gives each test a temporary folder named by process and test, points TEMP at it, and loads files
 * that LoadBytes writes there.
 */
#include "tests/resource/resource_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "designer/shell/resource_reader.h"

void ResourceTest::SetUp() {
  EditorTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = (std::filesystem::temp_directory_path() /
         ("resource_" + std::to_string(::getpid()) + "_" + info->name()))
            .string();
  std::filesystem::remove_all(dir);
  // A parameterised test's name holds a slash, so more than one folder may have to be made.
  std::filesystem::create_directories(dir);
  path = dir + "/FORM.FRM";
  ::setenv("TEMP", dir.c_str(), 1);
}

void ResourceTest::TearDown() {
  ::unsetenv("TEMP");
  std::filesystem::remove_all(dir);
  EditorTest::TearDown();
}

int ResourceTest::LoadBytes(const Bytes& bytes) {
  WriteBytes(path, bytes);
  return LoadResourceFile(path.c_str());
}
