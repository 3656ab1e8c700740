// The full edition, scrivo, as a user meets it: the banner leads straight
// to the designer; Save, Save As, Save Window and Print write their files
// (the names checked, a file replaced only when the user says so, a failed
// save leaving the old file as it was); closing or leaving a changed form
// asks whether to save it first. The demonstration edition keeps its own
// answers to the same keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "casement/window_file.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/resource_writer.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A prompt and its field, named, typed into form A at its cursor.
std::vector<Step> DesignPromptAndField() {
  return {{"Form1", Join({{KEY_ALT_1}, Text("Name:"), {KEY_ENTER, KEY_RIGHT}, Text("XXXXXXXX")})},
          {"DEF", {KEY_ENTER}},
          {"UNSIGNED", Join({{KEY_ENTER, KEY_TAB}, Text("name"), {KEY_CTRL_ENTER}})},
          {"Row:  0,Col: 15", {}}};
}

// Types a name into the file name dialog (what it held first cleared)
// and presses OK.
std::vector<uint16_t> NameAndOk(const std::string& name) {
  return Join({{KEY_CTRL_K}, Text(name), {KEY_ENTER, KEY_ENTER}});
}

class FullEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir = fs::current_path();
    // The default directory holds 32 characters: a short name.
    static int serial = 0;
    dir = fs::temp_directory_path() / ("fe" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(old_dir);
    fs::remove_all(dir);
  }
  DesignerRun Run(const std::vector<std::string>& args, const std::vector<Step>& middle, bool quit = true) {
    std::vector<Step> steps = FullStartUpSteps();
    steps.insert(steps.end(), middle.begin(), middle.end());
    if (quit)
      for (const Step& s : FullQuitSteps()) steps.push_back(s);
    return RunDesignerSteps(args, steps, 25, true);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path old_dir, dir;
};

bool banner_without_demo(plat::Headless& h) {
  for (int r = 9; r <= 13; ++r)
    if (h.row_text(r).find("Demo") != std::string::npos) return false;
  return ScreenContains(h, "Scrivo Version 2.0  -  A Form Design Tool");
}

TEST_F(FullEdition, TheBannerLeadsStraightToTheDesignerAndQuitEndsThere) {
  std::vector<Step> steps = {{"Scrivo Version 2.0", {'\r'}, banner_without_demo},
                             {"Form1  *unnamed*", {KEY_ALT_Q}},
                             {"Are you sure you want to quit?", {'Y'}}};
  DesignerRun run = RunDesignerSteps({}, steps, 25, true);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST_F(FullEdition, SaveAsNamesTheFormAndSaveWritesItAgain) {
  std::vector<Step> steps = DesignPromptAndField();
  std::vector<Step> more = {
      // An unnamed form's Save goes through Save As.
      {"Row:  0,Col: 15", {KEY_ALT_S}},
      {"Save Form As", NameAndOk("order")},
      {"Form1 order.frm", Join({{KEY_ALT_7, KEY_DOWN, KEY_DOWN}, Text("more")})},
      {"more", {KEY_ALT_S}},
      // The printout takes the form's name.
      {"Row:  2,Col: 19", {KEY_ALT_P}},
      {"Form printed to order.lst", {KEY_ENTER}},
      // Saved: closing asks nothing.
      {"Row:  2,Col: 19", {KEY_ALT_Z}},
      {"Form1  *unnamed*", {}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"order.frm", "order.lst"}));
  // Started again with the file, the designer shows what was saved.
  DesignerRun again = Run({"order"}, {{"Form1 order.frm", {}}, {"Name: XXXXXXXX", {}}, {"more", {}}});
  EXPECT_EQ(again.failure, "");
}

