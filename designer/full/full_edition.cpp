#include "designer/full/full_edition.h"

#include "designer/shell/startup.h"

void RunFullEdition(int argc, const char* const* argv) {
  // No screens of its own: the banner leads straight to the designer.
  RunDesigner(argc, argv, Edition{nullptr, nullptr, true});
}
