// The whole designer loading forms: a resource file named on the command
// line, File > Load with its pick list, Read Window, and Test Form on a
// loaded form.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "casement/input.h"
#include "designer/core/editor_state.h"
#include "tests/support/resource_writer.h"
#include "tests/support/as_nobody.h"
#include "tests/support/designer_run.h"

namespace {

// Runs the designer in a fresh directory holding the given files.
class DesignerLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir = std::filesystem::current_path();
    // The default directory holds 32 characters: a short name.
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("dl" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir);
    std::filesystem::remove_all(dir);
  }
  static Bytes demo() {
    FormFileSpec f = DemoFormSpec();
    f.compressed = true;
    return f.Build();
  }
  // The demonstration edition, or with `full` the full edition; `at_start`
  // comes right after the banner, where a form named on the command line
  // is loaded.
  DesignerRun Run(const std::vector<std::string>& args, std::vector<Step> more, bool full = false,
                  const std::vector<Step>& at_start = {}) {
    std::vector<Step> steps = full ? FullStartUpSteps() : StartUpSteps();
    steps.insert(steps.begin() + 1, at_start.begin(), at_start.end());
    steps.insert(steps.end(), more.begin(), more.end());
    std::vector<Step> quit = full ? FullQuitSteps() : QuitSteps();
    steps.insert(steps.end(), quit.begin(), quit.end());
    return RunDesignerSteps(args, steps, 25, full);
  }
  std::filesystem::path old_dir, dir;
};

TEST_F(DesignerLoad, CommandLineLoadsTheFormIntoSlotA) {
  WriteBytes("demo.frm", demo());
  DesignerRun run = Run({"demo"}, {{"Form1 demo.frm", {}},
                                              {"Name:      XXXXXXXXXX", {}},
                                              {"Serial No: XXXXXXXXXXXX", {}}});
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// A path of over 200 characters, absolute, whose folders hold points and
// whose file is named without its extension: the whole path is opened and
// the status bar shows the file's name.
TEST_F(DesignerLoad, CommandLineOpensAFormByALongAbsolutePath) {
  std::filesystem::path folder = dir;
  while (folder.string().size() < 191) folder /= "forms.v" + std::to_string(folder.string().size());
  std::filesystem::create_directories(folder);
  std::filesystem::path file = folder / "customer";
  ASSERT_GE(file.string().size(), 200u);
  WriteBytes((file.string() + ".frm").c_str(), demo());
  DesignerRun run = Run({file.string()}, {{"Form1 customer.frm", {}}, {"Name:      XXXXXXXXXX", {}}});
  EXPECT_EQ(run.failure, "");
}

// A current directory longer than the default directory's room: Load still
// lists its files rather than those of a cut path.
TEST_F(DesignerLoad, FileLoadWorksInALongCurrentDirectory) {
  std::filesystem::path deep = dir / std::string(40, 'd');
  std::filesystem::create_directories(deep);
  std::filesystem::current_path(deep);
  WriteBytes("DEMO.FRM", demo());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"DEMO.FRM", {'\r'}},
                             {"Form1 DEMO.FRM", {}},
                             {"Name:      XXXXXXXXXX", {}}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, CommandLineFileThatFailsLeavesANewUnnamedForm) {
  Bytes b = demo();
  b.resize(b.size() / 2);
  WriteBytes("HALF.FRM", b);
  // The message comes between the banner and the opening screen.
  std::vector<Step> steps = {{"Scrivo Version 2.0 Demo", {'\r'}},
                             {"Read error on resource file", {'\r'}},
                             {"Ashgrove Casement Functions", {'\r'}},
                             {"self-running demo?", {'N'}},
                             {"To exit Scrivo Demo press <ALT>-Q", {'\r'}},
                             {"Form1  *unnamed*", {}}};
  for (const Step& s : QuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({"HALF.FRM"}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST_F(DesignerLoad, TestFormRunsTheLoadedForm) {
  WriteBytes("demo.frm", demo());
  DesignerRun run = Run({"demo.frm"}, {{"Form1 demo.frm", {KEY_ALT_T}},
                                                  {"Customer Registration", {'S', 'm', 'i', 't', 'h'}},
                                                  {"Smith", {KEY_ESC}},
                                                  {"Form1 demo.frm", {}}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, FileLoadListsTheResourceFilesAndLoadsTheChosenOne) {
  // Upper-case names, so that the directory order is the byte order.
  WriteBytes("DEMO.FRM", demo());
  WriteBytes("SECOND.FRM", demo());
  WriteBytes("NOTME.WIN", Bytes(10, 0));
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                                     {"SECOND.FRM", {}},
                                     {"DEMO.FRM", {KEY_DOWN, '\r'}},
                                     {"Form1 SECOND.FRM", {}},
                                     {"Name:      XXXXXXXXXX", {}}});
  EXPECT_EQ(run.failure, "");
}

// The pick list stands at row 3, column 23 (its frame), 16 columns wide
// and 9 rows high, however many files the folder holds.
bool pick_list_frame_in_place(plat::Headless& h) {
  const int top = 3, left = 23, bottom = 3 + 9 + 1, right = 23 + 16 + 1;
  return h.char_at(top, left) == 0xDA && h.char_at(top, right) == 0xBF && h.char_at(bottom, left) == 0xC0 &&
         h.char_at(bottom, right) == 0xD9 && h.char_at(bottom - 1, left) == 0xB3;
}

TEST_F(DesignerLoad, FilePickListIsNineRowsHighWhateverTheFiles) {
  for (int files : {1, 9, 20}) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
    for (int i = 0; i < files; ++i) WriteBytes("F" + std::to_string(100 + i) + ".FRM", demo());
    DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                               {"F100.FRM", {}, pick_list_frame_in_place},
                               {"", {KEY_ESC}}});
    EXPECT_EQ(run.failure, "") << files << " files";
  }
}

