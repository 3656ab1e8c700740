/*
 * Checks how the event calls merge playback, keys, shift changes, mouse readings and the idle
 * function into one stream. A test sets up a record with vinitevent, whose mask decides which
 * sources count, queues input on the headless screen and reads it back in order. Input the mask
 * leaves out is passed over, so a key queued behind it often serves as proof. The idle tests share
 * a recorder with two global lists, which each of them resets before use.
 */
#include <vector>

#include "tests/input/input_fixture.h"

namespace {

using EventsTest = InputTest;

TEST_F(EventsTest, CharacterPlaybackComesBeforeTheKeyboard) {
  screen->type_key('x');
  vinitevent(0, &ev);
  ev.playback = "AB";
  EXPECT_EQ(vgetevent(&ev), 'A');
  EXPECT_EQ(ev.type, EVT_KEY);
  EXPECT_EQ(ev.character, 'A');
  EXPECT_EQ(ev.scan, 0);
  EXPECT_EQ(vgetevent(&ev), 'B');
  // The end of the playback is not noticed with the last character. The next call reads the
  // terminating 0, clears the pointer and goes on to the keyboard.
  EXPECT_NE(ev.playback, nullptr);
  EXPECT_EQ(vgetevent(&ev), 'x');  // the terminating 0 ends the playback
  EXPECT_EQ(ev.playback, nullptr);
}

TEST_F(EventsTest, KeyCodePlaybackWithMask8000) {
  // Each code has the scan code in its high byte and the character in its low byte. For 0x1E61 the
  // key is the low byte, 'a'; for 0x3B00 the low byte is 0, so the whole word is the key.
  static const uint16_t codes[] = {0x3B00, 0x1E61, 0x4800, 0};
  vinitevent(EM_CODES, &ev);
  ev.playback = codes;
  EXPECT_EQ(vgetevent(&ev), KEY_F1);
  EXPECT_EQ(ev.scan, 0x3B);
  EXPECT_EQ(ev.character, 0);
  EXPECT_EQ(ev.key, KEY_F1);
  EXPECT_EQ(vgetevent(&ev), 'a');  // a character keeps its scan byte in the record
  EXPECT_EQ(ev.scan, 0x1E);
  EXPECT_EQ(vgetevent(&ev), KEY_UP);
  screen->type_key(KEY_ESC);
  EXPECT_EQ(vgetevent(&ev), KEY_ESC);
  EXPECT_EQ(ev.playback, nullptr);
}

// The idle function's protocol, recorded call by call.
std::vector<int> phases;
// Answers still to be given, taken from the front, one for each poll.
std::vector<int> answers;
int recording_idle(int phase) {
  phases.push_back(phase);
  // The start and end calls must not use up an answer. Once the list is empty each poll gives -1,
  // which means no key.
  if (phase != IDLE_POLL || answers.empty()) return -1;
  int a = answers.front();
  answers.erase(answers.begin());
  return a;
}

struct IdleCase {
  bool key_waiting;
  std::vector<int> answers;
  int result;
  std::vector<int> phases;
};

TEST_F(EventsTest, IdleFunctionSeesStartPollsAndEnd) {
  // In the first row the start call is followed by three polls, the third of which answers 'k',
  // and then by the end call: 0, 1, 1, 1, 2. In the last row a key is already waiting, so not even
  // the start call is made.
  const IdleCase cases[] = {
      {false, {-1, -1, 'k'}, 'k', {0, 1, 1, 1, 2}},
      {false, {0x3B00}, KEY_F1, {0, 1, 2}},
      {false, {0x1E61}, 'a', {0, 1, 2}},  // low byte set: the high byte is cleared
      {true, {}, 'z', {}},                // a key before the first idle call
  };
  for (const IdleCase& c : cases) {
    phases.clear();
    answers = c.answers;
    if (c.key_waiting) screen->type_key('z');
    vinitevent(EM_IDLE, &ev);
    ev.idle = recording_idle;
    EXPECT_EQ(vgetevent(&ev), c.result);
    EXPECT_EQ(ev.type, EVT_KEY);
    EXPECT_EQ(phases, c.phases);
  }
}

// The function is set but EM_IDLE is not in the mask, so it is never called and the key arrives
// without the clock moving.
TEST_F(EventsTest, IdleFunctionNeedsItsMaskBit) {
  phases.clear();
  answers = {'q'};
  screen->type_key('k');
  vinitevent(0, &ev);
  ev.idle = recording_idle;
  uint32_t before = screen->ticks();
  screen->advance(0);
  EXPECT_EQ(vgetevent(&ev), 'k');
  EXPECT_TRUE(phases.empty());
  EXPECT_EQ(screen->ticks(), before);
}

TEST_F(EventsTest, WaitingWaitsForInputInsteadOfSpinning) {
  phases.clear();
  answers = {-1, -1, -1, -1, 'k'};
  vinitevent(EM_IDLE, &ev);
  ev.idle = recording_idle;
  uint32_t before = screen->ticks();
  EXPECT_EQ(vgetevent(&ev), 'k');
  // Five answers are queued and the first four are empty, so four ticks pass, one after each.
  EXPECT_EQ(screen->ticks() - before, 4u);  // one wait per empty poll
}

TEST_F(EventsTest, NothingAtAllEndsTheTestInsteadOfHanging) {
  // vinitevent leaves the idle pointer null, so the mask bit must be harmless without a function.
  // With no input queued, the headless screen gives up and throws.
  vinitevent(EM_IDLE | EM_SHIFT, &ev);
  EXPECT_THROW(vgetevent(&ev), plat::Headless::InputExhausted);
}

TEST_F(EventsTest, ShiftChangesWithMask0002) {
  vinitevent(EM_SHIFT, &ev);
  screen->set_shift(SS_CTRL | SS_LSHIFT);
  screen->type_key('a');
  // The shift change is reported ahead of the waiting key, with no key in the record; the key
  // comes with the next call.
  EXPECT_EQ(vgetevent(&ev), EVT_SHIFT);
  EXPECT_EQ(ev.shift, SS_CTRL | SS_LSHIFT);
  EXPECT_EQ(ev.key, -1);
  EXPECT_EQ(vgetevent(&ev), 'a');  // unchanged: no second shift event

  vinitevent(0, &ev);
  screen->set_shift(0);
  screen->type_key('b');
  EXPECT_EQ(vgetevent(&ev), 'b');  // not watched
}

TEST_F(EventsTest, MouseChangesFollowTheMask) {
  vinitevent(EM_MOUSE | EM_CELLS, &ev);
  screen->queue_mouse(5, 10, MB_LEFT);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  // Changes are measured against the last reading, so the release at the same place below reports
  // the buttons alone.
  EXPECT_EQ(ev.mouse_changes, MC_COL | MC_ROW | MC_BUTTONS);
  EXPECT_EQ(ev.mouse_col, 10);
  EXPECT_EQ(ev.mouse_row, 5);
  EXPECT_EQ(ev.mouse_buttons, MB_LEFT);
  screen->queue_mouse(5, 10, 0);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_changes, MC_BUTTONS);
  EXPECT_EQ(ev.mouse_buttons, 0);

