// Cut, Copy and Paste through the scrap over a small form: what each
// leaves on the form and in the scrap, pairing on paste, and refusals.
#include <gtest/gtest.h>

#include "designer/editor/scrap.h"
#include "designer/editor/scrap_texts.h"
#include "designer/core/messages.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "tests/scrap/scrap_fixture.h"

namespace {

struct Refusal {
  // Ends up as the suffix of the test's name, so it must be unique and hold just letters, digits
  // and underscores.
  const char* name;
  uint16_t key;
  const char* message;
};

const Refusal kNothingToDo[] = {
    {"CutWithoutSelection", KEY_CTRL_DEL, kNoObjectsToCutToScrapMessage},
    {"CopyWithoutSelection", KEY_CTRL_TAB, kNoObjectsToCopyToScrapMessage},
    {"PasteFromEmptyScrap", KEY_CTRL_INS, kScrapEmptyMessage},
};

class NothingToDo : public ScrapTest, public ::testing::WithParamInterface<Refusal> {};

// No key before the tested one selects or copies anything, so the command finds nothing to act on.
// One box must appear, and the prompt, its cells and the modified flag must stay as they were.
TEST_P(NothingToDo, SaysSoAndChangesNothing) {
  Prompt(1, 1, "Name:");
  Goto(5, 5);
  Press(GetParam().key);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(GetParam().message));
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(1, 1, 5), "Name:");
  EXPECT_FALSE(CurrentSlot().modified);
}

INSTANTIATE_TEST_SUITE_P(Scrap, NothingToDo, ::testing::ValuesIn(kNothingToDo),
                         [](const auto& info) { return std::string(info.param.name); });

// What a cut or a copy of a prompt-and-field pair leaves, by command.
struct Taking {
  const char* name;
  uint16_t key;
  // Decides which half of the checks runs: the pair still on the form with records apart from the
  // scrap's, or an empty form with blank cells.
  bool form_keeps_pair;
  bool marks_modified;
};

const Taking kTakings[] = {
    {"Cut", KEY_CTRL_DEL, false, true},
    {"Copy", KEY_CTRL_TAB, true, false},
};

class TakingAPair : public ScrapTest, public ::testing::WithParamInterface<Taking> {};

