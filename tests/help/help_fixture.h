// A headless screen with the designer's state, a help file in a folder of
// its own, and scripted steps that look at the screen while it waits.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"

// A small help file: the topics the tests ask for.
extern const char kTestHelpFile[];

struct HelpStep {
  std::string wait_for;        // shown on the screen first ("" = none)
  std::vector<uint16_t> keys;  // then typed
  std::vector<int> press = {};  // then a pointer press at row, col (empty = none)
  std::function<void()> check = nullptr;  // looks at the screen before the keys
  std::vector<int> wheel = {};  // then notches of the wheel at row, col: {row, col, notches}
};

class HelpTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the help file (null: none) and points the designer at it.
  void UseHelpFile(const char* contents);
  // Feeds the steps while `call` runs; true when every step was taken and
  // the call returned.
  bool Run(const std::vector<HelpStep>& steps, const std::function<void()>& call);
  std::vector<std::string> Rows() const;
  bool Shows(const std::string& text) const;
  std::string folder;
  std::string failure;
};
