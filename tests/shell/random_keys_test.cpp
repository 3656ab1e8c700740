// Random keys and clicks into the whole designer, from several starting
// states: whatever they do, the program neither crashes nor hangs, and it
// still quits cleanly (or quits early because the keys said so).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/demo/demo_edition.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/sample_forms.h"
#include "tests/support/start_keys.h"
#include "tests/support/source_tree.h"

namespace {

// Keys a user presses in the designer: movement, editing, the commands and
// menu keys, and characters that fields and dialogs take.
const uint16_t kKeys[] = {
    KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ESC, KEY_TAB, KEY_SHIFT_TAB, KEY_CTRL_ENTER,
    KEY_BACKSPACE, KEY_DEL, KEY_INS, KEY_HOME, KEY_END, KEY_PGUP, KEY_PGDN, KEY_CTRL_HOME, KEY_CTRL_END,
    KEY_CTRL_PGUP, KEY_CTRL_PGDN, KEY_F2, KEY_F1, KEY_ALT_F, KEY_ALT_E, KEY_ALT_C, KEY_ALT_W, KEY_ALT_M, KEY_ALT_H,
    KEY_ALT_A, KEY_ALT_Y, KEY_ALT_J, KEY_ALT_B, KEY_ALT_X, KEY_ALT_1, KEY_ALT_2, KEY_ALT_5, KEY_ALT_6, KEY_ALT_7,
    KEY_ALT_0, KEY_ALT_T, KEY_ALT_F1, KEY_ALT_F2, KEY_ALT_F3, KEY_ALT_Z, KEY_ALT_N, KEY_CTRL_F8, KEY_CTRL_F9,
    KEY_ALT_R, KEY_ALT_L, KEY_ALT_U, KEY_ALT_D, KEY_ALT_G, KEY_CTRL_F3, KEY_CTRL_F4, KEY_CTRL_F5, KEY_CTRL_F6,
    KEY_CTRL_F7, KEY_CTRL_F10, KEY_ALT_O, KEY_ALT_K, KEY_ALT_I, KEY_ALT_MINUS, KEY_CTRL_F1, KEY_CTRL_DEL,
    KEY_CTRL_TAB, KEY_CTRL_INS, KEY_ALT_3, KEY_ALT_4,
    'a', 'X', '9', ' ', ':', '$', '.', '/', 'Y', 'N', 'S', 'I', 'D'};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

// Where a run starts: the designer as it opens, with a form loaded (the
// sample form of the demonstration, or one with a subform and its items),
// or on the 50-row screen.
struct Start {
  const char* name;
  std::vector<std::string> args;
  int rows;
};
const Start kStarts[] = {
    {"new form", {}, 25},
    {"sample form", {"demo.frm"}, 25},
    {"subform", {"sub.frm"}, 25},
    {"50 rows", {"/H"}, 50},
};
constexpr unsigned kStartCount = sizeof kStarts / sizeof kStarts[0];

// A form of every object kind, a subform with its items among them.
Bytes SubformForm() {
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  return f.Build();
}

struct Outcome {
  int exit_status = -1;
  int typed = 0;
  bool quit_by_its_keys = false;  // the random keys themselves chose Quit and Yes
};

Outcome RunRandom(unsigned seed, int length, const Start& start) {
  std::mt19937 rng(seed);
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(start.rows);
  Outcome out;
  size_t start_keys = 0;
  int quit_tries = 0;
  h.set_feeder([&](plat::Headless& s) {
    if (start_keys < std::size(kDemoStartKeys)) {
      s.type_key(kDemoStartKeys[start_keys++]);
      return true;
    }
    if (out.typed >= length) {
      // Out of whatever it is in, then quit.
      if (++quit_tries > 100) return false;
      for (int i = 0; i < 3; ++i) s.type_key(KEY_ESC);
      // With the graphic set in use Alt Q types a character: leave it first.
      if (gEditor.graphic_set && gEditor.mode == BKGRND) s.type_key(KEY_CTRL_F4);
      for (int k : {int(KEY_ALT_Q), int('Y'), int(KEY_ENTER)}) s.type_key(static_cast<uint16_t>(k));
      return true;
    }
    if (rng() % 6 == 0) {
      int r = static_cast<int>(rng() % static_cast<unsigned>(start.rows)), c = static_cast<int>(rng() % 80);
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
  std::vector<const char*> argv{"radizo"};
  for (const std::string& a : start.args) argv.push_back(a.c_str());
  try {
    RunDemoEdition(static_cast<int>(argv.size()), argv.data());
  } catch (const plat::Headless::Exited& e) {
    out.exit_status = e.status;
    // Quit asks first: an end before all the keys were typed is sound only
    // when the keys answered that question with Yes.
    out.quit_by_its_keys = out.typed < length && gLoop.quit_confirmed;
  } catch (const plat::Headless::InputExhausted&) {
  }
  ResetLibraryState();
  return out;
}

unsigned EnvNumber(const char* name, unsigned fallback) {
  const char* v = std::getenv(name);
  return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

// Runs in a folder of its own holding the forms the starts load.
class RandomKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("rk" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::copy_file(SourceTree() / "data" / "demo.frm",
                               dir_ / "demo.frm");
    std::filesystem::current_path(dir_);
    WriteBytes("sub.frm", SubformForm());
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path old_dir_, dir_;
};

// RANDOM_KEYS_FIRST (the first seed, default 1), RANDOM_KEYS_SEEDS (how
// many, default 25) and RANDOM_KEYS_LENGTH (keys per run, default 300)
// let a long soak be split into shards; each seed starts from one of the
// starts in turn.
TEST_F(RandomKeys, NeverCrashAndStillQuit) {
  const unsigned first = EnvNumber("RANDOM_KEYS_FIRST", 1);
  const unsigned seeds = EnvNumber("RANDOM_KEYS_SEEDS", 25);
  const int length = static_cast<int>(EnvNumber("RANDOM_KEYS_LENGTH", 300));
  for (unsigned seed = first; seed < first + seeds; ++seed) {
    const Start& start = kStarts[seed % kStartCount];
    Outcome o = RunRandom(seed, length, start);
    EXPECT_EQ(o.exit_status, 0) << "seed " << seed << " (" << start.name << ") did not quit";
    if (!o.quit_by_its_keys) {
      EXPECT_GE(o.typed, length) << "seed " << seed << " (" << start.name << ") stopped reading keys";
    }
  }
}

// What the soak counts as a quit its own keys confirmed: the designer has
// ended with the question answered Yes (seed 1636 of a 5,000-key run does
// so by chance).
TEST(RandomKeysOutcome, AQuitItsOwnKeysConfirmedIsSeen) {
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(25);
  for (uint16_t k : kDemoStartKeys) h.type_key(k);
  for (uint16_t k : {uint16_t(KEY_ALT_Q), uint16_t('Y'), uint16_t(KEY_ENTER)}) h.type_key(k);
  const char* argv[] = {"radizo"};
  bool confirmed = false;
  try {
    RunDemoEdition(1, argv);
  } catch (const plat::Headless::Exited& e) {
    EXPECT_EQ(e.status, 0);
    confirmed = gLoop.quit_confirmed;
  }
  ResetLibraryState();
  EXPECT_TRUE(confirmed);
}

}  // namespace
