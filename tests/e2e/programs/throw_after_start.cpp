// An application whose exception escapes main while its window is on the
// screen: the terminal must be given back before the runtime reports it.
#include <stdexcept>

#include "kz.h"

int main() {
  HWND w = vcreate(5, 40, 0, 1);
  vlocate(w, 10, 20);
  vframe(w, 7, DOUBLEFRAME);
  vshow(w, 1, 1);
  throw std::runtime_error("the order file is missing");
}