// A folder of 20 forms: the wheel brings the last ones into the list's
// nine rows (its interior is rows 4 to 12), and a click there loads one.
TEST_F(DesignerLoad, WheelScrollsTheFilePickList) {
  FormFileSpec small;
  small.AddAtsay({0, 1, 1, 6, "Chosen"});
  for (int i = 0; i < 20; ++i) WriteBytes("F" + std::to_string(100 + i) + ".FRM", small.Build());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"F108.FRM", {}, nullptr, {{8, 30, 0, 5}}},
                             {"F113.FRM", {}, [](plat::Headless& h) { return !ScreenContains(h, "F104"); },
                              {{8, 30, 0, 20}}},
                             {"F119.FRM", {}, nullptr, Click(12, 30)},
                             {"Form1 F119.FRM", {}},
                             {"Chosen", {}}});
  EXPECT_EQ(run.failure, "");
}

// Two forms whose names differ only near their end: the list shows both
// whole, as they are on disk (the extension matched whatever its case),
// and the status bar and the Window pulldown show the chosen one's name
// shortened in the middle, so that 2026 and 2027 still tell them apart.
TEST_F(DesignerLoad, LongNamesAreListedWholeAndShownShortenedInTheirColumns) {
  FormFileSpec chosen;
  chosen.AddAtsay({0, 1, 1, 6, "Chosen 2027"});
  WriteBytes("customer_records_2026.frm", demo());
  WriteBytes("customer_records_2027.FRM", chosen.Build());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"customer_records_2026.frm", {}},
                             {"customer_records_2027.FRM", {KEY_DOWN, '\r'}},
                             {"Form1 custo~27.FRM", {}},
                             {"Chosen 2027", {KEY_ALT_W}},
                             {"A Form1  custo~27.FRM", {KEY_ESC, KEY_ESC}},
                             {"Form1 custo~27.FRM", {}}});
  EXPECT_EQ(run.failure, "");
}

// Two forms loaded whose names, shortened to the Window pulldown's 12
// columns the usual way, would both read "repor~al.frm": the pulldown
// cuts one elsewhere so that its two slots still tell them apart.
TEST_F(DesignerLoad, TheWindowPulldownNeverShowsTwoSlotsAlike) {
  WriteBytes("report_alpha_final.frm", demo());
  WriteBytes("report_omega_final.frm", demo());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"report_alpha_final.frm", {'\r'}},
                             {"Form1 repor~al.frm", {KEY_ALT_N}},
                             {"Form2  *unnamed*", {KEY_ALT_O}},
                             {"report_omega_final.frm", {KEY_DOWN, '\r'}},
                             {"Form2 repor~al.frm", {KEY_ALT_W}},
                             {"A Form1  report_alp~m", {}},
                             {"B Form2  repor~al.frm", {KEY_ESC, KEY_ESC}}});
  EXPECT_EQ(run.failure, "");
}

