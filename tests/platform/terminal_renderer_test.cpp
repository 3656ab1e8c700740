#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "vt_screen.h"

using namespace plat;

namespace {

// A program screen plus the renderer and a terminal that interprets what
// the renderer sends, so that every test also checks the terminal ends up
// showing the frame.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { start(25, 80, 25, 80); }

  void start(int rows, int cols, int term_rows, int term_cols, bool mono = false) {
    rows_ = rows;
    cols_ = cols;
    mono_ = mono;
    cells_.assign(static_cast<size_t>(rows) * cols, Cell{' ', 0x07});
    term_ = std::make_unique<VtScreen>(term_rows, term_cols);
    renderer_ = TerminalRenderer();
    renderer_.set_terminal_size(term_rows, term_cols);
  }

  void put(int r, int c, uint8_t ch, uint8_t colour) { cells_[static_cast<size_t>(r) * cols_ + c] = {ch, colour}; }
  void text(int r, int c, const std::string& s, uint8_t colour) {
    for (size_t i = 0; i < s.size(); ++i) put(r, c + static_cast<int>(i), static_cast<uint8_t>(s[i]), colour);
  }

  // Renders and returns the bytes sent; checks the terminal afterwards.
  std::string render() {
    Frame f;
    f.cells = cells_.data();
    f.rows = rows_;
    f.cols = cols_;
    f.mono = mono_;
    f.cursor_visible = cursor_visible_;
    f.cursor_row = cursor_row_;
    f.cursor_col = cursor_col_;
    f.cursor_style = cursor_style_;
    std::string out;
    renderer_.render(f, out);
    EXPECT_TRUE(term_->feed(out)) << term_->error;
    check_terminal();
    return out;
  }

  void check_terminal() {
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) {
        const Cell& want = cells_[static_cast<size_t>(r) * cols_ + c];
        Look l = look_of(want.ch, want.colour, mono_);
        const VtScreen::Cell& got = term_->at(r, c);
        ASSERT_EQ(got.ch, l.glyph) << "cell " << r << "," << c;
        ASSERT_EQ(got.pen, l.pen) << "cell " << r << "," << c;
      }
    if (cursor_visible_) {
      EXPECT_TRUE(term_->cursor_visible);
      EXPECT_FALSE(term_->wrap_pending);
      EXPECT_EQ(term_->row, cursor_row_);
      EXPECT_EQ(term_->col, cursor_col_);
      EXPECT_EQ(term_->cursor_style, cursor_style_);
    } else {
      EXPECT_FALSE(term_->cursor_visible);
    }
  }

  int rows_ = 25, cols_ = 80;
  bool mono_ = false;
  std::vector<Cell> cells_;
  std::unique_ptr<VtScreen> term_;
  TerminalRenderer renderer_;
  bool cursor_visible_ = false;
  int cursor_row_ = 0, cursor_col_ = 0, cursor_style_ = 4;
};

TEST_F(RendererTest, FirstFrameClearsAndPaintsEverything) {
  text(0, 0, "Hello", 0x1F);
  std::string out = render();
  EXPECT_EQ(out.rfind("\x1b[m\x1b[H\x1b[2J\x1b[?25l", 0), 0u);
  // Every cell once: 2,000 glyphs and a few colour changes.
  EXPECT_LT(out.size(), 2100u);
}

TEST_F(RendererTest, NothingChangedSendsNothing) {
  text(3, 3, "abc", 0x4E);
  render();
  EXPECT_EQ(render(), "");
}

// Exact bytes for small updates after a first frame of grey blanks.
TEST_F(RendererTest, SmallUpdatesUseTheShortestMoves) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> writes;  // grey on black
    std::string bytes;
  } cases[] = {
      {"one cell", {{5, 10, "X"}}, "\x1b[6;11HX"},
      {"home cell", {{0, 0, "X"}}, "\x1b[HX"},
      {"column 0", {{7, 0, "X"}}, "\x1b[8HX"},
      {"one run", {{5, 10, "Hello"}}, "\x1b[6;11HHello"},
      {"short gap is re-sent", {{5, 10, "ab"}, {5, 13, "cd"}}, "\x1b[6;11Hab cd"},
      {"long gap is skipped", {{5, 10, "ab"}, {5, 22, "cd"}}, "\x1b[6;11Hab\x1b[10Ccd"},
      {"next row by line feed", {{5, 10, "ab"}, {6, 12, "cd"}}, "\x1b[6;11Hab\ncd"},
      {"next row start", {{5, 10, "ab"}, {6, 0, "cd"}}, "\x1b[6;11Hab\r\ncd"},
      {"back by backspace", {{5, 10, "ab"}, {6, 10, "cd"}}, "\x1b[6;11Hab\n\b\bcd"},
      {"after the last column", {{5, 78, "ab"}, {6, 0, "cd"}}, "\x1b[6;79Hab\r\ncd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(25, 80, 25, 80);
    text(0, 0, " ", 0x07);
    render();
    for (const auto& [r, col, s] : c.writes) text(r, col, s, 0x07);
    EXPECT_EQ(render(), c.bytes);
  }
}

