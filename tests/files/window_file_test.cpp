// vreadwindow over the headless screen: sound files in every mode, and a
// table of damaged files that must leave nothing behind.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "casement/window_file.h"
#include "casement/window_record.h"
#include "tests/support/window_writer.h"
#include "tests/support/headless_fixture.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty working directory of its own, so window files can be named without a
// path and a file left by one test cannot be found by the next.
class WindowFileTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           (std::string("scrivo_winfile_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    // A parameterised test's name holds a slash, as in "IsRefusedLeavingNothing/0", so dir_ can be
    // two levels deep; create_directories makes the parent as well, where create_directory would
    // fail.
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    // Leave the directory before removing it: a process whose working directory is gone gets an
    // error from current_path(), which the next SetUp calls.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

// Works on the record in memory, with no file or screen, hence a plain TEST.
TEST(WindowRecordCodec, RoundTripsEveryMember) {
  WindowFixture f;
  f.record.cursor_row = 2;
  f.record.cursor_col = 3;
  f.record.title_length[TI_TOP] = 4;
  f.record.title_length[TI_RIGHT] = 5;
  f.record.title_length[TI_LEFT] = 7;
  f.record.title_attr[TI_LEFT] = 64;
  // Seal after the last change to a member and before encoding; otherwise the stored check is
  // stale and the CheckWindowRecord call below does not return 0.
  SealWindowRecord(f.record);
  uint8_t bytes[kWindowRecordSize];
  EncodeWindowRecord(f.record, bytes);
  // A few members at their stored offsets, little-endian.
  EXPECT_EQ(bytes[0x2E], 4);     // logical rows
  EXPECT_EQ(bytes[0x2C], 10);    // logical columns
  EXPECT_EQ(bytes[0x22], 5);     // screen row
  EXPECT_EQ(bytes[0x3A], 0xC4);  // frame string
  EXPECT_EQ(bytes[0x5E], 6);     // shadow direction
  EXPECT_EQ(bytes[0x54], 7);     // left title length
  EXPECT_EQ(bytes[0x64], 64);    // left title attribute
  // Stored as a 16-bit two's complement number: -3 is FFFDh, so FDh comes first and FFh second.
  EXPECT_EQ(bytes[0x56], 0xFD);  // top justification -3, low byte
  EXPECT_EQ(bytes[0x57], 0xFF);
  StoredWindowRecord back;
  ASSERT_TRUE(DecodeWindowRecord(bytes, sizeof bytes, back));
  uint8_t again[kWindowRecordSize];
  // Encoding the decoded record again and comparing all the bytes finds a member lost on the way
  // without naming each one.
  EncodeWindowRecord(back, again);
  EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));
  EXPECT_EQ(back.title_length[TI_RIGHT], 5);
  EXPECT_EQ(back.title_just[TI_TOP], CENTERJUST);
  EXPECT_EQ(CheckWindowRecord(back, 25, 80), 0);
  // One byte short of a record is refused, not decoded in part.
  EXPECT_FALSE(DecodeWindowRecord(bytes, kWindowRecordSize - 1, back));
}

TEST_F(WindowFileTest, HiddenAndShownModes) {
  WindowFixture f;
  WriteFixture("A.WIN", f.bytes());
  // The file was written as A.WIN: the name is found whatever its case. The result is an int
  // because it carries either a new handle, above 0, or an error code.
  int hidden = vreadwindow(0, WF_HIDDEN, "a.win");
  ASSERT_GT(hidden, 0);
  WindowRecord* w = vrecord(static_cast<HWND>(hidden));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->options & WO_SHOWN);  // shown flag set, still hidden
  EXPECT_EQ(w->log_height, 4);
  EXPECT_EQ(w->log_width, 10);
  EXPECT_EQ(w->screen_row, 5);
  EXPECT_EQ(w->screen_col, 10);
  EXPECT_STREQ(w->titles[TI_TOP], "Top");
  EXPECT_STREQ(w->titles[TI_BOTTOM], "Bottom");
  EXPECT_EQ(w->titles[TI_LEFT], nullptr);
  EXPECT_EQ(w->title_just[TI_BOTTOM], RIGHTJUST);
  EXPECT_STREQ(w->frame, SINGLEFRAME);
  // The fixture's image holds 'a' + (row * 7 + column) % 26, so each row starts seven letters on:
  // cell (1, 2) is 1 * 7 + 2 = 9, a 'j'.
  EXPECT_EQ(w->cell(1, 2)[0], 'a' + 9);
  EXPECT_EQ(_kzerror, 0);

  // Reading the same file again makes a second window beside the first, with a handle of its own.
  int shown = vreadwindow(0, WF_AS_SAVED, "A.WIN");
  ASSERT_GT(shown, 0);
  EXPECT_NE(shown, hidden);
  EXPECT_TRUE(vrecord(static_cast<HWND>(shown))->options & WO_SHOWN);
  // Interior at (5, 10); frame one outside; shadow one further right/down.
  EXPECT_EQ(screen->text(5, 10, 10), "abcdefghij");
  EXPECT_EQ(screen->char_at(4, 9), 0xDA);
  // "Top" is centred over the 10 interior columns: (10 - 3) / 2 = 3 columns in from column 10
  // gives 13.
  EXPECT_EQ(screen->text(4, 13, 3), "Top");
  // The interior covers rows 5 to 8 and columns 10 to 19, the frame reaches row 9 and column 20,
  // so the shadow's far corner is (10, 21).
  EXPECT_EQ(screen->char_at(10, 21), 0xB0);
  EXPECT_EQ(vdelete(static_cast<HWND>(shown), 0), 0);
  EXPECT_EQ(vdelete(static_cast<HWND>(hidden), 0), 0);
}

