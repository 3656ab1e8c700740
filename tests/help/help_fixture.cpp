/*
 * Plays a scripted user against the designer's help calls on a headless screen. SetUp resets the
 * designer's records, starts event input and writes a help file into a folder named after the
 * test. Run installs a feeder that delivers the steps while the call under test waits for input,
 * and Shows reads the screen to decide when a step is due. A test may call UseHelpFile again to
 * replace the file.
 */
#include "tests/help/help_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "designer/dialogs/message_box.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/help.h"
#include "designer/core/settings.h"
#include "designer/shell/startup.h"
#include "casement/input.h"

// A record is a topic name, two lines whose place the window's title and rule take, the text, and
// a blank line; the last record ends with the file.
const char kTestHelpFile[] =
    "Main_field\n"
    "FIELD MODE\n"
    "----------\n"
    "Field mode text.\n"
    "Second line of field mode.\n"
    "\n"
    "Edit_select\n"
    "x\n"
    "x\n"
    "Selecting text.\n"
    "\n"
    "Field_DB\n"
    "x\n"
    "x\n"
    "The field dialog text.\n"
    "\n"
    "Long\n"
    "x\n"
    "x\n"
    "word word word word word word word word word word word word word word word word word word word "
    "word word word word end\n"
    "\n"
    "Main_bkgrnd\n"
    "x\n"
    "x\n"
    "Background mode text.\n"
    "\n"
    "Cntrl_insert\n"
    "x\n"
    "x\n"
    "Insert or overstrike text.\n"
    "\n"
    "Misc_help\n"
    "x\n"
    "x\n"
    "How to use help.\n"
    "\n"
    "None\n"
    "x\n"
    "x\n"
    "Nothing in particular.\n";

void HelpTest::SetUp() {
  HeadlessTest::SetUp();
  ResetDesignerRecords();
  gScreen.screen_rows = 25;
  LoadDefaults(true, 25);
  ForgetMessageWindow();
  vinitevent(EM_MOUSE | EM_CELLS, &gLoop.events);
  screen->set_starve_limit(2000);
  // A parameterized test's name holds a slash, as in ClearDisplayAndTheScreenComesBack/empty_file,
  // so there can be two levels of folder to create.
  folder = ::testing::TempDir() + "help_test_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(folder);
  UseHelpFile(kTestHelpFile);
}

void HelpTest::TearDown() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  SetHelpTitle("");
  ForgetMessageWindow();
  HeadlessTest::TearDown();
}

void HelpTest::UseHelpFile(const char* contents) {
  std::string path = folder + "/qx.hlp";
  // Removing first makes null mean no file at all, while an empty string still leaves an empty
  // one.
  std::remove(path.c_str());
  if (contents) {
    std::ofstream f(path, std::ios::binary);
    f << contents;
  }
  SetHelpFilePath((folder + "/radizo").c_str());
}

std::vector<std::string> HelpTest::Rows() const {
  std::vector<std::string> rows;
  for (int r = 0; r < 25; ++r) rows.push_back(screen->row_text(r));
  return rows;
}

bool HelpTest::Shows(const std::string& text) const {
  for (int r = 0; r < 25; ++r)
    if (screen->row_text(r).find(text) != std::string::npos) return true;
  return false;
}

bool HelpTest::Run(const std::vector<HelpStep>& steps, const std::function<void()>& call) {
  size_t next = 0;
  int waited = 0;
  failure.clear();
  screen->set_feeder([&](plat::Headless& h) {
    if (next >= steps.size()) return false;
    const HelpStep& s = steps[next];
    if (!s.wait_for.empty() && !Shows(s.wait_for)) {
      // A step may look 200 times in vain; the 201st ends the run and names the missing text.
      if (++waited > 200) {
        failure = "never saw \"" + s.wait_for + "\"";
        return false;
      }
      return true;
    }
    if (s.check) s.check();
    for (uint16_t k : s.keys) h.type_key(k);
    if (s.press.size() == 2) h.queue_mouse(s.press[0], s.press[1], MB_LEFT);
    if (s.wheel.size() == 3) h.queue_mouse(s.wheel[0], s.wheel[1], 0, s.wheel[2]);
    waited = 0;
    ++next;
    return true;
  });
  bool returned = false;
  try {
    call();
    returned = true;
  } catch (const plat::Headless::InputExhausted&) {
    // A message the feeder has already left is more exact, so it is kept.
    if (failure.empty()) failure = "waited for more input";
  }
  screen->set_feeder(nullptr);
  // A call that returns with steps left over counts as a failure too.
  return returned && next == steps.size();
}
