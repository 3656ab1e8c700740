#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "vt_screen.h"

using namespace plat;

namespace {

// The variants the random tests run: screen and terminal sizes, mono, the
// Linux console's bold, the palettes.
struct Variant {
  int rows, term_rows, term_cols;
  bool mono, bright_is_bold;
  Palette palette;
};
constexpr Variant kVariants[] = {
    {25, 50, 80, false, false, Palette::kAnsi16},  {25, 50, 100, true, false, Palette::kAnsi16},
    {50, 50, 80, false, false, Palette::kAnsi16},  {50, 50, 100, false, false, Palette::kAnsi16},
    {50, 50, 80, false, true, Palette::kAnsi16},   {50, 50, 100, false, false, Palette::kBrown256},
    {50, 50, 80, false, false, Palette::kPcTrueColour},
};

// A program screen plus the renderer and a terminal that interprets what
// the renderer sends, so that every test also checks the terminal ends up
// showing the frame.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { start(25, 80, 25, 80); }

  void start(int rows, int cols, int term_rows, int term_cols, bool mono = false, TerminalCaps caps = {}) {
    rows_ = rows;
    cols_ = cols;
    mono_ = mono;
    cells_.assign(static_cast<size_t>(rows) * cols, Cell{' ', 0x07});
    term_ = std::make_unique<VtScreen>(term_rows, term_cols, caps);
    renderer_ = TerminalRenderer();
    renderer_.set_terminal_size(term_rows, term_cols);
    renderer_.set_caps(caps);
  }
  void start(const Variant& v, TerminalCaps caps = {}) {
    start(v.rows, 80, v.term_rows, v.term_cols, v.mono, caps);
    renderer_.set_bright_is_bold(v.bright_is_bold);
    renderer_.set_palette(v.palette);
  }

