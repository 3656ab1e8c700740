// The field editor's pure core: edit modes, typing rules and editing keys.
#include <gtest/gtest.h>

#include "lib/entry/conversions.h"
#include "lib/entry/picture_editor.h"
#include "casement/transaction.h"
#include "tests/entry/blank_positions.h"

namespace {

// Runs scripts of keys through the editing core and checks the text, cursor and outcomes they
// leave. A picture goes through AnalysePicture, StartEditing turns it and a starting text into a
// state, and ApplyEdit changes that state key by key. Play drives this loop and returns its result
// here: refused and full add up over the script, while auto_skip holds only the last key's answer.
// Later tests pass the finished text on to NormaliseText and TextToVariable.
struct EditRun {
  FieldEditState state;
  int refused = 0;
  int full = 0;
  bool auto_skip = false;
};

// Keys: characters type themselves; {R}ight {L}eft {H}ome {E}nd
// {B}ackspace {D}el Ctrl-{K} {I}ns.
EditRun Play(const PictureInfo& p, const std::string& start, const std::string& keys) {
  EditRun r;
  // Scripts start from a readable text in which "_" marks an empty position, so Raw has to convert
  // it before the editor sees it.
  r.state = StartEditing(p, Raw(start));
  for (size_t i = 0; i < keys.size(); ++i) {
    EditAction a = EDIT_CHAR;
    char c = keys[i];
    // A brace opens a three-character token, so a script cannot type a literal "{". A letter not
    // listed below would leave the action at EDIT_CHAR and type the brace itself.
    if (c == '{') {
      switch (keys[i + 1]) {
        case 'R': a = EDIT_RIGHT; break;
        case 'L': a = EDIT_LEFT; break;
        case 'H': a = EDIT_HOME; break;
        case 'E': a = EDIT_END; break;
        case 'B': a = EDIT_BACKSPACE; break;
        case 'D': a = EDIT_DEL; break;
        case 'K': a = EDIT_CLEAR; break;
        case 'I': a = EDIT_INSERT; break;
      }
      // Skips the letter and stops on the closing brace, which the loop's own increment then
      // passes.
      i += 2;
    }
    EditOutcome o = ApplyEdit(p, r.state, a, c);
    r.refused += o.refused;
    r.full += o.full;
    // Assigned rather than added, so a script ending in a key that does not fill the field reports
    // false even if an earlier key did.
    r.auto_skip = o.auto_skip;
  }
  return r;
}

// start and text hold input positions only, without the picture's literals: "99/99/99" starts from
// six characters, not eight. The slashes and commas appear in display alone.
struct EditCase {
  const char* name;
  const char* picture;
  int type;
  bool right;
  const char* start;
  const char* keys;
  const char* text;     // expected, "_" = empty
  int cursor;
  int refused;
  const char* display;  // expected display form, or null
};

class EditTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTable, GivesTextCursorAndRefusals) {
  const EditCase& c = GetParam();
  PictureInfo p = AnalysePicture(c.picture, c.type, c.right);
  EditRun r = Play(p, c.start, c.keys);
  // Shown keeps a blank apart from an empty position. Insert mode needs this:
  // CtrlKThenInsertTyping ends in two blanks, not in two "_".
  EXPECT_EQ(Shown(r.state.text), c.text);
  // The cursor counts input positions from 0, not picture columns. In "99,999.99" the last
  // position is 6, although the picture is nine characters long.
  EXPECT_EQ(r.state.cursor, c.cursor);
  EXPECT_EQ(r.refused, c.refused);
  if (c.display) {
    EXPECT_EQ(DisplayForm(p, r.state.text), c.display);
  }
}