// A name longer than the list's 16 columns widens it, and the list moves
// left so that it stays on the screen; a name wider than the screen is
// shortened in the middle and still opens its own file.
bool wide_pick_list(plat::Headless& h) {
  const int left = 80 - 2 - 64, right = left + 64 + 1;
  return h.char_at(3, left) == 0xDA && h.char_at(3, right) == 0xBF;
}

TEST_F(DesignerLoad, TheFilePickListIsAsWideAsItsLongestName) {
  WriteBytes(std::string(56, 'w') + ".frm", demo());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {std::string(56, 'w') + ".frm", {KEY_ESC}, wide_pick_list},
                             {"Form1  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
  std::filesystem::remove(std::string(56, 'w') + ".frm");
  FormFileSpec chosen;
  chosen.AddAtsay({0, 1, 1, 6, "The second"});
  const std::string stem(200, 'x');
  WriteBytes(stem + "1.frm", demo());
  WriteBytes(stem + "2.frm", chosen.Build());
  const std::string shown = std::string(36, 'x') + "~" + std::string(32, 'x') + "2.frm";
  run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                 {shown, {KEY_DOWN, '\r'}},
                 {"The second", {}},
                 {"Form1 xxxxx~x2.frm", {}}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, FileLoadWithoutResourceFilesSaysSo) {
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                                     {"No resource files with given", {'\r'}},
                                     {"Form1  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, LoadingIntoANamedFormReplacesItsObjects) {
  WriteBytes("DEMO.FRM", demo());
  FormFileSpec small;
  small.AddAtsay({0, 1, 1, 6, "OnlyMe"});
  WriteBytes("SMALL.FRM", small.Build());
  // The demo form is named; loading SMALL over it leaves only SMALL's atsay.
  DesignerRun run = Run({"demo.frm"}, {{"Form1 DEMO.FRM", {KEY_ALT_O}},
                                                  {"SMALL.FRM", {KEY_DOWN, '\r'}},
                                                  {"Form1 SMALL.FRM", {}},
                                                  {"OnlyMe", {}}});
  EXPECT_EQ(run.failure, "");
}

Bytes panel_window() {
  StoredWindowRecord r = MemoWindowRecord(10, 40);
  std::string titles[4] = {"Panel", "", "", ""};
  Bytes image;
  const std::string text = "Hello panel";
  for (int i = 0; i < 400; ++i) {
    image.push_back(static_cast<uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' '));
    image.push_back(1);
  }
  return WindowFileBytes(r, titles, image);
}

TEST_F(DesignerLoad, ReadWindowReplacesTheFormsWindowAndObjects) {
  WriteBytes("DEMO.FRM", demo());
  WriteBytes("PANEL.WIN", panel_window());
  DesignerRun run = Run({"DEMO.FRM"}, {{"Form1 DEMO.FRM", {KEY_ALT_F}},
                                        {"Read Window", {'R', 'R'}},
                                        {"PANEL.WIN", {'\r'}},
                                        {"Hello panel", {}},
                                        // The edit view shows neither the old form nor the title.
                                        {"", {}, [](plat::Headless& h) {
                                           return !ScreenContains(h, "Name:") && !ScreenContains(h, "Panel");
                                         }}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, ReadWindowWithoutWindowFilesSaysSoAndLeavesAnEmptyForm) {
  WriteBytes("DEMO.FRM", demo());
  DesignerRun run = Run({"DEMO.FRM"}, {{"Form1 DEMO.FRM", {KEY_ALT_F}},
                                        {"Read Window", {'R', 'R'}},
                                        {"No window files on default", {'\r'}},
                                        {"", {}, [](plat::Headless& h) { return !ScreenContains(h, "Name:"); }}});
  EXPECT_EQ(run.failure, "");
}

// The pick lists offer regular files only: a FIFO, a socket or a directory
// whose name matches is no file to load.
TEST_F(DesignerLoad, PickListsLeaveOutWhatIsNotAFile) {
  for (const char* name : {"PIPE.FRM", "PIPE.WIN"}) ASSERT_EQ(::mkfifo(name, 0600), 0);
  std::filesystem::create_directories("SUB.FRM");
  std::filesystem::create_directories("SUB.WIN");
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"No resource files with given", {'\r'}},
                             {"Form1  *unnamed*", {KEY_ALT_F}},
                             {"Read Window", {'R', 'R'}},
                             {"No window files on default", {'\r'}},
                             {"Form1  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
}

TEST_F(DesignerLoad, DamagedWindowFileKeepsTheEditWindow) {
  Bytes bad = panel_window();
  bad[6] ^= 1;  // the record check
  WriteBytes("BAD.WIN", bad);
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_F}},
                             {"Read Window", {'R', 'R'}},
                             {"BAD.WIN", {'\r'}},
                             {"Error reading window file", {'\r'}},
                             {"PROMPT", {'A', 'b', 'c'}},
                             {"Abc", {}}});
  EXPECT_EQ(run.failure, "");
}

