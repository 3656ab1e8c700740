// Select, Copy, Move, Edit and Delete: refusals, messages, pairing of
// copies and what each leaves on the form.
#include <gtest/gtest.h>

#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/messages.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "tests/support/editor_fixture.h"
#include "designer/core/screen_state.h"

namespace {

// Drives the form editor through its keys and checks what each object operation leaves behind. A
// test puts objects on the form, moves the cursor, selects with Alt-A and then presses the key of
// the operation, which acts on the selection with the cursor as its target. Results are read from
// shared state: message boxes gather in boxes, replies to questions are put in answers beforehand,
// and the selection and the current state live in gEditor. Most checks look at the object list and
// the window cells together, since an operation has to keep the two in step.
class Operations : public EditorTest {
 protected:
  // A block from (r1, c1) to (r2, c2) with two presses of Select.
  void Block(int r1, int c1, int r2, int c2) {
    // The first press has to fall on an empty cell, because on an object it selects that object
    // and opens no block. The corners may come in either order: (4, 7) followed by (2, 1) spans
    // rows 2..4 and columns 1..7.
    Goto(r1, c1);
    Press(KEY_ALT_A);
    Goto(r2, c2);
    Press(KEY_ALT_A);
  }
  bool SelectChecked() { return CommandItem(CommandId::EditSelectObjects)->flags & MI_ALTERNATE; }
};

struct Refusal {
  const char* name;
  uint16_t key;
  const char* message;
};

const Refusal kNothingSelected[] = {
    {"Copy", KEY_ALT_Y, kNoObjectsToCopyMessage},
    {"Move", KEY_ALT_J, kNoObjectsToMoveMessage},
    {"Edit", KEY_ALT_B, kNoObjectToEditMessage},
    {"Delete", KEY_ALT_X, kNoObjectsToDeleteMessage},
};

class NothingSelected : public Operations, public ::testing::WithParamInterface<Refusal> {};

// One prompt stands on the form, so the refusal can only come from the empty selection and not
// from an empty form.
TEST_P(NothingSelected, SaysSoAndChangesNothing) {
  AddPrompt(1, 1, "Name:");
  Goto(5, 5);
  Press(GetParam().key);
  ASSERT_EQ(boxes.size(), 1u);
  // Box texts match the message only in its squeezed form, so the expected side goes through
  // Squeeze first.
  EXPECT_EQ(boxes[0], Squeeze(GetParam().message));
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(1, 1, 5), "Name:");
}

// GoogleTest appends these strings to the test names, so each must be unique within its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, NothingSelected, ::testing::ValuesIn(kNothingSelected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Operations, SelectOnAnEmptyFormSaysThereIsNothingToSelect) {
  Goto(2, 2);
  Press(KEY_ALT_A);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kNoObjectsToSelectMessage));
  EXPECT_FALSE(SelectChecked());
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Operations, AnEmptyBlockSaysNoObjectsSelected) {
  AddPrompt(1, 1, "Name:");
  // The prompt on row 1 lies outside rows 5..8. The block therefore closes with nothing in it, and
  // the editor falls back to OP_NONE instead of keeping an empty selection.
  Block(5, 5, 8, 20);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kNoObjectsSelectedMessage));
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_FALSE(SelectChecked());
}

TEST_F(Operations, ABlockTakesOnlyWholeObjectsAndPutsTheCursorOnItsCorner) {
  AddPrompt(2, 2, "Name:");   // 2..6
  AddPrompt(3, 2, "Longer:"); // 2..8, sticks out of the block
  AddAtsay(4, 4, "Hi");
  // Drawn from the bottom right to the top left. "Name:" (2..6) and "Hi" (4..5) lie within columns
  // 1..7, while "Longer:" reaches column 8 and is left out, which gives two objects.
  Block(4, 7, 2, 1);
  EXPECT_EQ(gEditor.selected_count, 2);
  EXPECT_EQ(gEditor.op_state, OP_SELECT);
  EXPECT_EQ(screen->text(24, 42, 3), "SEL");
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Col(), 1);
  // Offsets count from the block's top left corner (2, 1): "Name:" at (2, 2) gives 0 and 1, "Hi"
  // at (4, 4) gives 2 and 3. Copy and Move add them to the cursor position.
  EXPECT_EQ(gEditor.selection->rel_row, 0);
  EXPECT_EQ(gEditor.selection->rel_column, 1);
  EXPECT_EQ(gEditor.selection->next_selected->rel_row, 2);
  EXPECT_EQ(gEditor.selection->next_selected->rel_column, 3);
  // Esc ends the selection.
  Press(KEY_ESC);
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(screen->text(24, 42, 3), "   ");
}