TEST_F(WindowFileTest, CheckModeOnlyOpensTheFile) {
  WriteFixture("JUNK.WIN", {1, 2, 3});
  // Three bytes are no window record, yet the check succeeds: it does not read the contents, and
  // hands back the 42 it was given although the test created no window.
  EXPECT_EQ(vreadwindow(42, WF_CHECK, "junk.win"), 42);
  EXPECT_EQ(vreadwindow(42, WF_CHECK, "missing.win"), KZ_FILE);
  EXPECT_EQ(_kzerror, KZ_FILE);
  EXPECT_EQ(std::string(ErrorMessage(_kzerror)), "Window file missing.win cannot be opened");
  // junk.win can be opened, so KZ_BADARG comes from the mode alone.
  for (int mode : {-1, 5, 100}) EXPECT_EQ(vreadwindow(42, mode, "junk.win"), KZ_BADARG);
}

// A FIFO nobody writes to, an endless device or a directory named as the
// window file: the error of a file that cannot be opened, in every mode,
// at once.
TEST_F(WindowFileTest, OnlyARegularFileIsAWindowFile) {
  // A plain open of a FIFO for reading waits until a writer opens it, so a reader that did so
  // would hang the test here, not fail it.
  ASSERT_EQ(::mkfifo("fifo.win", 0600), 0);
  fs::create_directories("dir.win");
  int target = vcreate(5, 10, 0, 0);
  ASSERT_GT(target, 0);
  for (const char* name : {"FIFO.WIN", "/dev/zero", "DIR.WIN"}) {
    for (int mode : {WF_CHECK, WF_HIDDEN, WF_AS_SAVED, WF_COPY, WF_TEXT}) {
      // Copy and text modes get a real window, so that KZ_FILE cannot be masked by the error for a
      // bad handle.
      int expected_target = mode == WF_COPY || mode == WF_TEXT ? target : 0;
      EXPECT_EQ(vreadwindow(expected_target, mode, name), KZ_FILE) << name << " mode " << mode;
    }
  }
}

TEST_F(WindowFileTest, CopyModeFillsOnlyTheCommonPart) {
  WindowFixture f;
  WriteFixture("A.WIN", f.bytes());
  // Both windows start with attribute 1, which marks the cells the copy has not reached; the
  // file's window is 4 by 10, larger than this one and smaller than the next.
  HWND small = vcreate(2, 5, 1, 0);
  HWND big = vcreate(6, 14, 1, 0);
  ASSERT_GT(small, 0);
  ASSERT_EQ(vreadwindow(small, WF_COPY, "A.WIN"), small);
  WindowRecord* s = vrecord(small);
  EXPECT_EQ(s->cell(0, 0)[0], 'a');
  EXPECT_EQ(s->cell(1, 4)[0], 'a' + 11);
  EXPECT_EQ(s->cell(1, 4)[1], 7);
  ASSERT_EQ(vreadwindow(big, WF_COPY, "A.WIN"), big);
  WindowRecord* b = vrecord(big);
  // The last cell of the file's window: (3 * 7 + 9) % 26 = 4, an 'e'. The next column and the next
  // row must still have attribute 1.
  EXPECT_EQ(b->cell(3, 9)[0], 'a' + (3 * 7 + 9) % 26);
  EXPECT_EQ(b->cell(3, 10)[1], 1);  // outside the file's window: untouched
  EXPECT_EQ(b->cell(4, 0)[1], 1);
  EXPECT_EQ(kzscreen.window_count, 2);  // no window left from the copy
  EXPECT_EQ(vreadwindow(77, WF_COPY, "A.WIN"), KZ_BADHANDLE);
}

