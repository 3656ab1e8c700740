// The designer's built-in settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "designer/core/param_codecs.h"
#include "designer/core/settings.h"
#include "casement/input.h"
#include "casement/screen.h"

namespace {

// Runs the test from another current directory and goes back after it.
struct InDirectory {
  // The old directory is read in the initialiser, before the body moves away from it. The folders
  // are created first because current_path(p) throws when p does not exist; missing parents are
  // made as well.
  explicit InDirectory(const std::filesystem::path& p) : old(std::filesystem::current_path()) {
    std::filesystem::create_directories(p);
    std::filesystem::current_path(p);
  }
  // Runs at the end of the scope, also when a failed ASSERT or an exception leaves it early, so
  // later tests do not inherit the directory.
  ~InDirectory() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

// Compares the stored bytes, padding included, so it suits only plain types that own no memory.
// For a type holding a std::string it would compare pointers instead of text.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Compares group by group, since a memcmp of the whole struct would also compare the insides of
// its strings. A new member of Settings has to be added here, or the reload test below cannot
// notice that it kept its old value.
bool SameSettings(const Settings& a, const Settings& b) {
  if (std::memcmp(a.keys, b.keys, sizeof a.keys) != 0) return false;
  if (std::memcmp(a.colours, b.colours, sizeof a.colours) != 0) return false;
  if (a.status_bar_shown != b.status_bar_shown || a.tool_palette_shown != b.tool_palette_shown)
    return false;
  if (a.default_directory != b.default_directory) return false;
  // The extensions are compared as text: bytes left behind the terminator by a longer earlier
  // value do not count as a difference.
  if (std::strcmp(a.resource_extension, b.resource_extension) != 0) return false;
  if (std::strcmp(a.print_extension, b.print_extension) != 0) return false;
  if (a.auto_field_after_prompt != b.auto_field_after_prompt ||
      a.auto_prompt_after_field != b.auto_prompt_after_field ||
      a.subform_outline != b.subform_outline)
    return false;
  // From here the parameter groups are compared by their encoded form, so a member that its
  // encoder does not write goes unnoticed here.
  if (EncodeFormParameters(a.form_parameters) != EncodeFormParameters(b.form_parameters))
    return false;
  if (EncodeWindowParameters(a.window_parameters) != EncodeWindowParameters(b.window_parameters))
    return false;
  // The four titles are compared directly, so a difference is found whether or not the encoding
  // carries them.
  for (int i = 0; i < 4; ++i)
    if (a.window_parameters.titles[i] != b.window_parameters.titles[i]) return false;
  if (EncodeDefaultPictures(a.pictures) != EncodeDefaultPictures(b.pictures)) return false;
  if (EncodeMemoDefaults(a.memo) != EncodeMemoDefaults(b.memo)) return false;
  if (EncodeSubformDefaults(a.subform) != EncodeSubformDefaults(b.subform)) return false;
  return SameBytes(a.attributes, b.attributes);
}

// Changes at least one value in nearly every group that SameSettings looks at, then loads again. A
// group that LoadDefaults leaves alone keeps its change and fails the comparison.
TEST(Settings, ALoadUndoesEveryChangeOfTheRunBefore) {
  LoadDefaults(true, 25);
  // This has to be a copy, while s below refers to the live object. With a reference here the
  // comparisons would hold the settings against themselves and always pass.
  Settings first = settings();
  Settings& s = settings();
  s.key(CommandId::FileQuit) = KEY_ALT_X;
  s.colour(ColourRole::MessageWindow) = 0;
  s.status_bar_shown = 0;
  s.subform_outline = 1;
  std::strcpy(s.resource_extension, "XYZ");
  s.form_parameters.file_compressed = 1;
  s.window_parameters.titles[0] = "Title";
  s.pictures.integer[0] = '#';
  s.memo.zoom = 1;
  s.subform.ghost = 0;
  s.attributes.colours[20] = 0x9E;
  // Names are padded to 12 characters: "CHANGED" and five blanks, and the terminator makes the 13
  // bytes copied.
  std::memcpy(s.attributes.names[20], "CHANGED     ", 13);
  LoadDefaults(true, 25);
  EXPECT_TRUE(SameSettings(first, settings()));
  // Loading over values that are already the defaults must change nothing either, which would
  // catch a load that adds to what it finds.
  LoadDefaults(true, 25);
  EXPECT_TRUE(SameSettings(first, settings()));
}

TEST(Settings, MonochromeMenuRolesUseAttributeEight) {
  LoadDefaults(false, 25);
  const Settings& s = settings();
  // The enum value of a role is its index in colours.
  EXPECT_EQ(s.colours[static_cast<int>(ColourRole::MenuTopBar)], 8);
  EXPECT_EQ(s.colours[static_cast<int>(ColourRole::MenuWindow)], 8);
  EXPECT_EQ(s.colours[static_cast<int>(ColourRole::MenuUnselectedItem)], 8);
  EXPECT_EQ(s.colours[static_cast<int>(ColourRole::MenuDescription)], 8);
  // The other four menu roles are 1 on monochrome.
  for (ColourRole r : {ColourRole::MenuSelectedItem, ColourRole::MenuProtectedItem,
                       ColourRole::MenuXcelerator, ColourRole::MenuShadow})
    EXPECT_EQ(s.colours[static_cast<int>(r)], 1);
}

TEST(Settings, ColourRolesFollowTheDisplay) {
  // Roles with the same number twice, such as DialogShadow with 9 and 9, check that the display
  // makes no difference to them.
  struct Case { ColourRole role; int colour; int mono; };
  const Case cases[] = {
      {ColourRole::MenuTopBar, 9, 8},       {ColourRole::MenuSelectedItem, 5, 1},
      {ColourRole::MenuProtectedItem, 15, 1}, {ColourRole::ToolWindow, 13, 5},
      {ColourRole::ToolHeaderText, 6, 5},   {ColourRole::DialogWindow, 1, 1},
      {ColourRole::DialogShadow, 9, 9},     {ColourRole::DialogXcelerator, 13, 13},
      {ColourRole::MessageWindow, 5, 5},    {ColourRole::MessageShadow, 7, 7},
      {ColourRole::StatusText, 11, 11},     {ColourRole::StatusSubformDefBar, 9, 9},
  };
  LoadDefaults(true, 25);
  for (const Case& c : cases) EXPECT_EQ(settings().colour(c.role), c.colour);
  // The second load works on the colour values just checked, so a role that monochrome fails to
  // overwrite shows up: MenuTopBar would still be 9 instead of 8.
  LoadDefaults(false, 25);
  for (const Case& c : cases) EXPECT_EQ(settings().colour(c.role), c.mono);
}

TEST(Settings, TablesCoverEveryEntryInEnumOrder) {
  // Entry i has to describe command i, so that the table can be indexed by the command's value.
  // The colour roles are held to the same rule at the end.
  for (int i = 0; i < kCommandCount; ++i)
    EXPECT_EQ(static_cast<int>(kDefaultBindings[i].command), i);
  // The dispatcher's comparison order has no gaps and no ties.
  std::vector<int> compared;
  // A zero in compared means that the binding has no place in the order, so it is left out.
  for (const DefaultBinding& b : kDefaultBindings)
    if (b.compared) compared.push_back(b.compared);
  std::sort(compared.begin(), compared.end());
  // Sorted, the numbers must read 1, 2, 3 and so on. With 1, 2, 2, 4 the check fails at index 2,
  // where 3 is expected; with 1, 3 it fails at index 1.
  for (size_t i = 0; i < compared.size(); ++i) EXPECT_EQ(compared[i], static_cast<int>(i) + 1);
  for (int i = 0; i < kColourRoleCount; ++i)
    EXPECT_EQ(static_cast<int>(kColourRoleDefaults[i].role), i);
}

TEST(Settings, DefaultKeyBindings) {
  LoadDefaults(true, 25);
  Settings& s = settings();
  struct Case { CommandId c; uint16_t key; };
  const Case cases[] = {
      {CommandId::TitleFile, KEY_ALT_F}, {CommandId::TitleHelp, KEY_ALT_H}, {CommandId::FileQuit, KEY_ALT_Q},
      {CommandId::FileLoad, KEY_ALT_O}, {CommandId::FileReadWindow, 0}, {CommandId::EditScrapCopy, KEY_CTRL_TAB},
      {CommandId::EditDeleteLine, KEY_ALT_MINUS}, {CommandId::EditFormShadow, 0},
      {CommandId::ControlInsertMode, KEY_INS}, {CommandId::ControlDefineBackground, KEY_ALT_7},
      {CommandId::ControlMoveStartOfForm, KEY_CTRL_PGUP}, {CommandId::WindowShowActualForm, KEY_ALT_0},
      {CommandId::WindowForm3, KEY_ALT_F3}, {CommandId::MiscReorderFields, KEY_CTRL_F10},
      {CommandId::MiscCreateAttributes, 0}, {CommandId::MiscTestForm, KEY_ALT_T}, {CommandId::HelpAbout, 0},
  };
  // The number printed on failure is the command's enum value, which is also its index in
  // kDefaultBindings.
  for (const Case& c : cases) EXPECT_EQ(s.key(c.c), c.key) << static_cast<int>(c.c);
  // No two commands share a default binding.
  for (int i = 0; i < kCommandCount; ++i)
    for (int j = i + 1; j < kCommandCount; ++j)
      if (s.keys[i] != 0) {
        // Zero means no key and several commands have it, FileReadWindow and HelpAbout among them,
        // so those are skipped. Testing keys[i] alone is enough, because a key that is not zero
        // cannot equal a zero keys[j].
        EXPECT_NE(s.keys[i], s.keys[j]) << i << " " << j;
      }
}

TEST(Settings, DirectoryExtensionsAndOptions) {
  // Has to stand before LoadDefaults, which takes the default directory from the current one, and
  // has to live until the comparison at the end.
  InDirectory here(std::filesystem::temp_directory_path());
  LoadDefaults(true, 25);
  const Settings& s = settings();
  EXPECT_STREQ(s.resource_extension, "FRM");
  EXPECT_STREQ(s.print_extension, "LST");
  EXPECT_EQ(s.auto_field_after_prompt, 1);
  EXPECT_EQ(s.auto_prompt_after_field, 1);
  EXPECT_EQ(s.subform_outline, 0);
  EXPECT_EQ(s.status_bar_shown, 1);
  EXPECT_EQ(s.tool_palette_shown, 1);
  // The current directory as the system names it.
  EXPECT_EQ(s.default_directory, std::filesystem::current_path().string());
}

// A current directory of any length is named in full.
TEST(Settings, ALongCurrentDirectoryIsNamedInFull) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  std::filesystem::path base = std::filesystem::temp_directory_path() / ("st" + std::to_string(::getpid()));
  {
    // The block restores the former directory before the next case begins.
    InDirectory fits(base);
    LoadDefaults(true, 25);
    EXPECT_EQ(settings().default_directory, std::filesystem::current_path().string());
  }
  {
    // Each name of 200 characters stays below the 255 that Linux file systems commonly allow for
    // one name, while the whole path grows beyond 400.
    InDirectory deep(base / std::string(200, 'd') / std::string(200, 'e'));
    LoadDefaults(true, 25);
    // The temporary directory may be reached through a symbolic link, and the system reports the
    // current directory with links resolved. Hence canonical, which needs base to exist, as it
    // does by now.
    EXPECT_EQ(settings().default_directory, (std::filesystem::canonical(base) / std::string(200, 'd') / std::string(200, 'e')).string());
  }
  // Only after both blocks have ended is the current directory outside the tree being removed.
  std::filesystem::remove_all(base);
}

TEST(Settings, SavedAttributesStartFromTheLibrarysInitialMap) {
  for (bool colour : {true, false}) {
    LoadDefaults(colour, 25);
    const AttributeSet& a = settings().attributes;
    const int16_t* table = colour ? kzscreen.colour_defaults : kzscreen.mono_defaults;
    // The map counts from 1 and repeats the 16 standard attributes four times: 17 and 33 give 1
    // again, 64 gives 16. The name table counts from 0, hence standard - 1.
    for (int k = 1; k <= 64; ++k) {
      int standard = (k - 1) % 16 + 1;
      EXPECT_EQ(a.colours[k], table[standard]) << k;
      EXPECT_STREQ(a.names[k], kStandardAttributeNames[standard - 1]) << k;
    }
  }
  // The loop ended on monochrome, so colour is loaded again. The fixed values below would also
  // show a change in the tables themselves, which the loop takes as its reference.
  LoadDefaults(true, 25);
  EXPECT_STREQ(settings().attributes.names[1], "NORML       ");
  EXPECT_STREQ(settings().attributes.names[17], "NORML       ");
  EXPECT_STREQ(settings().attributes.names[64], "REVMARK     ");
  EXPECT_EQ(settings().attributes.colours[1], 0x71);
  EXPECT_EQ(settings().attributes.colours[33], 0x71);
}

TEST(Settings, DefaultWindowFollowsTheScreenRows) {
  // Of 50 screen rows the visible window gets 48, two fewer, while the logical form takes all 50.
  LoadDefaults(true, 50);
  EXPECT_EQ(settings().window_parameters.phys_rows, 48);
  EXPECT_EQ(settings().window_parameters.log_rows, 50);
}

}  // namespace
