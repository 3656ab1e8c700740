/*
 * Keeps the process's single backend in a function-local static and creates a terminal backend on
 * first use, unless set_backend() has installed another one before.
 */
#include "platform/platform.h"

namespace plat {

std::unique_ptr<Backend> make_terminal_backend();

namespace {
std::unique_ptr<Backend>& slot() {
  static std::unique_ptr<Backend> b;
  return b;
}
}  // namespace

Backend& backend() {
  if (!slot()) slot() = make_terminal_backend();
  return *slot();
}

// The caller receives ownership of the old backend. Passing null empties the slot, so the next
// backend() call creates a terminal backend again.
std::unique_ptr<Backend> set_backend(std::unique_ptr<Backend> b) {
  std::unique_ptr<Backend> old = std::move(slot());
  slot() = std::move(b);
  return old;
}

bool has_backend() { return slot() != nullptr; }

void wait_ticks(int n) {
  Backend& b = backend();
  for (int i = 0; i < n; ++i) b.wait_tick();
}

}  // namespace plat
