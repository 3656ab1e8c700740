// The designer from start to quit, over the headless backend.
#include <gtest/gtest.h>

#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {
std::vector<Step> with_start(std::vector<Step> more) {
  std::vector<Step> s = StartUpSteps();
  s.insert(s.end(), more.begin(), more.end());
  return s;
}
}  // namespace

TEST(DesignerStartUp, ReachesTheEditorAndQuitsOnYes) {
  DesignerRun run = RunDesignerSteps(
      {}, with_start({{"Form1", {KEY_ALT_Q}}, {"Are you sure you want to quit?", {'Y'}}, {"Casement Library", {'\r'}}}));
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}
