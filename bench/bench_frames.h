// A fixed script of screens typical of the designer: the desktop and title
// banner, the designer's screen, typing into the form, pulldown menus
// walked through, a dialog opened, moved, filled in and closed, and the
// whole form window scrolled. Composed here from simple windows so that the
// renderer benchmark does not depend on the library's state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal_renderer.h"

namespace bench {

constexpr int kRows = 25;
constexpr int kCols = 80;

// Cells are stored row by row: row r, column c is cells[r * kCols + c], 2000 in all.
struct Screen {
  std::vector<plat::Cell> cells = std::vector<plat::Cell>(kRows * kCols);
  bool cursor_visible = false;
  int cursor_row = 0, cursor_col = 0;
};

// The frame lies one cell outside the interior on every side, and the shadow one further to the
// right and below. An interior at row 2, column 15, 20 high and 64 wide has its frame on rows 1 to
// 22 and columns 14 to 79.
struct Window {
  int row = 0, col = 0;    // first interior cell on the screen
  int height = 1, width = 1;  // interior (the view)
  bool framed = true;
  bool shadow = true;
  std::string title;
  uint8_t fill = 0x1F, frame = 0x1E;
  std::vector<std::string> lines;  // the logical window's text
  int view_row = 0, view_col = 0;
  // Counted from the top of the view, so a bar stays put while the text scrolls beneath it.
  std::vector<std::pair<int, uint8_t>> bars;  // highlighted rows (view rows) and colour
};

class Composer {
 public:
  std::vector<Window> windows;  // bottom first
  std::string menu_bar;         // row 0 when not empty
  std::string status;           // row 24 when not empty
  uint8_t desktop = 0x17, bar = 0x70, status_colour = 0x30;
  bool cursor_visible = false;
  int cursor_row = 0, cursor_col = 0;

  // Paints back to front on a fresh screen: desktop, windows from the bottom up, then the two
  // bars, which therefore cover any window reaching row 0 or 24.
  Screen compose() const {
    Screen s;
    for (auto& c : s.cells) c = plat::Cell{0xB0, desktop};
    for (const Window& w : windows) draw(s, w);
    if (!menu_bar.empty()) text(s, 0, 0, pad(menu_bar), bar);
    if (!status.empty()) text(s, kRows - 1, 0, pad(status), status_colour);
    s.cursor_visible = cursor_visible;
    s.cursor_row = cursor_row;
    s.cursor_col = cursor_col;
    return s;
  }

