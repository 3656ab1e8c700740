// The whole designer on terminal bytes, as the whole-program fuzz program
// runs it: each seed script does what it is for and the run ends soundly,
// also when the bytes run out inside a menu, a dialog, Test Form or help.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/designer_on_bytes.h"
#include "tests/support/designer_run.h"
#include "tests/support/fuzz_seeds.h"

namespace {

// Runs the bytes; `seen` tells whether `shows` was on the screen while the
// program waited, `screens` holds the first screens it showed. The run
// starts in the editor, never in the self-running demonstration.
ByteRunOutcome RunBytes(int start, const std::string& bytes, const char* shows, bool& seen, std::string& screens) {
  std::string input(1, static_cast<char>(DesignerInputHead(start, 0)));
  input += bytes;
  std::set<std::string> kept;
  seen = false;
  return RunDesignerOnBytes(reinterpret_cast<const uint8_t*>(input.data()), input.size(), [&](plat::Headless& h) {
    EXPECT_FALSE(ScreenContains(h, "Cancels self-running demo"));
    if (ScreenContains(h, shows)) seen = true;
    std::string dump = ScreenDump(h);
    if (kept.size() < 40 && kept.insert(dump).second) screens += dump + "----\n";
  });
}

TEST(DesignerOnBytes, EverySeedScriptShowsWhatItIsForAndEndsSoundly) {
  for (const DesignerScript& s : DesignerScripts()) {
    SCOPED_TRACE(s.name);
    bool seen = false;
    std::string screens;
    ByteRunOutcome o = RunBytes(s.start, s.bytes, s.shows, seen, screens);
    EXPECT_TRUE(o.sound()) << "status " << o.exit_status << ", " << o.delivered << " of " << o.events;
    EXPECT_GT(o.events, 0u);
    EXPECT_TRUE(seen) << "never showed \"" << s.shows << "\"\n" << screens;
  }
}

TEST(DesignerOnBytes, AQuitItsBytesConfirmedIsANormalEnd) {
  bool seen = false;
  std::string screens;
  ByteRunOutcome o = RunBytes(0, "\x1bqy" "abc", "Are you sure you want to quit?", seen, screens);
  EXPECT_TRUE(o.sound());
  EXPECT_TRUE(o.quit_by_input);
  EXPECT_LT(o.delivered, o.events);
}

// The bytes end with something modal still open: Esc and Quit end it.
TEST(DesignerOnBytes, BytesThatEndInsideAModalLoopStillEnd) {
  struct Open {
    const char* what;
    int start;
    std::string bytes;
  };
  const Open kOpen[] = {
      {"a pulldown", 0, "\x1b[1;2Q\x1bOQ\x1b[B"},
      {"the field dialog", 0, "\x1b" "2XXXX\r"},
      {"Test Form", 1, "\x1bt" "abc"},
      {"the help window", 0, "\x1bOP"},
      {"the quit question", 0, "\x1bq"},
      {"a paste", 0, "\x1b" "7\x1b[200~never ended"},
  };
  for (const Open& c : kOpen) {
    SCOPED_TRACE(c.what);
    bool seen = false;
    std::string screens;
    ByteRunOutcome o = RunBytes(c.start, c.bytes, "", seen, screens);
    EXPECT_TRUE(o.sound()) << "status " << o.exit_status << ", " << o.delivered << " of " << o.events;
  }
}

}  // namespace