// With three forms open New is protected; closing one gives New back (it
// opens the freed slot) and Load still answers its key.
TEST_F(DesignerLoad, LoadWorksAfterClosingOneOfThreeForms) {
  WriteBytes("DEMO.FRM", demo());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_N}},
                             {"Form2", {KEY_ALT_N}},
                             {"Form3", {KEY_ALT_N, KEY_ALT_Z}},
                             {"Form1", {KEY_ALT_F}},
                             {"Read Window", {'L', 'L'}},  // Load's letter in the File pulldown
                             {"DEMO.FRM", {'\r'}},
                             {"Form1 DEMO.FRM", {KEY_ALT_N}},
                             {"Form3  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
}

// An unnamed form keeps its objects: the file is loaded over it.
TEST_F(DesignerLoad, LoadingIntoAnUnnamedFormKeepsItsObjects) {
  FormFileSpec small;
  small.AddAtsay({0, 1, 1, 6, "OnlyMe"});
  WriteBytes("SMALL.FRM", small.Build());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_1}},
                             {"PROMPT", {KEY_DOWN, KEY_DOWN, KEY_DOWN, 'K', 'e', 'e', 'p', '\r'}},
                             {"Keep", {KEY_ALT_O}},
                             {"SMALL.FRM", {'\r'}},
                             {"Form1 SMALL.FRM", {}},
                             {"OnlyMe", {}},
                             {"Keep", {}}});
  EXPECT_EQ(run.failure, "");
}

}  // namespace

namespace {

// A damaged file loaded over an unnamed form: the form keeps its prompt,
// its window (the file's would be 10 x 40 with a shadow) and its changes.
TEST_F(DesignerLoad, ADamagedFileLeavesTheUnnamedFormAsItWas) {
  FormFileSpec damaged;
  damaged.Resize(10, 40);
  damaged.window.shadow_dir = 6;
  damaged.window.shadow_char = 0xB1;
  damaged.window.shadow_attr = 7;
  Bytes whole = damaged.Build();
  // Cut inside the parameter block: the window record and titles are read.
  const long cut = static_cast<long>(whole.size()) - 2L * 10 * 40 - 2 - 2 - 100;
  WriteBytes("BAD.FRM", Bytes(whole.begin(), whole.begin() + cut));
  struct Seen {
    int rows = 0, cols = 0, shadow = -1;
    bool modified = false;
    bool operator==(const Seen&) const = default;
  } before, after;
  auto look = [](Seen& s) {
    return [&s](plat::Headless&) {
      WindowRecord* w = vrecord(EditWindow());
      s = {w->log_height, w->log_width, CurrentSlot().window.shadow_direction, CurrentSlot().modified};
      return true;
    };
  };
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_1}},
                             {"PROMPT", {KEY_DOWN, KEY_DOWN, KEY_DOWN, 'K', 'e', 'e', 'p', '\r'}},
                             {"Keep", {KEY_ALT_O}, look(before)},
                             {"BAD.FRM", {'\r'}},
                             {"Read error on resource file", {'\r'}},
                             {"Form1  *unnamed*", {}, look(after)},
                             {"Keep", {}}});
  EXPECT_EQ(run.failure, "");
  EXPECT_TRUE(before.modified);
  EXPECT_NE(before.rows, 10);
  EXPECT_TRUE(after == before) << after.rows << " x " << after.cols << ", shadow " << after.shadow
                               << (after.modified ? ", modified" : "");
}

}  // namespace

