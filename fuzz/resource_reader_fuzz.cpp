// Feeds arbitrary bytes to the resource file loader as a form file, over
// the headless screen with the designer set up as start-up leaves it, and
// to the LZSS expander on their own. Every message box is answered.
#include <cstddef>
#include <cstdint>
#include <string>

#include <unistd.h>

#include "casement/resource.h"
#include "designer/shell/resource_reader.h"
#include "designer/core/form_objects.h"
#include "fuzz/designer_fuzz_setup.h"
#include "platform/files.h"

namespace {

const std::string& fixture_path() {
  static const std::string path = "/tmp/resource_reader_fuzz_" + std::to_string(::getpid()) + ".frm";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = SetUpFuzzDesigner();
  if (!ready) return 0;
  (void)LzssExpand(data, size);
  int out = plat::file_create(fixture_path().c_str());
  plat::file_write(out, data, size);
  plat::file_close(out);
  LoadResourceFile(fixture_path().c_str());
  FormSlot& s = CurrentSlot();
  FreeObjectList(s.objects);
  s.objects = nullptr;
  s.typing = nullptr;
  return 0;
}
