#include "platform/key_decoder.h"

// Placeholder: printable bytes only, until the full decoder lands.
namespace plat {

void KeyDecoder::feed(const uint8_t* data, size_t n, std::vector<InputEvent>& out) {
  for (size_t i = 0; i < n; ++i) {
    InputEvent e;
    e.key = data[i] == 0x7F ? 8 : data[i];
    out.push_back(e);
  }
}

void KeyDecoder::timeout(std::vector<InputEvent>&) { buf_.clear(); }

std::string input_modes_on(bool) { return {}; }
std::string input_modes_off() { return {}; }

}  // namespace plat
