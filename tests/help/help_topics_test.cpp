// Topic names, titles and the topic F1 chooses, as tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "designer/core/editor_state.h"
#include "designer/shell/help.h"
#include "designer/shell/help_topics.h"

namespace {

// One row of the table: a topic number with the record name and the window title it must give.
struct NumberCase {
  int number;
  const char* name;
  const char* title;
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, NameAndTitle) {
  EXPECT_STREQ(HelpTopicName(GetParam().number), GetParam().name);
  EXPECT_STREQ(HelpTopicTitle(GetParam().number), GetParam().title);
}

// The numbers lie on both sides of the limits: 2 is the first dialog topic, 31 the last, 32 the
// first command topic and 76 the last. Numbers outside, such as 77, -5 and 1000, give "None" and
// an empty title, never null.
INSTANTIATE_TEST_SUITE_P(Table, Numbers,
                         ::testing::Values(NumberCase{0, "None", ""}, NumberCase{2, "Save_form", " SAVE FILE DIALOG "},
                                           NumberCase{17, "Field_DB", " FIELD DIALOG "},
                                           NumberCase{24, "Subitem_DB", " SUBFORM ITEM DIALOG "},
                                           NumberCase{31, "Background", " SELECT BACKGROUND ATTRIBUTE DIALOG "},
                                           NumberCase{32, "File_close", " CLOSE FORM "},
                                           NumberCase{44, "Misc_help", " HELP "},
                                           NumberCase{63, "Edit_select", " SELECT OBJECT(S) "},
                                           NumberCase{76, "Edit_title", " TITLE "}, NumberCase{77, "None", ""},
                                           NumberCase{-5, "None", ""}, NumberCase{1000, "None", ""}));

TEST(Topics, TitlesFitTheTitleBuffer) {
  // The length must be less than the room, not equal to it, because the terminating NUL needs a
  // place as well.
  for (int n = 0; n <= kLastCommandTopic; ++n) EXPECT_LT(std::string(HelpTopicTitle(n)).size(), size_t(kHelpTitleRoom));
}

// A set drops duplicates, so two topics with one name would make it smaller than the count: 75
// numbered topics, 2 to 76, and 7 modes make 82. Two topics sharing a name would show the same
// record.
TEST(Topics, NamesAreUnique) {
  std::set<std::string> names;
  for (int n = kFirstDialogTopic; n <= kLastCommandTopic; ++n) names.insert(HelpTopicName(n));
  for (int m = 0; m < kModeCount; ++m) names.insert(ModeTopicName(m));
  EXPECT_EQ(names.size(), size_t(kLastCommandTopic - kFirstDialogTopic + 1 + kModeCount));
}

// Holds what F1 is given, the current topic number, the operation and the mode, and the topic that
// must come out.
struct ChoiceCase {
  const char* name;
  int number, op_state, mode;
  int want_number;
  const char* want_name;
  const char* want_title;  // null: the title buffer is kept
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, PicksTheTopic) {
  const ChoiceCase& c = GetParam();
  HelpChoice h = ChooseHelpTopic(c.number, c.op_state, c.mode);
  EXPECT_EQ(h.number, c.want_number);
  EXPECT_STREQ(h.name, c.want_name);
  if (c.want_title) EXPECT_STREQ(h.title, c.want_title);
  else EXPECT_EQ(h.title, nullptr);
}

// The operation and the mode count only for topic 1, the editor itself. There OP_SELECT gives 63
// and both kinds of editing give 41, while OP_NONE and OP_DEFINE follow the mode. Any other number
// stands as it is: 50 stays 50 even during OP_SELECT. Titles are compared exactly, and "
// BACKGROUND MODE" has no blank at its end.
INSTANTIATE_TEST_SUITE_P(
    Table, Choice,
    ::testing::Values(ChoiceCase{"field_mode", 1, OP_NONE, FIELD, 1, "Main_field", " FIELD MODE "},
                      ChoiceCase{"define_follows_mode", 1, OP_DEFINE, PROMPT, 1, "Main_prompt", " PROMPT MODE "},
                      ChoiceCase{"background_mode", 1, OP_NONE, BKGRND, 1, "Main_bkgrnd", " BACKGROUND MODE"},
                      ChoiceCase{"selecting", 1, OP_SELECT, FIELD, 63, "Edit_select", " SELECT OBJECT(S) "},
                      ChoiceCase{"editing", 1, OP_EDIT, MEMO, 41, "Edit_edit", " EDIT OBJECT "},
                      ChoiceCase{"item_editing", 1, OP_ITEMEDIT, SUBFORM, 41, "Edit_edit", " EDIT OBJECT "},
                      ChoiceCase{"dialog", 17, OP_NONE, FIELD, 17, "Field_DB", nullptr},
                      ChoiceCase{"command", 50, OP_SELECT, FIELD, 50, "Cntrl_adjust", nullptr},
                      ChoiceCase{"none", 0, OP_NONE, FIELD, 0, "None", nullptr}));

// Several commands may share one topic, as page up and end of form share 50. Commands without a
// topic of their own, such as About, give 0.
TEST(CommandTopics, MenuItemsLeadToTheirTopics) {
  EXPECT_EQ(CommandHelpTopic(CommandId::ControlMovePageUp), 50);
  EXPECT_EQ(CommandHelpTopic(CommandId::ControlMoveEndOfForm), 50);
  EXPECT_EQ(CommandHelpTopic(CommandId::EditScrapPaste), 61);
  EXPECT_EQ(CommandHelpTopic(CommandId::WindowForm3), 74);
  EXPECT_EQ(CommandHelpTopic(CommandId::HelpHelp), 44);
  EXPECT_EQ(CommandHelpTopic(CommandId::HelpAbout), 0);
  EXPECT_EQ(CommandHelpTopic(CommandId::TitleFile), 0);
  // Every command topic is reached by at least one command.
  std::set<int> reached;
  // This goes the other way round, over all commands, so a topic added without a command that
  // leads to it fails here.
  for (int c = 0; c < kCommandCount; ++c) reached.insert(CommandHelpTopic(static_cast<CommandId>(c)));
  for (int n = kFirstCommandTopic; n <= kLastCommandTopic; ++n) EXPECT_TRUE(reached.count(n)) << n;
}

TEST(HelpIndex, ModesThenCommandsInNumberOrder) {
  // The 7 modes come first, then the 45 command topics 32 to 76. From entry 7 on, entry i is topic
  // 32 + i - 7, so entry 51 is topic 76, TITLE.
  EXPECT_EQ(kHelpIndexCount, 52);
  EXPECT_STREQ(HelpIndexAt(0).title, " PROMPT MODE ");
  EXPECT_STREQ(HelpIndexAt(6).name, "Main_bkgrnd");
  EXPECT_STREQ(HelpIndexAt(7).title, " CLOSE FORM ");
  EXPECT_STREQ(HelpIndexAt(51).title, " TITLE ");
}

// The rows the window shows of a text.
struct RowsCase {
  const char* name;
  std::string text;
  int width, rows;
  std::vector<std::string> want;
};

class Rows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(Rows, LaysOutTheText) {
  const RowsCase& c = GetParam();
  // The rows are compared as a whole, so a missing, extra or padded row fails as well as wrong
  // text.
  EXPECT_EQ(HelpTextRows(c.text, c.width, c.rows), c.want);
}

// The first two lines of a text are dropped. At width 11 "alpha beta" takes 10 cells and "gamma"
// no longer fits, so it moves to the next row without the blank between them. A word longer than
// the width is cut: 12 letters at width 5 give rows of 5, 5 and 2. A control character becomes one
// blank, a tab at the start of a line fills 8 cells, and a width of zero gives no rows. The
// literal is split after \x1b because the c would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Rows,
    ::testing::Values(
        RowsCase{"first_two_lines_give_way", "title\nrule\none\ntwo", 10, 5, {"one", "two"}},
        RowsCase{"short_text", "title", 10, 5, {}},
        RowsCase{"empty_lines_kept", "t\nr\na\n\nb", 10, 5, {"a", "", "b"}},
        RowsCase{"wraps_at_blanks", "t\nr\nalpha beta gamma", 11, 5, {"alpha beta", "gamma"}},
        RowsCase{"long_word_cut", "t\nr\nabcdefghijkl", 5, 5, {"abcde", "fghij", "kl"}},
        RowsCase{"exact_width_fits", "t\nr\nabcde", 5, 5, {"abcde"}},
        RowsCase{"row_limit", "t\nr\n1\n2\n3\n4", 5, 2, {"1", "2"}},
        RowsCase{"control_characters_blanked", "t\nr\na\bb\x1b" "c", 10, 5, {"a b c"}},
        RowsCase{"tabs_expand", "t\nr\n\tx", 20, 5, {"        x"}},
        RowsCase{"zero_width", "t\nr\nx", 0, 5, {}}));

}  // namespace