// A form loaded from a compressed file is saved compressed, and reads back.
TEST_F(FullEdition, ACompressedFormIsSavedCompressed) {
  FormFileSpec demo = DemoFormSpec();
  demo.compressed = true;
  WriteBytes("demo.frm", demo.Build());
  DesignerRun run = Run({"demo"}, {{"Form1 demo.frm", {KEY_ALT_V}}, {"Save Form As", NameAndOk("copy")},
                                   {"Form1 copy.frm", {}}});
  EXPECT_EQ(run.failure, "");
  std::string copy = Read(dir / "copy.frm");
  ASSERT_GT(copy.size(), 30u);
  EXPECT_EQ(copy[12] & 1, 1);
  EXPECT_LT(copy.size(), Read(dir / "demo.frm").size() * 2);
  DesignerRun again = Run({"copy"}, {{"Form1 copy.frm", {}}, {"Serial No: XXXXXXXXXXXX", {}}});
  EXPECT_EQ(again.failure, "");
}

TEST_F(FullEdition, SaveAsRefusesWhatCannotBeAFileAndAsksBeforeReplacing) {
  std::ofstream("OLD.FRM", std::ios::binary) << "old bytes";
  std::vector<Step> steps = {
      {"Form1  *unnamed*", {KEY_ALT_V}},
      {"Save Form As", NameAndOk("")},
      {"No file name given", {KEY_ENTER}},
      {"Save Form As", NameAndOk("sub/")},
      {"Invalid file name", {KEY_ENTER}},
      // A name longer than the file system takes: its words for it.
      {"Save Form As", NameAndOk(std::string(300, 'n'))},
      {"file name too long", {KEY_ENTER}},
      {"Form1  *unnamed*", {KEY_ALT_V}},
      {"Save Form As", NameAndOk("missing/order")},
      {"No such directory", {KEY_ENTER}, [](plat::Headless& h) { return ScreenContains(h, "  missing/"); }},
      {"Save Form As", NameAndOk("old")},
      {"File already exists", {'N'}},
      // No: the dialog again, and Esc leaves it with nothing written.
      {"Save Form As", {KEY_ESC}},
      {"Form1  *unnamed*", {KEY_ALT_V}},
      {"Save Form As", NameAndOk("old")},
      {"File already exists", {'Y'}},
      {"Form1 OLD.FRM", {}},
  };
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), std::vector<std::string>{"OLD.FRM"});
  EXPECT_NE(Read(dir / "OLD.FRM"), "old bytes");
}

// A path longer than the entry's 60 cells scrolls through it and is saved
// whole, under the name as typed; the status bar shows the name shortened.
TEST_F(FullEdition, SaveAsTakesAPathLongerThanItsEntry) {
  const fs::path deep = dir / "a_folder_with_a_rather_long_name_for_the_entry" / "SUBDIR1";
  fs::create_directories(deep);
  const std::string typed = (deep / "customer_records_2027").string();
  ASSERT_GT(typed.size(), 60u);
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_V}},
                             {"Save Form As", NameAndOk(typed)},
                             {"Form1 custo~27.frm", {}}});
  EXPECT_EQ(run.failure, "");
  EXPECT_TRUE(fs::is_regular_file(deep / "customer_records_2027.frm"));
  EXPECT_EQ(Files(), std::vector<std::string>{"a_folder_with_a_rather_long_name_for_the_entry"});
}

// Save As offers the form's own file as it is spelt on disk: OK alone
// saves it there again.
TEST_F(FullEdition, SaveAsOffersTheFormsOwnFileAsItIsSpelt) {
  WriteBytes("Customer_Records.FRM", DemoFormSpec().Build());
  DesignerRun run = Run({"Customer_Records.FRM"}, {{"Form1 Custo~ds.FRM", {KEY_ALT_V}},
                                                   {"File Name: Customer_Records.FRM", {KEY_ENTER, KEY_ENTER}},
                                                   {"File already exists", {'Y'}},
                                                   {"Form1 Custo~ds.FRM", {}}});
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), std::vector<std::string>{"Customer_Records.FRM"});
}

