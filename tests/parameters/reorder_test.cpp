// Reorder Fields: the records built from the form, the checks of a new
// order, the rebuilt object list, paging, and the data-entry order after.
#include <gtest/gtest.h>

#include <cstring>

#include "designer/dialogs/parameter_dialogs.h"
#include "designer/editor/test_form.h"
#include "tests/parameters/keys.h"
#include "tests/parameters/parameters_fixture.h"

namespace {

class ReorderTest : public ParametersTest {
 protected:
  // Two pairs, an atsay, a field without prompt and a background object.
  void SmallForm() {
    FormObject* p = Prompt(1, 1, "A:");
    Field(1, 4, "a", "XXX", p);
    Atsay(2, 1, "note");
    p = Prompt(3, 1, "B:");
    Field(3, 4, "b", "XXX", p);
    Field(5, 4, "c", "XXX");
    FormObject* bk = NewObject();
    bk->kind = BKGRND;
    bk->row = 7;
  }
  // The list as kind letters and names: "P:A F:a T S:..." .
  std::string Order() {
    std::string s;
    FormObject* head = slot().objects;
    FormObject* o = head;
    if (o) do {
        static const char kKinds[] = "PFMTSAB";
        s += kKinds[o->kind];
        s += o->kind == PROMPT ? o->field->prompt_text : o->name;
        s += std::to_string(o->number) + " ";
        o = o->next;
      } while (o != head);
    return s;
  }
  int Count() {
    int n = 0;
    FormObject* o = slot().objects;
    if (o) do {
        ++n;
        o = o->next;
      } while (o != slot().objects);
    return n;
  }
};

TEST_F(ReorderTest, RecordsDescribeTheObjects) {
  SmallForm();
  ReorderRecord numbered[3], atsays[1];
  BuildReorderList(numbered, 3, atsays, 1, slot().objects);
  EXPECT_STREQ(numbered[0].type, "PROMPT/FIELD");
  EXPECT_STREQ(numbered[0].name, "a");
  EXPECT_EQ(numbered[0].object->kind, PROMPT);
  EXPECT_STREQ(numbered[1].type, "PROMPT/FIELD");
  EXPECT_STREQ(numbered[2].type, "FIELD");
  EXPECT_STREQ(numbered[2].name, "c");
  EXPECT_EQ(atsays[0].object->kind, ATSAY);
}

TEST_F(ReorderTest, OrphanPromptIsNamedUnnamed) {
  Prompt(1, 1, "Alone:");
  ReorderRecord numbered[1];
  BuildReorderList(numbered, 1, nullptr, 0, slot().objects);
  EXPECT_STREQ(numbered[0].type, "ORPHAN PROMPT");
  EXPECT_STREQ(numbered[0].name, "*UNNAMED*");
}

struct OrderCase {
  const char* name;
  int numbers[3];
  const char* message;  // "" when applied
  const char* order;
};

class ApplyOrderTest : public ReorderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ApplyOrderTest, NewOrder) {
  const OrderCase& c = GetParam();
  SmallForm();
  const std::string before = Order();
  ReorderRecord numbered[3], atsays[1];
  BuildReorderList(numbered, 3, atsays, 1, slot().objects);
  for (int i = 0; i < 3; ++i) numbered[i].number = static_cast<int16_t>(c.numbers[i]);
  int rc = ApplyReorder(numbered, 3, atsays, 1);
  if (c.message[0]) {
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.message);
    EXPECT_EQ(Order(), before);
  } else {
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Order(), c.order);
  }
  EXPECT_EQ(Count(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ApplyOrderTest,
    ::testing::Values(OrderCase{"Reversed", {2, 1, 0}, "", "Fc0 PB:1 Fb1 PA:2 Fa2 A0 B0 "},
                      OrderCase{"Rotated", {1, 2, 0}, "", "Fc0 PA:1 Fa1 PB:2 Fb2 A0 B0 "},
                      OrderCase{"Unchanged", {0, 1, 2}, "", "PA:0 Fa0 PB:1 Fb1 Fc2 A0 B0 "},
                      OrderCase{"Duplicate", {0, 0, 1}, "Error - Invalid sequence - duplicate field number 0", ""},
                      OrderCase{"Missing", {0, 2, 2}, "Error - Invalid sequence - field number 1 missing", ""},
                      OrderCase{"MissingBeforeDuplicate", {1, 1, 5}, "Error - Invalid sequence - field number 0 missing",
                                ""}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST_F(ReorderTest, CommandAppliesTypedNumbersAndChangesDataEntryOrder) {
  SmallForm();
  // The number entries are the only ones the cursor visits.
  Script({Join({Retype("2"), {KEY_TAB}, Retype("0"), {KEY_TAB}, Retype("1"), {KEY_TAB, KEY_ENTER}})});
  EXPECT_EQ(ReorderFieldsCommand(nullptr), 0);
  EXPECT_EQ(Order(), "PB:0 Fb0 Fc1 PA:2 Fa2 A0 B0 ");
  EXPECT_TRUE(slot().modified);
  // Test Form starts in the first field of the new order: row 3.
  Script({{'Z'}, {KEY_ESC}});
  TestCurrentForm();
  ASSERT_EQ(snapshots.size(), 3u);
  // The form's interior from screen row 1, column 1.
  const std::string typed = snapshots[2][1 + 3];
  EXPECT_NE(typed.find("B: Z"), std::string::npos) << typed;
}

TEST_F(ReorderTest, RefusedOrderShowsThePageAgain) {
  SmallForm();
  Script({Join({{KEY_TAB}, Retype("0"), {KEY_TAB, KEY_TAB, KEY_ENTER}}),
          Join({Retype("0"), {KEY_TAB}, Retype("2"), {KEY_TAB}, Retype("1"), {KEY_TAB, KEY_ENTER}})});
  ReorderFieldsCommand(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Error - Invalid sequence - duplicate field number 0");
  EXPECT_EQ(Order(), "PA:0 Fa0 Fc1 PB:2 Fb2 A0 B0 ");
}

// Ctrl-Enter accepts the page without a button: without paging the same
// page comes again, and only OK applies the numbers.
TEST_F(ReorderTest, AcceptWithoutButtonShowsThePageAgain) {
  SmallForm();
  Script({Join({Retype("2"), {KEY_CTRL_ENTER}}), {KEY_ESC}});
  ReorderFieldsCommand(nullptr);
  EXPECT_EQ(groups_left(), 0);
  EXPECT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(Order(), "PA:0 Fa0 A0 PB:1 Fb1 Fc2 B0 ");
}

TEST_F(ReorderTest, CancelChangesNothing) {
  SmallForm();
  const std::string before = Order();
  Script({Join({Retype("2"), {KEY_ESC}})});
  ReorderFieldsCommand(nullptr);
  EXPECT_EQ(Order(), before);
  EXPECT_FALSE(slot().modified);
}

TEST_F(ReorderTest, EmptyFormIsReported) {
  Atsay(1, 1, "only");
  ReorderFieldsCommand(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "No objects in current form");
}

// Fifteen fields: pages of fourteen records; PREV from the first page
// shows the last fourteen, NEXT from there wraps to the first page.
TEST_F(ReorderTest, PagesOfFourteen) {
  for (int i = 0; i < 15; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "f%02d", i);
    Field(i, 10, name, "XX");
  }
  const std::vector<uint16_t> to_buttons(14, KEY_TAB);
  Script({Join({to_buttons, {'P'}}), Join({to_buttons, {'N'}}), {KEY_ESC}});
  ReorderFieldsCommand(nullptr);
  ASSERT_EQ(snapshots.size(), 3u);
  // Record i of a page on dialog row 3 + i: screen row 2 + 3 + i, name from column 3 + 2.
  auto name_at = [&](int page, int i) { return snapshots[page][5 + i].substr(5, 3); };
  EXPECT_EQ(name_at(0, 0), "f00");
  EXPECT_EQ(name_at(0, 13), "f13");
  EXPECT_EQ(name_at(1, 0), "f01");
  EXPECT_EQ(name_at(1, 13), "f14");
  EXPECT_EQ(name_at(2, 0), "f00");
  EXPECT_NE(snapshots[0][20].find("PREV"), std::string::npos);
}

TEST_F(ReorderTest, FewFieldsHaveNoPaging) {
  SmallForm();
  Script({{KEY_ESC}});
  ReorderFieldsCommand(nullptr);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0][20].find("PREV"), std::string::npos);
  EXPECT_NE(snapshots[0][20].find("CANCEL"), std::string::npos);
}

}  // namespace
