// Building control groups: argument checks, set links, start states, and
// the standard button actions.
#include <gtest/gtest.h>

#include "casement/entry.h"
#include "casement/dialog.h"
#include "tests/dialogs/sample_dialog.h"
#include "tests/support/headless_fixture.h"

namespace {

// Gives each test a transaction with two fields, so 0 and 1 are the valid group indexes. Groups
// are freed one by one before the transaction they point to.
class Building : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    t = NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(t, nullptr);
  }
  void TearDown() override {
    for (ControlGroup* g : groups) FreeControlGroup(g);
    FreeTransaction(t);
    HeadlessTest::TearDown();
  }
  // Records the group for TearDown to free. A refused group comes back null and is not recorded,
  // so tests must check the result before using it.
  ControlGroup* Group(int index) {
    ControlGroup* g = NewControlGroup(t, index);
    if (g) groups.push_back(g);
    return g;
  }
  TransactionRecord* t = nullptr;
  std::vector<ControlGroup*> groups;
};

TEST_F(Building, NewControlGroupChecksItsArguments) {
  EXPECT_EQ(NewControlGroup(nullptr, 0), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  // Index 2 is the first one past the two fields, and -1 below is the last one before them, so
  // both edges of the range are covered.
  EXPECT_EQ(NewControlGroup(t, 2), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_EQ(NewControlGroup(t, -1), nullptr);
  ControlGroup* g = Group(1);
  ASSERT_NE(g, nullptr);
  const FieldRecord& f = t->fields[1];
  EXPECT_EQ(f.type, CONTROL_GROUP_FIELD);
  EXPECT_EQ(f.data, g);
  ASSERT_NE(f.picture, nullptr);
  EXPECT_STREQ(f.picture, "");
  EXPECT_EQ(g->transaction, t);
  EXPECT_EQ(g->field_index, 1);
  EXPECT_EQ(g->accept_key, 0x0A);
  EXPECT_EQ(g->cancel_key, 0x1B);
  EXPECT_EQ(g->check_on, 'X');
  EXPECT_EQ(g->radio_on, 7);
  EXPECT_EQ(g->accel_attr, 13);
}

// Each case has a single wrong argument, so a refusal can be put down to that one. The group must
// still be empty after every case, which shows that a refused control is not left half linked.
TEST_F(Building, AddControlRefusesBadArgumentsAndLinksNothing) {
  ControlGroup* g = Group(0);
  ControlGroup* other = Group(1);
  ASSERT_NE(g, nullptr);
  ASSERT_NE(other, nullptr);
  // This control is valid in its own group, so in the last case the mismatch of groups is the only
  // reason to refuse.
  Control* foreign = AddControl("x", 'X', 0, CHECKBOX, 0, 0, nullptr, other, nullptr, nullptr);
  ASSERT_NE(foreign, nullptr);
  struct Case {
    const char* what;
    const char* label;
    int kind, row, col;
    Control* member;
    ControlGroup* group;
  };
  const Case cases[] = {
      {"null group", "a", CHECKBOX, 0, 0, nullptr, nullptr},
      {"null label", nullptr, CHECKBOX, 0, 0, nullptr, g},
      {"negative row", "a", CHECKBOX, -1, 0, nullptr, g},
      {"negative column", "a", CHECKBOX, 0, -1, nullptr, g},
      {"kind 0", "a", 0, 0, 0, nullptr, g},
      {"kind 4", "a", 4, 0, 0, nullptr, g},
      {"a set member of another group", "a", CHECKBOX, 0, 0, foreign, g},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AddControl(c.label, 'A', 0, c.kind, c.row, c.col, c.member, c.group, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(_kzerror, KZ_BADARG);
    EXPECT_EQ(g->first, nullptr);
  }
}

// A null member argument starts a new set, while an existing control there joins its set. So a, b
// and c form one ring, d and e a second, and next_set leads from the head of the first to the head
// of the second.
TEST_F(Building, SetsAreCircularListsLinkedFromSetToSet) {
  ControlGroup* g = Group(0);
  int16_t on = 1, off = 0;
  Control* a = AddControl("( ) One", 'O', 1, RADIOBUTTON, 2, 4, nullptr, g, &off, nullptr);
  Control* b = AddControl("( ) Two", 'T', 1, RADIOBUTTON, 3, 4, a, g, &on, nullptr);
  // Joins through a, yet lands after b: new members go to the end of the ring, not directly behind
  // the control that was named.
  Control* c = AddControl("( ) Six", 'S', 1, RADIOBUTTON, 4, 4, a, g, nullptr, nullptr);
  Control* d = AddControl("  OK  ", 'O', 2, PUSHBUTTON, 6, 10, nullptr, g, nullptr, nullptr);
  Control* e = AddControl(" NO ", 'N', 1, PUSHBUTTON, 6, 20, d, g, nullptr, nullptr);
  ASSERT_TRUE(a && b && c && d && e);
  EXPECT_EQ(g->first, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->next, a);
  EXPECT_EQ(a->previous, c);
  EXPECT_EQ(d->next, e);
  EXPECT_EQ(e->next, d);
  EXPECT_EQ(a->next_set, d);
  EXPECT_EQ(d->previous_set, a);
  EXPECT_EQ(ControlSetHead(c), a);
  EXPECT_EQ(ControlSetHead(e), d);
  // A member other than the first also names the set.
  Control* f = AddControl("( ) Ten", 'E', 1, RADIOBUTTON, 5, 4, c, g, nullptr, nullptr);
  // c was last in the ring, so the new control stands between it and the head: a, b, c, f and back
  // to a.
  EXPECT_EQ(c->next, f);
  EXPECT_EQ(f->next, a);
  // Start states: a non-zero variable marks; every control ends dialogs.
  EXPECT_FALSE(a->state & CS_MARKED);
  EXPECT_TRUE(b->state & CS_MARKED);
  for (Control* x : {a, b, c, d, e, f}) EXPECT_TRUE(x->state & CS_ENDS_DIALOG);
  // The label has 7 characters from column 4, which gives 9 here.
  EXPECT_EQ(a->end_col, 4 + 7 - 2);
  // The first control places the group's field.
  EXPECT_EQ(t->fields[0].row, 2);
  EXPECT_EQ(t->fields[0].field_col, 4);
}

TEST_F(Building, NewControlThatFailsLeavesTheFieldUndefined) {
  EXPECT_EQ(NewControl(t, 0, "a", 'A', 0, 9, 0, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_EQ(t->fields[0].data, nullptr);
  EXPECT_NE(t->fields[0].type, CONTROL_GROUP_FIELD);
  // The group is made by NewControl and not by the fixture's Group(), so it has to be added to the
  // list by hand or TearDown would not free it.
  ControlGroup* g = NewControl(t, 1, "[ ] a", 'A', 1, CHECKBOX, 1, 1, nullptr, nullptr);
  ASSERT_NE(g, nullptr);
  groups.push_back(g);
  ASSERT_NE(g->first, nullptr);
  EXPECT_EQ(g->first->kind, CHECKBOX);
}

TEST_F(Building, FreeControlGroupOfNullIsRefused) { EXPECT_EQ(FreeControlGroup(nullptr), KZ_BADARG); }

// The actions read the keys from the group when they are called, so changing accept_key or
// cancel_key later takes effect at once. They hand the key back as their result and leave
// pending_key at 0.
TEST_F(Building, StandardActionsReturnTheGroupsKeys) {
  ControlGroup* g = Group(0);
  Control* c = AddControl(" OK ", 'O', 1, PUSHBUTTON, 1, 1, nullptr, g, nullptr, nullptr);
  EXPECT_EQ(AcceptButton(c), 0x0A);
  EXPECT_EQ(CancelButton(c), 0x1B);
  g->accept_key = 0x4400;
  g->cancel_key = 0x4300;
  EXPECT_EQ(AcceptButton(c), 0x4400);
  EXPECT_EQ(CancelButton(c), 0x4300);
  EXPECT_EQ(t->pending_key, 0);
}

TEST_F(Building, SetTransactionHelp) {
  EXPECT_EQ(SetTransactionHelp(nullptr, nullptr), KZ_BADARG);
  // Captures nothing, so it converts to a plain function pointer, which the last check compares
  // with the stored one.
  auto help = [](TransactionRecord*) { return 0; };
  EXPECT_EQ(SetTransactionHelp(t, help), 0);
  EXPECT_EQ(t->help, static_cast<TransactionRoutine>(help));
}

// The help key: the current control's routine, else the transaction's.
int control_helps = 0, transaction_helps = 0;
int ControlHelp(Control*) { return ++control_helps; }
int TransactionHelp(TransactionRecord*) { return ++transaction_helps; }

TEST_F(SampleDialog, HelpKeyCallsTheControlsRoutineElseTheTransactions) {
  control_helps = transaction_helps = 0;
  // The second control in the ring. Alpha, the first, keeps no routine of its own, which the test
  // needs for the fallback.
  checks->first->next->help = ControlHelp;  // Beta
  SetTransactionHelp(t, TransactionHelp);
  // Tab enters the check boxes on Alpha, where help falls back to the transaction's routine. Down
  // moves to Beta, where the control's own routine takes the key, so each counter ends at 1.
  EXPECT_EQ(Run({Key(KEY_TAB), Key(0x3B00), Key(KEY_DOWN), Key(0x3B00), Key(KEY_CTRL_ENTER)}), 0);
  EXPECT_EQ(transaction_helps, 1);
  EXPECT_EQ(control_helps, 1);
}

TEST_F(SampleDialog, AButtonsEndLeavesNoKeyForTheNextEntry) {
  EXPECT_EQ(Run({Key(KEY_TAB), Key(KEY_TAB), Key(KEY_TAB), Key(KEY_ENTER)}), 0);
  EXPECT_EQ(t->pending_key, 0);
  // The same dialog runs again, from its first field, and waits for its
  // own keys.
  t->current_field = 0;
  // Space turns Alpha from 1 to 0. A key left over from the button would end this run before Space
  // was read, and Alpha would still be 1.
  EXPECT_EQ(Run({Key(KEY_TAB), Key(KEY_SPACE), Key(KEY_CTRL_ENTER)}), 0);
  EXPECT_EQ(alpha, 0);
}

}  // namespace
