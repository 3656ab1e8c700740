// A small window-file writer for tests: a sound description, titles and
// image that each test then damages or varies.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "casement/window_record.h"

struct WindowFixture {
  StoredWindowRecord record;
  std::string titles[4];  // TI_ order; empty = none
  std::vector<uint8_t> image;
  // Overrides applied after sealing (damaging the stored lengths).
  bool keep_lengths = false;

  // A 4 x 10 window at screen (5, 10), framed, titled, shown, with a
  // shadow; cells "r<row>c<col>..." in attribute 7.
  WindowFixture();
  void resize(int rows, int cols);
  std::vector<uint8_t> bytes() const;
};

// Writes the bytes to a file in the test's directory; returns its name.
std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes);