namespace {

// What a load says when its file does not open: the demonstration edition
// says it as it always has; the full edition adds the file's name and the
// platform's reason. A truncated file is no opening failure: both editions
// say it is a read error. Nothing waits on a FIFO.
struct LoadFailure {
  const char* name;  // on the command line
  const char* reason;  // in the full edition's message; null: a read error
};

bool shows_open_failure(plat::Headless& h, const LoadFailure& c, bool full) {
  const bool named = ScreenContains(h, std::string("  ") + c.name + " --");
  if (!c.reason) return ScreenContains(h, "Read error on resource file") && !named;
  if (!ScreenContains(h, "  Error opening file for read.")) return false;
  if (!full) return !named && !ScreenContains(h, c.reason);
  return named && ScreenContains(h, std::string("  ") + c.reason);
}

TEST_F(DesignerLoad, AFormThatDoesNotOpenSaysWhyInTheFullEdition) {
  std::filesystem::create_directory("folder.frm");
  ASSERT_EQ(::mkfifo("pipe.frm", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zero.frm");
  Bytes half = demo();
  half.resize(half.size() / 2);
  WriteBytes("half.frm", half);
  const LoadFailure cases[] = {
      {"missing.frm", "no such file or directory"},
      {"folder.frm", "is a directory"},
      {"pipe.frm", "is a FIFO, not a file"},
      {"zero.frm", "is a device, not a file"},
      {"half.frm", nullptr},
  };
  for (const LoadFailure& c : cases) {
    for (bool full : {false, true}) {
      auto seen = [&c, full](plat::Headless& h) { return shows_open_failure(h, c, full); };
      const char* box = c.reason ? "Error opening file for read." : "Read error on resource file";
      DesignerRun run = Run({c.name}, {{"Form1  *unnamed*", {}}}, full, {{box, {'\r'}, seen}});
      EXPECT_EQ(run.failure, "") << c.name << (full ? " in scrivo" : " in radizo");
    }
  }
}

// A file that changes between the pick list and the load: Load and Read
// Window say what stands there now.
TEST_F(DesignerLoad, AFileThatIsGoneWhenChosenSaysWhyInTheFullEdition) {
  auto replace_by = [](const char* name, bool fifo) {
    return [name, fifo](plat::Headless&) {
      std::filesystem::remove(name);
      if (fifo) return ::mkfifo(name, 0600) == 0;
      std::filesystem::create_directory(name);
      return true;
    };
  };
  WriteBytes("GONE.FRM", demo());
  WriteBytes("GONE.WIN", panel_window());
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                             {"GONE.FRM", {'\r'}, replace_by("GONE.FRM", false)},
                             {"  GONE.FRM --", {'\r'}, [](plat::Headless& h) { return ScreenContains(h, "  is a directory"); }},
                             {"Form1  *unnamed*", {KEY_ALT_F}},
                             {"Read Window", {'R', 'R'}},
                             {"GONE.WIN", {'\r'}, replace_by("GONE.WIN", true)},
                             {"  Error reading window file", {'\r'},
                              [](plat::Headless& h) {
                                return ScreenContains(h, "  GONE.WIN --") && ScreenContains(h, "  is a FIFO, not a file");
                              }},
                             {"PROMPT", {}}},
                        true);
  EXPECT_EQ(run.failure, "");
  // The demonstration edition keeps its own message for a window file.
  std::filesystem::remove("GONE.WIN");
  WriteBytes("GONE.WIN", panel_window());
  run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_F}},
                 {"Read Window", {'R', 'R'}},
                 {"GONE.WIN", {'\r'}, replace_by("GONE.WIN", true)},
                 {"  Error reading window file", {'\r'}, [](plat::Headless& h) { return !ScreenContains(h, "GONE.WIN --"); }},
                 {"PROMPT", {}}});
  EXPECT_EQ(run.failure, "");
}

// A form and a window file that an ordinary user may not read, chosen from
// the pick lists by that user: "permission denied".
TEST_F(DesignerLoad, AFileTheUserMayNotReadSaysSoInTheFullEdition) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can run the designer as another user";
  WriteBytes("SECRET.FRM", demo());
  WriteBytes("SECRET.WIN", panel_window());
  for (const char* name : {"SECRET.FRM", "SECRET.WIN"}) ASSERT_EQ(::chmod(name, 0600), 0);
  auto denied = [](const char* name) {
    return [name](plat::Headless& h) {
      return ScreenContains(h, std::string("  ") + name + " --") && ScreenContains(h, "  permission denied");
    };
  };
  int status = RunAsNobody([&] {
    DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_O}},
                               {"SECRET.FRM", {'\r'}},
                               {"  Error opening file for read.", {'\r'}, denied("SECRET.FRM")},
                               {"Form1  *unnamed*", {KEY_ALT_F}},
                               {"Read Window", {'R', 'R'}},
                               {"SECRET.WIN", {'\r'}},
                               {"  Error reading window file", {'\r'}, denied("SECRET.WIN")},
                               {"PROMPT", {}}},
                          true);
    std::fputs(run.failure.c_str(), stderr);
    return run.failure.empty() ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
