// A designer set up as start-up does (menu bar, palette, status bar, one
// empty form), for driving the attribute commands and pickers directly.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "designer/core/settings.h"
#include "tests/support/designer_fixture.h"

class AttributeTest : public DesignerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a command's handler with its own menu item, as the key path does.
  int Run(CommandId c);
  // Keys typed one after the other.
  void Keys(const std::vector<uint16_t>& keys);
  // A left click (press, release) at a screen cell.
  void Click(int row, int col);
  void MoveTo(int row, int col);
  // The label the menu item shows now.
  std::string Label(CommandId c);
  // Text of a screen row from `col`.
  std::string At(int row, int col, int len) const;

  // When the program next waits with no keys left: look at the screen,
  // then type these keys. Stages run in the order they were added.
  void WhenWaiting(std::function<void(plat::Headless&)> look, std::vector<uint16_t> keys = {},
                   std::vector<std::pair<int, int>> clicks = {});
  struct Stage {
    std::function<void(plat::Headless&)> look;
    std::vector<uint16_t> keys;
    std::vector<std::pair<int, int>> clicks;
  };
  std::deque<Stage> stages;

  // Every message box that waited for an answer once the queued keys ran
  // out: its text (blank runs squeezed); it is answered with Enter.
  std::vector<std::string> boxes;
};

