// Runs the whole demonstration edition over the headless backend and its
// virtual clock, cue by cue: each cue waits until the screen (or the
// designer) is ready for it, checks what it shows, then types its keys.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"

struct Cue {
  std::string name;
  std::function<bool(const plat::Headless&)> ready;
  std::function<void(const plat::Headless&)> check = nullptr;  // EXPECTs
  std::vector<uint16_t> keys = {};
};

// A cue ready when the text is on the screen.
Cue When(const std::string& text, std::function<void(const plat::Headless&)> check = nullptr,
         std::vector<uint16_t> keys = {});

struct WatchResult {
  std::string failure;  // the cue that never came, with the screen
  int cues_done = 0;
  int exit_status = -1;
  uint32_t ticks = 0;  // virtual clock ticks the run took
};

// Runs radizo with the arguments in a fresh directory that holds the
// sample form unless `without_sample` (and the files given: name, then the
// file to copy there).
WatchResult WatchDemo(const std::vector<std::string>& args, const std::vector<Cue>& cues,
                      const std::vector<std::pair<std::string, std::string>>& files = {},
                      bool without_sample = false);

// The screen's row as text (CP437 bytes), and a piece of it.
std::string ScreenRow(const plat::Headless& h, int row);
std::string ScreenAt(const plat::Headless& h, int row, int col, size_t len);
bool OnScreen(const plat::Headless& h, const std::string& text);
// The committed sample form.
std::string SampleFormPath();

// Cues from the start to the question, answered with `answer`.
std::vector<Cue> ToTheQuestion(uint16_t answer);
// From the welcome window into the editor, then Quit.
std::vector<Cue> WelcomeAndQuit();
