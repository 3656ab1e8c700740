#include "tests/support/designer_fixture.h"

#include "designer/shell/startup.h"
#include "casement/transaction.h"

std::string Squeeze(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == 0 || c == '\n') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void DesignerTest::SetUp() {
  HeadlessTest::SetUp();
  ResetEntryState();
  ResetDesigner();
  ASSERT_EQ(StartDesignerScreen(), 0);
  screen->set_starve_limit(5000);
}

void DesignerTest::TearDown() {
  screen->set_feeder(nullptr);
  ReleaseDesigner();
  ResetDesigner();
  HeadlessTest::TearDown();
}
