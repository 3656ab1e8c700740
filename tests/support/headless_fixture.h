// Common set-up for tests that run the library over the headless backend.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "tests/support/library_reset.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  plat::Headless* screen = nullptr;
};
