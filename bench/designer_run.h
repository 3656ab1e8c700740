// The start of a run of the real designer, recorded screen by screen over
// the headless backend: the banner, the opening screen, the question, the
// welcome window, the designer's first screen, twenty edit-cursor moves,
// text typed, a pulldown walked through, a dialog and help opened and
// closed. The renderer benchmark replays the screens; each one is labelled
// with the step that produced it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_frames.h"
#include "casement/input.h"
#include "designer/demo/demo_edition.h"
#include "platform/headless.h"

namespace bench {

struct Step {
  std::string name;
  Screen screen;
};

// Whether the text stands on one of the screen's rows.
inline bool on_screen(plat::Headless& h, const char* text) {
  for (int r = 0; r < kRows; ++r)
    if (h.row_text(r).find(text) != std::string::npos) return true;
  return false;
}

namespace detail {

// Records every flush that shows something new, under the current label.
class RecordingScreen : public plat::Headless {
 public:
  std::vector<Step> steps;
  std::string label = "banner";

  void flush() override {
    plat::Headless::flush();
    Screen s;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) s.cells[r * kCols + c] = plat::Cell{char_at(r, c), colour_at(r, c)};
    s.cursor_visible = cursor_visible();
    s.cursor_row = cursor_row();
    s.cursor_col = cursor_col();
    if (!steps.empty() && same(steps.back().screen, s)) return;
    steps.push_back(Step{label, std::move(s)});
  }

 private:
  static bool same(const Screen& a, const Screen& b) {
    if (a.cursor_visible != b.cursor_visible) return false;
    if (a.cursor_visible && (a.cursor_row != b.cursor_row || a.cursor_col != b.cursor_col)) return false;
    for (size_t i = 0; i < a.cells.size(); ++i)
      if (a.cells[i].ch != b.cells[i].ch || a.cells[i].colour != b.cells[i].colour) return false;
    return true;
  }
};


}  // namespace detail

// Runs the demonstration edition over the headless screen now set, fed
// by its feeder, until it exits or the feeder has nothing more. It can
// run once in a process.
inline void run_demo_edition() {
  const char* argv[] = {"radizo"};
  try {
    RunDemoEdition(1, argv);
  } catch (const plat::Headless::Exited&) {
  } catch (const plat::Headless::InputExhausted&) {
  }
}

// The label of the twenty steps that only move the edit cursor (and the
// status bar's row and column with it).
inline const char* const kEditCursorMove = "edit-cursor move";

// Runs the designer once (it cannot run twice in one process) and returns
// its screens.
inline std::vector<Step> record_designer_run() {
  auto owned = std::make_unique<detail::RecordingScreen>();
  detail::RecordingScreen& screen = *owned;
  plat::set_backend(std::move(owned));
  struct Key {
    const char* label;
    uint16_t key;
  };
  std::vector<Key> keys;
  const uint16_t moves[] = {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_DOWN,
                            KEY_DOWN,  KEY_DOWN,  KEY_DOWN,  KEY_DOWN,  KEY_LEFT,  KEY_LEFT,  KEY_LEFT,
                            KEY_UP,    KEY_UP,    KEY_RIGHT, KEY_RIGHT, KEY_DOWN,  KEY_RIGHT};
  for (uint16_t k : moves) keys.push_back({kEditCursorMove, k});
  for (char ch : std::string("Customer name:")) keys.push_back({"typed character", static_cast<uint16_t>(ch)});
  keys.push_back({"open File pulldown", KEY_ALT_F});
  keys.push_back({"next title", KEY_RIGHT});
  keys.push_back({"next item", KEY_DOWN});
  keys.push_back({"next item", KEY_DOWN});
  keys.push_back({"close pulldown", KEY_ESC});
  keys.push_back({"close pulldown", KEY_ESC});
  keys.push_back({"help window", KEY_F1});
  keys.push_back({"close help", KEY_ESC});
  size_t next = 0;
  int phase = 0;
  screen.set_feeder([&](plat::Headless& h) {
    switch (phase) {
      case 0:
        if (on_screen(h, "Scrivo Version 2.0")) {
          screen.label = "opening screen";
          h.type_key(KEY_ENTER);
          phase = 1;
        }
        return true;
      case 1:
        if (on_screen(h, "Casement Functions")) {
          screen.label = "question";
          h.type_key(KEY_ENTER);
          phase = 2;
        }
        return true;
      case 2:
        if (on_screen(h, "self-running demo?")) {
          screen.label = "welcome window";
          h.type_key('N');
          phase = 3;
        }
        return true;
      case 3:
        if (on_screen(h, "To exit Scrivo")) {
          screen.label = "designer's first screen";
          h.type_key(KEY_ENTER);
          phase = 4;
        }
        return true;
      case 4:
        if (next < keys.size()) {
          screen.label = keys[next].label;
          h.type_key(keys[next++].key);
          return true;
        }
        screen.label = "quit";
        phase = 5;
        h.type_key(KEY_ALT_Q);
        h.type_key('y');
        return true;
      default:
        h.type_key(KEY_ENTER);
        return true;
    }
  });
  run_demo_edition();
  std::vector<Step> steps = std::move(screen.steps);
  while (!steps.empty() && steps.back().name == "quit") steps.pop_back();
  return steps;
}

}  // namespace bench