  // Watching the buttons only, a move is no event.
  vinitevent(EM_BUTTONS | EM_CELLS, &ev);
  screen->queue_mouse(7, 20, 0);
  screen->type_key('k');
  EXPECT_EQ(vgetevent(&ev), 'k');
}

// A turn of the wheel is an event only for a record that asks for it, and
// only once: the readings after it carry no wheel.
TEST_F(EventsTest, WheelTurnsOnlyWhereAsked) {
  vinitevent(EM_MOUSE | EM_WHEEL | EM_CELLS, &ev);
  // This first reading fixes the position, so that the turns after it differ in nothing but the
  // wheel.
  screen->queue_mouse(5, 10, 0);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  // Two turns in opposite directions must stay two events; added together they would cancel out.
  screen->queue_mouse(5, 10, 0, 1);
  screen->queue_mouse(5, 10, 0, -1);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_changes, MC_WHEEL);
  EXPECT_EQ(ev.mouse_wheel, 1);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_wheel, -1);
  // The position and buttons change with a later reading; the wheel does not.
  screen->queue_mouse(6, 10, MB_LEFT);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_changes, MC_ROW | MC_BUTTONS);
  EXPECT_EQ(ev.mouse_wheel, 0);
  screen->type_key('k');
  EXPECT_EQ(vgetevent(&ev), 'k');
  EXPECT_EQ(ev.mouse_wheel, 0);

  // The library's own mask has no wheel: a turn is no event there.
  vinitevent(EM_LIBRARY_MOUSE, &ev);
  // Position and buttons repeat the last reading, so only the wheel could make this an event.
  screen->queue_mouse(6, 10, MB_LEFT, 1);
  screen->type_key('w');
  EXPECT_EQ(vgetevent(&ev), 'w');
}