// In LeftStaysOnLast, "c" fills position 2 and the cursor stays there, so "d" replaces it and
// gives "abd" with no refusal. In ModeFour, "1" goes to position 0, the point moves the cursor to
// 3, the first fraction position, and "5" lands there, giving "1  5_" with the cursor at 4. A
// first typed character replaces the whole text, but a motion key before it keeps the text, which
// is why some scripts begin with {R}.
const EditCase kCases[] = {
    // Mode 3: an INTEGER with Right Justify enters from the right.
    {"RightInteger", "99999", INTEGER, true, "     ", "123", "  123", 4, 0, "  123"},
    {"RightIntegerFull", "99999", INTEGER, true, "     ", "123456", "12345", 4, 1, nullptr},
    {"RightBackspace", "99999", INTEGER, true, "     ", "123{B}", "   12", 4, 0, nullptr},
    {"RightLeftStopsAtBlank", "99999", INTEGER, true, "     ", "12{L}{L}{L}", "   12", 3, 0, nullptr},
    {"RightHome", "99999", INTEGER, true, "     ", "12{H}", "   12", 3, 0, nullptr},
    // Mode 1: left-aligned overwrite.
    {"LeftString", "XXXX", STRING, false, "____", "ab", "ab__", 2, 0, nullptr},
    {"LeftStaysOnLast", "XXX", STRING, false, "___", "abcd", "abd", 2, 0, nullptr},
    {"FirstKeyEmpties", "XXXX", STRING, false, "wxyz", "a", "a___", 1, 0, nullptr},
    {"RightThenTypeEdits", "XXXX", STRING, false, "wxyz", "{R}a", "wayz", 2, 0, nullptr},
    {"RightMakesBlank", "XXXX", STRING, false, "a___", "{R}{R}b", "a b_", 3, 0, nullptr},
    {"EndEmptiesAfter", "XXXX", STRING, false, "ab__", "{E}", "ab__", 2, 0, nullptr},
    {"HomeGoesFirst", "XXXX", STRING, false, "ab__", "{E}{H}", "ab__", 0, 0, nullptr},
    {"BackspaceClosesGap", "XXXX", STRING, false, "abc_", "{E}{L}{L}{B}", "bc__", 0, 0, nullptr},
    {"BackspaceOnLastChar", "XXX", STRING, false, "___", "abc{B}{B}", "a__", 0, 0, nullptr},
    {"DelRemovesAtCursor", "XXXX", STRING, false, "abcd", "{R}{D}", "acd_", 1, 0, nullptr},
    {"CtrlKEmpties", "XXXX", STRING, false, "abcd", "{K}", "____", 0, 0, nullptr},
    {"StringTakesSignsAndPoints", "XXX", STRING, false, "___", "-.+", "-.+", 2, 0, nullptr},
    // Mode 2: insert.
    {"InsertShiftsRight", "XXXX", STRING, false, "bc__", "{I}{R}{H}a", "abc_", 1, 0, nullptr},
    {"InsertFullBeeps", "XXX", STRING, false, "abc", "{I}{H}x", "abc", 0, 1, nullptr},
    {"CtrlKThenInsertTyping", "XXXX", STRING, false, "abcd", "{I}{K}xy", "xy  ", 2, 0, nullptr},
    // Picture characters.
    {"AlphaRefusesDigit", "AA", STRING, false, "__", "1a", "a_", 1, 1, nullptr},
    {"BangUppercases", "!!", STRING, false, "__", "ab", "AB", 1, 0, nullptr},
    {"HashTakesBlank", "##", DOUBLE, false, "__", " 1", " 1", 1, 0, nullptr},
    {"NineRefusesBlank", "99", INTEGER, false, "__", " 1", "1_", 1, 1, nullptr},
    {"DateSkipsSlashes", "99/99/99", DATE, false, "______", "123199", "123199", 5, 0, "12/31/99"},
    // Signs and points.
    {"UnsignedRefusesMinus", "999", UNSIGNED, false, "___", "-", "___", 0, 1, nullptr},
    {"SecondMinusRefused", "999", INTEGER, false, "___", "--", "-__", 1, 1, nullptr},
    {"MinusAfterDigitRefused", "999", INTEGER, false, "___", "1-", "1__", 1, 1, nullptr},
    {"IntegerRefusesPoint", "999", INTEGER, false, "___", ".", "___", 0, 1, nullptr},
    {"DateRefusesSign", "99/99/99", DATE, false, "______", "+", "______", 0, 1, nullptr},
    {"DoubleNoPointStoresPoint", "#####", DOUBLE, false, "_____", "1.5", "1.5__", 3, 0, nullptr},
    {"DoubleSecondPointRefused", "#####", DOUBLE, false, "_____", "1..", "1.___", 2, 1, nullptr},
    {"BooleanOnlyYesNo", "X", BOOLEAN, false, "_", "qy", "y", 0, 1, nullptr},
    // Mode 7: right-aligned decimal with the integer part entered from the right.
    {"CommaTyped", "99,999.99", COMMA, true, "     __", "12.34", "   1234", 6, 0, "    12.34"},
    {"DollarPointMoves", "$$$$$.$$", DOLLAR, true, "  12345", "{R}{L}.", "  12345", 5, 0, "$$123.45"},
    {"DollarPointBack", "$$$$$.$$", DOLLAR, true, "     __", "1.2.", "    12_", 4, 0, nullptr},
    {"CommaBackspaceFraction", "99,999.99", COMMA, true, "     __", "1.23{B}{B}", "    1__", 4, 0, nullptr},
    {"CommaBackspaceInteger", "99,999.99", COMMA, true, "     __", "12{B}", "    1__", 4, 0, nullptr},
    {"CommaIntegerFull", "9.99", COMMA, true, " __", "12", "1__", 0, 1, nullptr},
    {"CommaEndGoesToFraction", "99,999.99", COMMA, true, "   1234", "{E}", "   1234", 6, 0, nullptr},
    {"CommaHomeIntegerRun", "99,999.99", COMMA, true, "   1234", "{H}", "   1234", 3, 0, nullptr},
    // Mode 6 (mode 7 after Ins): overwrite the integer part.
    {"ModeSixOverwrites", "999.99", DOUBLE, true, "   __", "{I}{H}9", "  9__", 2, 0, nullptr},
    // Mode 4: decimal, left-aligned overwrite.
    {"ModeFour", "999.99", DOUBLE, false, "   __", "1.5", "1  5_", 4, 0, nullptr},
};

