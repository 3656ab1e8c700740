// The help window over the headless screen: what it shows, how it goes
// away, and what a missing or odd help file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "designer/shell/command_providers.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/shell/help.h"
#include "designer/shell/help_texts.h"
#include "designer/shell/startup.h"
#include "casement/input.h"
#include "tests/help/help_fixture.h"

namespace {

// The help window's interior starts at screen row 2, column 8.
constexpr int kTop = 2, kLeft = 8;

// The look lambda runs from the feeder while ShowHelpTopic waits for its key, so it sees the open
// window. The rows taken before and after the run show that the text under the window comes back.
TEST_F(HelpTest, ShowsTheTopicUnderItsTitleAndRestoresTheScreen) {
  std::vector<std::string> before = Rows();
  auto look = [&] {
    std::vector<std::string> shown = Rows();
    // The frame lies one cell outside the 64 by 20 interior: its top corners are at row 1, columns
    // 7 and 72, and its bottom edge, with the prompt, is at row 22.
    EXPECT_EQ(screen->char_at(kTop - 1, kLeft - 1), 0xC9);
    EXPECT_EQ(screen->char_at(kTop - 1, kLeft + 64), 0xBB);
    EXPECT_NE(shown[kTop - 1].find("Scrivo Help"), std::string::npos);
    EXPECT_NE(shown[kTop + 20].find("Hit any key to exit"), std::string::npos);
    EXPECT_EQ(screen->text(kTop, kLeft + 3, 12), " FIELD MODE ");
    for (int c = 0; c < 64; ++c) EXPECT_EQ(screen->char_at(kTop + 1, kLeft + c), 0xC4) << c;
    // The file's first two lines lie under the title and the rule.
    EXPECT_EQ(shown[kTop].find("FIELD MODE\n"), std::string::npos);
    // The text begins on the third interior row, because the title and the rule take the first
    // two.
    EXPECT_EQ(screen->text(kTop + 2, kLeft, 16), "Field mode text.");
    EXPECT_EQ(screen->text(kTop + 3, kLeft, 26), "Second line of field mode.");
    EXPECT_NE(screen->colour_at(kTop, kLeft + 3), screen->colour_at(kTop + 2, kLeft));
    // The shadow: character B0h right of the frame.
    EXPECT_EQ(screen->char_at(kTop + 5, kLeft + 65), 0xB0);
  };
  EXPECT_TRUE(Run({{"Field mode text.", {'x'}, {}, look}}, [&] { ShowHelpTopic("Main_field", " FIELD MODE "); }))
      << failure;
  EXPECT_EQ(Rows(), before);
}

// No key is typed here: the press at row 10, column 10, inside the window, has to end the wait by
// itself.
TEST_F(HelpTest, AButtonPressAlsoDismisses) {
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{"Field mode text.", {}, {10, 10}}}, [] { ShowHelpTopic("Main_field", " FIELD MODE "); }))
      << failure;
  EXPECT_EQ(Rows(), before);
}

// A topic longer than the window: the wheel scrolls it three rows a notch,
// no further than its ends; a turn does not dismiss the window.
TEST_F(HelpTest, WheelScrollsALongTopic) {
  std::string file = "Scroll\nx\nx\n";
  // Numbers below 10 get a leading zero so that each label is 7 characters long, the width
  // row_shows compares.
  for (int i = 1; i <= 40; ++i) file += "Line " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  UseHelpFile(file.c_str());
  // The event mask from SetUp has no wheel, so events are started again with EM_WHEEL before the
  // window opens.
  vinitevent(EM_MOUSE | EM_WHEEL | EM_CELLS, &gLoop.events);
  std::vector<std::string> before = Rows();
  auto row_shows = [&](int row, const char* text) {
    EXPECT_EQ(screen->text(row, kLeft, 7), text) << "screen row " << row;
  };
  EXPECT_TRUE(Run({{"Line 18", {}, {}, [&] { row_shows(kTop + 19, "Line 18"); }, {10, 20, 1}},
                   {"Line 21", {}, {}, [&] {
                      row_shows(kTop, "Line 02");
                      row_shows(kTop + 19, "Line 21");
                    }, {10, 20, 100}},
                   {"Line 40", {}, {}, [&] { row_shows(kTop + 19, "Line 40"); }, {10, 20, -1}},
                   {"Line 37", {}, {}, [&] { row_shows(kTop + 19, "Line 37"); }, {10, 20, -100}},
                   {" T ", {'x'}, {}, [&] { row_shows(kTop + 2, "Line 01"); }}},
                  [] { ShowHelpTopic("Scroll", " T "); }))
      << failure;
  EXPECT_EQ(Rows(), before);
}

