// CUSTOMIZE SCRIVO through its command (Ctrl F2): the layout, the "( )Set"
// buttons, the entries and their checks, the check boxes, Set Key
// Bindings, OK and CANCEL, and where the settings take effect.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/customize_dialog.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/slots.h"
#include "casement/menu.h"
#include "tests/support/screen_texts.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

// Fields of the dialog, in their order: each attribute row's entry and its
// "( )Set", then the directory, the two extensions, the check boxes, Set
// Key Bindings, OK and CANCEL.
constexpr int kMenuTopBar = 0, kToolWindowEntry = 16, kStatusWindowEntry = 44, kDirectory = 50, kResourceExt = 51, kPrintExt = 52,
              kOptions = 53, kKeyBindings = 54;

class CustomizeTest : public ParametersTest {
 protected:
  void SetUp() override {
    ParametersTest::SetUp();
    settings().default_directory = "/tmp";
  }
  void Customize() { DispatchKey(KEY_CTRL_F2); }
  Settings& s() { return settings(); }
};

// The screen's box characters as plain ones, so that the layout reads.
std::string Plain(const std::string& row) {
  std::string out;
  for (unsigned char c : row) {
    switch (c) {
      case 0xC9: case 0xBB: case 0xC8: case 0xBC: out += '#'; break;
      case 0xCD: out += '='; break;
      case 0xBA: out += '|'; break;
      case 0xDA: case 0xBF: case 0xC0: case 0xD9: out += '+'; break;
      case 0xC4: out += '-'; break;
      case 0xB3: out += '!'; break;
      default: out += static_cast<char>(c);
    }
  }
  return out;
}

// Screen rows 1 to 24: the 22 x 78 window at row 2, column 1.
const char* const kLayout[] = {
    "#===============================CUSTOMIZE SCRIVO===============================#",
    "|    Menu Attributes:                     Dialog Box Attributes:               |",
    "|      Menu Top Bar:    9  ( )Set           Window:            1  ( )Set       |",
    "|      Menu Window:     4  ( )Set           Shadow:            9  ( )Set       |",
    "|      Unselected Item: 9  ( )Set           Prompt Selected:   9  ( )Set       |",
    "|      Selected Item:   5  ( )Set           Prompt Unselected: 1  ( )Set       |",
    "|      Protected Item:  15 ( )Set           Field Selected:    15 ( )Set       |",
    "|      Description:     9  ( )Set           Field Unselected:  7  ( )Set       |",
    "|      Xcelerator Key:  4  ( )Set           Xcelerator Key:    13 ( )Set       |",
    "|      Shadow:          4  ( )Set         Message Box Attributes:              |",
    "|    Tool Palette Attributes:               Window:            5  ( )Set       |",
    "|      Window:          13 ( )Set           Shadow:            7  ( )Set       |",
    "|      Frame:           1  ( )Set         Status Bar Attributes:               |",
    "|      Subtool Window:  2  ( )Set           Window:            9  ( )Set       |",
    "|      Header Text:     6  ( )Set           Text:              11 ( )Set       |",
    "|      Window Frame:    1  ( )Set           Subform Def Bar:   9  ( )Set       |",
    "|      Default Directory  /tmp                                                 |",
    "|      Resource File Ext  FRM [X] Auto Field after Prompt  [ ] Subform Outline |",
    "|      Print File Ext     LST [X] Auto Prompt after Field  [ ] File Compressed |",
    "|                                                                              |",
    "|     +--------------------+                    #========#      +--------+     |",
    "|     !  Set Key Bindings  !                    |   OK   |      ! CANCEL !     |",
    "|     +--------------------+                    #========#      +--------+     |",
    "#==============================================================================#",
};

TEST_F(CustomizeTest, TheLayout) {
  Script({{KEY_ESC}});
  Customize();
  ASSERT_EQ(snapshots.size(), 1u);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(Plain(snapshots[0][r]), kLayout[r - 1]) << "screen row " << r;
  // Gone again, the status bar back on the last row.
  EXPECT_EQ(StatusFormName(*screen), "Form1");
}

uint8_t colour_of(int attribute) { return static_cast<uint8_t>(kzscreen.attr_map[attribute]); }

