#include "designer/demo/demo_edition.h"

#include "designer/demo/demo_screens.h"
#include "designer/shell/startup.h"

namespace {

// The logo slides in, stays a moment, and the welcome window follows.
void show_demo_opening() {
  gDemo = DemoState{};
  ShowOpeningScreen();
  Pause(50);
  RemoveLogo();
  ShowWelcome();
}

}  // namespace

void RunDemoEdition(int argc, const char* const* argv) {
  RunDesigner(argc, argv, Edition{show_demo_opening, ShowClosingScreen, false});
}