TEST_F(RendererTest, ColourChangesSendOnlyTheDifference) {
  render();
  text(2, 2, "ab", 0x17);
  text(2, 4, "cd", 0x1E);
  EXPECT_EQ(render(), "\x1b[3;3H\x1b[44mab\x1b[93mcd");
}

TEST_F(RendererTest, CursorIsPlacedShownAndShaped) {
  render();
  cursor_visible_ = true;
  cursor_row_ = 4;
  cursor_col_ = 9;
  EXPECT_EQ(render(), "\x1b[4 q\x1b[5;10H\x1b[?25h");
  // Typing at the cursor: the glyph, and the cursor is already where it goes.
  text(4, 9, "Z", 0x07);
  cursor_col_ = 10;
  EXPECT_EQ(render(), "Z");
  cursor_style_ = 2;
  EXPECT_EQ(render(), "\x1b[2 q");
  cursor_visible_ = false;
  EXPECT_EQ(render(), "\x1b[?25l");
}

// A key typed in a form with the status bar following: the run in the pen
// already set goes first, and the run that ends at the cursor last, so
// there is one pen change and no move back to the cursor.
TEST_F(RendererTest, TypedKeyPaintsInTheCheapestOrder) {
  for (int r = 1; r < 24; ++r) text(r, 0, std::string(80, ' '), 0x1F);
  text(24, 0, std::string(80, ' '), 0x30);
  cursor_visible_ = true;
  cursor_row_ = 3;
  cursor_col_ = 4;
  render();
  text(3, 4, "u", 0x1F);
  text(24, 20, "4", 0x30);
  cursor_col_ = 5;
  EXPECT_EQ(render(), "\x1b[25;21H4\x1b[4;5H\x1b[97;44mu");
  // Next key: now the form's pen is set, so the form goes first.
  text(3, 5, "v", 0x1F);
  text(24, 20, "5", 0x30);
  cursor_col_ = 6;
  EXPECT_EQ(render(), "v\x1b[25;21H\x1b[30;46m5\x1b[4;7H");
}