// Runs one take and one paste for both commands, since they should differ just in what happens to
// the source and in the duplicate-name warning that follows from it.
TEST_P(TakingAPair, FillsTheScrapAndPastesAPairAgain) {
  FormObject* p = Prompt(2, 1, "Name:");
  FormObject* f = Field(2, 7, "XXXXXX", "name");
  ASSERT_TRUE(f->paired);
  // Read before the take, because neither command may use up a field number; only the paste hands
  // out new ones.
  int next_number = CurrentSlot().form.next_field_number;
  // The block starts one column left of the prompt, and offsets count from the block's corner, not
  // from the first object. The field at column 7 therefore gets rel_column 7 - 0 = 7.
  Block(2, 0, 2, 20);
  ASSERT_EQ(gEditor.selected_count, 2);
  Press(GetParam().key);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_EQ(CurrentSlot().modified, GetParam().marks_modified);
  EXPECT_EQ(CurrentSlot().form.next_field_number, next_number);

  std::vector<FormObject*> scrap = Scrap();
  ASSERT_EQ(scrap.size(), 2u);
  EXPECT_EQ(scrap[0]->kind, PROMPT);
  EXPECT_EQ(scrap[1]->kind, FIELD);
  EXPECT_EQ(scrap[0]->field, scrap[1]->field);  // still one pair in the scrap
  EXPECT_TRUE(scrap[0]->paired && scrap[1]->paired);
  EXPECT_EQ(scrap[1]->rel_column, 7);
  if (GetParam().form_keeps_pair) {
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Cells(2, 1, 12), "Name: XXXXXX");
    // p is read in this branch alone, because a cut takes the prompt off the form.
    EXPECT_NE(scrap[0]->field, p->field);  // nothing shared with the form
  } else {
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Cells(2, 1, 12), std::string(12, ' '));
    EXPECT_EQ(CurrentSlot().form.object_count, 0);
  }

  // Pasted objects without a partner on the form go to the end of the list, so this count is the
  // index of the new prompt: 2 after a copy, 0 after a cut.
  size_t before = Objects().size();
  // With offsets 1 and 7 from the block's corner, a cursor at column 10 puts the prompt at 11 and
  // the field at 17.
  Goto(6, 10);
  Press(KEY_CTRL_INS);
  // After a copy the form still holds the field's name.
  if (GetParam().form_keeps_pair) {
    // The duplicate name is a warning and not a refusal: the checks below expect both objects to
    // be pasted all the same.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Squeeze("  Warning-Duplicate object name        'name'"));
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  std::vector<FormObject*> all = Objects();
  ASSERT_EQ(all.size(), before + 2);
  FormObject* np = all[before];
  FormObject* nf = all[before + 1];
  EXPECT_EQ(np->row, 6);
  EXPECT_EQ(np->column, 11);
  EXPECT_EQ(nf->column, 17);
  EXPECT_TRUE(np->paired && nf->paired);
  EXPECT_EQ(np->field, nf->field);
  EXPECT_EQ(np->number, nf->number);
  EXPECT_NE(np->field, scrap[0]->field);
  EXPECT_EQ(Cells(6, 11, 12), "Name: XXXXXX");
  EXPECT_TRUE(CurrentSlot().modified);
  EXPECT_EQ(Row(), 6);
  EXPECT_EQ(Col(), 10);
  EXPECT_EQ(Scrap().size(), 2u);  // the scrap keeps its contents
}