TEST_F(Operations, SelectIsRefusedWhileAnObjectIsBeingDefined) {
  SelectMode(PROMPT);
  Goto(1, 1);
  Type("ab");
  int beeps = screen->beeps();
  // The refusal must come before anything is touched: apart from the bell, the define state, the
  // count, the check mark and the block flag stay as they were.
  Press(KEY_ALT_A);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(gEditor.op_state, OP_DEFINE);
  EXPECT_EQ(gEditor.selected_count, 0);
  EXPECT_FALSE(SelectChecked());
  EXPECT_FALSE(Work().block_open);
}

TEST_F(Operations, CopyingABlockOntoItselfOverlapsButMovingItDoesNot) {
  AddPrompt(2, 2, "Name:");
  Block(1, 1, 2, 10);  // a block starts on an empty cell
  // The block's corner is (1, 1) and the prompt's offset is one row and one column, so from (1, 2)
  // it would land on (2, 3). Its columns 3..7 meet the source's 2..6, and a copy leaves the source
  // in place.
  Goto(1, 2);
  Press(KEY_ALT_Y);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kCopyOverlapMessage));
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(gEditor.selected_count, 1);  // the selection stays for another try
  // A move does not count the cells its own objects are leaving, so the same target is now
  // accepted and the prompt shifts one column right. The box count stays at one because no new
  // message appears.
  Press(KEY_ALT_J);
  EXPECT_EQ(boxes.size(), 1u);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Objects()[0]->column, 3);
  EXPECT_EQ(Cells(2, 2, 6), " Name:");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

// A cursor position at which an operation must be refused. row and col are where the block's top
// left corner would land.
struct OutsideCase {
  const char* name;
  uint16_t key;
  int row, col;
  const char* message;
};

const OutsideCase kOutside[] = {
    {"CopyPastTheLastRow", KEY_ALT_Y, 23, 0, kCopyOutsideMessage},
    {"MovePastTheLastRow", KEY_ALT_J, 23, 0, kMoveOutsideMessage},
    {"CopyPastTheRightEdge", KEY_ALT_Y, 10, 76, kCopyOutsideMessage},
    {"MovePastTheRightEdge", KEY_ALT_J, 10, 76, kMoveOutsideMessage},
};

class Outside : public Operations, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(Outside, IsRefusedBeforeAnythingChanges) {
  const OutsideCase& c = GetParam();
  AddPrompt(1, 0, "Name:");
  AddPrompt(2, 0, "Town:");
  // The corner is (0, 0), so the prompts have row offsets 1 and 2. From row 23 the first would
  // still fit on row 24 and only the second falls off; that the first stays put shows the whole
  // selection is checked before any of it moves.
  Block(0, 6, 2, 0);
  // From row 23 the block's last row lands one row past the form (rows
  // 0..24); from column 76 a five-cell prompt passes column 79.
  Goto(c.row, c.col);
  Press(c.key);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(c.message));
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(Objects()[0]->row, 1);
  EXPECT_EQ(Cells(1, 0, 5), "Name:");
}

INSTANTIATE_TEST_SUITE_P(Operations, Outside, ::testing::ValuesIn(kOutside),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Operations, ObjectsOfOneSelectionNeverLandOnOneCell) {
  AddPrompt(1, 0, "One:");
  AddPrompt(3, 0, "Two:");
  // Two objects toggled one by one both have offset 0.
  Goto(1, 1);
  Press(KEY_ALT_A);
  Goto(3, 1);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.selected_count, 2);
  // Row 6 is empty, so the only possible clash is between the two moved objects: both would start
  // at (6, 0). The test against objects already on the form would not find this.
  Goto(6, 0);
  Press(KEY_ALT_J);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kMoveOverlapMessage));
  EXPECT_EQ(Objects()[0]->row, 1);
  EXPECT_EQ(Objects()[1]->row, 3);
}