TEST_F(WindowFileTest, TextModeWritesThroughTheTeletype) {
  WriteFixture("T.TXT", {'o', 'n', 'e', '\r', '\n', 't', 'w', 'o', 0, '\n', 't', 'h', 'r', 'e', 'e', '\n',
                         'f', 'o', 'u', 'r', '\n'});
  HWND w = vcreate(3, 12, 1, 0);
  ASSERT_EQ(vreadwindow(w, WF_TEXT, "t.txt"), w);
  WindowRecord* r = vrecord(w);
  auto row = [&](int n) {
    std::string s;
    // A cell holding 0 is shown as a blank, so the zero byte after "two" compares equal whether it
    // was skipped or stored.
    for (int c = 0; c < r->log_width; ++c) s += static_cast<char>(r->cell(n, c)[0] ? r->cell(n, c)[0] : ' ');
    return s;
  };
  EXPECT_EQ(row(0), "one         ");
  EXPECT_EQ(row(1), "two         ");
  // Line ends on the last row are dropped, so the last lines run together.
  EXPECT_EQ(row(2), "threefour   ");
  EXPECT_EQ(vreadwindow(w, WF_TEXT, "none.txt"), KZ_FILE);
  EXPECT_EQ(std::string(ErrorMessage(_kzerror)), "Text file none.txt cannot be opened");
}

// --- damaged files --------------------------------------------------------

struct Damage {
  const char* what;
  // Applied to a fresh fixture before its bytes are built, so one case cannot affect another.
  std::function<void(WindowFixture&)> change;
};

// Each entry breaks one rule and keeps the others satisfied where they would hide it. Positions
// count the frame and shadow: screen_col 69 puts the interior at 69 to 78, the frame at 79 and the
// shadow at 80, one past an 80-column screen.
const Damage kDamages[] = {
    {"record check", [](WindowFixture& f) { f.keep_lengths = true; f.record.check = 1; }},
    {"negative title length", [](WindowFixture& f) {
       // The altered length is kept and the record sealed again, so that the length is refused and
       // not a stale check.
       f.keep_lengths = true;
       f.record.title_length[TI_RIGHT] = -2;
       SealWindowRecord(f.record);
     }},
    {"huge title length", [](WindowFixture& f) {
       f.keep_lengths = true;
       f.record.title_length[TI_LEFT] = 30000;
       SealWindowRecord(f.record);
     }},
    {"element size", [](WindowFixture& f) { f.record.element_size = 39; }},
    {"element count", [](WindowFixture& f) { f.record.element_count = 3; }},
    {"negative element size", [](WindowFixture& f) {
       // -40 * -2 is still 80, the size of the image, so a test of the product alone would let
       // this through.
       f.record.element_size = -40;
       f.record.element_count = -2;
     }},
    {"zero logical rows", [](WindowFixture& f) { f.record.log_rows = 0; }},
    {"negative logical columns", [](WindowFixture& f) {
       // Both are negative for the same reason: -4 * -10 still gives 40 cells.
       f.record.log_cols = -10;
       f.record.log_rows = -4;
     }},
    {"too many cells", [](WindowFixture& f) {
       // 200 * 200 cells of 2 bytes are 80000, and so is 20000 * 4: the sizes agree, leaving the
       // number of cells as what is wrong.
       f.record.log_rows = 200;
       f.record.log_cols = 200;
       f.record.element_size = 20000;
       f.record.element_count = 4;
     }},
    {"physical rows zero", [](WindowFixture& f) { f.record.phys_rows = 0; }},
    {"physical rows beyond logical", [](WindowFixture& f) { f.record.phys_rows = 5; }},
    {"physical columns beyond the screen", [](WindowFixture& f) { f.record.phys_cols = 81; }},
    {"view beyond logical", [](WindowFixture& f) { f.record.view_row = 1; }},
    {"negative view", [](WindowFixture& f) { f.record.view_col = -1; }},
    {"cursor outside", [](WindowFixture& f) { f.record.cursor_row = 4; }},
    {"screen row off screen", [](WindowFixture& f) { f.record.screen_row = 25; }},
    {"negative screen column", [](WindowFixture& f) { f.record.screen_col = -3; }},
    {"frame off the top", [](WindowFixture& f) { f.record.screen_row = 0; }},
    {"shadow off the right", [](WindowFixture& f) { f.record.screen_col = 69; }},
    {"frame attribute", [](WindowFixture& f) { f.record.frame_attr = 65; }},
    {"clear attribute", [](WindowFixture& f) { f.record.clear_attr = -1; }},
    {"default attribute", [](WindowFixture& f) { f.record.default_attr = 300; }},
    {"title attribute", [](WindowFixture& f) { f.record.title_attr[TI_BOTTOM] = 99; }},
    {"shadow attribute", [](WindowFixture& f) { f.record.shadow_attr = 70; }},
    {"justification", [](WindowFixture& f) { f.record.title_just[TI_RIGHT] = 7; }},
    {"shadow direction", [](WindowFixture& f) { f.record.shadow_dir = 3; }},
    {"frame string unterminated", [](WindowFixture& f) { std::memset(f.record.frame, 'x', 22); }},
    {"frame string too long", [](WindowFixture& f) { std::memset(f.record.frame, 'x', 12); }},
    {"frame string too short", [](WindowFixture& f) {
       // One character with a proper terminator, so only the string's length is at fault.
       std::memset(f.record.frame, 0, 22);
       f.record.frame[0] = '-';
     }},
    {"image attribute", [](WindowFixture& f) { f.image[5] = 65; }},
};

