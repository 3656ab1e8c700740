// The placing rules: hit tests, overlap, pairing and numbering.
#include <gtest/gtest.h>

#include "designer/shell/designer_screen.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"

namespace {

// Checks the rules that decide where an object may stand and what it belongs to. Overlaps and
// ObjectAt work on the cells an object covers, FindPromptFor picks the prompt for a field, and the
// typing tests show these rules at work when an object is committed. Some tests use a loose
// FormObject as a probe: it is never linked into the form, so only its kind, position and width
// matter. Pairing has a lasting effect, since a paired prompt and field share one record and one
// number, and that prompt is no longer offered to later fields.
struct OverlapCase {
  const char* name;
  int row, column, width;
  bool overlaps;
};

// One object on row 2, columns 5..9 (width 5).
const OverlapCase kOverlaps[] = {
    {"EndsJustBefore", 2, 0, 5, false},     {"TouchesItsStart", 2, 1, 5, true},
    {"StartsRightAfter", 2, 10, 3, false},  {"StartsOnItsLastCell", 2, 9, 3, true},
    {"Inside", 2, 6, 2, true},              {"CoversItWhole", 2, 3, 10, true},
    {"OtherRow", 3, 5, 5, false},           {"OneCellOnItsFirst", 2, 5, 1, true},
};

class Overlap : public EditorTest, public ::testing::WithParamInterface<OverlapCase> {};

// A candidate covers column to column + width - 1 and clashes when it shares at least one cell.
// Width 5 from column 0 ends on 4 and passes; from column 1 it ends on 5, the prompt's first cell,
// and clashes.
TEST_P(Overlap, TouchingRangesAreAllowed) {
  const OverlapCase& c = GetParam();
  AddPrompt(2, 5, "Name:");
  FormObject candidate;
  candidate.kind = ATSAY;
  candidate.width = static_cast<int16_t>(c.width);
  EXPECT_EQ(Overlaps(&candidate, c.row, c.column, true), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(Placing, Overlap, ::testing::ValuesIn(kOverlaps),
                         [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
  int row, column;
  int expected;  // index into the objects, -1 none
};

TEST_F(EditorTest, ObjectAtFindsTheFirstCoveringObjectInListOrder) {
  AddPrompt(1, 2, "Name:");  // columns 2..6
  AddAtsay(1, 10, "Hi");     // columns 10..11
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 2u);
  // For both objects the cells just before, on the first, on the last and just after are probed,
  // because an error of one in the range test shows only there. The last case has a matching
  // column on the wrong row.
  const HitCase cases[] = {{1, 1, -1}, {1, 2, 0}, {1, 6, 0}, {1, 7, -1}, {1, 10, 1}, {1, 11, 1}, {1, 12, -1}, {0, 2, -1}};
  for (const HitCase& h : cases) {
    FormObject* want = h.expected < 0 ? nullptr : objects[h.expected];
    EXPECT_EQ(ObjectAt(h.row, h.column), want) << h.row << "," << h.column;
  }
}

TEST_F(EditorTest, ASubformCoversSevenCellsWhateverItsWidth) {
  FormObject* s = NewObject();
  s->kind = SUBFORM;
  s->row = 3;
  s->column = 4;
  s->width = 40;
  // Seven cells from column 4 end on column 10. With the stored width of 40 the object would also
  // be found at column 11.
  EXPECT_EQ(ObjectAt(3, 10), s);
  EXPECT_EQ(ObjectAt(3, 11), nullptr);
  // Subforms take no part in the overlap test.
  FormObject probe;
  probe.width = 3;
  // The probe would cover columns 5..7, right on the subform, and still no overlap is reported.
  EXPECT_FALSE(Overlaps(&probe, 3, 5, true));
}

TEST_F(EditorTest, TypingAPromptMakesOneObjectAndMovesTheCursorAfterIt) {
  SelectMode(PROMPT);
  Goto(4, 3);
  Type("Name:");
  EXPECT_EQ(gEditor.op_state, OP_DEFINE);
  EXPECT_EQ(screen->text(24, 42, 3), "DEF");
  Press(KEY_ENTER);
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->kind, PROMPT);
  EXPECT_EQ(objects[0]->width, 5);
  EXPECT_STREQ(objects[0]->field->prompt_text, "Name:");
  // Column 3 plus width 5: the cursor lands on the first cell after the prompt.
  EXPECT_EQ(Col(), 8);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(screen->text(24, 42, 3), "   ");
  // Auto Field after Prompt is on by default.
  EXPECT_EQ(gEditor.mode, FIELD);
  EXPECT_EQ(Cells(4, 3, 5), "Name:");
}

TEST_F(EditorTest, AFieldTypedAfterAPromptPairsAndSharesItsNumber) {
  FormObject* p = AddPrompt(2, 0, "Name:");
  FormObject* f = AddField(2, 7, "XXXXX", "STRING", "name");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->kind, FIELD);
  EXPECT_EQ(p->paired, 1);
  EXPECT_EQ(f->paired, 1);
  EXPECT_EQ(f->number, p->number);
  // Both objects point to the same record, which is why the field's record below also holds the
  // prompt's text.
  EXPECT_EQ(f->field, p->field);
  EXPECT_STREQ(f->name, "name");
  EXPECT_STREQ(f->type_name, "STRING");
  EXPECT_STREQ(f->field->picture, "XXXXX");
  EXPECT_STREQ(f->field->prompt_text, "Name:");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(gEditor.mode, PROMPT);  // Auto Prompt after Field
  EXPECT_TRUE(boxes.empty()) << boxes[0];
}

struct PairCase {
  const char* name;
  int prompt_col;   // of the prompt on row 2 ("Ab:", 3 cells)
  bool pre_paired;  // the prompt already has a field
  bool pairs;
};

const PairCase kPairs[] = {
    {"PromptToItsLeft", 0, false, true},
    {"PromptToItsRight", 30, false, false},
    {"PromptAlreadyPaired", 0, true, false},
};

class Pairing : public EditorTest, public ::testing::WithParamInterface<PairCase> {};

// A field looks for its prompt on its own row, to its left, and not yet paired. In the third case
// the field at column 4 takes the prompt first, so the one at column 10 stays alone although the
// prompt is on its left. Pair mark, number and record must agree in each case.
TEST_P(Pairing, OnlyTheUnpairedPromptJustBeforeItOnItsRow) {
  const PairCase& c = GetParam();
  FormObject* p = AddPrompt(2, c.prompt_col, "Ab:");
  if (c.pre_paired) AddField(2, 4, "99", "INTEGER", "first");
  FormObject* f = AddField(2, 10, "999", "INTEGER", "second");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->paired == 1, c.pairs);
  EXPECT_EQ(f->number == p->number, c.pairs);
  EXPECT_EQ(f->field == p->field, c.pairs);
}

