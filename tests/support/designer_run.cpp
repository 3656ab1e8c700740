/*
 * Drives a whole program from inside its own waits for input. Each time the program wants a key,
 * the feeder looks at the screen and either lets it wait again or queues the next step's keys and
 * mouse readings. The run ends by exception: Exited carries the status, InputExhausted means the
 * feeder gave up. Library state is reset before and after a stepped run, so runs don't affect each
 * other.
 */
#include "tests/support/designer_run.h"

#include "designer/demo/demo_edition.h"
#include "designer/full/full_edition.h"
#include "tests/support/library_reset.h"

namespace {

void run_edition(const std::vector<std::string>& args, bool full) {
  std::vector<const char*> argv{full ? "scrivo" : "radizo"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  if (full) RunFullEdition(static_cast<int>(argv.size()), argv.data());
  else RunDemoEdition(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

bool ScreenContains(const plat::Headless& h, const std::string& text) {
  for (int r = 0; r < 50; ++r)
    if (h.row_text(r).find(text) != std::string::npos) return true;
  return false;
}

std::string ScreenDump(const plat::Headless& h) {
  std::string out;
  for (int r = 0; r < 25; ++r) {
    std::string row = h.row_text(r);
    // Line-drawing and control characters become '#', which keeps failure messages plain ASCII.
    for (char& c : row)
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '#';
    out += row + "\n";
  }
  return out;
}

std::vector<Step> QuitSteps() {
  return {{"", {0x1000}}, {"Are you sure you want to quit?", {'Y'}}, {"Casement Library", {'\r'}}};
}

std::vector<uint16_t> Text(const std::string& s) {
  std::vector<uint16_t> k;
  // Going through unsigned char keeps high characters from sign-extending: '\xC4' becomes key
  // 0x00C4, not 0xFFC4.
  for (unsigned char c : s) k.push_back(c);
  return k;
}

std::vector<uint16_t> Join(std::vector<std::vector<uint16_t>> parts) {
  std::vector<uint16_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<MouseAct> Click(int row, int col) { return {{row, col, 1}, {row, col, 0}}; }

std::vector<Step> StartUpSteps() {
  return {{"Scrivo Version 2.0 Demo", {'\r'}},
          {"Ashgrove Casement Functions", {'\r'}},
          {"self-running demo?", {'N'}},
          {"To exit Scrivo Demo press <ALT>-Q", {'\r'}}};
}

std::vector<Step> FullStartUpSteps() { return {{"Scrivo Version 2.0  -", {'\r'}}}; }

std::vector<Step> FullQuitSteps() { return {{"", {0x1000}}, {"Are you sure you want to quit?", {'Y'}}}; }

DesignerRun RunDesignerSteps(const std::vector<std::string>& args, const std::vector<Step>& steps, int rows,
                             bool full) {
  return RunProgramSteps([&] { run_edition(args, full); }, steps, rows);
}

DesignerRun RunProgramSteps(const std::function<void()>& program, const std::vector<Step>& steps, int rows) {
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(rows);
  DesignerRun run;
  size_t next = 0;
  int waited = 0;
  h.set_feeder([&](plat::Headless& screen) {
    // Steps are used up but the program still waits; failure stays empty here, so RunHeadless
    // fills in the reason.
    if (next >= steps.size()) return false;
    const Step& s = steps[next];
    if (!s.wait_for.empty() && !ScreenContains(screen, s.wait_for)) {
      // True with nothing queued lets the program carry on drawing and ask again. The count
      // restarts with each step, and the 2001st miss in a row fails the run.
      if (++waited > 2000) {
        run.failure = "never saw \"" + s.wait_for + "\"\n" + ScreenDump(screen);
        return false;
      }
      return true;
    }
    if (s.check && !s.check(screen)) {
      run.failure = "check failed at step " + std::to_string(next) + "\n" + ScreenDump(screen);
      return false;
    }
    for (uint16_t k : s.keys) screen.type_key(k);
    for (const MouseAct& m : s.mouse) screen.queue_mouse(m.row, m.col, m.buttons, m.wheel);
    waited = 0;
    ++next;
    run.steps_done = static_cast<int>(next);
    return true;
  });
  // The feeder writes to this same failure string during the call, so a reason it gave is kept.
  run.exit_status = RunHeadless(program, h, run.failure);
  ResetLibraryState();
  return run;
}

int RunEdition(const std::vector<std::string>& args, plat::Headless& h, std::string& failure, bool full) {
  return RunHeadless([&] { run_edition(args, full); }, h, failure);
}

int RunHeadless(const std::function<void()>& program, plat::Headless& h, std::string& failure) {
  try {
    program();
  } catch (const plat::Headless::Exited& e) {
    return e.status;
  } catch (const plat::Headless::InputExhausted&) {
    if (failure.empty()) failure = "the program waited for more input\n" + ScreenDump(h);
  }
  // Also reached when the program simply returns without exiting; failure may then be empty, so
  // callers must check the status too.
  return -1;
}
