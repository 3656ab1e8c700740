// Feeds arbitrary bytes to the resource file loader as a form file, over
// the headless screen with the designer set up as start-up leaves it, and
// to the LZSS expander on their own. Every message box is answered.
#include <cstddef>
#include <cstdint>
#include "casement/resource.h"
#include "designer/shell/resource_reader.h"
#include "designer/core/form_objects.h"
#include "fuzz/designer_fuzz_setup.h"
#include "tests/support/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = SetUpFuzzDesigner();
  if (!ready) return 0;
  (void)LzssExpand(data, size);
  ScratchFile file("resource_reader_fuzz", ".frm");
  if (!file.Write(data, size)) return 0;
  LoadResourceFile(file.path());
  FormSlot& s = CurrentSlot();
  FreeObjectList(s.objects);
  s.objects = nullptr;
  s.typing = nullptr;
  return 0;
}
