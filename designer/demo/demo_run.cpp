// The script runner: the seventeen scenes in turn, and the clean-up that
// follows them or the Esc that ends them early.
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/demo/demo_form.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_pause.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_windows.h"
#include "designer/shell/designer_screen.h"

namespace {

using Scene = int (*)();
const Scene kScenes[] = {CommandKeysScene, IntroductionScene, DissolveScene,  SecondPageScene, FieldsScene,
                         TickerScene,      MemoScene,         AtsayScene,     SubformScene,    WorkplaceScene,
                         CustomiseScene,   FirstPairScene,    MoreFieldsScene, AttributesScene, TestScene,
                         FeaturesScene,    SampleAppScene};

}  // namespace

void RunSelfRunningDemo() {
  InstallDemoKeys();
  gDemo.mode = gEditor.mode;
  gDemo.user_slot = gEditor.current;
  gDemo.slot = -1;
  for (Scene scene : kScenes)
    if (scene() == kEscResult) break;
  CleanUpDemo();
}

void CleanUpDemo() {
  gLoop.demo_driven = false;
  StopScript();
  ForgetHeldKey();
  SetTypingDelay(2);
  SetIdleDelay(10);
  for (HWND* w : {&gDemo.label, &gDemo.strip, &gDemo.panel, &gDemo.features, &gDemo.code, &gDemo.memo,
                  &gDemo.intro, &gDemo.logo})
    DropWindow(*w);
  CloseDemoForm();
  RestoreColours();
  if (gEditor.mode != gDemo.mode) SelectMode(gDemo.mode);
  // The status bar speaks of the form that is current again.
  RefreshCursorPosition();
}