class DamagedWindowFile : public WindowFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedWindowFile, IsRefusedLeavingNothing) {
  WindowFixture f;
  GetParam().change(f);
  WriteFixture("BAD.WIN", f.bytes());
  // Attribute 5 marks the target's cells, so that anything copied from a refused file shows.
  HWND target = vcreate(3, 3, 5, 0);
  int before = kzscreen.window_count;
  for (int mode : {WF_COPY, WF_HIDDEN, WF_AS_SAVED}) {
    EXPECT_EQ(vreadwindow(target, mode, "BAD.WIN"), KZ_FILE) << GetParam().what << " mode " << mode;
    EXPECT_EQ(_kzerror, KZ_FILE);
    EXPECT_EQ(std::string(ErrorMessage(_kzerror)), "Window file BAD.WIN is damaged");
    EXPECT_EQ(kzscreen.window_count, before);
    // The "image attribute" case spoils byte 5, the third cell's attribute; a copy that checked as
    // it went would already have overwritten cell (0, 0).
    EXPECT_EQ(vrecord(target)->cell(0, 0)[1], 5);
  }
}

// Makes one test per table entry, numbered by its index; the text in what tells which damage
// failed.
INSTANTIATE_TEST_SUITE_P(Table, DamagedWindowFile, ::testing::ValuesIn(kDamages));

TEST_F(WindowFileTest, TruncationAtEveryBoundaryIsRefused) {
  WindowFixture f;
  std::vector<uint8_t> whole = f.bytes();
  // Description 256, "Top\0" 4, "Bottom\0" 7, image 80.
  const size_t cuts[] = {0, 1, 105, 106, 255, 256, 258, 260, 263, 266, 267, 268, 300, whole.size() - 1};
  HWND target = vcreate(3, 3, 5, 0);
  // The parts end at 256, 260, 267 and 347. Cutting there or a byte to either side covers a part
  // missing whole, begun, or one byte short.
  for (size_t cut : cuts) {
    std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
    WriteFixture("CUT.WIN", part);
    for (int mode : {WF_COPY, WF_HIDDEN, WF_AS_SAVED}) {
      EXPECT_EQ(vreadwindow(target, mode, "CUT.WIN"), KZ_FILE) << "cut " << cut;
      EXPECT_EQ(std::string(ErrorMessage(_kzerror)), "Window file CUT.WIN is damaged") << "cut " << cut;
      EXPECT_EQ(kzscreen.window_count, 1);
      EXPECT_EQ(vrecord(target)->cell(0, 0)[1], 5);
    }
  }
  // The same bytes uncut are accepted, which shows that the cuts caused the refusals.
  WriteFixture("CUT.WIN", whole);
  int h = vreadwindow(0, WF_HIDDEN, "CUT.WIN");
  EXPECT_GT(h, 0);
}

TEST_F(WindowFileTest, TitleWithoutTerminatorIsCutAtItsLength) {
  WindowFixture f;
  std::vector<uint8_t> bytes = f.bytes();
  // The titles start at 256, after the description, so +3 is the zero behind "Top". The record is
  // not sealed again, and the file is still accepted.
  bytes[256 + 3] = 'X';  // "TopX" with no terminating zero
  WriteFixture("T.WIN", bytes);
  int h = vreadwindow(0, WF_HIDDEN, "T.WIN");
  ASSERT_GT(h, 0);
  EXPECT_STREQ(vrecord(static_cast<HWND>(h))->titles[TI_TOP], "Top");
}

}  // namespace