INSTANTIATE_TEST_SUITE_P(Placing, Pairing, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, NumbersAreSharedByDataObjectsAndCountedApartForAtsays) {
  FormObject* a = AddPrompt(0, 0, "A:");
  FormObject* fa = AddField(0, 4, "99", "INTEGER", "a");
  FormObject* s1 = AddAtsay(1, 0, "Note");
  FormObject* b = AddPrompt(2, 0, "B:");
  FormObject* s2 = AddAtsay(3, 0, "More");
  // Row 4 has no prompt, so this field takes a number of its own. The pair uses 0, "B:" uses 1 and
  // this one 2, which leaves 3 as the next.
  FormObject* lone = AddField(4, 10, "99", "INTEGER", "c");
  EXPECT_EQ(a->number, 0);
  EXPECT_EQ(fa->number, 0);
  EXPECT_EQ(b->number, 1);
  EXPECT_EQ(lone->number, 2);
  EXPECT_EQ(s1->number, 0);
  EXPECT_EQ(s2->number, 1);
  const FormParameters& p = CurrentSlot().form;
  EXPECT_EQ(p.next_field_number, 3);
  EXPECT_EQ(p.atsay_count, 2);
  EXPECT_EQ(p.prompt_count, 2);
  EXPECT_EQ(p.field_count, 2);
  // Each half of a pair counts as an object: two prompts, two fields and two atsays.
  EXPECT_EQ(p.object_count, 6);
}

TEST_F(EditorTest, FindPromptForTakesTheFirstUnpairedPromptInListOrder) {
  FormObject* far = AddPrompt(5, 20, "Far:");
  FormObject* near = AddPrompt(5, 0, "Near:");
  FormObject* right = AddPrompt(5, 50, "Right:");
  FormObject probe;
  probe.kind = FIELD;
  probe.row = 5;
  probe.column = 40;
  // "Far:" was added first and is taken first. Both it and "Near:" end left of column 40, while
  // "Right:" starts at 50 and does not qualify.
  EXPECT_EQ(FindPromptFor(&probe), far);  // list order, not nearness
  far->paired = 1;
  EXPECT_EQ(FindPromptFor(&probe), near);
  probe.column = 4;  // "Near:" ends at column 4: not left of it
  EXPECT_EQ(FindPromptFor(&probe), nullptr);
  probe.row = 6;
  probe.column = 70;
  // Column 70 lies to the right of all three prompts, so only the row rules them out.
  EXPECT_EQ(FindPromptFor(&probe), nullptr);
  (void)right;
}

}  // namespace
