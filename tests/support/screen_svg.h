// A picture of the headless screen as a terminal shows it, in SVG: every
// cell's background a rectangle in its colour, its glyph in its foreground
// colour in a monospace font, box-drawing characters as lines that meet
// those of the cells beside them, shades and blocks as filled rectangles.
// The documentation's pictures are made with it.
#pragma once
#include <string>

#include "platform/headless.h"

// The size of one cell in the picture, in pixels.
inline constexpr int kSvgCellWidth = 9;
inline constexpr int kSvgCellHeight = 18;

// The first `rows` rows of the screen; `title` says what the picture shows
// to those who cannot see it.
std::string ScreenSvg(const plat::Headless& screen, int rows, const std::string& title);