TEST_F(HelpTest, MissingHelpFileSaysSoAndShowsNoWindow) {
  // Takes away the file SetUp wrote; the message then waits for Enter.
  UseHelpFile(nullptr);
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{"Cannot find help file - QX.HLP", {KEY_ENTER}}},
                  [] { ShowHelpTopic("Main_field", " FIELD MODE "); }))
      << failure;
  EXPECT_EQ(Rows(), before);
  EXPECT_STREQ(HelpTitle(), "");
}

// A program installed deep down finds the help file beside it: the name
// is kept whole, not cut at 80 characters.
TEST_F(HelpTest, HelpFileInAFolderOfALongPathIsFound) {
  std::string deep = folder + "/" + std::string(60, 'a') + "/" + std::string(60, 'b');
  // Guards the test itself: the folder must be well past 80 characters, or a cut name would go
  // unnoticed.
  ASSERT_GT(deep.size(), 120u);
  std::filesystem::create_directories(deep);
  std::ofstream(deep + "/qx.hlp", std::ios::binary) << kTestHelpFile;
  SetHelpFilePath((deep + "/radizo").c_str());
  EXPECT_TRUE(Run({{"Field mode text.", {KEY_ESC}}}, [] { ShowHelpTopic("Main_field", " FIELD MODE "); }))
      << failure;
}

// Installed, the program lies in bin/ and its help file in share/scrivo/:
// found there, and the one beside the program still comes first.
TEST_F(HelpTest, InstalledProgramFindsTheHelpFileInItsDataFolder) {
  std::string prefix = folder + "/prefix";
  std::filesystem::create_directories(prefix + "/bin");
  std::filesystem::create_directories(prefix + "/share/scrivo");
  std::ofstream(prefix + "/share/scrivo/qx.hlp", std::ios::binary) << kTestHelpFile;
  SetHelpFilePath((prefix + "/bin/radizo").c_str());
  // The expected path is the program's folder, a backslash, then the way up and across to
  // share/scrivo; the run below shows that a path of this form can be opened.
  EXPECT_EQ(std::string(HelpFilePath()), prefix + "/bin\\../share/scrivo/qx.hlp");
  EXPECT_TRUE(Run({{"Field mode text.", {KEY_ESC}}}, [] { ShowHelpTopic("Main_field", " FIELD MODE "); }))
      << failure;
  std::ofstream(prefix + "/bin/qx.hlp", std::ios::binary) << kTestHelpFile;
  // With a copy in both places, setting the path again must now pick the one in bin.
  SetHelpFilePath((prefix + "/bin/radizo").c_str());
  EXPECT_EQ(std::string(HelpFilePath()), prefix + "/bin\\qx.hlp");
}

// One odd help file: the topic asked for in it, and the text that must appear in the window, which
// is also what the step waits for before pressing Esc.
struct OddFile {
  const char* name;
  const char* contents;
  const char* topic;
  const char* expect;
};

class OddFiles : public HelpTest, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OddFiles, ClearDisplayAndTheScreenComesBack) {
  UseHelpFile(GetParam().contents);
  std::vector<std::string> before = Rows();
  EXPECT_TRUE(Run({{GetParam().expect, {KEY_ESC}}}, [] { ShowHelpTopic(GetParam().topic, " T "); })) << failure;
  EXPECT_EQ(Rows(), before);
}

