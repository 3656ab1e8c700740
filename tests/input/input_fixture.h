// Input tests run over the headless backend with a fresh input state.
#pragma once
#include "casement/input.h"
#include "tests/support/headless_fixture.h"

class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    kzinput = InputState{};
    screen->set_starve_limit(200);
  }
  void TearDown() override {
    kzinput = InputState{};
    HeadlessTest::TearDown();
  }
  EventRecord ev;
};