TEST_F(RendererTest, CursorStyleForPcShapes) {
  struct Case {
    int start, end, style;
  } cases[] = {
      {6, 7, 4}, {11, 12, 4}, {6, 0, 4}, {4, 7, 2}, {0, 7, 2}, {0, 13, 2}, {7, 3, 2},
      {0x20 | 6, 7, 0}, {0x26, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(cursor_style_for_shape(c.start, c.end), c.style) << c.start << ".." << c.end;
}

TEST_F(RendererTest, MonoFirstFrameSkipsNormalBlanks) {
  start(25, 80, 25, 80, /*mono=*/true);
  text(10, 10, "Hi", 0x70);
  std::string out = render();
  EXPECT_EQ(out, "\x1b[m\x1b[H\x1b[2J\x1b[?25l\x1b[11;11H\x1b[7mHi");
}

TEST_F(RendererTest, InvalidateRepaintsAll) {
  text(1, 1, "x", 0x07);
  render();
  renderer_.invalidate();
  term_ = std::make_unique<VtScreen>(25, 80);  // the terminal lost its contents
  std::string out = render();
  EXPECT_GT(out.size(), 2000u);
}

TEST_F(RendererTest, ExtraTerminalAreaIsLeftAlone) {
  start(25, 80, 40, 120);
  text(24, 79, "E", 0x1F);
  render();
  for (int r = 0; r < 40; ++r)
    for (int c = (r < 25 ? 80 : 0); c < 120; ++c) ASSERT_EQ(term_->at(r, c).ch, ' ');
}

// A window of varied text, rows 2..21, scrolled by k rows (up when k > 0):
// the rows that moved go by a scrolling region, only the uncovered ones
// are painted, and the terminal shows the frame.
TEST_F(RendererTest, ScrolledWindowMovesRowsInsteadOfRepainting) {
  auto line = [](int n) {
    std::string s = "Line " + std::to_string(n) + ": ";
    while (s.size() < 78) s += static_cast<char>('a' + (n * 7 + s.size()) % 26);
    return s;
  };
  for (int k : {1, 2, 3, -1, -3}) {
    SCOPED_TRACE(k);
    start(25, 80, 25, 80);
    text(0, 0, std::string(80, '='), 0x70);
    text(24, 0, std::string(80, '-'), 0x30);
    for (int r = 2; r < 22; ++r) text(r, 1, line(r + 10), 0x1F);
    render();
    for (int r = 2; r < 22; ++r) text(r, 1, line(r + 10 + k), 0x1F);
    std::string out = render();
    // k uncovered rows of 80 cells and their colours, plus the scrolling.
    EXPECT_LT(out.size(), static_cast<size_t>(std::abs(k) * 110 + 40));
  }
}

// The same beside a column of other text that stays (a tool palette): the
// rows still scroll, and the palette's cells are painted back.
TEST_F(RendererTest, WindowBesideAnotherScrollsToo) {
  auto line = [](int n) {
    std::string s = "Row " + std::to_string(n) + " ";
    while (s.size() < 60) s += static_cast<char>('A' + (n * 3 + s.size()) % 26);
    return s;
  };
  const char* tools[] = {" PROMPT  ", " FIELD   ", " MEMO    ", " TICKER  "};
  for (int r = 2; r < 22; ++r) text(r, 1, tools[r % 4], 0x30);
  for (int r = 2; r < 22; ++r) text(r, 16, line(r), 0x1F);
  render();
  for (int r = 2; r < 22; ++r) text(r, 16, line(r + 1), 0x1F);
  std::string out = render();
  // Without the scroll: 20 rows of 60 cells. With it: the palette's 20
  // rows of 9 cells and one new row.
  EXPECT_LT(out.size(), 20u * 9 + 200);
}

// Random scribbles over many frames, in colour and mono, on terminals as
// wide as the screen and wider, in the 16 colours and in the two extended
// palettes: the terminal always ends up as the frame, and only the
// extended palettes ever send an extended colour.
TEST_F(RendererTest, RandomFramesAreReproducedExactly) {
  for (int variant = 0; variant < 7; ++variant) {
    SCOPED_TRACE(variant);
    start(variant < 2 ? 25 : 50, 80, 50, variant % 2 ? 100 : 80, variant == 1);
    renderer_.set_bright_is_bold(variant == 4);
    renderer_.set_palette(variant == 5 ? Palette::kBrown256 : variant == 6 ? Palette::kPcTrueColour : Palette::kAnsi16);
    std::mt19937 rng(1234 + variant);
    for (int frame = 0; frame < 150; ++frame) {
      if (rng() % 5 == 0) {
        // A block of rows moves up or down, as a scrolled window does.
        int top = rng() % rows_, bottom = top + rng() % (rows_ - top);
        int k = static_cast<int>(rng() % 7) - 3;
        std::vector<Cell> before = cells_;
        for (int r = top; r <= bottom; ++r)
          if (r + k >= 0 && r + k < rows_)
            std::copy_n(before.begin() + (r + k) * cols_, cols_, cells_.begin() + r * cols_);
      }
      int changes = rng() % 40;
      for (int i = 0; i < changes; ++i) {
        int r = rng() % rows_, c = rng() % cols_;
        int len = 1 + rng() % 12;
        uint8_t colour = static_cast<uint8_t>(rng() % 3 ? 0x17 : rng());
        for (int k = 0; k < len && c + k < cols_; ++k) put(r, c + k, static_cast<uint8_t>(rng()), colour);
      }
      cursor_visible_ = rng() % 2;
      cursor_row_ = rng() % rows_;
      cursor_col_ = rng() % cols_;
      cursor_style_ = rng() % 2 ? 2 : 4;
      render();
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(term_->extended_colours, variant >= 5);
  }
}

}  // namespace
