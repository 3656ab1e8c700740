/*
 * Makes a small window file in memory that tests can adjust through its record, titles and image
 * before bytes() lays them out: a 256-byte description, the non-empty titles with their NULs, then
 * the image. WriteFixture puts such bytes on disk.
 */
#include "tests/support/window_writer.h"

#include <cstring>
#include <fstream>

WindowFixture::WindowFixture() {
  StoredWindowRecord& r = record;
  r.check_words[1] = 0x1234;
  r.check_words[2] = 0x0F00;
  r.shown = 1;
  r.frame_on = 1;
  r.cursor_wanted = 0;
  r.screen_row = 5;
  r.screen_col = 10;
  r.frame_attr = 2;
  r.clear_char = ' ';
  r.clear_attr = 1;
  r.default_attr = 7;
  std::memcpy(r.frame, SINGLEFRAME, std::strlen(SINGLEFRAME));
  r.title_just[TI_TOP] = CENTERJUST;
  r.title_attr[TI_TOP] = 3;
  r.title_just[TI_BOTTOM] = RIGHTJUST;
  r.title_attr[TI_BOTTOM] = 4;
  r.shadow_dir = SHADOW_BOTTOMRIGHT;
  r.shadow_char = 0xB0;
  r.shadow_attr = 8;
  titles[TI_TOP] = "Top";
  titles[TI_BOTTOM] = "Bottom";
  resize(4, 10);
}

// Refills the whole image, so changes made to it beforehand are lost.
void WindowFixture::resize(int rows, int cols) {
  record.log_rows = static_cast<int16_t>(rows);
  record.log_cols = static_cast<int16_t>(cols);
  record.phys_rows = static_cast<int16_t>(rows);
  record.phys_cols = static_cast<int16_t>(cols);
  record.element_size = static_cast<int16_t>(rows * cols);
  record.element_count = 2;
  image.assign(static_cast<size_t>(rows) * cols * 2, 0);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      size_t at = (static_cast<size_t>(row) * cols + col) * 2;
      // The letters shift by 7 a row, so neighbouring rows differ: row 1 starts with 'h', and row
      // 3, column 9 gives 30 % 26 = 4, an 'e'.
      image[at] = static_cast<uint8_t>('a' + (row * 7 + col) % 26);
      image[at + 1] = 7;
    }
}

std::vector<uint8_t> WindowFixture::bytes() const {
  StoredWindowRecord r = record;
  // With keep_lengths set, the lengths and check words go out as the test gave them; otherwise
  // they are filled in and sealed on a copy, which leaves the fixture's record unchanged.
  if (!keep_lengths) {
    for (int i = 0; i < 4; ++i)
      r.title_length[i] = static_cast<int16_t>(titles[i].empty() ? 0 : titles[i].size() + 1);
    SealWindowRecord(r);
  }
  std::vector<uint8_t> out(256, 0xEE);  // the uninterpreted tail
  EncodeWindowRecord(r, out.data());
  for (int i = 0; i < 4; ++i) {
    if (titles[i].empty()) continue;
    out.insert(out.end(), titles[i].begin(), titles[i].end());
    out.push_back(0);
  }
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return name;
}
