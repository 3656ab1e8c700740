// The documentation's pictures of the screen: cells in their colours,
// text escaped, box characters as lines that meet those of their
// neighbours.
#include "tests/support/screen_svg.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"

namespace {

void put(plat::Headless& h, int row, int col, const std::string& cells, uint8_t colour) {
  for (size_t i = 0; i < cells.size(); ++i) h.put_cell(row, col + static_cast<int>(i), cells[i], colour);
}

bool has(const std::string& svg, const std::string& part) { return svg.find(part) != std::string::npos; }

TEST(ScreenSvg, CellsInTheirColoursAndTextEscaped) {
  plat::Headless h(25);
  put(h, 0, 0, std::string(80, ' '), 0x07);
  put(h, 0, 2, "a<b & c", 0x1E);  // yellow on blue
  put(h, 0, 20, "x  y", 0x07);
  const std::string svg = ScreenSvg(h, 1, "Title \"quoted\" <here>");
  EXPECT_TRUE(has(svg, "<title>Title &quot;quoted&quot; &lt;here&gt;</title>")) << svg;
  EXPECT_TRUE(has(svg, "viewBox=\"0 0 720 18\"")) << svg;
  // The picture's own background is the commonest; other runs are drawn.
  EXPECT_TRUE(has(svg, "<rect x=\"0\" y=\"0\" width=\"720\" height=\"18\" fill=\"#000000\"/>")) << svg;
  EXPECT_TRUE(has(svg, "<rect x=\"18\" y=\"0\" width=\"63\" height=\"18\" fill=\"#0000aa\"/>")) << svg;
  // One blank inside a run stays in it, unbreakable; two end it.
  EXPECT_TRUE(has(svg, "fill=\"#ffff55\">a&lt;b\u00A0&amp;\u00A0c</text>")) << svg;
  EXPECT_TRUE(has(svg, "fill=\"#aaaaaa\">x</text>")) << svg;
  EXPECT_TRUE(has(svg, "fill=\"#aaaaaa\">y</text>")) << svg;
}

TEST(ScreenSvg, BoxLinesMeetTheirNeighbours) {
  plat::Headless h(25);
  // A single frame of 3 x 3 and, beside it, the top-left corner of a
  // double one.
  put(h, 0, 0, "\xDA\xC4\xBF", 0x07);
  put(h, 1, 0, "\xB3 \xB3", 0x07);
  put(h, 2, 0, "\xC0\xC4\xD9", 0x07);
  put(h, 0, 5, "\xC9\xCD", 0x07);
  put(h, 1, 5, "\xBA", 0x07);
  const std::string svg = ScreenSvg(h, 3, "frames");
  // The single top edge is one line from the middle of the first corner
  // to the middle of the last; the sides run from row middle to row middle.
  EXPECT_TRUE(has(svg, "M4.5 8.5H22.5")) << svg;
  EXPECT_TRUE(has(svg, "M4.5 8.5V44.5")) << svg;
  EXPECT_TRUE(has(svg, "M22.5 8.5V44.5")) << svg;
  // The double corner's outer lines meet at one point, its inner lines at
  // another.
  EXPECT_TRUE(has(svg, "M47.5 6.5H63")) << svg;
  EXPECT_TRUE(has(svg, "M47.5 6.5V36")) << svg;
  EXPECT_TRUE(has(svg, "M51.5 10.5H63")) << svg;
  EXPECT_TRUE(has(svg, "M51.5 10.5V36")) << svg;
  // Box characters are lines, not text.
  EXPECT_FALSE(has(svg, "<text")) << svg;
}

}  // namespace
