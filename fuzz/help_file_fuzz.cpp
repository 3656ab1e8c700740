// Feeds arbitrary bytes to the help-file reader as a help file, asking for
// a topic taken from the input itself and for a fixed one, and lays the
// text out for the help window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "designer/shell/help.h"
#include "designer/shell/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view file(reinterpret_cast<const char*>(data), size);
  // The first line of the input names a topic that may or may not be there.
  std::string_view topic = file.substr(0, file.find('\n'));
  for (std::string_view name : {topic, std::string_view("Main_field")}) {
    HelpLookup r = FindHelpTopicIn(file, name);
    if (r.text.size() > kHelpTextRoom) std::abort();
    if (r.found && name.empty()) std::abort();
    for (int width : {1, 64}) {
      for (const std::string& row : HelpTextRows(r.text, width, 40)) {
        if (row.size() > static_cast<size_t>(width)) std::abort();
        for (unsigned char c : row)
          if (c < 0x20 || c == 0x7F) std::abort();
      }
    }
  }
  return 0;
}