TEST_F(EventsTest, MovingLessThanACellWithMask0020GivesNoEvent) {
  vinitevent(EM_MOUSE, &ev);  // in pixels a small move is seen
  screen->mouse_move(7, 3);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_col, 7);
  EXPECT_EQ(ev.mouse_row, 3);
  EXPECT_EQ(ev.mouse_changes, MC_COL | MC_ROW);

  vinitevent(EM_MOUSE | EM_CELLS, &ev);
  // A cell is 8 pixels wide here: columns 7 and 2 both lie in cell 0, so nothing has changed,
  // while 9 lies in cell 1.
  screen->mouse_move(2, 6);
  screen->type_key('k');
  EXPECT_EQ(vgetevent(&ev), 'k');
  screen->mouse_move(9, 6);
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_changes, MC_COL);
  EXPECT_EQ(ev.mouse_col, 1);
}

TEST_F(EventsTest, NoMouseMeansNoMouseEvents) {
  screen->set_mouse(false);
  EXPECT_EQ(vmouse(), 0);
  // The mask asks for the mouse outright, yet without one the queued press is passed over.
  vinitevent(EM_LIBRARY_NOMOUSE | EM_MOUSE, &ev);
  screen->queue_mouse(3, 3, MB_LEFT);
  screen->type_key(KEY_ENTER);
  EXPECT_EQ(vgetevent(&ev), KEY_ENTER);
  EXPECT_EQ(vmouseshow(1), 0);
  EXPECT_EQ(vmousemove(8, 8), 0);
}

TEST_F(EventsTest, MultitaskerHidesTheMouse) {
  screen->set_multitasker(true);
  EXPECT_EQ(vmouse(), 0);
  screen->set_multitasker(false);
  EXPECT_EQ(vmouse(), 1);  // absence is asked again
}

TEST_F(EventsTest, GreyKeysLoseTheirE0UnlessKept) {
  // The low byte E0h is dropped only when a scan code stands beside it. 0x47E0 becomes Home, but
  // 0x00E0 has no scan code and is an ordinary character.
  struct {
    uint16_t typed;
    uint16_t mask;
    int key;
    uint8_t scan;
  } const cases[] = {
      {0x47E0, 0, KEY_HOME, 0x47},
      {0x4700, 0, KEY_HOME, 0x47},
      {0x47E0, EM_KEEPE0, 0x00E0, 0x47},
      {0x00E0, 0, 0x00E0, 0x00},  // character E0h typed: stays
  };
  for (const auto& c : cases) {
    vinitevent(c.mask, &ev);
    screen->type_key(c.typed);
    EXPECT_EQ(vgetevent(&ev), c.key);
    EXPECT_EQ(ev.scan, c.scan);
  }
  screen->type_key(0x50E0);
  EXPECT_EQ(vgetkey(), KEY_DOWN);
}

TEST_F(EventsTest, InitClearsTheRecordAndReadsShiftAndMouse) {
  screen->set_shift(SS_ALT);
  // The record is dirtied first, so that the values below show what vinitevent resets.
  ev.type = EVT_MOUSE;
  ev.key = 'q';
  ev.idle = recording_idle;
  ev.playback = "x";
  // The arguments are pixels, row first: 40 / 8 is row 5 and 80 / 8 is column 10.
  vmousemove(40, 80);
  EXPECT_EQ(vinitevent(EM_LIBRARY_MOUSE, &ev), 0);
  EXPECT_EQ(ev.mask, EM_LIBRARY_MOUSE);
  EXPECT_EQ(ev.type, EVT_NONE);
  EXPECT_EQ(ev.key, -1);
  EXPECT_EQ(ev.idle, nullptr);
  EXPECT_EQ(ev.playback, nullptr);
  EXPECT_EQ(ev.shift, SS_ALT);
  EXPECT_EQ(ev.mouse_col, 10);
  EXPECT_EQ(ev.mouse_row, 5);
}

