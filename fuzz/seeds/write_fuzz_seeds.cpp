// Writes the seeds of every fuzz program, one folder each:
//   write_fuzz_seeds OUT_DIR
// Each folder is emptied first, so that a seed that is no longer made is
// no longer used.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_fuzz_seeds OUT_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (const FuzzTargetSeeds& t : AllFuzzSeeds()) {
    std::filesystem::path dir = out / t.target;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const FuzzSeed& s : t.seeds) {
      std::ofstream f(dir / s.name, std::ios::binary);
      f.write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
      if (!f) {
        std::fprintf(stderr, "cannot write %s\n", (dir / s.name).c_str());
        return 1;
      }
    }
  }
  return 0;
}
