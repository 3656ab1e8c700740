#include "platform/headless.h"

// Placeholder until the terminal backend lands.
namespace plat {
std::unique_ptr<Backend> make_terminal_backend() { return std::make_unique<Headless>(); }
}  // namespace plat
