// Random keys and clicks into the whole designer: whatever they do, the
// program neither crashes nor hangs, and it still quits cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "designer/core/editor_state.h"
#include "designer/demo/demo_edition.h"
#include "lib/input/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"

namespace {

// Keys a user presses in the designer: movement, editing, the commands and
// menu keys, and characters that fields and dialogs take.
const uint16_t kKeys[] = {
    KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ESC, KEY_TAB, 0x0F00, 0x0A, 0x08, 0x5300, 0x5200,
    0x4700, 0x4F00, 0x4900, 0x5100, 0x7700, 0x7500, 0x8400, 0x7600, KEY_F2, KEY_F1, KEY_ALT_F, KEY_ALT_E,
    0x2E00, 0x1100, 0x3200, 0x2300,                  // Alt C, W, M, H
    0x1E00, 0x1500, 0x2400, 0x3000, 0x2D00,          // Alt A, Y, J, B, X
    0x7800, 0x7900, 0x7C00, 0x7D00, 0x7E00, 0x8100,  // Alt 1, 2, 5, 6, 7, 0
    0x1400, 0x6800, 0x6900, 0x6A00, 0x2C00, 0x3100,  // Alt T, Alt F1-F3, Alt Z, Alt N
    0x6500, 0x6600, 0x1300, 0x2600, 0x1600, 0x2000,  // Ctrl F8, F9, Alt R, L, U, D
    0x2200, 0x6000, 0x6100, 0x6200, 0x6300, 0x6400,  // Alt G, Ctrl F3-F7
    0x6700, 0x1800, 0x2500, 0x1700, 0x8200, 0x5E00,  // Ctrl F10, Alt O, K, I, -, Ctrl F1
    0x9300, 0x9400, 0x9200, 0x7A00, 0x7B00,          // Ctrl Del, Tab, Ins, Alt 3, 4
    'a', 'X', '9', ' ', ':', '$', '.', '/', 'Y', 'N', 'S', 'I', 'D'};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr uint16_t kCtrlF4 = 0x6100;

struct Outcome {
  int exit_status = -1;
  int typed = 0;
};

Outcome RunRandom(unsigned seed, int length) {
  std::mt19937 rng(seed);
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(25);
  Outcome out;
  int start_keys = 3, quit_tries = 0;
  h.set_feeder([&](plat::Headless& s) {
    if (start_keys > 0) {
      --start_keys;
      s.type_key('\r');
      return true;
    }
    if (out.typed >= length) {
      // Out of whatever it is in, then quit.
      if (++quit_tries > 100) return false;
      for (int i = 0; i < 3; ++i) s.type_key(KEY_ESC);
      // With the graphic set in use Alt Q types a character: leave it first.
      if (gEditor.graphic_set && gEditor.mode == BKGRND) s.type_key(kCtrlF4);
      for (int k : {int(KEY_ALT_Q), int('Y'), int(KEY_ENTER)}) s.type_key(static_cast<uint16_t>(k));
      return true;
    }
    if (rng() % 6 == 0) {
      int r = static_cast<int>(rng() % 25), c = static_cast<int>(rng() % 80);
      s.queue_mouse(r, c, 1);
      s.queue_mouse(r, c, 0);
      ++out.typed;
      return true;
    }
    for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n) {
      s.type_key(kKeys[rng() % kKeyCount]);
      ++out.typed;
    }
    return true;
  });
  const char* argv[] = {"radizo"};
  try {
    RunDemoEdition(1, argv);
  } catch (const plat::Headless::Exited& e) {
    out.exit_status = e.status;
  } catch (const plat::Headless::InputExhausted&) {
  }
  ResetLibraryState();
  return out;
}

TEST(RandomKeys, NeverCrashAndStillQuit) {
  const char* env_seeds = std::getenv("RANDOM_KEYS_SEEDS");
  const unsigned seeds = env_seeds ? static_cast<unsigned>(std::atoi(env_seeds)) : 25;
  const char* env_length = std::getenv("RANDOM_KEYS_LENGTH");
  const int length = env_length ? std::atoi(env_length) : 300;
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    Outcome o = RunRandom(seed, length);
    EXPECT_EQ(o.exit_status, 0) << "seed " << seed << " did not quit";
    EXPECT_GE(o.typed, length) << "seed " << seed << " stopped reading keys";
  }
}

}  // namespace