TEST_F(Operations, CopyingAPairMakesANewPairWithOneNewRecordAndWarnsOfTheName) {
  FormObject* p = AddPrompt(2, 0, "Name:");
  FormObject* f = AddField(2, 6, "XXXX", "STRING", "name");
  // The corner (1, 0) gives both objects row offset 1, so with the cursor on row 7 the copies land
  // on row 8 in their old columns.
  Block(1, 0, 2, 20);
  Goto(7, 0);
  Press(KEY_ALT_Y);
  ASSERT_EQ(boxes.size(), 1u);
  // This is a warning and not a refusal: the box reports the repeated field name, and the copies
  // are made all the same.
  EXPECT_EQ(boxes[0], Squeeze(kSameObjectNamesWarning));
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 4u);
  FormObject* cp = objects[2];
  FormObject* cf = objects[3];
  EXPECT_EQ(cp->kind, PROMPT);
  EXPECT_EQ(cf->kind, FIELD);
  EXPECT_EQ(cp->row, 8);
  EXPECT_EQ(cf->column, 6);
  // Within the new pair both objects point to one record and carry one number, as in the source
  // pair, but record and number are new.
  EXPECT_EQ(cp->field, cf->field);
  EXPECT_NE(cp->field, p->field);
  EXPECT_EQ(cp->paired, 1);
  EXPECT_EQ(cf->paired, 1);
  EXPECT_EQ(cp->number, cf->number);
  EXPECT_NE(cp->number, p->number);
  EXPECT_STREQ(cf->field->prompt_text, "Name:");
  // On char pointers EXPECT_NE compares addresses where EXPECT_STREQ compares contents. Together
  // they demand equal text in separate storage, so that changing or deleting one pair cannot reach
  // the other.
  EXPECT_NE(cf->field->prompt_text, f->field->prompt_text);
  EXPECT_STREQ(cf->field->picture, "XXXX");
  EXPECT_NE(cf->field->picture, f->field->picture);
  EXPECT_EQ(Cells(8, 0, 10), "Name: XXXX");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Operations, AFieldCopiedAloneNextToAnUnpairedPromptPairsWithIt) {
  AddPrompt(2, 0, "Name:");
  FormObject* f = AddField(2, 6, "XXXX", "STRING", "name");
  FormObject* lone = AddPrompt(6, 0, "Town:");
  Goto(2, 7);
  Press(KEY_ALT_A);  // the field alone
  ASSERT_EQ(gEditor.selected_count, 1);
  // Row 6 holds the unpaired "Town:" in columns 0..4, to the left of the cursor, so the copied
  // field finds a prompt to pair with.
  Goto(6, 7);
  Press(KEY_ALT_Y);
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 4u);
  FormObject* copy = objects[3];
  // Relinked to stand right after its prompt.
  EXPECT_EQ(lone->next, copy);
  EXPECT_EQ(copy->field, lone->field);
  EXPECT_EQ(copy->number, lone->number);
  EXPECT_EQ(lone->paired, 1);
  // The pair lives in the prompt's own record: the prompt text there is kept, and the field's
  // texts are added as fresh copies. The source's "Name:" must not come along.
  EXPECT_STREQ(lone->field->prompt_text, "Town:");
  EXPECT_STREQ(copy->field->display_text, "XXXX");
  EXPECT_NE(copy->field->display_text, f->field->display_text);
}

TEST_F(Operations, AnUnpairedCopyOwnsItsTextsAndHasNoPrompt) {
  AddPrompt(2, 0, "Name:");
  FormObject* f = AddField(2, 6, "XXXX", "STRING", "name");
  Goto(2, 7);
  Press(KEY_ALT_A);
  // Row 10 has no prompt, so the copy stays unpaired with a record of its own. Its prompt_text is
  // null and not a copy of "Name:", which belongs to the source's pair.
  Goto(10, 30);
  Press(KEY_ALT_Y);
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 3u);
  FormObject* copy = objects[2];
  EXPECT_EQ(copy->paired, 0);
  EXPECT_NE(copy->field, f->field);
  EXPECT_EQ(copy->field->prompt_text, nullptr);
  EXPECT_NE(copy->field->display_text, f->field->display_text);
  EXPECT_NE(copy->field->picture, f->field->picture);
  // Deleting the source leaves the copy whole.
  Goto(2, 7);
  Press(KEY_ALT_A);
  // The reply has to be in place before the key is pressed, since Delete asks its question while
  // handling that key.
  answers = {'Y'};
  Press(KEY_ALT_X);
  // Texts shared with the source would be read here after the source was deleted; only copies of
  // its own keep them valid.
  EXPECT_STREQ(copy->field->display_text, "XXXX");
  EXPECT_STREQ(copy->field->picture, "XXXX");
}

