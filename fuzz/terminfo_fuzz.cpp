// Random bytes as a compiled terminal description: the reader must never
// read past them, crash or hang; what it accepts must make a description
// whose key strings are escape sequences the decoder reads, and whose
// start and leave sequences fit the room the terminal's state keeps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/terminal_modes.h"
#include "platform/terminfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<plat::TermInfo> info = plat::TermInfo::parse(data, size);
  if (!info) return 0;
  for (plat::TermFamily family : {plat::TermFamily::kXterm, plat::TermFamily::kRxvt, plat::TermFamily::kLinux}) {
    plat::TerminalDescription d = plat::describe_terminal(*info, family);
    plat::KeyDecoder decoder(family);
    decoder.set_key_strings(d.keys);
    std::vector<plat::InputEvent> out;
    for (const plat::KeyString& k : d.keys) {
      if (k.bytes.size() < 2 || k.bytes[0] != '\x1b') std::abort();
      decoder.feed(reinterpret_cast<const uint8_t*>(k.bytes.data()), k.bytes.size(), out);
      decoder.timeout(out);
      if (decoder.pending()) std::abort();
      if (decoder.in_paste()) {
        static const uint8_t kPasteEnd[] = {0x1b, '[', '2', '0', '1', '~'};
        decoder.feed(kPasteEnd, sizeof kPasteEnd, out);
      }
      out.clear();
    }
    plat::TerminalEnvironment env;
    env.term = "xterm";
    plat::TerminalModes m = plat::terminal_modes(plat::traits_for(env, d), true);
    if (m.start.size() > 512 || m.leave.size() > 512) std::abort();
  }
  // Every name the program asks for.
  for (const char* cap : {"bce", "km", "AX", "colors", "U8", "kdch1", "kf63", "kDC5", "smkx", "acsc"}) {
    (void)info->flag(cap);
    (void)info->number(cap);
    (void)info->text(cap);
  }
  return 0;
}
