// Runs the whole designer over the headless backend, step by step: each
// step waits until a text is on the screen, then types its keys.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"

struct MouseAct {
  int row, col, buttons;  // a pointer reading in cells
  int wheel = 0;          // notches turned with it (-1 up, +1 down)
};

struct Step {
  std::string wait_for;        // text that must be on the screen first ("" = none)
  std::vector<uint16_t> keys;  // then typed
  // Optional check of the screen at that moment (before the keys); false
  // ends the run as failed.
  std::function<bool(plat::Headless&)> check = nullptr;
  std::vector<MouseAct> mouse = {};  // then these pointer readings
};

// The keys that type a text, one per character.
std::vector<uint16_t> Text(const std::string& s);
// Key lists one after the other.
std::vector<uint16_t> Join(std::vector<std::vector<uint16_t>> parts);

// A left click (press and release) at a screen cell.
std::vector<MouseAct> Click(int row, int col);

struct DesignerRun {
  int exit_status = -1;    // -1: the program did not end
  std::string failure;     // the step that never came, with the screen
  int steps_done = 0;
};

// Runs the demonstration edition (radizo), or with `full` the full edition
// (scrivo), with the arguments over the installed headless backend until
// it exits (the result is its status) or waits for input that never comes
// (-1; the screen goes into `failure` unless that already says why).
int RunEdition(const std::vector<std::string>& args, plat::Headless& h, std::string& failure, bool full = false);

// Runs a program's entry over the installed headless backend until it
// exits (the result is its status) or waits for input that never comes
// (-1, and the screen goes into `failure` unless that already says why).
int RunHeadless(const std::function<void()>& program, plat::Headless& h, std::string& failure);

// Any program's entry over a fresh headless screen of `rows`, step by step.
DesignerRun RunProgramSteps(const std::function<void()>& program, const std::vector<Step>& steps, int rows = 25);

// The demonstration edition, or with `full` the full edition (scrivo).
DesignerRun RunDesignerSteps(const std::vector<std::string>& args, const std::vector<Step>& steps,
                             int rows = 25, bool full = false);

bool ScreenContains(const plat::Headless& h, const std::string& text);
std::string ScreenDump(const plat::Headless& h);
// Keys for the start: the banner and the opening screen end on a key, the
// self-running demonstration is declined, and the welcome window ends on
// a key.
std::vector<Step> StartUpSteps();
// Alt Q, Yes, and past the closing screen.
std::vector<Step> QuitSteps();
// The full edition's: past the banner to the editor; Alt Q and Yes.
std::vector<Step> FullStartUpSteps();
std::vector<Step> FullQuitSteps();
