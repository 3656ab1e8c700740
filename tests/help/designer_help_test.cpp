// Help in the whole designer: F1 in the editor, in an open pulldown, in
// the help index; the About box; a missing help file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "designer/shell/startup.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"

namespace {

namespace fs = std::filesystem;

// The designer finds its help file in the folder it runs from.
class DesignerHelp : public ::testing::Test {
 protected:
  // The old folder is saved before the change so that TearDown can return to it. The process id in
  // the name keeps test programs running side by side out of each other's folder.
  void SetUp() override {
    old_ = fs::current_path();
    folder_ = fs::path(::testing::TempDir()) / ("designer_help_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  // The test steps out of the folder before deleting it, and the error_code overload keeps a
  // failed removal from throwing.
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The source root is whatever precedes "/tests/help/" in the compiled path. That path has to be
  // absolute, because SetUp has already changed the current folder by the time the copy is made.
  void ShipHelpFile() {
    std::string here = __FILE__;
    fs::path data = fs::path(here.substr(0, here.rfind("/tests/help/"))) / "data" / "qx.hlp";
    fs::copy_file(data, folder_ / "qx.hlp", fs::copy_options::overwrite_existing);
  }
  // The caller's steps run between start-up and quitting. They must close whatever they open, or
  // the quitting keys would go to a leftover window instead of the editor.
  DesignerRun Run(const std::vector<Step>& middle) {
    std::vector<Step> steps = StartUpSteps();
    steps.push_back({"Form1", {}});
    steps.insert(steps.end(), middle.begin(), middle.end());
    for (const Step& q : QuitSteps()) steps.push_back(q);
    return RunDesignerSteps({}, steps);
  }
  fs::path old_, folder_;
};

// The help window's title row is screen row 2 from column 11.
bool title_is(plat::Headless& h, const char* title) { return h.text(2, 11, static_cast<int>(std::strlen(title))) == title; }
// The prompt belongs to the help window, so its absence tells that the window has closed. The
// tests put this check on the step after the closing key.
bool help_gone(plat::Headless& h) { return !ScreenContains(h, "Hit any key to exit"); }

// The mode is changed first so that the expected title depends on it. The title step sends no key,
// which leaves the window up for the next step to find the topic's text.
TEST_F(DesignerHelp, F1InTheEditorShowsTheModeTopic) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {0x7900}},  // Alt 2: FIELD mode
      {"", {KEY_F1}},
      {"Hit any key to exit", {}, [](plat::Headless& h) { return title_is(h, " FIELD MODE "); }},
      {"A field is where the user", {'x'}},
      {"", {}, help_gone},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// "Move Cursor" only shows that the pulldown is open; the first F1 is answered for the command
// highlighted at that time. The two Downs then reach Move Cursor without reopening the menu, which
// proves that help left it open.
TEST_F(DesignerHelp, F1InAPulldownShowsTheHighlightedCommandAndTheMenuStaysOpen) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_ALT_C}},
      {"Move Cursor", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " INSERT/OVERSTRIKE "); }},
      {"", {KEY_DOWN, KEY_DOWN}, help_gone},
      {"Scroll Form", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " MOVE CURSOR "); }},
      {"Scroll Form", {KEY_ESC, KEY_ESC, KEY_ESC}, help_gone},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// After help closes, the step waits for "Dialog Box Attributes:" and not for the dialog's heading,
// since the help title contains that heading as well.
TEST_F(DesignerHelp, F1InCustomizeScrivoShowsItsDialogsTopic) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_CTRL_F2}},
      {"CUSTOMIZE SCRIVO", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " CUSTOMIZE SCRIVO DIALOG "); }},
      {"Dialog Box Attributes:", {KEY_ESC}, help_gone},
      {"Form1", {}, [](plat::Headless& h) { return !ScreenContains(h, "CUSTOMIZE SCRIVO"); }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// This topic has no title, so 20 cells of the title row must hold nothing but blanks or NULs. The
// explicit length 2 is needed because a string built from the bare literal would end before the
// NUL.
TEST_F(DesignerHelp, F1OnAboutShowsTopicNone) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_ALT_H}},
      {"About Scrivo 2.0...", {KEY_F1}},
      {"Press F1 anywhere in Scrivo", {'x'},
       [](plat::Headless& h) { return h.text(2, 8, 20).find_first_not_of(std::string(" \0", 2)) == std::string::npos; }},
      {"", {KEY_ESC, KEY_ESC}, help_gone},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The menu entry and the box share the words "About Scrivo 2.0...", so the step waits for "Alt B",
