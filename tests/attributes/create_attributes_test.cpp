// Create Attributes through its steps: colours, blinking, the entry to
// replace, the name; cancelling at each step; the stored name rule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "designer/dialogs/attribute_name_dialog.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "tests/attributes/attribute_fixture.h"

namespace {

// Each helper that scripts a picker or dialog adds one stage, so a test calls them in the order
// the command asks its questions and only then calls Run.
class CreateAttributes : public AttributeTest {
 protected:
  void SetUp() override {
    AttributeTest::SetUp();
    // Something on the form drawn in attribute 20, at screen row 2, column 15.
    vputc(EditWindow(), 0, 0, 20, 'Z');
    vrefresh(EditWindow());
    old_colour = kzscreen.attr_map[20];
    // Copies the whole buffer, terminator included, so that it can later be compared as a string.
    std::memcpy(old_name, CurrentSlot().attributes.names[20], sizeof old_name);
  }
  // The picker starts on colour 0, so one Down chooses background 1, which adds 1 * 16 = 0x10 to
  // the attribute.
  void Background1() { WhenWaiting(nullptr, {KEY_DOWN, KEY_ENTER}); }
  // Fourteen Downs from colour 0 choose foreground 14, the low four bits 0x0E.
  void Foreground14() {
    std::vector<uint16_t> k(14, KEY_DOWN);
    k.push_back(KEY_ENTER);
    WhenWaiting(nullptr, k);
  }
  // The grid opens on entry 17 here, the first that may be replaced, so three Downs reach 20.
  void Entry20() { WhenWaiting(nullptr, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}); }
  void Name(const std::string& typed, uint16_t end = KEY_ENTER) {
    std::vector<uint16_t> k(typed.begin(), typed.end());
    k.push_back(KEY_ENTER);  // from the entry to the buttons
    k.push_back(end);
    WhenWaiting(nullptr, k);
  }
  std::string Stored(int i) const { return CurrentSlot().attributes.names[i]; }
  int16_t old_colour = 0;
  char old_name[kAttributeNameRoom] = {};
};

// The expected byte is background 1 * 16 + foreground 14 = 0x1E, plus 0x80 for blinking, which
// makes 0x9E.
TEST_F(CreateAttributes, Entry20Background1Foreground14BlinkingGives0x9E) {
  // Without this precondition the later colour checks could pass although nothing had changed.
  ASSERT_NE(screen->colour_at(2, 15), 0x9E);
  Background1();
  Foreground14();
  // The question takes the single key Y; no Enter follows it.
  WhenWaiting([](plat::Headless& h) { EXPECT_NE(h.row_text(7).find("Blinking attribute?"), std::string::npos); },
              {'Y'});
  // These checks sit in a look because the prompt and the help topic have to be seen while the
  // grid is waiting, not after the command has returned.
  WhenWaiting([](plat::Headless& h) {
    EXPECT_EQ(h.text(4, 25, 32), "  Select attribute to replace   ");
    EXPECT_EQ(h.colour_at(4, 25), kzscreen.attr_map[5]);
    EXPECT_EQ(gLoop.help_topic, 29);
  }, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER});
  WhenWaiting([](plat::Headless& h) {
    // The new colour shows at once, before the name is asked.
    EXPECT_EQ(h.colour_at(2, 15), 0x9E);
    EXPECT_NE(h.row_text(7).find("Enter name for new attribute"), std::string::npos);
    EXPECT_NE(h.row_text(8).find("(used in Scrivo only)"), std::string::npos);
  }, {'t', 'i', 't', 'l', 'e', KEY_ENTER, KEY_ENTER});
  // Plays all the stages above; the handler returns 0 here and also when the user cancels, so
  // success is judged by the colour, the name and the modified flag.
  EXPECT_EQ(Run(CommandId::MiscCreateAttributes), 0);
  EXPECT_EQ(kzscreen.attr_map[20], 0x9E);
  EXPECT_EQ(screen->colour_at(2, 15), 0x9E);
  EXPECT_EQ(Stored(20), "TITLE       ");
  EXPECT_TRUE(CurrentSlot().modified);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CreateAttributes, NotBlinkingLeavesBit7Clear) {
  Background1();
  Foreground14();
  WhenWaiting(nullptr, {'N'});
  Entry20();
  Name("x");
  Run(CommandId::MiscCreateAttributes);
  EXPECT_EQ(kzscreen.attr_map[20], 0x1E);
}

