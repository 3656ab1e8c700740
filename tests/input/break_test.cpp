/*
 * Checks what a break request does under each vbreak setting: end the program, call a handler or
 * vanish. The tests queue a break on the headless screen, usually with a key behind it, then read
 * input. A key that comes back shows that the program went on; the Exited exception shows that it
 * ended.
 */
#include "tests/input/input_fixture.h"

namespace {

using BreakTest = InputTest;

int handler_calls = 0;
void count_break() { ++handler_calls; }

TEST_F(BreakTest, ModesAndFlag) {
  // Argument 2 asks for the setting without changing it; 0 and 1 set it, and other values give -1.
  EXPECT_EQ(vbreak(2), 0);
  EXPECT_EQ(vbreak(1), 1);
  EXPECT_EQ(vbreak(2), 1);
  EXPECT_EQ(vbreak(0), 0);
  EXPECT_EQ(vbreak(2), 0);
  EXPECT_EQ(vbreak(3), -1);
  EXPECT_EQ(vbreak(-1), -1);
}

TEST_F(BreakTest, CtrlCTypedIsAKey) {
  vbreak(1);
  vinitevent(EM_BREAK, &ev);
  screen->type_key(0x2E03);
  EXPECT_EQ(vgetevent(&ev), KEY_CTRL_C);
}

TEST_F(BreakTest, BreakWithCheckingOnEndsTheProgramThroughVexit) {
  struct {
    int mode;  // -1: vbreak never called
    uint16_t mask;
  } const cases[] = {{1, 0}, {1, EM_BREAK}, {-1, EM_BREAK}};
  for (const auto& c : cases) {
    // Each round needs a fresh state, or the third would inherit checking from the second instead
    // of testing the default.
    kzinput = InputState{};
    if (c.mode >= 0) vbreak(c.mode);
    vsetup(0, -1, -1, -1);
    HWND w = vcreate(5, 20, 1, 1);
    vshow(w, 1, 0);
    vinitevent(c.mask, &ev);
    screen->request_break();
    screen->type_key('k');
    try {
      vgetevent(&ev);
      ADD_FAILURE() << "the program went on";
    } catch (const plat::Headless::Exited& e) {
      EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(kzscreen.window_count, 0);  // vexit closed every window
  }
}

TEST_F(BreakTest, BreakWithCheckingOffIsIgnoredOrGoesToTheHandler) {
  vbreak(0);
  vinitevent(EM_BREAK, &ev);
  screen->request_break();
  screen->type_key('k');
  EXPECT_EQ(vgetevent(&ev), 'k');

  handler_calls = 0;
  vbreakhandler(count_break);
  screen->request_break();
  screen->type_key('j');
  EXPECT_EQ(vgetevent(&ev), 'j');
  EXPECT_EQ(handler_calls, 1);

  // After the restore the count stays at 1: the handler is no longer called.
  vbreakrestore();
  screen->request_break();
  screen->type_key('i');
  EXPECT_EQ(vgetevent(&ev), 'i');
  EXPECT_EQ(handler_calls, 1);
}

TEST_F(BreakTest, WithoutCheckingAskedForTheBreakIsIgnored) {
  vinitevent(0, &ev);
  screen->request_break();
  screen->type_key('k');
  EXPECT_EQ(vgetevent(&ev), 'k');
  screen->request_break();
  screen->type_key('m');
  EXPECT_EQ(vgetkey(), 'm');
}

TEST_F(BreakTest, SimpleKeyCallsActOnBreakWhileCheckingIsOn) {
  vbreak(1);
  screen->request_break();
  EXPECT_THROW(vkeyready(), plat::Headless::Exited);
}

}  // namespace