// The labels in the Dialog Box Unselected Prompt colour, the window and its
// title in the Dialog Box Window colour.
TEST_F(CustomizeTest, LabelsAndWindowInTheDialogColours) {
  s().colour(ColourRole::DialogWindow) = 12;
  s().colour(ColourRole::DialogPromptUnselected) = 14;
  Script({{KEY_ESC}});
  Customize();
  const std::vector<std::string>& c = colour_snapshots[0];
  EXPECT_EQ(static_cast<uint8_t>(c[1][0]), colour_of(12));   // frame
  EXPECT_EQ(static_cast<uint8_t>(c[1][33]), colour_of(12));  // title
  EXPECT_EQ(static_cast<uint8_t>(c[2][5]), colour_of(14));   // "Menu Attributes:"
  EXPECT_EQ(static_cast<uint8_t>(c[4][7]), colour_of(14));   // "Menu Window:" (not the current entry)
}

// "( )Set": the attribute grid with the row's title; a choice shows in the
// row at once and stays, even when the dialog is cancelled, and a menu
// colour reaches the bar.
TEST_F(CustomizeTest, SetShowsTheChoiceAtOnceAndTheMenuBarTakesIt) {
  Script({Join({Tabs(kMenuTopBar, kMenuTopBar + 1), {KEY_SPACE}}),
          {KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER},  // entry 20
          {KEY_ESC}});
  Customize();
  ASSERT_EQ(snapshots.size(), 3u);
  bool titled = false;
  for (const std::string& row : snapshots[1]) titled = titled || row.find("            Menu Bar            ") != std::string::npos;
  EXPECT_TRUE(titled);
  EXPECT_EQ(snapshots[2][3].substr(24, 3), "20 ");
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), 20);
  EXPECT_EQ(gScreen.menu->top_attr, 20);
  EXPECT_EQ(screen->colour_at(0, 2), colour_of(20));  // the "i" of " File "
  EXPECT_FALSE(gScreen.menu_rebuild);
}

TEST_F(CustomizeTest, LeavingTheGridWithoutAChoiceKeepsTheNumber) {
  Script({Join({Tabs(kMenuTopBar, kMenuTopBar + 1), {KEY_SPACE}}),
          {KEY_UP, KEY_ENTER},  // CANCEL
          {KEY_CTRL_ENTER}});
  Customize();
  ASSERT_EQ(snapshots.size(), 3u);
  EXPECT_EQ(snapshots[2][3].substr(24, 3), "9  ");
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), 9);
  EXPECT_EQ(gScreen.menu->top_attr, 9);
}

// From the Misc. pulldown the bar takes the new colour when the menu's run
// ends.
TEST_F(CustomizeTest, FromTheMiscPulldownTheBarTakesTheColourAfterTheRun) {
  Script({{'c', 'c'},  // past Create Attributes to Customize Scrivo, chosen
          Join({Tabs(kMenuTopBar, kMenuTopBar + 1), {KEY_SPACE}}),
          {KEY_RIGHT, KEY_DOWN, KEY_ENTER},  // entry 18
          {KEY_CTRL_ENTER}});
  DispatchKey(KEY_ALT_M);
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), 18);
  EXPECT_EQ(screen->colour_at(0, 2), colour_of(18));
  EXPECT_NE(colour_of(18), colour_of(9));
  EXPECT_FALSE(gScreen.menu_rebuild);
}