// which only the box shows, and then checks the heading at its exact place.
TEST_F(DesignerHelp, AboutBoxFromTheHelpMenu) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_ALT_H}},
      {"How it is created...", {'A'}},
      {"Alt B", {KEY_ESC}, [](plat::Headless& h) { return h.text(2, 48, 19) == "About Scrivo 2.0..."; }},
      {"", {}, [](plat::Headless& h) { return !ScreenContains(h, "Alt B"); }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// F1 inside the index explains the index itself and must return to it with the list still usable.
// Choosing a topic is different: once that topic is closed, the index has to be gone as well.
TEST_F(DesignerHelp, HelpIndexTakesF1AndShowsTheChosenTopic) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_ALT_H}},
      {"How it is created...", {'H', 'H'}},
      {" PROMPT MODE ", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " HELP "); }},
      {" PROMPT MODE ", {KEY_DOWN, KEY_ENTER}, help_gone},
      {"A field is where the user", {'x'}, [](plat::Headless& h) { return title_is(h, " FIELD MODE "); }},
      {"", {}, [](plat::Headless& h) { return help_gone(h) && !ScreenContains(h, " PROMPT MODE "); }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// Insert is used to close help because its effect as a command can be seen: "Ins" appears on row
// 24 at columns 34 to 36. The second press shows that the key works again afterwards.
TEST_F(DesignerHelp, AfterHelpTheDesignerGoesOn) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {KEY_F1}},
      {"Hit any key to exit", {KEY_INS}},
      // The key that closed help is not taken as a command.
      {"", {}, [](plat::Headless& h) { return help_gone(h) && h.text(24, 34, 3) != "Ins"; }},
      {"", {KEY_INS}},
      {"", {}, [](plat::Headless& h) { return h.text(24, 34, 3) == "Ins"; }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// F1 in the field dialog's type list and in the dialog itself: the field
// dialog's topic, not the menu bar's.
TEST_F(DesignerHelp, F1InTheFieldDialogAndItsTypeList) {
  // Help is asked for at two levels. The first Esc removes only the type list, so UNSIGNED
  // disappears while the dialog stays, and the second F1 has to give the same topic from there.
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {0x7900}},  // Alt 2: FIELD mode
      {"", {'X', 'X', 'X', 'X', KEY_ENTER}},
      {"UNSIGNED", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " FIELD DIALOG "); }},
      {"UNSIGNED", {KEY_ESC}, help_gone},
      {"", {KEY_F1}, [](plat::Headless& h) { return !ScreenContains(h, "UNSIGNED"); }},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " FIELD DIALOG "); }},
      {"", {KEY_ESC}, help_gone},
      {"", {KEY_ESC}, [](plat::Headless& h) { return !ScreenContains(h, " CANCEL "); }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The help title also contains "FORM PARAMETERS", so finding those words does not show that help
// has closed; the help_gone check on that step does.
TEST_F(DesignerHelp, F1InFormParameters) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {0x2200}},  // Alt G
      {"FORM PARAMETERS", {KEY_F1}},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " FORM PARAMETERS DIALOG "); }},
      {"FORM PARAMETERS", {KEY_ESC}, help_gone},
      {"", {}, [](plat::Headless& h) { return !ScreenContains(h, "FORM PARAMETERS"); }},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The help index raises the topic number only until the next event.
TEST_F(DesignerHelp, AfterTheHelpIndexF1GivesTheDesignersTopicAgain) {
  ShipHelpFile();
  DesignerRun run = Run({
      {"", {0x7900}},  // Alt 2: FIELD mode
      {"", {KEY_ALT_H}},
      {"How it is created...", {'H', 'H'}},
      {" PROMPT MODE ", {KEY_ESC}},
      {"", {KEY_F1}, [](plat::Headless& h) { return !ScreenContains(h, " PROMPT MODE "); }},
      {"Hit any key to exit", {'x'}, [](plat::Headless& h) { return title_is(h, " FIELD MODE "); }},
      {"", {}, help_gone},
  });
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// In the 50-line mode the help window grows with the screen.
TEST_F(DesignerHelp, HelpWindowTakesTheScreenRowsLessFive) {
  // Run() passes neither arguments nor a screen height, so the step list is put together here with
  // the same start and end.
  ShipHelpFile();
  std::vector<Step> steps = StartUpSteps();
  steps.push_back({"Form1", {KEY_F1}});
  // On 50 rows the window has 45 rows inside, from row 2 to row 46, which puts its bottom frame on
  // row 47. The prompt must stand on that frame row, and 0xC8 is the frame's double lower left
  // corner.
  steps.push_back({"Hit any key to exit", {'x'}, [](plat::Headless& h) {
                     return h.row_text(47).find("Hit any key to exit") != std::string::npos && h.char_at(47, 7) == 0xC8;
                   }});
  steps.push_back({"", {}, help_gone});
  for (const Step& q : QuitSteps()) steps.push_back(q);
  DesignerRun run = RunDesignerSteps({"/H"}, steps, 50);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST_F(DesignerHelp, MissingHelpFileIsReportedAndTheRunGoesOn) {
  // The help file is looked for beside the program itself, and the test
  // program has one beside it: a program somewhere without one.
  DesignerRun run = Run({
      {"", {KEY_F1}, [](plat::Headless&) {
         // The path is changed from within a step, when the designer is already running and before
         // this step's F1 asks for the file. Returning true lets the step pass.
         SetHelpFilePath("/nonexistent/radizo");
         return true;
       }},
      {"Cannot find help file - QX.HLP", {KEY_ENTER}},
      {"", {}, [](plat::Headless& h) { return !ScreenContains(h, "Cannot find help file"); }},
      {"", {KEY_ALT_H}},
      {"How it is created...", {'H', 'H'}},
      {" PROMPT MODE ", {KEY_ENTER}},
      {"Cannot find help file - QX.HLP", {KEY_ENTER}},
  });
  // The index still lists its topics without the file, and only showing one fails. An empty
  // failure here also means that the designer could be quit normally after both messages.
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