// A name beyond ASCII is edited as the screen shows it and written as
// Linux spells it: "Café.frm" is offered as the cells C, a, f, é (not its
// UTF-8 bytes as glyphs), and "Résumé" typed with the PC's é (82h) saves
// "Résumé.frm" in UTF-8. A name with a character the screen lacks keeps
// its bytes when only OK is pressed.
TEST_F(FullEdition, SaveAsTakesAndOffersNamesBeyondAsciiInUtf8) {
  WriteBytes("Caf\xC3\xA9.frm", DemoFormSpec().Build());
  WriteBytes("\xE2\x82\xAC.frm", DemoFormSpec().Build());
  DesignerRun run = Run({"Caf\xC3\xA9.frm"}, {{"Form1 Caf\x82.frm", {KEY_ALT_V}},
                                              {"File Name: Caf\x82.frm ", {KEY_ENTER, KEY_ENTER}},
                                              {"File already exists", {'Y'}},
                                              {"Form1 Caf\x82.frm", {KEY_ALT_V}},
                                              {"Save Form As", NameAndOk("R\x82sum\x82")},
                                              {"Form1 R\x82sum\x82.frm", {}}});
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Caf\xC3\xA9.frm", "R\xC3\xA9sum\xC3\xA9.frm", "\xE2\x82\xAC.frm"}));
  DesignerRun euro = Run({"\xE2\x82\xAC.frm"}, {{"Form1 ?.frm", {KEY_ALT_V}},
                                                {"File Name: ?.frm ", {KEY_ENTER, KEY_ENTER}},
                                                {"File already exists", {'Y'}},
                                                {"Form1 ?.frm", {}}});
  EXPECT_EQ(euro.failure, "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Caf\xC3\xA9.frm", "R\xC3\xA9sum\xC3\xA9.frm", "\xE2\x82\xAC.frm"}));
}

