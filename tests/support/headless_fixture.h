// Common set-up for tests that run the library over the headless backend.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless.h"

// Puts every library-wide state record back as the program finds it at
// start, so that tests in one process do not see each other's runs.
void ResetLibraryState();

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  plat::Headless* screen = nullptr;
};
