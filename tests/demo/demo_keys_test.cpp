// The demonstration's pause and its key scripts: what each key does at a
// pause, and how scripted keys reach their readers with their delays.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/form_objects.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_pause.h"
#include "designer/demo/demo_screens.h"
#include "designer/demo/demo_state.h"
#include "designer/shell/designer_screen.h"
#include "casement/input.h"
#include "tests/support/designer_fixture.h"

namespace {

class DemoKeysTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    gDemo = DemoState{};
    InstallDemoKeys();
  }
  void TearDown() override {
    StopScript();
    gDemo = DemoState{};
    DesignerTest::TearDown();
  }
  uint32_t clock() { return screen->ticks(); }
};

struct PauseCase {
  const char* name;
  uint16_t key;  // typed before the pause (0 none)
  int result;
  bool waits_its_time;
};

class PauseKeys : public DemoKeysTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseKeys, EndTheWaitAsTheyShould) {
  const PauseCase& c = GetParam();
  if (c.key) screen->type_key(c.key);
  uint32_t before = clock();
  EXPECT_EQ(Pause(40), c.result);
  uint32_t waited = clock() - before;
  if (c.waits_its_time) EXPECT_GE(waited, 40u);
  else EXPECT_LT(waited, 2u);
  EXPECT_EQ(screen->keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeys,
                         ::testing::Values(PauseCase{"NoKey", 0, 0, true}, PauseCase{"Esc", KEY_ESC, 27, false},
                                           PauseCase{"Enter", KEY_ENTER, 0, false},
                                           PauseCase{"OtherKey", 'x', 0, false}),
                         [](const ::testing::TestParamInfo<PauseCase>& i) { return std::string(i.param.name); });

// Space shows "Paused" and holds past the pause's time until a key.
TEST_F(DemoKeysTest, SpaceHoldsThePauseAndShowsIt) {
  ShowOpeningScreen();
  RemoveLogo();
  screen->type_key(' ');
  uint32_t before = clock();
  bool shown = false;
  screen->set_feeder([&](plat::Headless& h) {
    if (h.ticks() - before < 300) {
      shown = shown || h.text(2, 5, 6) == "Paused";
      return true;
    }
    h.type_key('x');
    return true;
  });
  EXPECT_EQ(Pause(40), 0);
  EXPECT_TRUE(shown);
  EXPECT_GE(clock() - before, 300u);
  EXPECT_NE(screen->text(2, 5, 6), "Paused");
}

TEST_F(DemoKeysTest, EscWhilePausedEndsTheDemo) {
  screen->type_key(' ');
  screen->type_key(KEY_ESC);
  EXPECT_EQ(Pause(40), 27);
}

// A byte script through the pending-key string: one key per read, 20
// ticks after Enter, the typing delay after the others; then the keyboard.
TEST_F(DemoKeysTest, ByteScriptKeysComeWithTheirDelays) {
  PlayBytes("ab\r");
  SetTypingDelay(3);
  struct Read {
    int key;
    uint32_t wait;
  };
  const Read want[] = {{'a', 3}, {'b', 3}, {KEY_ENTER, 20}};
  for (const Read& r : want) {
    uint32_t before = clock();
    EXPECT_EQ(FeedDemoKey(nullptr, nullptr), r.key);
    EXPECT_EQ(clock() - before, r.wait);
    EXPECT_EQ(vevent().playback, nullptr);  // the rest waits for the next reader
  }
  EXPECT_EQ(ScriptKeysLeft(), 0);
  screen->type_key('z');
  uint32_t before = clock();
  EXPECT_EQ(FeedDemoKey(nullptr, nullptr), 'z');
  EXPECT_EQ(clock() - before, 0u);
}

TEST_F(DemoKeysTest, WordScriptDeliversExtendedKeys) {
  PlayWords({{KEY_DOWN, 2}, {KEY_ALT_F}, {KEY_ESC}});
  EXPECT_EQ(ScriptKeysLeft(), 4);
  const std::pair<int, uint32_t> want[] = {{KEY_DOWN, 4}, {KEY_DOWN, 4}, {KEY_ALT_F, 2}, {KEY_ESC, 20}};
  for (const auto& [key, wait] : want) {
    uint32_t before = clock();
    EXPECT_EQ(FeedDemoKey(nullptr, nullptr), key);
    EXPECT_EQ(vevent().type, EVT_KEY);
    EXPECT_EQ(clock() - before, wait);
  }
  StopScript();
  EXPECT_EQ(vevent().mask & EM_CODES, 0);
  EXPECT_EQ(vevent().playback, nullptr);
}

// The idle hook gives one script key after each wait of the idle delay.
TEST_F(DemoKeysTest, IdleHookGivesAKeyOncePerWait) {
  PlayWords({{KEY_RIGHT}, {KEY_ESC}});
  SetIdleDelay(10);
  EXPECT_EQ(DemoIdle(IDLE_POLL), -1);
  uint32_t before = clock();
  EXPECT_EQ(DemoIdle(IDLE_START), -1);
  EXPECT_EQ(clock() - before, 10u);
  EXPECT_EQ(DemoIdle(IDLE_POLL), KEY_RIGHT);
  EXPECT_EQ(DemoIdle(IDLE_POLL), -1);
  DemoIdle(IDLE_END);
  DemoIdle(IDLE_START);
  EXPECT_EQ(DemoIdle(IDLE_POLL), KEY_ESC);
  DemoIdle(IDLE_START);
  EXPECT_EQ(DemoIdle(IDLE_POLL), -1);  // the script has ended
}

// The dispatcher reads scripted keys while the demo drives it; the flag
// is down again afterwards.
TEST_F(DemoKeysTest, DriveDesignerTypesIntoTheEditor) {
  SelectMode(PROMPT);
  vgoto(EditWindow(), 3, 4);
  PlayBytes("Hi\r");
  EXPECT_EQ(DriveDesigner(3), 0);
  EXPECT_FALSE(gLoop.demo_driven);
  WindowRecord* w = vrecord(EditWindow());
  EXPECT_EQ(w->cell(3, 4)[0], 'H');
  EXPECT_EQ(w->cell(3, 5)[0], 'i');
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  ASSERT_NE(CurrentSlot().objects, nullptr);
  EXPECT_EQ(CurrentSlot().objects->kind, PROMPT);
}

TEST_F(DemoKeysTest, EscAtAPauseBetweenEventsStopsTheDriving) {
  SelectMode(PROMPT);
  PlayBytes("Hello\r");
  screen->type_key(KEY_ESC);
  EXPECT_EQ(DriveDesigner(6, 2), 27);
  EXPECT_EQ(ScriptKeysLeft(), 5);
  EXPECT_FALSE(gLoop.demo_driven);
}

}  // namespace