// An empty file and an absent topic both give the missing-topic text. A record that ends with the
// file instead of a blank line still shows its last words, and control bytes or an escape sequence
// must not keep the "ok" after them from showing.
INSTANTIATE_TEST_SUITE_P(
    Table, OddFiles,
    ::testing::Values(OddFile{"empty_file", "", "Main_field", kHelpTopicMissingText},
                      OddFile{"absent_topic", kTestHelpFile, "Nowhere", kHelpTopicMissingText},
                      OddFile{"no_end_marker", "A\nx\nx\nlast words", "A", "last words"},
                      OddFile{"binary", "A\nx\nx\n\x01\x02\x1b[2J\x7f" "ok\n\n", "A", "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Long record is a single line of over 100 characters, so it has to wrap at 64. The right edge
// must be whole on all 20 rows, and the second text row must start with a whole word.
TEST_F(HelpTest, LongLinesStayInsideTheWindow) {
  auto look = [&] {
    for (int r = kTop; r < kTop + 20; ++r) EXPECT_EQ(screen->char_at(r, kLeft + 64), 0xBA) << r;
    EXPECT_EQ(screen->text(kTop + 2, kLeft, 4), "word");
    EXPECT_EQ(screen->text(kTop + 3, kLeft, 4), "word");
  };
  EXPECT_TRUE(Run({{"end", {'x'}, {}, look}}, [] { ShowHelpTopic("Long", " LONG "); })) << failure;
}

// ShowHelp: the topic of the current situation.
struct SituationCase {
  // The number, op_state and mode are set before the call; number_after is what gLoop.help_topic
  // must hold once the window has closed.
  const char* name;
  int number, op_state, mode;
  const char* title;
  const char* text;
  int number_after;
};

class Situations : public HelpTest, public ::testing::WithParamInterface<SituationCase> {};

TEST_P(Situations, ShowHelpPicksTheTopic) {
  const SituationCase& c = GetParam();
  gLoop.help_topic = c.number;
  gEditor.op_state = c.op_state;
  gEditor.mode = c.mode;
  auto look = [&] {
    // Compares just the title's own length, so a title without a closing blank, such as the
    // background one, fits the same check.
    EXPECT_EQ(screen->text(kTop, kLeft + 3, static_cast<int>(std::string(c.title).size())), c.title);
  };
  EXPECT_TRUE(Run({{c.text, {'x'}, {}, look}}, [] { ShowHelp(); })) << failure;
  EXPECT_EQ(gLoop.help_topic, c.number_after);
}

// With topic 1 the editor's state decides: the mode gives the topic, unless a selection is under
// way, which also changes the number to 63. Topic 17 belongs to a dialog and is shown as it
// stands, in PROMPT mode.
INSTANTIATE_TEST_SUITE_P(
    Table, Situations,
    ::testing::Values(SituationCase{"field_mode", 1, OP_NONE, FIELD, " FIELD MODE ", "Field mode text.", 1},
                      SituationCase{"selecting", 1, OP_SELECT, FIELD, " SELECT OBJECT(S) ", "Selecting text.", 63},
                      SituationCase{"field_dialog", 17, OP_NONE, PROMPT, " FIELD DIALOG ", "The field dialog text.", 17},
                      SituationCase{"background", 1, OP_DEFINE, BKGRND, " BACKGROUND MODE", "Background mode text.", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ShowHelp fills the title for topic 17 itself, so a title left behind could turn up in a later
// showing.
TEST_F(HelpTest, TheTitleBufferIsEmptiedAfterEachShowing) {
  gLoop.help_topic = 17;
  EXPECT_TRUE(Run({{"The field dialog text.", {'x'}}}, [] { ShowHelp(); })) << failure;
  EXPECT_STREQ(HelpTitle(), "");
}

// MenuHelp gets no menu item here, so the topic can come only from the number 17 already set.
TEST_F(HelpTest, MenuHelpInAFieldTypeListShowsTheDialogsTopic) {
  gLoop.help_topic = 17;
  auto look = [&] { EXPECT_EQ(screen->text(kTop, kLeft + 3, 14), " FIELD DIALOG "); };
  EXPECT_TRUE(Run({{"The field dialog text.", {'x'}, {}, look}}, [] { MenuHelp(nullptr); })) << failure;
}

// Unlike 17, topic 1 is not kept: MenuHelp falls back to the None record and leaves the number at
// 0.
TEST_F(HelpTest, MenuHelpWithoutAMenuShowsTopicNone) {
  gLoop.help_topic = 1;
  // An empty title: nothing but blanks on the title row.
  auto look = [&] {
    // The length 2 keeps the zero byte in the set; built from the literal alone, the string would
    // end before it. Blank cells may thus hold either a space or a zero.
    EXPECT_EQ(screen->text(kTop, kLeft, 20).find_first_not_of(std::string(" \0", 2)), std::string::npos);
  };
  EXPECT_TRUE(Run({{"Nothing in particular.", {'x'}, {}, look}}, [] { MenuHelp(nullptr); })) << failure;
  EXPECT_EQ(gLoop.help_topic, 0);
}

}  // namespace

namespace {

// A dialog that hands DialogHelp to the dialog manager gets its own topic
// on F1, and the topic number stays the dialog's.
TEST_F(HelpTest, DialogHelpShowsTheTopicTheDialogSet) {
  // The dialog argument is null, so the number set here is all that DialogHelp has to go by.
  gLoop.help_topic = 17;
  auto look = [&] { EXPECT_EQ(screen->text(kTop, kLeft + 3, 14), " FIELD DIALOG "); };
  EXPECT_TRUE(Run({{"The field dialog text.", {'x'}, {}, look}}, [] { DialogHelp(nullptr); })) << failure;
  EXPECT_EQ(gLoop.help_topic, 17);
}

}  // namespace
