// Feeds arbitrary bytes to the resource file loader as a form file, over
// the headless screen with the designer set up as start-up leaves it, and
// to the LZSS expander on their own. Every message box is answered.
#include <cstddef>
#include <cstdint>
#include <string>

#include <unistd.h>

#include "lib/resource/resource.h"
#include "designer/dialogs/message_box.h"
#include "designer/shell/resource_reader.h"
#include "designer/core/form_objects.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "designer/shell/startup.h"
#include "lib/input/input.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace {

const std::string& fixture_path() {
  static const std::string path = "/tmp/resource_reader_fuzz_" + std::to_string(::getpid()) + ".frm";
  return path;
}

bool set_up() {
  plat::Headless& h = plat::install_headless();
  h.set_feeder([](plat::Headless& screen) {
    screen.type_key(KEY_ENTER);
    return true;
  });
  InstallDesignerHooks();
  ClearSlots();
  if (CreateMessageWindow() <= 0) return false;
  gEditor.screen_rows = 25;
  LoadDefaults(kzscreen.colour != 0, 25);
  if (BuildMenuBar() < 0) return false;
  vinitevent(EM_SHIFT | EM_MOUSE | EM_CELLS, &gEditor.events);
  if (CreatePalette() < 0 || CreateStatusBar() < 0) return false;
  return NewForm() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = set_up();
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