// A folder where the file would go: nothing asks to replace it, the message
// says what is wrong (not that the name is too long), and Save As and Save
// Window ask for another name; Print, which has no dialog, only says so.
TEST_F(FullEdition, AFolderInPlaceOfTheFileIsRefusedAsAFolder) {
  fs::create_directory(dir / "SUB.FRM");
  fs::create_directory(dir / "PANEL.WIN");
  fs::create_directory(dir / "Form1.lst");
  const char kFolder[] = "a folder has that name";
  std::vector<Step> steps = {
      {"Form1  *unnamed*", {KEY_ALT_V}},
      {"Save Form As", NameAndOk("sub")},
      {kFolder, {KEY_ENTER}},
      {"Save Form As", {KEY_ESC}},
      {"Form1  *unnamed*", {KEY_ALT_F, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"Save Window File", NameAndOk("panel")},
      {kFolder, {KEY_ENTER}},
      {"Save Window File", {KEY_ESC}},
      {"Form1  *unnamed*", {KEY_ALT_P}},
      {kFolder, {KEY_ENTER}},
      {"Form1  *unnamed*", {}},
  };
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Form1.lst", "PANEL.WIN", "SUB.FRM"}));
}

// The message as the box shows it: the file, then the platform's reason
// (a file-size limit, as a full disk is to this process).
bool disk_full_box(plat::Headless& h) {
  return h.text(7, 22, 27) == "  Error writing keep.frm --" && ScreenContains(h, "  file too large");
}

TEST_F(FullEdition, AFailedSaveLeavesTheOldFileByteForByteAndTheFormChanged) {
  // The saved form, then the disk "fills": no file may grow past 64 bytes.
  DesignerRun first = Run({}, {{"Form1  *unnamed*", {KEY_ALT_V}}, {"Save Form As", NameAndOk("keep")}, {"keep.frm", {}}});
  ASSERT_EQ(first.failure, "");
  const std::string before = Read(dir / "keep.frm");
  ASSERT_GT(before.size(), 64u);
  FileSizeLimit full_disk(64);
  ASSERT_TRUE(full_disk.ok());
  std::vector<Step> steps = {
      {"Form1 keep.frm", Join({{KEY_ALT_7}, Text("changed")})},
      {"changed", {KEY_ALT_S}},
      {"file too large", {KEY_ENTER}, disk_full_box},
      // Still changed: closing asks, and Cancel keeps the form.
      {"Form1 keep.frm", {KEY_ALT_Z}},
      {"keep.frm has changed.", {'C'}},
      {"changed", {KEY_ALT_Q}},
      {"Are you sure you want to quit?", {'Y'}},
      {"keep.frm has changed.", {'N'}},
  };
  DesignerRun run = Run({"keep"}, steps, false);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(Read(dir / "keep.frm"), before);
  EXPECT_EQ(Files(), std::vector<std::string>{"keep.frm"});
}

// Another designer saves the form (a new file under its name) while this
// one has it open.
bool saved_by_another(plat::Headless&) {
  std::ofstream("other.tmp", std::ios::binary) << "the other designer's form";
  fs::rename("other.tmp", "keep.frm");
  return true;
}

std::string kept_bytes;  // what NO must have left in keep.frm

// A read-only file (as the superuser sees one: it may be written, its bits
// say no) and a file changed on disk since it was loaded are replaced only
// on YES; NO, which Enter picks, leaves them as they are.
TEST_F(FullEdition, SavingAsksBeforeReplacingAReadOnlyOrAChangedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "an ordinary user is refused a read-only file (a unit test shows it)";
  DesignerRun first = Run({}, {{"Form1  *unnamed*", {KEY_ALT_V}}, {"Save Form As", NameAndOk("keep")}, {"keep.frm", {}}});
  ASSERT_EQ(first.failure, "");
  fs::permissions("keep.frm", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = kept_bytes = Read(dir / "keep.frm");
  std::vector<Step> steps = {
      {"Form1 keep.frm", Join({{KEY_ALT_7}, Text("changed")})},
      {"changed", {KEY_ALT_S}},
      {"keep.frm is read-only -- replace", {KEY_ENTER}},
      {"Form1 keep.frm", {}, [](plat::Headless& h) { return !ScreenContains(h, "read-only") && Read("keep.frm") == kept_bytes; }},
      {"changed", {KEY_ALT_S}},
      {"keep.frm is read-only -- replace", {'Y'}},
      {"Form1 keep.frm", Text(" more"), saved_by_another},
      {"changed more", {KEY_ALT_S}},
      {"keep.frm has changed since it was", {KEY_ENTER}},
      {"changed more", {KEY_ALT_S},
       [](plat::Headless& h) { return !ScreenContains(h, "since") && Read("keep.frm") == "the other designer's form"; }},
      {"keep.frm has changed since it was", {'Y'}},
      {"Form1 keep.frm", {KEY_ALT_Z}},
      {"Form1  *unnamed*", {}},
  };
  DesignerRun run = Run({"keep"}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_NE(Read(dir / "keep.frm"), before);
  EXPECT_NE(Read(dir / "keep.frm"), "the other designer's form");
  EXPECT_EQ(Files(), std::vector<std::string>{"keep.frm"});
}

TEST_F(FullEdition, ClosingAndQuittingAskAboutAChangedForm) {
  std::vector<Step> steps = DesignPromptAndField();
  std::vector<Step> more = {
      // Yes saves first; leaving Save As without a name keeps the form.
      {"Row:  0,Col: 15", {KEY_ALT_Z}},
      {"Form1 has changed.", {'Y'}},
      {"Save Form As", {KEY_ESC}},
      {"Name: XXXXXXXX", {KEY_ALT_Z}},
      {"Form1 has changed.", {KEY_ESC}},
      // No closes it unsaved: form A starts again empty.
      {"Name: XXXXXXXX", {KEY_ALT_Z}},
      {"Form1 has changed.", {'N'}},
      {"Form1  *unnamed*", Join({{KEY_ALT_7}, Text("draft")})},
      // Quitting asks too: Cancel stays, Yes saves and quits.
      {"draft", {KEY_ALT_Q}},
      {"Are you sure you want to quit?", {'Y'}},
      {"Form1 has changed.", {'C'}},
      {"draft", {KEY_ALT_Q}},
      {"Are you sure you want to quit?", {'Y'}},
      {"Form1 has changed.", {'Y'}},
      {"Save Form As", NameAndOk("draft")},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = Run({}, steps, false);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(Files(), std::vector<std::string>{"draft.frm"});
}

// Load replaces a changed form only when the user says so: Cancel loads
// nothing, No loads over it unsaved, Yes saves it first.
TEST_F(FullEdition, LoadAsksBeforeAChangedFormIsReplaced) {
  WriteBytes("demo.frm", DemoFormSpec().Build());
  const std::string demo = Read(dir / "demo.frm");
  std::vector<Step> steps = {
      {"Form1  *unnamed*", Join({{KEY_ALT_7}, Text("draft")})},
      {"draft", {KEY_ALT_O}},
      {"demo.frm", {KEY_ENTER}},
      {"Form1 has changed.", {'C'}},
      {"draft", {KEY_ALT_O}, [](plat::Headless& h) { return !ScreenContains(h, "Serial No:"); }},
      {"demo.frm", {KEY_ENTER}},
      {"Form1 has changed.", {'N'}},
      // Loaded, and no longer changed: the next change asks again, under
      // the form's own name, and Yes writes it before it is read again.
      {"Form1 demo.frm", Join({{KEY_ALT_7}, std::vector<uint16_t>(18, KEY_DOWN), Text("more")})},
      {"more", {KEY_ALT_O}},
      {"demo.frm", {KEY_ENTER}},
      {"demo.frm has changed.", {'Y'}},
      {"Serial No:", {}},
      {"more", {}},
  };
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), std::vector<std::string>{"demo.frm"});
  EXPECT_NE(Read(dir / "demo.frm"), demo);
}

// Read Window clears the form before its file is chosen: a changed form
// asks first, and Cancel leaves it whole.
TEST_F(FullEdition, ReadWindowAsksBeforeAChangedFormIsCleared) {
  std::vector<Step> steps = DesignPromptAndField();
  const std::vector<uint16_t> read_window = {KEY_ALT_F, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER};
  std::vector<Step> more = {
      {"Row:  0,Col: 15", {KEY_ALT_F, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"Save Window File", NameAndOk("panel")},
      {"Row:  0,Col: 15", read_window},
      {"Form1 has changed.", {'C'}},
      {"Name: XXXXXXXX", read_window, [](plat::Headless& h) { return !ScreenContains(h, "panel.win"); }},
      {"Form1 has changed.", {'Y'}},
      {"Save Form As", NameAndOk("order")},
      {"panel.win", {KEY_ENTER}},
      {"Form1 order.frm", {}},
      {"Name: XXXXXXXX", {KEY_ALT_Z}},
      {"order.frm has changed.", {'N'}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"order.frm", "panel.win"}));
}

TEST_F(FullEdition, SaveWindowWritesAWindowFileThatReadWindowReadsBack) {
  std::vector<Step> steps = DesignPromptAndField();
  std::vector<Step> more = {
      // File > Save Window: the seventh item.
      {"Row:  0,Col: 15", {KEY_ALT_F, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"Save Window File", NameAndOk("panel")},
      {"Row:  0,Col: 15", {KEY_ALT_Z}},
      {"Form1 has changed.", {'N'}},
      // File > Read Window lists it and makes it the form's window.
      {"Form1  *unnamed*", {KEY_ALT_F, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"panel.win", {KEY_ENTER}},
      {"Name: XXXXXXXX", {}},
      {"", {KEY_ALT_Z}},
      {"Form1 has changed.", {'N'}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  // And the library reads it as any application would.
  ResetLibraryState();
  plat::install_headless();
  int h = vreadwindow(0, WF_HIDDEN, (dir / "panel.win").c_str());
  ASSERT_GT(h, 0);
  WindowRecord* w = vrecord(static_cast<HWND>(h));
  std::string row;
  for (int c = 0; c < 14; ++c) row += static_cast<char>(w->cell(0, c)[0]);
  EXPECT_EQ(row, "Name: XXXXXXXX");
  ResetLibraryState();
}

TEST_F(FullEdition, PrintWritesTheFormAsItLooksInUtf8) {
  std::vector<Step> steps = DesignPromptAndField();
  std::vector<Step> more = {
      {"Row:  0,Col: 15", {KEY_ALT_P}},
      {"Form printed to Form1.lst", {KEY_ENTER}},
      {"", {KEY_ALT_Z}},
      {"Form1 has changed.", {'N'}},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  DesignerRun run = Run({}, steps);
  EXPECT_EQ(run.failure, "");
  std::string text = Read(dir / "Form1.lst");
  EXPECT_NE(text.find("\u2551Name: XXXXXXXX "), std::string::npos) << text;
  EXPECT_EQ(text.rfind("\u2554\u2550", 0), 0u) << "the frame's corner begins the printout";
}

TEST_F(FullEdition, HelpOfTheSaveDialogIsTheFullEditions) {
  // The help file is found beside the program, here the current folder.
  std::string here = __FILE__;
  fs::copy_file(fs::path(here.substr(0, here.rfind("/tests/full/"))) / "data" / "qx.hlp", dir / "qx.hlp");
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_ALT_V}},
                             {"Save Form As", {KEY_F1}},
                             {"Gives the form the name of its resource", {KEY_ESC}},
                             {"Save Form As", {KEY_ESC}},
                             {"Form1  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
}

// CUSTOMIZE SCRIVO's Set Key Bindings opens KEY BINDINGS; the help of both
// dialogs speaks of the full edition's key bindings.
TEST_F(FullEdition, SetKeyBindingsOpensItsDialogWithItsHelp) {
  std::string here = __FILE__;
  fs::copy_file(fs::path(here.substr(0, here.rfind("/tests/full/"))) / "data" / "qx.hlp", dir / "qx.hlp");
  DesignerRun run = Run({}, {{"Form1  *unnamed*", {KEY_CTRL_F2}},
                             {"CUSTOMIZE SCRIVO", {KEY_F1}},
                             {"Key Bindings gives the commands other keys", {KEY_ESC}},
                             {"CUSTOMIZE SCRIVO", {KEY_SHIFT_TAB, KEY_SHIFT_TAB, KEY_ENTER}},
                             {"KEY BINDINGS", {KEY_F1}},
                             {"Every command that has a key", {KEY_ESC}},
                             {"File > Load", {KEY_ESC}},
                             {"CUSTOMIZE SCRIVO", {KEY_ESC}},
                             {"Form1  *unnamed*", {}}});
  EXPECT_EQ(run.failure, "");
}

// The same keys in the demonstration edition: the Save commands say they
// are the full edition's, and Close and Load ask nothing.
TEST_F(FullEdition, TheDemonstrationEditionKeepsItsOwnAnswers) {
  WriteBytes("demo.frm", DemoFormSpec().Build());
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", Join({{KEY_ALT_7}, Text("draft")})},
      {"draft", {KEY_ALT_S}},
      {"not implemented in the demo.", {KEY_ENTER}},
      {"draft", {KEY_ALT_P}},
      {"not implemented in the demo.", {KEY_ENTER}},
      {"draft", {KEY_ALT_Z}},
      {"Form1  *unnamed*", Join({{KEY_ALT_7}, Text("again")}),
       [](plat::Headless& h) { return !ScreenContains(h, "draft"); }},
      // Load takes a file over a changed form without a question.
      {"again", {KEY_ALT_O}},
      {"demo.frm", {KEY_ENTER}},
      {"Form1 demo.frm", {}, [](plat::Headless& h) { return !ScreenContains(h, "has changed."); }},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(Files(), std::vector<std::string>{"demo.frm"});
}

}  // namespace