INSTANTIATE_TEST_SUITE_P(Scrap, TakingAPair, ::testing::ValuesIn(kTakings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrapTest, CopyLeavesTheFormExactlyAsItWas) {
  Prompt(2, 1, "Name:");
  Field(2, 7, "XXXXXX", "name");
  Atsay(4, 3, "Hello");
  // A copy by value, so the counts can be compared after the command has run on the live form.
  FormParameters before = CurrentSlot().form;
  Block(2, 0, 4, 20);
  Press(KEY_CTRL_TAB);
  EXPECT_EQ(Scrap().size(), 3u);
  EXPECT_FALSE(CurrentSlot().modified);
  EXPECT_EQ(CurrentSlot().form.object_count, before.object_count);
  EXPECT_EQ(CurrentSlot().form.next_field_number, before.next_field_number);
  EXPECT_EQ(CurrentSlot().form.atsay_count, before.atsay_count);
  EXPECT_EQ(Cells(2, 1, 12), "Name: XXXXXX");
  EXPECT_EQ(Cells(4, 3, 5), "Hello");
}

TEST_F(ScrapTest, TwoPastesGiveTwoIndependentCopies) {
  Prompt(1, 1, "Code:");
  Field(1, 7, "9999", "code");
  Atsay(2, 1, "Note");
  Block(1, 0, 2, 12);
  Press(KEY_CTRL_TAB);
  Goto(5, 0);
  Press(KEY_CTRL_INS);
  Goto(8, 0);
  Press(KEY_CTRL_INS);
  std::vector<FormObject*> all = Objects();
  // Three originals, then three objects for each paste: indexes 3 to 5 are the first copy and 6 to
  // 8 the second, in the order prompt, field, atsay.
  ASSERT_EQ(all.size(), 9u);
  std::vector<FormObject*> scrap = Scrap();
  // Every copy has records of its own: none is the scrap's or the other's.
  for (int i = 3; i < 6; ++i) {
    FormObject* a = all[i];
    FormObject* b = all[i + 3];
    EXPECT_EQ(a->kind, b->kind);
    // The pastes were made at rows 5 and 8, so matching objects lie three rows apart.
    EXPECT_EQ(b->row, a->row + 3);
    for (FormObject* s : scrap) {
      if (a->field) {
        EXPECT_NE(a->field, s->field);
      }
      if (a->atsay) {
        EXPECT_NE(a->atsay, s->atsay);
      }
    }
    if (a->field) {
      EXPECT_NE(a->field, b->field);
    }
    if (a->atsay) {
      EXPECT_NE(a->atsay, b->atsay);
      EXPECT_NE(a->atsay->text, b->atsay->text);
    }
  }
  EXPECT_NE(all[3]->number, all[6]->number);  // each pasted pair numbered anew
  // Changing one copy leaves the other and the scrap as they were.
  SetObjectText(all[5], "Gone");
  // Removes the prompt of the first pasted pair. If the copies shared a record, the second pair or
  // the scrap would be damaged, so the checks that follow read only those.
  DestroyObject(all[3]);
  EXPECT_STREQ(ObjectText(all[8]), "Note");
  EXPECT_STREQ(ObjectText(scrap[2]), "Note");
  EXPECT_STREQ(ObjectText(scrap[0]), "Code:");
  EXPECT_TRUE(all[6]->paired);
  // A third paste shows that the scrap still yields the original texts after one of its copies was
  // edited and partly destroyed.
  Goto(12, 0);
  Press(KEY_CTRL_INS);
  EXPECT_EQ(Cells(12, 1, 10), "Code: 9999");
  EXPECT_EQ(Cells(13, 1, 4), "Note");
}

TEST_F(ScrapTest, AFieldAlonePairsWithAnUnpairedPromptOnTheTargetRow) {
  Field(1, 10, "XXXX", "city");
  FormObject* lone = Prompt(6, 2, "City:");
  Atsay(6, 30, "x");  // comes after the prompt in the list
  Block(1, 9, 1, 14);
  Press(KEY_CTRL_DEL);
  ASSERT_EQ(Scrap().size(), 1u);
  Goto(6, 9);
  Press(KEY_CTRL_INS);
  // The cut removed the original field, leaving the prompt, the pasted field and the atsay. The
  // atsay tells insertion after the prompt apart from appending, which would put the field at
  // index 2.
  std::vector<FormObject*> all = Objects();
  ASSERT_EQ(all.size(), 3u);
  // The field stands right after its new prompt and shares its record.
  EXPECT_EQ(all[0], lone);
  FormObject* f = all[1];
  EXPECT_EQ(f->kind, FIELD);
  EXPECT_TRUE(f->paired && lone->paired);
  EXPECT_EQ(f->field, lone->field);
  EXPECT_EQ(f->number, lone->number);
  EXPECT_STREQ(lone->field->prompt_text, "City:");
  EXPECT_STREQ(f->field->display_text, "XXXX");
  // The field was one column right of its block, so the cursor at 9 puts it at 10: five cells of
  // prompt from column 2, three blanks, four cells of field.
  EXPECT_EQ(Cells(6, 2, 12), "City:   XXXX");
}

TEST_F(ScrapTest, AFieldAloneWithoutAPromptKeepsARecordOfItsOwn) {
  Field(1, 10, "XXXX", "city");
  Prompt(7, 2, "Other:");  // another row
  Block(1, 9, 1, 14);
  Press(KEY_CTRL_TAB);
  // Read between the copy and the paste: the pasted field must take exactly this number.
  int next = CurrentSlot().form.next_field_number;
  Goto(6, 9);
  Press(KEY_CTRL_INS);
  FormObject* f = Objects().back();
  EXPECT_FALSE(f->paired);
  EXPECT_EQ(f->number, next);
  EXPECT_EQ(f->field->users, 1);
}

TEST_F(ScrapTest, CuttingHalfAPairSharesNothingWithThePartnerLeft) {
  FormObject* p = Prompt(2, 1, "Name:");
  Field(2, 7, "XXXXXX", "name");
  // Columns 6 to 13 enclose the field at 7 to 12 but miss the prompt at 1 to 5, so the cut has to
  // split the record the two share. Each side keeps its own text and loses the other's.
  Block(2, 6, 2, 13);
  Press(KEY_CTRL_DEL);
  std::vector<FormObject*> scrap = Scrap();
  ASSERT_EQ(scrap.size(), 1u);
  EXPECT_FALSE(p->paired);
  EXPECT_NE(scrap[0]->field, p->field);
  EXPECT_EQ(p->field->users, 1);
  EXPECT_STREQ(p->field->prompt_text, "Name:");
  EXPECT_EQ(p->field->display_text, nullptr);
  EXPECT_STREQ(scrap[0]->field->display_text, "XXXXXX");
  EXPECT_EQ(scrap[0]->field->prompt_text, nullptr);
  // A new field typed after the prompt takes its record: the scrap's
  // field is untouched.
  FormObject* g = Field(2, 8, "YY", "other");
  EXPECT_EQ(g->field, p->field);
  EXPECT_STREQ(scrap[0]->field->display_text, "XXXXXX");
  // Starts at column 7, where the cut field began: the blanks around YY show that its six cells
  // were erased from the window.
  EXPECT_EQ(Cells(2, 7, 7), " YY    ");
}

// The mirror of the case before: the prompt goes to the scrap and the field stays, so the prompt's
// text must leave the field's record.
TEST_F(ScrapTest, CuttingAPromptAloneTakesItsTextAlong) {
  Prompt(2, 1, "Name:");
  FormObject* f = Field(2, 7, "XXXXXX", "name");
  Block(2, 0, 2, 5);
  Press(KEY_CTRL_DEL);
  std::vector<FormObject*> scrap = Scrap();
  ASSERT_EQ(scrap.size(), 1u);
  EXPECT_FALSE(f->paired);
  EXPECT_EQ(f->field->prompt_text, nullptr);
  EXPECT_STREQ(f->field->display_text, "XXXXXX");
  EXPECT_STREQ(scrap[0]->field->prompt_text, "Name:");
  EXPECT_EQ(Cells(2, 1, 12), "      XXXXXX");
}

TEST_F(ScrapTest, ANewCutOrCopyReplacesTheScrap) {
  Prompt(1, 1, "One:");
  Prompt(3, 1, "Two:");
  Block(1, 0, 1, 6);
  Press(KEY_CTRL_TAB);
  Block(3, 0, 3, 6);
  Press(KEY_CTRL_TAB);
  ASSERT_EQ(Scrap().size(), 1u);
  EXPECT_STREQ(ObjectText(Scrap()[0]), "Two:");
}

TEST_F(ScrapTest, AtsaysTakeTheFormsAtsayAttributeOnPaste) {
  Atsay(1, 1, "Total");
  Block(1, 0, 1, 6);
  Press(KEY_CTRL_TAB);
  // Changed after the copy, so finding 12 on the pasted object proves that the attribute is read
  // from the form at paste time and not carried in the scrap.
  CurrentSlot().form.atsay = 12;
  Goto(4, 4);
  Press(KEY_CTRL_INS);
  FormObject* a = Objects().back();
  EXPECT_EQ(a->kind, ATSAY);
  EXPECT_EQ(a->attribute, 12);
  EXPECT_EQ(Cells(4, 5, 5), "Total");
  EXPECT_EQ(AttrAt(4, 5), 12);
}

TEST_F(ScrapTest, DuplicateNamesAreReportedOnceAndThePasteGoesOn) {
  Field(1, 1, "XXX", "alpha");
  Field(2, 1, "XXX", "beta");
  Block(1, 0, 2, 5);
  Press(KEY_CTRL_TAB);
  Goto(6, 0);
  Press(KEY_CTRL_INS);
  // Both names clash, yet one box names the first of them, and four objects show that both fields
  // were pasted.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze("  Warning-Duplicate object name        'alpha'"));
  EXPECT_EQ(Objects().size(), 4u);
}

TEST_F(ScrapTest, ObjectsSelectedOneByOneCannotAllLandOnTheCursor) {
  Prompt(1, 0, "One:");
  Prompt(3, 0, "Two:");
  Goto(1, 0);
  Press(KEY_ALT_A);  // the single-object toggle
  Goto(3, 0);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.selected_count, 2);
  Press(KEY_CTRL_TAB);
  ASSERT_EQ(Scrap().size(), 2u);
  Goto(8, 0);
  Press(KEY_CTRL_INS);
  ASSERT_EQ(boxes.size(), 1u);
  // Nothing on the form is near row 8, so the overlap is between the two pasted prompts
  // themselves: selected singly, they keep no distance from each other.
  EXPECT_EQ(boxes[0], Squeeze(kPasteOverlapMessage));
  EXPECT_EQ(Objects().size(), 2u);
}