  // A blue form on rows 1-23 with the cursor at row 3, column 4, and a
  // cyan status bar on row 24, shown.
  void show_form_and_status_bar() {
    for (int r = 1; r < 24; ++r) text(r, 0, std::string(80, ' '), 0x1F);
    text(24, 0, std::string(80, ' '), 0x30);
    cursor_visible_ = true;
    cursor_row_ = 3;
    cursor_col_ = 4;
    render();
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
  show_form_and_status_bar();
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

// One frame of random scribbles over the last: sometimes a block of rows
// moved up or down (a scrolled window), runs of random glyphs in grey on
// blue or a random colour, the cursor anywhere or hidden.
void scribble(std::mt19937& rng, std::vector<Cell>& cells, int rows, int cols, bool& cursor_visible,
              int& cursor_row, int& cursor_col, int& cursor_style) {
  if (rng() % 5 == 0) {
    int top = rng() % rows, bottom = top + rng() % (rows - top);
    int k = static_cast<int>(rng() % 7) - 3;
    std::vector<Cell> before = cells;
    for (int r = top; r <= bottom; ++r)
      if (r + k >= 0 && r + k < rows) std::copy_n(before.begin() + (r + k) * cols, cols, cells.begin() + r * cols);
  }
  int changes = rng() % 40;
  for (int i = 0; i < changes; ++i) {
    int r = rng() % rows, c = rng() % cols;
    int len = 1 + rng() % 12;
    uint8_t colour = static_cast<uint8_t>(rng() % 3 ? 0x17 : rng());
    for (int k = 0; k < len && c + k < cols; ++k) cells[static_cast<size_t>(r) * cols + c + k] = {static_cast<uint8_t>(rng()), colour};
  }
  cursor_visible = rng() % 2;
  cursor_row = rng() % rows;
  cursor_col = rng() % cols;
  cursor_style = rng() % 2 ? 2 : 4;
}


// Random scribbles over many frames, in colour and mono, on terminals as
// wide as the screen and wider, in the 16 colours and in the two extended
// palettes: the terminal always ends up as the frame, and only the
// extended palettes ever send an extended colour.
TEST_F(RendererTest, RandomFramesAreReproducedExactly) {
  for (size_t variant = 0; variant < std::size(kVariants); ++variant) {
    SCOPED_TRACE(variant);
    start(kVariants[variant]);
    std::mt19937 rng(1234 + static_cast<unsigned>(variant));
    for (int frame = 0; frame < 150; ++frame) {
      scribble(rng, cells_, rows_, cols_, cursor_visible_, cursor_row_, cursor_col_, cursor_style_);
      render();
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(term_->extended_colours, kVariants[variant].palette != Palette::kAnsi16);
  }
}

// A terminal that lists nothing beyond what every ANSI terminal does gets
// exactly the bytes it always got: the same random frames as above, their
// output's length and checksum pinned.
TEST_F(RendererTest, PlainTerminalsGetTheSameBytesAsBefore) {
  struct Pinned {
    size_t bytes;
    uint64_t checksum;
  } pinned[std::size(kVariants)] = {
      {75132, 0x1e35d8f23fdfcc26ull}, {69646, 0x3d12e383f7a906caull}, {75578, 0x2a52009d0653bbd0ull},
      {84740, 0xce9874723f635e13ull}, {78221, 0xd89366f551199685ull}, {88114, 0x52b50f3d0abe6098ull},
      {123682, 0x3e0837f272532d51ull},
  };
  for (size_t variant = 0; variant < std::size(kVariants); ++variant) {
    SCOPED_TRACE(variant);
    start(kVariants[variant]);
    std::mt19937 rng(1234 + static_cast<unsigned>(variant));
    std::string all;
    for (int frame = 0; frame < 150; ++frame) {
      scribble(rng, cells_, rows_, cols_, cursor_visible_, cursor_row_, cursor_col_, cursor_style_);
      all += render();
      if (HasFatalFailure()) return;
    }
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char ch : all) h = (h ^ ch) * 1099511628211ull;
    EXPECT_EQ(all.size(), pinned[variant].bytes);
    EXPECT_EQ(h, pinned[variant].checksum);
  }
}

// What the terminals of the usual families list (see caps_from_term).
TerminalCaps caps_of(bool bce, bool ech, bool hpa_vpa, bool sc_rc) {
  TerminalCaps caps;
  caps.bce = bce;
  caps.ech = ech;
  caps.hpa = caps.vpa = hpa_vpa;
  caps.sc_rc = sc_rc;
  return caps;
}
const TerminalCaps kXterm = caps_of(true, true, true, true);
const TerminalCaps kScreen = caps_of(false, false, true, true);
const TerminalCaps kVt220 = caps_of(false, true, false, true);
const TerminalCaps kBceOnly = caps_of(true, false, false, false);

// The random frames again, with blank stretches in all kinds of colours
// and attributes among them, on terminals of each family: whatever the
// renderer sends them (erases, column and row addresses, the saved
// cursor), they end up as the frame, and they are sent nothing they lack.
TEST_F(RendererTest, RandomFramesAreReproducedOnEveryKindOfTerminal) {
  const TerminalCaps kinds[] = {kXterm, kScreen, kVt220, kBceOnly};
  for (size_t kind = 0; kind < std::size(kinds); ++kind)
    for (size_t variant = 0; variant < std::size(kVariants); ++variant) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " variant " << variant);
      start(kVariants[variant], kinds[kind]);
      std::mt19937 rng(99 + static_cast<unsigned>(variant));
      for (int frame = 0; frame < 100; ++frame) {
        scribble(rng, cells_, rows_, cols_, cursor_visible_, cursor_row_, cursor_col_, cursor_style_);
        int blanks = rng() % 6;
        for (int i = 0; i < blanks; ++i) {
          int r = rng() % rows_, c = rng() % cols_, len = 1 + rng() % 80;
          uint8_t colour = static_cast<uint8_t>(rng() % 2 ? 0x17 : rng());
          for (int k = 0; k < len && c + k < cols_; ++k) put(r, c + k, ' ', colour);
        }
        if (rng() % 25 == 0) cells_.assign(cells_.size(), Cell{' ', static_cast<uint8_t>(rng())});
        render();
        if (HasFatalFailure()) return;
      }
    }
}

