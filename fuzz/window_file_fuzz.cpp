// Feeds arbitrary bytes to vreadwindow as a window file, in every mode that
// reads a window file, over the headless screen.
#include <cstddef>
#include <cstdint>
#include "casement/window_file.h"
#include "platform/headless.h"
#include "tests/support/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    plat::install_headless();
    return true;
  }();
  (void)ready;
  ScratchFile file("window_file_fuzz", ".win");
  if (!file.Write(data, size)) return 0;
  HWND target = vcreate(5, 20, 1, 0);
  for (int mode = 0; mode <= 4; ++mode) {
    int h = vreadwindow(target, mode, file.path());
    if (mode >= 3 && h > 0) vdelete(static_cast<HWND>(h), 0);
  }
  vdelete(target, 0);
  return 0;
}