// The hyphen and the digit each become a blank in place, so "my-Attr2b" gives the nine characters
// "MY ATTR B" and three blanks fill it up to twelve.
TEST_F(CreateAttributes, NameKeepsLettersInUpperCaseAndBlanksTheRest) {
  Background1();
  Foreground14();
  WhenWaiting(nullptr, {'N'});
  Entry20();
  Name("my-Attr2b");
  Run(CommandId::MiscCreateAttributes);
  EXPECT_EQ(Stored(20), "MY ATTR B   ");
  EXPECT_EQ(std::strlen(CurrentSlot().attributes.names[20]), 12u);
}

struct CancelCase {
  const char* name;
  int steps_before;  // pickers passed before the one cancelled
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from CreateAttributes.
class CancelledCreate : public CreateAttributes, public ::testing::WithParamInterface<CancelCase> {};

// CANCEL at any step leaves every colour and name as it was and the form
// unmodified: colours already chosen are not applied.
TEST_P(CancelledCreate, ChangesNothing) {
  // 0 cancels at the background, 1 passes it and cancels at the foreground, 2 passes both colours
  // and the blinking question and cancels at the grid. Up from the first choice wraps round to
  // CANCEL in each picker.
  int n = GetParam().steps_before;
  int16_t before[65];
  for (int i = 0; i <= 64; ++i) before[i] = kzscreen.attr_map[i];
  if (n == 0) WhenWaiting(nullptr, {KEY_UP, KEY_ENTER});
  if (n >= 1) Background1();
  if (n == 1) WhenWaiting(nullptr, {KEY_UP, KEY_ENTER});
  if (n >= 2) {
    Foreground14();
    WhenWaiting(nullptr, {'Y'});
    WhenWaiting(nullptr, {KEY_UP, KEY_ENTER});  // from 17 to CANCEL
  }
  EXPECT_EQ(Run(CommandId::MiscCreateAttributes), 0);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], before[i]) << i;
  EXPECT_EQ(Stored(20), old_name);
  EXPECT_FALSE(CurrentSlot().modified);
  EXPECT_EQ(screen->colour_at(2, 15), old_colour);
  // A stage left over would mean the command ended before it reached the step meant to be
  // cancelled.
  EXPECT_TRUE(stages.empty());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, CancelledCreate,
                         ::testing::Values(CancelCase{"background", 0}, CancelCase{"foreground", 1},
                                           CancelCase{"target", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

// The colour is applied before the name is asked, so Esc in the name dialog gives up only the name
// and the form still counts as modified.
TEST_F(CreateAttributes, DecliningTheNameKeepsTheColourAndTheOldName) {
  Background1();
  Foreground14();
  WhenWaiting(nullptr, {'Y'});
  Entry20();
  WhenWaiting(nullptr, {'a', 'b', KEY_ESC});
  Run(CommandId::MiscCreateAttributes);
  EXPECT_EQ(kzscreen.attr_map[20], 0x9E);
  EXPECT_EQ(Stored(20), old_name);
  EXPECT_TRUE(CurrentSlot().modified);
}

// Enter moves from the entry to the buttons, where Right goes on to Cancel. The accepted name
// comes back as typed, in lower case; the upper-case rule belongs to StoreAttributeName.
TEST_F(CreateAttributes, NameDialogCancelButtonDeclines) {
  char name[kAttributeNameRoom] = {};
  WhenWaiting(nullptr, {'a', KEY_ENTER, KEY_RIGHT, KEY_ENTER});
  EXPECT_EQ(NewAttributeNameDialog(name), -1);
  WhenWaiting(nullptr, {'a', KEY_ENTER, KEY_ENTER});
  EXPECT_EQ(NewAttributeNameDialog(name), 1);
  EXPECT_EQ(std::string(name).substr(0, 1), "a");
}

struct NameCase {
  const char* typed;
  const char* stored;
};

class NameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRule, TwelveCharactersLettersUpperElseBlank) {
  char stored[kAttributeNameRoom];
  // The filler shows up any position the function fails to write, the terminator at index 12
  // included.
  std::memset(stored, 'Q', sizeof stored);
  StoreAttributeName(stored, GetParam().typed);
  EXPECT_EQ(std::string(stored), GetParam().stored);
  EXPECT_EQ(stored[12], 0);
}

// Sixteen letters are cut to the first twelve. Blanks replace characters one for one, so the two
// bytes above 0x7F leave Z in third place, and leading blanks are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, NameRule,
    ::testing::Values(NameCase{"abc", "ABC         "}, NameCase{"high-norml2", "HIGH NORML  "},
                      NameCase{"x1y2z3", "X Y Z       "}, NameCase{"", "            "},
                      NameCase{"  lead", "  LEAD      "}, NameCase{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
                      NameCase{"a.b_c!d", "A B C D     "}, NameCase{"\x82\xe9z", "  Z         "}));

}  // namespace
