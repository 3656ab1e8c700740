/*
 * Starts each test from reset designer state over the headless base, and releases the designer
 * before that base goes down.
 */
#include "tests/support/designer_fixture.h"

#include "designer/shell/startup.h"
#include "casement/transaction.h"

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