TEST_F(CustomizeTest, FileCompressedReachesFormsStartedAfterwards) {
  Script({Join({Tabs(kMenuTopBar, kOptions), {'f'}}),  // past Auto Field to File Compressed
          {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_NE(snapshots[1][19].find("[X] File Compressed"), std::string::npos);
  EXPECT_EQ(s().form_parameters.file_compressed, 1);
  EXPECT_EQ(gSlots[0].form.file_compressed, 0);  // the form open before
  DispatchKey(KEY_ALT_N);
  ASSERT_EQ(gEditor.current, 1);
  EXPECT_EQ(CurrentSlot().form.file_compressed, 1);
}

TEST_F(CustomizeTest, SetKeyBindingsSaysSoAndLeavesEveryBindingAsItWas) {
  uint16_t keys[kCommandCount];
  std::memcpy(keys, s().keys, sizeof keys);
  uint16_t item_keys[kCommandCount];
  for (int c = 0; c < kCommandCount; ++c) item_keys[c] = gScreen.items[c] ? gScreen.items[c]->key : 0;
  Script({Join({Tabs(kMenuTopBar, kKeyBindings), {KEY_ENTER}}), {KEY_ESC}});
  Customize();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Squeeze(kNotInDemoMessage));
  // Back in the dialog after the message.
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_NE(snapshots[1][1].find("CUSTOMIZE SCRIVO"), std::string::npos);
  EXPECT_EQ(std::memcmp(keys, s().keys, sizeof keys), 0);
  for (int c = 0; c < kCommandCount; ++c) {
    if (gScreen.items[c]) {
      EXPECT_EQ(gScreen.items[c]->key, item_keys[c]) << c;
    }
  }
}

// Attribute numbers outside 0 to 64 are refused by the dialog manager's
// entry check as the entry is left: the bell, the setting kept, the cursor
// in the entry (OK refused the same way) until the number is put right or
// the dialog is cancelled.
struct NumberCase {
  const char* name;
  const char* typed;
  int16_t kept;
};

class AttributeNumber : public CustomizeTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AttributeNumber, IsCheckedAsTheEntryIsLeft) {
  const bool refused = GetParam().kept == 9;
  int beeps = screen->beeps();
  Script({Join({Retype(GetParam().typed), {KEY_TAB}}), {KEY_CTRL_ENTER}, {KEY_ESC}});
  Customize();
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), GetParam().kept);
  EXPECT_EQ(groups_left(), refused ? 0 : 1);
  EXPECT_EQ(screen->beeps() - beeps, refused ? 2 : 0);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Customize, AttributeNumber,
                         ::testing::Values(NumberCase{"Zero", "0", 0}, NumberCase{"SixtyFour", "64", 64},
                                           NumberCase{"SixtyFive", "65", 9}, NumberCase{"NinetyNine", "99", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// Extensions: an empty or unsound one is refused with its message as the
// entry is left, and never stored.
struct ExtensionCase {
  const char* name;
  int field;
  const char* typed;
  const char* message;  // null: accepted
};

class Extension : public CustomizeTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(Extension, IsCheckedAsTheEntryIsLeft) {
  const ExtensionCase& c = GetParam();
  char* stored = c.field == kResourceExt ? s().resource_extension : s().print_extension;
  const std::string before = stored;
  Script({Join({Tabs(kMenuTopBar, c.field), Retype(c.typed), {KEY_TAB}}), {KEY_CTRL_ENTER}, {KEY_ESC}});
  Customize();
  if (c.message) {
    // Refused as the entry is left and again at OK; CANCEL then.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], Squeeze(c.message));
    EXPECT_EQ(std::string(stored), before);
    EXPECT_EQ(groups_left(), 0);
  } else {
    EXPECT_TRUE(messages.empty());
    EXPECT_STREQ(stored, c.typed);
    EXPECT_EQ(groups_left(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Customize, Extension,
    ::testing::Values(ExtensionCase{"Empty", kResourceExt, "", kExtensionMissingMessage},
                      ExtensionCase{"Wildcard", kResourceExt, "*", kExtensionInvalidMessage},
                      ExtensionCase{"QuestionMark", kResourceExt, "F?M", kExtensionInvalidMessage},
                      ExtensionCase{"Dot", kResourceExt, "F.M", kExtensionInvalidMessage},
                      ExtensionCase{"BlankInside", kResourceExt, "F M", kExtensionInvalidMessage},
                      ExtensionCase{"Slash", kPrintExt, "A/B", kExtensionInvalidMessage},
                      ExtensionCase{"Backslash", kPrintExt, "A\\B", kExtensionInvalidMessage},
                      ExtensionCase{"Letters", kResourceExt, "SCR", nullptr},
                      ExtensionCase{"LowerCaseKept", kResourceExt, "frm", nullptr},
                      ExtensionCase{"SignsAndDigits", kPrintExt, "L_1", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtensionRefusal, ReadsTheEntrysText) {
  EXPECT_EQ(ExtensionRefusal("FRM"), nullptr);
  EXPECT_EQ(ExtensionRefusal("F  "), nullptr);  // the entry's blanks after it
  EXPECT_EQ(ExtensionRefusal("   "), kExtensionMissingMessage);
  EXPECT_EQ(ExtensionRefusal(nullptr), kExtensionMissingMessage);
  EXPECT_EQ(ExtensionRefusal(" FR"), kExtensionInvalidMessage);
  EXPECT_EQ(ExtensionRefusal("\x82X"), kExtensionInvalidMessage);
}

// The default directory is a real folder: typed as it is (a path is
// case-sensitive), longer than its 32 cells, "~" the home folder; OK with
// a folder that does not exist is refused, and CANCEL then keeps the old.
TEST_F(CustomizeTest, TheDirectoryIsARealFolderTypedAsItIs) {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("Home_" + std::to_string(::getpid()));
  const std::filesystem::path forms = home / "Forms_with_a_Name_longer_than_its_32_cells";
  std::filesystem::create_directories(forms);
  Script({Join({Tabs(kMenuTopBar, kDirectory), Retype(forms.string() + "/"), {KEY_CTRL_ENTER}})});
  Customize();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().default_directory, forms.string());
  Script({Join({Tabs(kMenuTopBar, kDirectory), Retype(forms.string() + "/missing"), {KEY_CTRL_ENTER}}), {KEY_ESC}});
  Customize();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Squeeze(kNoSuchDefaultDirectoryMessage));
  EXPECT_EQ(s().default_directory, forms.string());
  const char* old_home = std::getenv("HOME");
  std::string kept = old_home ? old_home : "";
  ::setenv("HOME", home.c_str(), 1);
  Script({Join({Tabs(kMenuTopBar, kDirectory), Retype("~/" + forms.filename().string()), {KEY_CTRL_ENTER}})});
  Customize();
  EXPECT_EQ(s().default_directory, forms.string());
  if (old_home) ::setenv("HOME", kept.c_str(), 1);
  else ::unsetenv("HOME");
  std::filesystem::remove_all(home);
}

// A folder beyond ASCII is typed with the PC's glyphs (é is 82h) and kept
// as Linux spells it (UTF-8); OK alone keeps it byte for byte.
TEST_F(CustomizeTest, TheDirectoryBeyondAsciiIsKeptInUtf8) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / ("Dir_" + std::to_string(::getpid()));
  const std::filesystem::path forms = base / "Fiches_\xC3\xA9t\xC3\xA9";
  std::filesystem::create_directories(forms);
  Script({Join({Tabs(kMenuTopBar, kDirectory), Retype(base.string() + "/Fiches_\x82t\x82"), {KEY_CTRL_ENTER}})});
  Customize();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().default_directory, forms.string());
  Script({{KEY_CTRL_ENTER}});
  Customize();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().default_directory, forms.string());
  std::filesystem::remove_all(base);
}

// CANCEL (and Esc) put back what was typed and checked; OK keeps it.
TEST_F(CustomizeTest, CancelPutsBackWhatWasTypedAndCheckedOkKeepsIt) {
  Script({Join({Retype("12"), Tabs(kMenuTopBar, kOptions), {KEY_SPACE}}), {KEY_ESC}});
  Customize();
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), 9);
  EXPECT_EQ(s().auto_field_after_prompt, 1);
  Script({Join({Retype("12"), Tabs(kMenuTopBar, kOptions), {KEY_SPACE}}), {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_EQ(s().colour(ColourRole::MenuTopBar), 12);
  EXPECT_EQ(s().auto_field_after_prompt, 0);
}

// Colours take effect for windows made afterwards: the tool palette and
// the status bar are made again, the next dialog opens in the new dialog
// colour.
TEST_F(CustomizeTest, ColoursReachThePaletteTheStatusBarAndTheNextDialog) {
  int windows = kzscreen.window_count;
  Script({Join({Tabs(kMenuTopBar, kToolWindowEntry), Retype("11"), Tabs(kToolWindowEntry, kStatusWindowEntry),
                Retype("12"), {KEY_TAB}}),
          {KEY_CTRL_ENTER}});
  Customize();
  EXPECT_EQ(s().colour(ColourRole::ToolWindow), 11);
  EXPECT_EQ(screen->text(2, 4, 6), "PROMPT");
  EXPECT_EQ(screen->colour_at(2, 4), colour_of(11));
  EXPECT_EQ(s().colour(ColourRole::StatusWindow), 12);
  EXPECT_EQ(screen->colour_at(24, 0), colour_of(12));
  EXPECT_EQ(StatusFormName(*screen), "Form1");
  EXPECT_EQ(kzscreen.window_count, windows);  // made again, not added
  s().colour(ColourRole::DialogWindow) = 3;
  Script({{KEY_ESC}});
  Customize();
  EXPECT_EQ(static_cast<uint8_t>(colour_snapshots.back()[1][0]), colour_of(3));
}

TEST_F(CustomizeTest, AWindowThatCannotBeMadeIsReportedAndNothingOpens) {
  std::vector<HWND> filler;
  for (HWND h; (h = vcreate(1, 1, 1, 0)) > 0;) filler.push_back(h);
  Customize();
  for (HWND h : filler) vdelete(h, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Squeeze(kWindowCreateErrorMessage));
  EXPECT_EQ(gLoop.help_topic, 1);
}

}  // namespace
