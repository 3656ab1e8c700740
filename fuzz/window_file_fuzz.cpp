// Feeds arbitrary bytes to vreadwindow as a window file, in every mode that
// reads a window file, over the headless screen.
#include <cstddef>
#include <cstdint>
#include <string>

#include <unistd.h>

#include "casement/window_file.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace {

const std::string& fixture_path() {
  static const std::string path = "/tmp/window_file_fuzz_" + std::to_string(::getpid()) + ".win";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    plat::install_headless();
    return true;
  }();
  (void)ready;
  int out = plat::file_create(fixture_path().c_str());
  plat::file_write(out, data, size);
  plat::file_close(out);
  HWND target = vcreate(5, 20, 1, 0);
  for (int mode = 0; mode <= 4; ++mode) {
    int h = vreadwindow(target, mode, fixture_path().c_str());
    if (mode >= 3 && h > 0) vdelete(static_cast<HWND>(h), 0);
  }
  vdelete(target, 0);
  return 0;
}