TEST_F(Operations, CopyingPromptsAndAtsaysGivesNoNameWarning) {
  AddPrompt(1, 0, "A:");
  AddAtsay(1, 10, "Note");
  Block(0, 0, 1, 20);
  Goto(4, 0);
  Press(KEY_ALT_Y);
  EXPECT_TRUE(boxes.empty());
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_NE(objects[3]->atsay, objects[1]->atsay);
  EXPECT_NE(objects[3]->atsay->text, objects[1]->atsay->text);
  EXPECT_STREQ(objects[3]->atsay->text, "Note");
  // Atsays are numbered apart from prompts and fields. The source is 0 and the copy 1, whatever
  // number the copied prompt received.
  EXPECT_EQ(objects[3]->number, 1);
  EXPECT_EQ(Cells(5, 10, 4), "Note");
}

TEST_F(Operations, DeleteAsksAndNoKeepsEverything) {
  AddPrompt(1, 0, "Name:");
  Goto(1, 0);
  Press(KEY_ALT_A);
  answers = {'N'};
  Press(KEY_ALT_X);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kDeleteObjectsQuestion));
  EXPECT_EQ(Objects().size(), 1u);
  // No second Select is needed: answering N keeps the selection, so the same key asks again and
  // this time deletes.
  answers = {'Y'};
  Press(KEY_ALT_X);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Cells(1, 0, 5), "     ");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
}

TEST_F(Operations, DeletingThePromptOfAPairLeavesTheFieldItsRecord) {
  AddPrompt(2, 0, "Name:");
  FormObject* f = AddField(2, 6, "XXXX", "STRING", "name");
  Goto(2, 0);
  Press(KEY_ALT_A);
  answers = {'Y'};
  Press(KEY_ALT_X);
  ASSERT_EQ(Objects().size(), 1u);
  // The field object survives with its record. Only the prompt's share goes: the pair mark is
  // cleared and prompt_text becomes null, while the display text stays.
  EXPECT_EQ(f->paired, 0);
  EXPECT_EQ(f->field->prompt_text, nullptr);
  EXPECT_STREQ(f->field->display_text, "XXXX");
}

TEST_F(Operations, DeletingASubformBlanksTheSevenCellsItShows) {
  HWND h = EditWindow();
  // The bar stands in column 7, the first cell after the seven that are shown. Blanking by the
  // width of 60 would wipe "|rest" as well.
  vputs(h, 5, 0, 1, "SUBFORM|rest");
  FormObject* s = NewObject();
  s->kind = SUBFORM;
  s->row = 5;
  s->column = 0;
  s->width = 60;  // its maximum width, far more than it shows
  Goto(5, 3);
  Press(KEY_ALT_A);
  ASSERT_EQ(gEditor.selected_count, 1);
  // One object picked by a single press shows SE1, where the block of two objects in the earlier
  // test shows SEL.
  EXPECT_EQ(screen->text(24, 42, 3), "SE1");
  answers = {'Y'};
  Press(KEY_ALT_X);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Cells(5, 0, 12), "       |rest");
}

TEST_F(Operations, EditWantsExactlyOneObject) {
  AddPrompt(1, 0, "A:");
  AddPrompt(2, 0, "B:");
  Block(0, 0, 2, 5);
  Press(KEY_ALT_B);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze(kMultipleObjectsToEditMessage));
  // The refusal keeps the selection, so the user need not select again.
  EXPECT_EQ(gEditor.op_state, OP_SELECT);
}

