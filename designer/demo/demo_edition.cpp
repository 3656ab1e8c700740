#include "designer/demo/demo_edition.h"

#include "designer/core/messages.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_screens.h"
#include "designer/dialogs/message_box.h"
#include "designer/shell/startup.h"

DemoState gDemo;

namespace {

// The logo slides in and stays a moment; the self-running demonstration
// is offered (Yes preselected); the welcome window follows either way.
void show_demo_opening() {
  gDemo = DemoState{};
  ShowOpeningScreen();
  Pause(50);
  if (AskYesNo(kDemoOfferQuestion, 1)) RunSelfRunningDemo();
  RemoveLogo();
  ShowWelcome();
}

}  // namespace

void RunDemoEdition(int argc, const char* const* argv) {
  RunDesigner(argc, argv, Edition{show_demo_opening, ShowClosingScreen, false});
}