// Exact bytes for what the capabilities add, after a first frame of a
// blue row 3 with the cursor at `from`.
TEST_F(RendererTest, CapabilitiesGiveShorterSequences) {
  struct Case {
    const char* what;
    TerminalCaps caps;
    std::pair<int, int> from, to;  // the cursor
    std::vector<std::tuple<int, std::string, uint8_t>> writes;  // on row 3
    std::string bytes;
  } cases[] = {
      {"far left: the column alone", kScreen, {5, 60}, {5, 5}, {}, "\x1b[6G"},
      {"without it: back by a count", {}, {5, 60}, {5, 5}, {}, "\x1b[55D"},
      {"far up: the row alone", kScreen, {20, 10}, {2, 10}, {}, "\x1b[3d"},
      {"without it: up by a count", {}, {20, 10}, {2, 10}, {}, "\x1b[18A"},
      {"new row, one left: the row alone and a backspace", kScreen, {20, 10}, {2, 9}, {}, "\x1b[3d\b"},
      {"a blue row's end: erase to the end", kXterm, {3, 0}, {3, 2}, {{0, "ab", 0x1F}, {2, std::string(78, ' '), 0x1F}},
       "ab\x1b[K"},
      {"inside a row: erase a count", kXterm, {3, 10}, {3, 10}, {{10, std::string(30, ' '), 0x1F}}, "\x1b[30X"},
      {"a short stretch stays blanks", kXterm, {3, 10}, {3, 14}, {{10, std::string(4, ' '), 0x1F}}, "    "},
      {"in another colour", kXterm, {3, 10}, {3, 10}, {{10, std::string(30, ' '), 0x2F}}, "\x1b[42m\x1b[30X"},
      {"without bce: blanks", kScreen, {3, 10}, {3, 20}, {{10, std::string(10, ' '), 0x1F}}, "\x1b[97;44m          "},
      {"blinking blanks are painted", kXterm, {3, 10}, {3, 20}, {{10, std::string(10, ' '), 0x9F}},
       "\x1b[5m          "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(25, 80, 25, 80, false, c.caps);
    text(3, 0, std::string(80, 'x'), 0x1F);
    cursor_visible_ = true;
    std::tie(cursor_row_, cursor_col_) = c.from;
    render();
    for (const auto& [col, s, colour] : c.writes) text(3, col, s, colour);
    std::tie(cursor_row_, cursor_col_) = c.to;
    EXPECT_EQ(render(), c.bytes);
  }
}

// With bce a screen mostly of one colour is cleared in it, and the cells
// of other colours painted over; so is a later frame that changes most
// of the screen (a colour scheme). Without bce every blank is sent, and a
// screen smaller than the terminal is cleared in the terminal's colours,
// which the part outside it keeps.
TEST_F(RendererTest, ScreensMostlyOfOneColourAreClearedInIt) {
  auto fill = [&](uint8_t colour) {
    for (int r = 0; r < 25; ++r) text(r, 0, std::string(80, ' '), colour);
  };
  start(25, 80, 25, 80, false, kXterm);
  fill(0x1F);
  text(12, 30, "Banner", 0x1E);
  EXPECT_EQ(render(), "\x1b[0;97;44m\x1b[H\x1b[2J\x1b[?25l\x1b[13;31H\x1b[93m\x1b" "7Banner");
  fill(0x2F);
  EXPECT_EQ(render(), "\x1b[97;42m\x1b[H\x1b[2J");
  start(25, 80, 25, 80, false, kScreen);
  fill(0x1F);
  EXPECT_GT(render().size(), 2000u);
  start(25, 80, 40, 120, false, kXterm);
  fill(0x1F);
  EXPECT_EQ(render().rfind("\x1b[m\x1b[H\x1b[2J", 0), 0u);
}

// A place painted with every key far from the cursor (the status bar's
// column digits) is saved once and come back to with two bytes.
TEST_F(RendererTest, SavedCursorServesAPlacePaintedAgainAndAgain) {
  start(25, 80, 25, 80, false, kXterm);
  show_form_and_status_bar();
  text(24, 70, "5", 0x30);
  cursor_col_ = 5;
  EXPECT_EQ(render(), "\x1b[25;71H\x1b" "75\x1b[4;6H");
  text(24, 70, "6", 0x30);
  cursor_col_ = 6;
  EXPECT_EQ(render(), "\x1b" "86\x1b[4;7H");
}

}  // namespace