 private:
  static std::string pad(std::string t) {
    // Cuts long text as well as filling short text, so a bar's colour always spans exactly 80
    // columns.
    t.resize(kCols, ' ');
    return t;
  }
  static void put(Screen& s, int r, int c, uint8_t ch, uint8_t colour) {
    // Clipping lets shadows and frames run past the edge. Without it, column 80 of one row would
    // be written to column 0 of the next.
    if (r >= 0 && r < kRows && c >= 0 && c < kCols) s.cells[r * kCols + c] = plat::Cell{ch, colour};
  }
  static void text(Screen& s, int r, int c, const std::string& t, uint8_t colour) {
    for (size_t i = 0; i < t.size(); ++i) put(s, r, c + static_cast<int>(i), static_cast<uint8_t>(t[i]), colour);
  }
  static void draw(Screen& s, const Window& w) {
    int top = w.row - (w.framed ? 1 : 0), left = w.col - (w.framed ? 1 : 0);
    int bottom = w.row + w.height - 1 + (w.framed ? 1 : 0), right = w.col + w.width - 1 + (w.framed ? 1 : 0);
    if (w.shadow) {
      // Starts one row down and one column in, which gives the offset look. It overwrites what
      // lies beneath instead of tinting it.
      for (int r = top + 1; r <= bottom + 1; ++r) put(s, r, right + 1, 0xB1, 0x07);
      for (int c = left + 1; c <= right + 1; ++c) put(s, bottom + 1, c, 0xB1, 0x07);
    }
    if (w.framed) {
      for (int c = left + 1; c < right; ++c) {
        put(s, top, c, 0xCD, w.frame);
        put(s, bottom, c, 0xCD, w.frame);
      }
      for (int r = top + 1; r < bottom; ++r) {
        put(s, r, left, 0xBA, w.frame);
        put(s, r, right, 0xBA, w.frame);
      }
      put(s, top, left, 0xC9, w.frame);
      put(s, top, right, 0xBB, w.frame);
      put(s, bottom, left, 0xC8, w.frame);
      put(s, bottom, right, 0xBC, w.frame);
      // Comes after the border so that it replaces part of it. An 18-character title on a
      // 66-column frame starts (66 - 18) / 2 = 24 columns from the left corner.
      if (!w.title.empty()) text(s, top, left + (right - left + 1 - static_cast<int>(w.title.size())) / 2, w.title, w.frame);
    }
    for (int r = 0; r < w.height; ++r) {
      uint8_t colour = w.fill;
      // There is no early exit, so the last bar naming a row decides its colour.
      for (auto& [row, c] : w.bars)
        if (row == r) colour = c;
      int lr = w.view_row + r;
      for (int c = 0; c < w.width; ++c) {
        int lc = w.view_col + c;
        char ch = ' ';
        // Anything past the last line or a line's end shows as a blank. Only the upper ends are
        // tested, so view_row and view_col must not be negative.
        if (lr < static_cast<int>(w.lines.size()) && lc < static_cast<int>(w.lines[lr].size())) ch = w.lines[lr][lc];
        put(s, w.row + r, w.col + c, static_cast<uint8_t>(ch), colour);
      }
    }
  }
};

// The whole script, frame by frame.
inline std::vector<Screen> script_frames() {
  std::vector<Screen> frames;
  Composer k;
  // Each call appends a complete, independent picture of k as it stands. Changes made to k between
  // two calls reach the renderer as a single update.
  auto shot = [&] { frames.push_back(k.compose()); };
  const char* menus[] = {"File", "Edit", "Define", "Misc.", "Control", "Help"};
  const int menu_cols[] = {1, 8, 15, 24, 32, 42};

  // The count is tested only between cycles, so the last one always finishes. A cycle gives 243
  // frames, hence ten cycles and 2430 frames.
  for (int cycle = 0; frames.size() < 2400; ++cycle) {
    // Drops the previous cycle's windows and its changed colours.
    k = Composer();
    shot();  // the desktop
    Window banner;
    banner.row = 11, banner.col = 5, banner.height = 2, banner.width = 72;
    banner.fill = banner.frame = 0x0F;
    banner.lines = {"   Scrivo 2.0 Demo  -  form designer", "   Press any key to begin"};
    k.windows.push_back(banner);
    for (int i = 0; i < 4; ++i) shot();
    k.windows.clear();
    shot();

    // The designer's screen: menu bar, status bar, tool palette, the form's
    // edit window beside it.
    k.menu_bar = "  File   Edit   Define   Misc.   Control   Help";
    Window palette;
    palette.row = 2, palette.col = 1, palette.height = 20, palette.width = 11, palette.shadow = false;
    palette.fill = 0x30, palette.frame = 0x3F;
    palette.lines = {" BKGRND", " PROMPT", " FIELD", " MEMO", " TICKER", " SUBFORM", " ATSAY", "", " Ins",
                     " Line draw"};
    palette.bars = {{1, 0x1F}};
    k.windows.push_back(palette);
    Window edit;
    edit.row = 2, edit.col = 15, edit.height = 20, edit.width = 64, edit.shadow = false;
    edit.title = " Form A: CUSTOMER ";
    edit.fill = 0x1F, edit.frame = 0x1B;
    edit.lines.assign(60, std::string());
    for (int r = 0; r < 60; r += 3)
      edit.lines[r] = "  Field " + std::to_string(r + cycle) + ":  XXXXXXXXXXXXXXXX    Amount: 999,999.99";
    // Typing writes straight into line[col], and scrolling right shows columns up to 103, so every
    // line needs real characters there.
    for (auto& l : edit.lines) l.resize(120, ' ');
    k.windows.push_back(edit);
    auto status_at = [&](int r, int c) {
      k.status = " PROMPT  Row " + std::to_string(r) + "  Col " + std::to_string(c) + "    F1 Help  F10 Menu";
    };
    status_at(0, 0);
    shot();

    // Typing prompts into the form, the cursor following; the palette
    // shows the current mode.
    k.windows[0].bars = {{2, 0x1F}};
    shot();
    const std::string prompts[] = {"Customer name: ", "Street address: ", "City and post code: ", "Telephone: ",
                                   "Credit limit: ", "Notes: "};
    k.cursor_visible = true;
    for (int p = 0; p < 6; ++p) {
      // Even cycles type on rows 1, 4 ... 16 and odd ones on 2, 5 ... 17, so prompts never land on
      // the field lines, which fill every third row from 0.
      int row = 1 + p * 3 + (cycle % 2);
      Window& w = k.windows[1];
      std::string& line = w.lines[w.view_row + row];
      for (size_t i = 0; i < prompts[p].size(); ++i) {
        int col = 2 + static_cast<int>(i);
        line[col] = prompts[p][i];
        k.cursor_row = w.row + row;
        // One column past the character just typed, where the next will go.
        k.cursor_col = w.col + col + 1;
        status_at(row, col + 1);
        shot();
      }
    }
    k.cursor_visible = false;

    // Walking through the pulldown menus.
    for (int m = 0; m < 6; ++m) {
      Window pull;
      // menu_cols holds the column just left of each title, so the frame's left edge falls there
      // and the items start right under the title. Row 2 puts the top border directly below the
      // menu bar.
      pull.row = 2, pull.col = menu_cols[m] + 1, pull.height = 8, pull.width = 22;
      pull.fill = 0x70, pull.frame = 0x70;
      for (int i = 0; i < 8; ++i) pull.lines.push_back(std::string(" ") + menus[m] + " item " + std::to_string(i + 1));
      k.windows.push_back(pull);
      for (int i = 0; i < 8; ++i) {
        k.windows.back().bars = {{i, 0x1F}};
        shot();
      }
      // No frame is taken here: the next pulldown replaces this one in a single update, and only
      // after the last is the bare screen shown.
      k.windows.pop_back();
    }
    shot();

    // A dialog: opened, moved across the screen, filled in, closed.
    Window dlg;
    dlg.row = 5, dlg.col = 10, dlg.height = 12, dlg.width = 50;
    dlg.title = " Field Definition ";
    dlg.fill = 0x70, dlg.frame = 0x7F;
    dlg.lines = {"", "  Name:     ________________", "  Type:     STRING", "  Picture:  ________________", "",
                 "  [X] Required   [ ] Upper case", "", "      < OK >      < Cancel >"};
    k.windows.push_back(dlg);
    shot();
    for (int i = 0; i < 12; ++i) {
      // Twelve steps take the dialog from column 10 to 22, and every third step also moves it
      // down, from row 5 to 9. Each move uncovers cells of the form that must be drawn again.
      k.windows.back().col += 1;
      k.windows.back().row += (i % 3 == 0) ? 1 : 0;
      shot();
    }
    k.cursor_visible = true;
    const std::string name = "CUSTNAME";
    for (size_t i = 0; i < name.size(); ++i) {
      Window& d = k.windows.back();
      // Column 12 is where the underscores of the Name line begin; the eight letters replace the
      // first half of them.
      d.lines[1][12 + i] = name[i];
      k.cursor_row = d.row + 1;
      k.cursor_col = d.col + 13 + static_cast<int>(i);
      shot();
    }
    k.cursor_visible = false;
    k.windows.pop_back();
    shot();

    // Scrolling the whole form: down, right, back.
    for (int i = 0; i < 30; ++i) {
      k.windows[1].view_row++;
      status_at(k.windows[1].view_row, 0);
      shot();
    }
    for (int i = 0; i < 10; ++i) {
      // Ten steps of 4 reach column 40. The next loop undoes them exactly, so the scroll back up
      // starts from column 0.
      k.windows[1].view_col += 4;
      shot();
    }
    for (int i = 0; i < 10; ++i) {
      k.windows[1].view_col -= 4;
      shot();
    }
    for (int i = 0; i < 30; ++i) {
      k.windows[1].view_row--;
      status_at(k.windows[1].view_row, 0);
      shot();
    }
    // A colour scheme change repaints everything.
    k.desktop = 0x31, k.bar = 0x1E, k.windows[1].fill = 0x70;
    shot();
  }
  return frames;
}

}  // namespace bench
