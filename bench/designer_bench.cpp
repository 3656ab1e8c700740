// The designer as a user meets it: CPU time from start to the first full
// designer screen (banner and pauses skipped by keys), and the bytes our
// terminal renderer writes for the most common keys.
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "designer_run.h"
#include "casement/input.h"
#include "platform/headless.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_traits.h"

namespace {

// CPU time of the whole process, so work on every thread counts and time spent blocked does not; 0
// s and 12,500,000 ns give 12.5.
double cpu_ms() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The headless screen, sent through the real renderer at every flush so
// that the bytes a terminal would get are counted: xterm-256color's.
class CountingScreen : public plat::Headless {
 public:
  CountingScreen() { renderer_.set_caps(plat::caps_from_term("xterm-256color")); }
  void flush() override {
    plat::Headless::flush();
    cells_.resize(25 * 80);
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) cells_[r * 80 + c] = plat::Cell{char_at(r, c), colour_at(r, c)};
    // The frame points into cells_, so that vector must not be resized until render returns.
    // Emptying out_ first makes its size this flush's bytes alone, and bytes_ keeps the running
    // total that main takes differences of.
    plat::Frame f;
    f.cells = cells_.data();
    f.cursor_visible = cursor_visible();
    f.cursor_row = cursor_row();
    f.cursor_col = cursor_col();
    out_.clear();
    renderer_.render(f, out_);
    bytes_ += out_.size();
  }
  size_t bytes_ = 0;

 private:
  plat::TerminalRenderer renderer_;
  std::vector<plat::Cell> cells_;
  std::string out_;
};

// One row of the printed table. Its keys are typed together, so the two Escapes of the last row
// are one cost.
struct KeyCost {
  const char* name;
  std::vector<uint16_t> keys;
};

}  // namespace

int main() {
  auto owned = std::make_unique<CountingScreen>();
  // Bound before the move empties owned; the feeder reads the byte total through it.
  CountingScreen& screen = *owned;
  plat::set_backend(std::move(owned));
  // The rows run in order on one live designer, each from the state the last one left: "next
  // title" and "next item" rely on the pulldown already being open. "cursor right" has to stay
  // first, because the closing line prints bytes[0].
  const std::vector<KeyCost> costs = {
      {"cursor right", {KEY_RIGHT}},  {"cursor down", {KEY_DOWN}},       {"cursor left", {KEY_LEFT}},
      {"cursor up", {KEY_UP}},        {"typed character", {'a'}},        {"insert mode", {0x5200}},
      {"open File pulldown", {KEY_ALT_F}}, {"next title", {KEY_RIGHT}}, {"next item", {KEY_DOWN}},
      {"close pulldown", {KEY_ESC, KEY_ESC}}};
  double start = cpu_ms();
  double first_screen = -1;
  int phase = 0;
  size_t step = 0;
  size_t bytes_before = 0;
  std::vector<size_t> bytes(costs.size());
  screen.set_feeder([&](plat::Headless& h) {
    switch (phase) {
      case 0:
        if (bench::on_screen(h, "Scrivo Version 2.0")) { h.type_key('\r'); phase = 1; }
        return true;
      case 1:
        if (bench::on_screen(h, "Casement Functions")) { h.type_key('\r'); phase = 2; }
        return true;
      case 2:
        if (bench::on_screen(h, "self-running demo?")) { h.type_key('N'); phase = 20; }
        return true;
      case 20:
        if (bench::on_screen(h, "To exit Scrivo")) { h.type_key('\r'); phase = 3; }
        return true;
      case 3:
        // The time is taken only once the welcome text has gone and the form's name shows, so it
        // includes closing that window.
        if (bench::on_screen(h, "To exit Scrivo") || !bench::on_screen(h, "Form1")) return true;
        first_screen = cpu_ms() - start;
        phase = 4;
        bytes_before = screen.bytes_;
        for (uint16_t k : costs[0].keys) h.type_key(k);
        return true;
      case 4:
        // Whatever was flushed since the row's keys were typed is its cost: a total of 5000 before
        // and 5012 now gives 12. The next baseline is read before the next keys go in.
        bytes[step] = screen.bytes_ - bytes_before;
        if (++step < costs.size()) {
          bytes_before = screen.bytes_;
          for (uint16_t k : costs[step].keys) h.type_key(k);
          return true;
        }
        phase = 5;
        h.type_key(KEY_ALT_Q);
        h.type_key('y');
        return true;
      default:
        h.type_key('\r');
        return true;
    }
  });
  bench::run_demo_edition();
  // Still -1 if the run ended before phase 3 was passed; rows not reached print 0.
  std::printf("first full designer screen: %.2f ms CPU (target under 20 ms)\n", first_screen);
  std::printf("%-22s %8s\n", "key", "bytes");
  for (size_t i = 0; i < costs.size(); ++i) std::printf("%-22s %8zu\n", costs[i].name, bytes[i]);
  std::printf("a cursor move writes %zu bytes (target under 40)\n", bytes[0]);
  return 0;
}
