// Where the tool palette stands and what its rows hold: the palette is
// drawn by them, and a click on it is found by them.
#pragma once

// The main window's interior: from screen row kPaletteRow and column
// kPaletteCol, kPaletteWidth columns wide; its first rows name the modes.
constexpr int kPaletteRow = 2, kPaletteCol = 1, kPaletteWidth = 12;
// Rows of the main window above the sub-palettes, whose interiors start at
// screen row kSubPaletteRow.
constexpr int kPaletteHead = 8;
constexpr int kSubPaletteRow = kPaletteRow + kPaletteHead;

// Rows of a sub-palette. BKGRND's boxes and line-draw choices:
constexpr int kGraphicRow = 0, kLineDrawRow = 1, kDrawRow = 2, kDeleteRow = 3;
// TICKER's and SUBFORM's buttons:
constexpr int kStartRow = 5, kCancelRow = 8;
// A "Use ..." panel: its heading, then Current, Default and Set Current; the
// line-draw panel is the second of BKGRND's.
constexpr int kChoiceRow = 5, kLineChoiceRow = 9;
constexpr int kChoiceRows = 4;
