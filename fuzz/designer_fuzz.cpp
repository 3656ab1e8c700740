// The whole designer on terminal bytes: the first byte picks the start (a
// new form, the sample form, a form of every object kind, the 50-row
// screen) and the terminal family; the rest goes through the terminal's
// key decoder and the dispatcher over the headless screen, at most
// kByteRunMaxEvents events and a virtual hour per input. When the bytes
// are spent, Esc and Quit end the run, from menus, dialogs, Test Form and
// help alike. Every input starts the designer afresh.
//
// A run must end with status 0, after taking every event or because its
// own keys confirmed Quit; a designer that Esc and Quit cannot end, or
// that ends by itself, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/support/designer_on_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteRunOutcome o = RunDesignerOnBytes(data, size);
  if (size > 0 && !o.sound()) {
    std::fprintf(stderr, "designer run not sound: status %d, %zu of %zu events taken, trapped %d\n",
                 o.exit_status, o.delivered, o.events, o.trapped ? 1 : 0);
    std::abort();
  }
  return 0;
}