// Refusals of Paste, each before anything changes.
struct PasteRefusal {
  const char* name;
  int row, col;  // the cursor
  const char* message;
};

// The scrap holds "Name: XXXXXX" (12 cells) and a 3x10 framed memo one
// row below, in a form of the default size (see the fixture).
const PasteRefusal kPasteRefusals[] = {
    {"PastRightEdge", 6, 70, kPasteOutsideMessage},
    {"PastLastRow", 24, 0, kPasteOutsideMessage},
    {"MemoWindowPastBottom", 20, 0, kPasteMemoOutsideMessage},
    {"OverAnObject", 10, 5, kPasteOverlapMessage},
    {"OverTheSourceItself", 2, 1, kPasteOverlapMessage},
};

class PasteRefused : public ScrapTest, public ::testing::WithParamInterface<PasteRefusal> {};

// The cursor alone picks the refusal. At row 24 the memo's line would fall on row 25, past the
// last; at row 20 it fits on 21, but its framed window does not. At (10, 5) the field covers 12 to
// 17 and meets "Busy:" at 14; at (2, 1) the prompt lands on its own source.
TEST_P(PasteRefused, ShowsItsMessageAndChangesNothing) {
  WindowRecord* w = vrecord(EditWindow());
  // The rows in the table rely on this height; another form size would turn some refusals into
  // valid pastes.
  ASSERT_EQ(w->log_height, 25);
  ASSERT_GE(w->log_width, 80);
  Prompt(2, 1, "Name:");
  Field(2, 7, "XXXXXX", "name");
  Memo(3, 1, "MMM", 3, 10, true);
  Prompt(10, 14, "Busy:");
  Block(2, 0, 3, 20);
  Press(KEY_CTRL_TAB);
  ASSERT_EQ(Scrap().size(), 3u);
  // Taken after the copy, which ends the selection, so that any difference found later comes from
  // the paste.
  std::vector<uint8_t> cells = w->buffer;
  FormParameters params = CurrentSlot().form;
  Goto(GetParam().row, GetParam().col);
  Press(KEY_CTRL_INS);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(GetParam().message));
  EXPECT_EQ(Objects().size(), 4u);
  EXPECT_EQ(w->buffer, cells);
  EXPECT_EQ(CurrentSlot().form.next_field_number, params.next_field_number);
  EXPECT_FALSE(CurrentSlot().modified);
}

INSTANTIATE_TEST_SUITE_P(Scrap, PasteRefused, ::testing::ValuesIn(kPasteRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrapTest, PastingTwiceAtOnePlaceIsRefusedTheSecondTime) {
  Prompt(1, 1, "Name:");
  Block(1, 0, 1, 6);
  Press(KEY_CTRL_TAB);
  Goto(5, 5);
  Press(KEY_CTRL_INS);
  // A paste leaves the cursor where it was, so the second one aims at the cells the first has just
  // filled.
  Press(KEY_CTRL_INS);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kPasteOverlapMessage));
  EXPECT_EQ(Objects().size(), 2u);
}

}  // namespace