TEST_F(EventsTest, InitKeepsAQueuedPressForTheNextEvent) {
  screen->queue_mouse(2, 4, MB_LEFT);
  vinitevent(EM_LIBRARY_MOUSE, &ev);
  // If vinitevent had taken the queued press as its starting state, no change would be left to
  // report here.
  EXPECT_EQ(vgetevent(&ev), EVT_MOUSE);
  EXPECT_EQ(ev.mouse_buttons, MB_LEFT);
}

TEST_F(EventsTest, WaitEventSkipsMouseEventsWithoutButtons) {
  screen->queue_mouse(1, 1, 0);
  screen->queue_mouse(2, 2, 0);
  screen->queue_mouse(3, 4, MB_RIGHT);
  EXPECT_EQ(vwaitevent(nullptr), EVT_MOUSE);
  // vwaitevent reads into the library's own record, not the fixture's ev, so the results are
  // looked up there.
  EventRecord& lib = vevent();
  EXPECT_EQ(lib.mouse_buttons, MB_RIGHT);
  EXPECT_EQ(lib.mouse_row, 3);
  EXPECT_EQ(lib.mouse_col, 4);
  EXPECT_EQ(lib.mask, EM_LIBRARY_MOUSE);
  screen->type_key(KEY_TAB);
  EXPECT_EQ(vwaitevent(nullptr), KEY_TAB);
}

TEST_F(EventsTest, WaitEventRunsTheIdleFunction) {
  phases.clear();
  answers = {-1, KEY_F10};
  // The caller sets no mask: passing a function is enough to have it polled.
  EXPECT_EQ(vwaitevent(recording_idle), KEY_F10);
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(EventsTest, SimpleKeyCalls) {
  EXPECT_EQ(vkeyready(), 0);
  // The low byte is not 0, so the scan code is dropped and the key is 1. For 0x1E00 below, the low
  // byte is 0 and the scan code stays.
  screen->type_key(0x1E01);  // Ctrl-A
  EXPECT_EQ(vkeyready(), 1);
  EXPECT_EQ(vkeyready(), 1);  // the key stays
  EXPECT_EQ(vgetkey(), 0x0001);
  screen->type_key(0x1E00);
  EXPECT_EQ(vgetkey(), KEY_ALT_A);
  screen->set_shift(SS_RSHIFT | SS_NUM);
  EXPECT_EQ(vshiftstate(), SS_RSHIFT | SS_NUM);
}

}  // namespace

namespace {

// A paste's line breaks are Enter only for a record that asks for them;
// every other reader never sees them, and the keys around them keep their
// order.
TEST_F(EventsTest, PasteLineBreaksOnlyWhereAskedFor) {
  // Two breaks in a row between two keys show that neither is lost, merged or moved past a key.
  auto queue = [&] {
    screen->type_key('a');
    screen->type_key(plat::kPastedLineBreak);
    screen->type_key(plat::kPastedLineBreak);
    screen->type_key('b');
  };
  queue();
  vinitevent(EM_SHIFT, &ev);
  EXPECT_EQ(vgetevent(&ev), 'a');
  EXPECT_EQ(vgetevent(&ev), 'b');
  EXPECT_FALSE(ev.pasted);

  queue();
  vinitevent(EM_SHIFT | EM_PASTEBREAKS, &ev);
  EXPECT_EQ(vgetevent(&ev), 'a');
  EXPECT_FALSE(ev.pasted);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(vgetevent(&ev), KEY_ENTER);
    EXPECT_EQ(ev.type, EVT_KEY);
    EXPECT_EQ(ev.character, 0x0D);
    EXPECT_TRUE(ev.pasted);
  }
  EXPECT_EQ(vgetevent(&ev), 'b');
  EXPECT_FALSE(ev.pasted);

  // The simple key calls never take them.
  queue();
  EXPECT_EQ(vgetkey(), 'a');
  // Two breaks lie ahead of 'b', and vkeyready must look past them to find it; a break alone, as
  // below, counts as no key.
  EXPECT_EQ(vkeyready(), 1);
  EXPECT_EQ(vgetkey(), 'b');
  screen->type_key(plat::kPastedLineBreak);
  EXPECT_EQ(vkeyready(), 0);
}

}  // namespace