TEST_F(Operations, EditReplacesTheTextFromItsLastCellAndEscRestoresIt) {
  FormObject* p = AddPrompt(3, 2, "Name:");
  Goto(3, 2);
  Press(KEY_ALT_A);
  Press(KEY_ALT_B);
  EXPECT_EQ(gEditor.op_state, OP_EDIT);
  EXPECT_EQ(screen->text(24, 42, 3), "EDT");
  // Edit moves the cursor from the first cell to the last one: column 2 plus width 5 less 1 is 6.
  EXPECT_EQ(Col(), 6);
  Type("Tel");
  // The first key typed clears the old text, so no "e:" is left behind the three new letters.
  EXPECT_EQ(Cells(3, 2, 5), "Tel  ");
  EXPECT_STREQ(p->field->prompt_text, "Name:");  // only the buffer changed
  Press(KEY_ESC);
  EXPECT_EQ(Cells(3, 2, 5), "Name:");
  EXPECT_EQ(p->width, 5);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  // Again, committed with Enter this time.
  Goto(3, 2);
  Press(KEY_ALT_A);
  Press(KEY_ALT_B);
  Type("Tel:");
  Press(KEY_ENTER);
  EXPECT_STREQ(p->field->prompt_text, "Tel:");
  // Enter takes the new text into the record and the object shrinks from 5 cells to 4, with the
  // freed cell left blank.
  EXPECT_EQ(p->width, 4);
  EXPECT_EQ(Cells(3, 2, 5), "Tel: ");
}

// Marking must stay within 1..64 and be undone exactly, so no two attributes may share a marked
// value. The two fixed values at the end pin the wrap: 56 gives 64, and 57 starts again at 1.
TEST_F(Operations, AttributesComeBackAsThemselvesAfterMarking) {
  for (int a = 1; a <= 64; ++a) {
    int m = MarkAttribute(a);
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 64);
    EXPECT_EQ(UnmarkAttribute(m), a) << a;
  }
  EXPECT_EQ(MarkAttribute(56), 64);
  EXPECT_EQ(MarkAttribute(57), 1);
}

TEST_F(Operations, BackgroundInclusionCarriesTheBlockTextWithAMove) {
  HWND h = EditWindow();
  vputs(h, 1, 10, 33, "bg");
  AddPrompt(1, 0, "Name:");
  gEditor.background_inclusion = true;
  Block(0, 0, 1, 12);
  // The target is three rows below the block's corner (0, 0), so row 1 lands on row 4. With
  // background inclusion the plain text "bg" goes along with its attribute 33, and the source row
  // is blanked across both.
  Goto(3, 0);
  Press(KEY_ALT_J);
  EXPECT_EQ(Cells(4, 0, 12), "Name:     bg");
  EXPECT_EQ(vrecord(h)->cell(4, 10)[1], 33);
  EXPECT_EQ(Cells(1, 0, 12), "            ");
}

}  // namespace

namespace {

TEST_F(Operations, TheBlockMarkerCoversTheBlockAndShowsObjectsInAttribute15) {
  AddPrompt(3, 4, "Name:");
  Block(2, 2, 5, 12);
  HWND m = Work().block_marker;
  ASSERT_GT(m, 0);
  WindowRecord* r = vrecord(m);
  WindowRecord* w = vrecord(EditWindow());
  // Both corners belong to the block: rows 2..5 make 4 and columns 2..12 make 11. The prompt at
  // (3, 4) is therefore at (1, 2) inside the marker.
  EXPECT_EQ(r->log_height, 4);
  EXPECT_EQ(r->log_width, 11);
  EXPECT_EQ(r->screen_row, w->screen_row + 2);
  EXPECT_EQ(r->screen_col, w->screen_col + 2);
  EXPECT_EQ(r->cell(1, 2)[0], 'N');
  EXPECT_EQ(r->cell(1, 2)[1], 15);
  EXPECT_EQ(screen->char_at(w->screen_row + 3, w->screen_col + 4), 'N');
  // A second Select while the marker is up rings the bell and changes
  // nothing but the check mark.
  int beeps = screen->beeps();
  Press(KEY_ALT_A);
  EXPECT_EQ(screen->beeps(), beeps + 1);
  EXPECT_EQ(gEditor.selected_count, 1);
  EXPECT_FALSE(SelectChecked());
  // The marker moves with the cursor.
  Press(KEY_DOWN);
  EXPECT_EQ(r->screen_row, w->screen_row + 3);
  Press(KEY_ESC);
  EXPECT_EQ(Work().block_marker, 0);
}

}  // namespace
