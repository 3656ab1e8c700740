/*
 * Plays a scripted user against the whole program: it sets up a scratch directory, installs a
 * 25-row headless screen and feeds keys from a list of cues while the program runs. The backend
 * asks for input through a feeder callback, which keeps its place in the list and moves on by one
 * cue when that cue's condition holds. The cue builders return plain lists, so a caller can join
 * them into a longer script. Library state is process-wide and is reset before and after each run,
 * so runs must not overlap.
 */
#include "tests/demo/demo_watch.h"

#include <filesystem>

#include <unistd.h>

#include "designer/core/loop_state.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/source_tree.h"

namespace {

// Compared with the number of feeder calls that find one cue not ready; the count starts again at
// each cue.
constexpr int kWaitsPerCue = 20000;  // ticks; the whole demonstration takes about 7300

// The run's own directory, holding the sample form beside the program.
struct RunDirectory {
  std::filesystem::path old_dir, dir;
  RunDirectory(const std::vector<std::pair<std::string, std::string>>& files, bool sample) {
    static int serial = 0;
    old_dir = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / ("dm" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (sample) std::filesystem::copy_file(SampleFormPath(), dir / "demo.frm");
    for (const auto& [name, from] : files) std::filesystem::copy_file(from, dir / name);
    // Entered last, so that relative source paths in `files` still resolve against the caller's
    // directory while they are copied.
    std::filesystem::current_path(dir);
  }
  ~RunDirectory() {
    // Leaves the directory before deleting it, so the process does not end up in a removed working
    // directory.
    std::filesystem::current_path(old_dir);
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

Cue When(const std::string& text, std::function<void(const plat::Headless&)> check, std::vector<uint16_t> keys) {
  return Cue{"\"" + text + "\"", [text](const plat::Headless& h) { return OnScreen(h, text); }, std::move(check),
             std::move(keys)};
}

std::string ScreenRow(const plat::Headless& h, int row) { return h.row_text(row); }
std::string ScreenAt(const plat::Headless& h, int row, int col, size_t len) { return h.text(row, col, static_cast<int>(len)); }
bool OnScreen(const plat::Headless& h, const std::string& text) { return ScreenContains(h, text); }

std::string SampleFormPath() {
  return (SourceTree() / "data" / "demo.frm").string();
}

std::vector<Cue> ToTheQuestion(uint16_t answer) {
  return {When("Scrivo Version 2.0 Demo", nullptr, {KEY_ENTER}),
          When("Ashgrove Casement Functions", nullptr, {KEY_ENTER}),
          When("self-running demo?", nullptr, {answer})};
}

std::vector<Cue> WelcomeAndQuit() {
  // The editor cue needs the welcome text gone as well as the row indicator present, so Alt-Q is
  // not typed while the welcome window is still up.
  return {When("To exit Scrivo Demo press <ALT>-Q", nullptr, {KEY_ENTER}),
          Cue{"the editor", [](const plat::Headless& h) { return !OnScreen(h, "To exit Scrivo Demo") && OnScreen(h, " Row:"); },
              nullptr, {KEY_ALT_Q}},
          When("Are you sure you want to quit?", nullptr, {'Y'}),
          When("the Ashgrove Casement Library", nullptr, {KEY_ENTER})};
}

WatchResult WatchDemo(const std::vector<std::string>& args, const std::vector<Cue>& cues,
                      const std::vector<std::pair<std::string, std::string>>& files, bool without_sample) {
  RunDirectory run_dir(files, !without_sample);
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(25);
  h.set_starve_limit(1000000);
  WatchResult result;
  const uint32_t start = h.ticks();
  size_t next = 0;
  int waited = 0;
  // The files beside the program are the run directory's: the help file's
  // path, once start-up has set it, points there.
  bool placed = false;
  const std::string beside = (run_dir.dir / "qx.hlp").string();
  h.set_feeder([&](plat::Headless& s) {
    if (!placed && !gLoop.help_path.empty()) {
      gLoop.help_path = beside;
      placed = true;
    }
    if (next >= cues.size()) return false;
    const Cue& c = cues[next];
    if (!c.ready(s)) {
      if (++waited > kWaitsPerCue) {
        result.failure = "never came: " + c.name + "\n" + ScreenDump(s);
        return false;
      }
      return true;
    }
    if (c.check) c.check(s);
    for (uint16_t k : c.keys) s.type_key(k);
    waited = 0;
    // After a failure this is also the index of the cue that never came: if the second of three is
    // missing, it stays at 1.
    result.cues_done = static_cast<int>(++next);
    return true;
  });
  result.exit_status = RunEdition(args, h, result.failure);
  result.ticks = h.ticks() - start;
  ResetLibraryState();
  return result;
}