// googletest needs these names to be unique and alphanumeric, so a new row must follow that too.
INSTANTIATE_TEST_SUITE_P(Modes, EditTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A point matters only for a decimal type: "999.99" as a right-justified STRING gets mode 3, as a
// DOUBLE mode 7. A DOUBLE whose picture has no point also falls back to mode 3.
TEST(EditModes, ChosenFromJustificationTypeAndPoint) {
  struct {
    const char* picture;
    int type;
    bool right;
    int mode;
    bool insert;
  } cases[] = {
      {"XXX", STRING, false, 1, false},  {"999", INTEGER, true, 3, false},
      {"999.99", DOUBLE, false, 4, false}, {"999.99", DOUBLE, true, 7, true},
      {"999.99", STRING, true, 3, false}, {"#####", DOUBLE, true, 3, false},
  };
  for (const auto& c : cases) {
    FieldEditState s = StartEditing(AnalysePicture(c.picture, c.type, c.right), "");
    EXPECT_EQ(s.mode, c.mode) << c.picture;
    EXPECT_EQ(s.insert, c.insert) << c.picture;
  }
}

// Ins turns mode 7 into 6 and back, and the insert flag follows. Mode 3 has no partner and stays
// as it is.
TEST(EditModes, InsSwapsPairsButNotModeThree) {
  PictureInfo p = AnalysePicture("999", INTEGER, true);
  FieldEditState s = StartEditing(p, "   ");
  ApplyEdit(p, s, EDIT_INSERT);
  EXPECT_EQ(s.mode, 3);
  PictureInfo d = AnalysePicture("999.99", DOUBLE, true);
  FieldEditState t = StartEditing(d, "");
  ApplyEdit(d, t, EDIT_INSERT);
  EXPECT_EQ(t.mode, 6);
  EXPECT_FALSE(t.insert);
  ApplyEdit(d, t, EDIT_INSERT);
  EXPECT_EQ(t.mode, 7);
}

TEST(EditModes, FullRightFieldIsReportedFullAndAutoSkips) {
  PictureInfo p = AnalysePicture("99", INTEGER, true);
  EditRun r = Play(p, "  ", "12");
  EXPECT_TRUE(r.auto_skip);
  // Play starts a fresh state, so the third digit meets a field filled by this script alone and is
  // the one key counted as full.
  r = Play(p, "  ", "123");
  EXPECT_EQ(r.full, 1);
  PictureInfo s = AnalysePicture("XX", STRING, false);
  EXPECT_FALSE(Play(s, "__", "a").auto_skip);
  EXPECT_TRUE(Play(s, "__", "ab").auto_skip);
}

TEST(EditModes, DeletingKeysClearValidation) {
  PictureInfo p = AnalysePicture("XX", STRING, false);
  for (EditAction a : {EDIT_BACKSPACE, EDIT_DEL, EDIT_CLEAR}) {
    // The state is made anew for each key because ApplyEdit changes it in place.
    FieldEditState s = StartEditing(p, "ab");
    EXPECT_TRUE(ApplyEdit(p, s, a).unvalidate);
  }
  FieldEditState s = StartEditing(p, "ab");
  EXPECT_FALSE(ApplyEdit(p, s, EDIT_RIGHT).unvalidate);
  // Any motion ends the first-key state, so a character typed next edits "ab" instead of replacing
  // it.
  EXPECT_FALSE(s.first_key);
}

struct NormCase {
  const char* picture;
  int type;
  bool right;
  const char* before;
  const char* after;
};

class Normalise : public ::testing::TestWithParam<NormCase> {};

TEST_P(Normalise, TidiesNumericTexts) {
  const NormCase& c = GetParam();
  PictureInfo p = AnalysePicture(c.picture, c.type, c.right);
  // Editing is started only to learn the mode. The text to be tidied is a separate copy, which
  // NormaliseText changes in place.
  FieldEditState s = StartEditing(p, Raw(c.before));
  std::string text = Raw(c.before);
  NormaliseText(p, s.mode, text);
  EXPECT_EQ(Shown(text), c.after);
}

// Leading zeros become blanks without moving the digits ("007__" gives "  7__"), but a number of
// zeros alone keeps its last one. A sign moves next to the first digit, empty fraction positions
// become zeros ("   125_" gives "   1250"), and a STRING keeps its zeros.
INSTANTIATE_TEST_SUITE_P(
    Steps, Normalise,
    ::testing::Values(NormCase{"99999", INTEGER, false, "007__", "  7__"},
                      NormCase{"99999", INTEGER, true, "00000", "    0"},
                      NormCase{"99999", INTEGER, false, "_____", "0____"},
                      NormCase{"99999", INTEGER, true, "     ", "    0"},
                      NormCase{"99999", INTEGER, false, "-  12", "  -12"},
                      NormCase{"99999", INTEGER, true, "12   ", "   12"},
                      NormCase{"99,999.99", COMMA, true, "   125_", "   1250"},
                      NormCase{"99,999.99", COMMA, true, "     __", "     00"},
                      NormCase{"$$$$$.$$", DOLLAR, true, "     45", "    045"},
                      NormCase{"XXX", STRING, false, "007", "007"}));

// A decimal picture without Right Justify (a subform item whose box is not
// checked) takes the integer part from the left: what was typed before
// the point is the number's integer part, and its value is what was typed.
TEST(Normalise, LeftEnteredIntegerPartKeepsItsValue) {
  struct Case {
    const char* picture;
    int type;
    const char* keys;
    const char* text;  // normalised
    double value;
  };
  // Typing "12.5" leaves "12  5_", which must become "  1250" so that the gap does not turn it
  // into another number. "12345" fills the four integer positions and its last digit spills into
  // the fraction, giving 1234.5. The DOLLAR row expects 750 because its variable counts
  // hundredths.
  for (const Case& c : {Case{"9999.99", DOUBLE, "12.5", "  1250", 12.5}, Case{"9999.99", DOUBLE, "-3.25", "  -325", -3.25},
                        Case{"9999.99", DOUBLE, "12345", "123450", 1234.5},
                        Case{"9,999.99", DOLLAR, "7.5", "   750", 750}}) {
    PictureInfo p = AnalysePicture(c.picture, c.type, false);
    // Starts from an empty string, yet the expected texts have all six positions, so the state
    // cannot keep the length it was given.
    EditRun r = Play(p, "", c.keys);
    // The expected texts hold for left entry only, so another mode ends the test here.
    ASSERT_EQ(r.state.mode, 4) << c.keys;
    std::string text = r.state.text;
    NormaliseText(p, r.state.mode, text);
    EXPECT_EQ(Shown(text), c.text) << c.keys;
    double d = 0;
    long l = 0;
    // The variable is passed untyped, so the pointer must suit the picture's type: a double for
    // DOUBLE, a long for DOLLAR.
    ASSERT_EQ(TextToVariable(p, false, text, c.type == DOUBLE ? static_cast<void*>(&d) : &l), CONVERT_OK);
    EXPECT_EQ(c.type == DOUBLE ? d : static_cast<double>(l), c.value) << c.keys;
  }
}

// A lone sign is refused only in a numeric field, since "-" is a proper STRING. Blanks and empty
// positions both count as blank.
TEST(LeavingChecks, SignWithoutDigitAndBlankText) {
  PictureInfo p = AnalysePicture("999", INTEGER, false);
  EXPECT_TRUE(LacksDigits(p, Raw("-__")));
  EXPECT_FALSE(LacksDigits(p, Raw("-1_")));
  EXPECT_FALSE(LacksDigits(AnalysePicture("XXX", STRING, false), "-"));
  EXPECT_TRUE(TextIsBlank(Raw(" __")));
  EXPECT_FALSE(TextIsBlank(Raw(" a_")));
}

}  // namespace
