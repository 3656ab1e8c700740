// The field definition dialog: the type guess, the type entry, the check
// boxes, cancelling and the duplicate-name warning.
#include <gtest/gtest.h>

#include "designer/core/field_types.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/messages.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "tests/support/editor_fixture.h"

namespace {

struct GuessCase {
  const char* picture;
  const char* type;
};

const GuessCase kGuesses[] = {
    {"$999.99", "DOLLAR"},      {"99/99/99", "LONG"},   {"9999", "INTEGER"},
    {"(999)999-9999", "STRING"}, {"999.99", "DOUBLE"},  {"99999", "LONG"},
    {"", "INTEGER"},            {"9,999", "COMMA"},     {"**9", "DOLLAR"},
    {"99:99", "STRING"},        {"XXXX", "STRING"},     {"9 9 9 9 9", "LONG"},
};

TEST(TypeGuess, TheFirstDecidingCharacterWins) {
  for (const GuessCase& c : kGuesses) EXPECT_STREQ(GuessFieldType(c.picture), c.type) << c.picture;
}

TEST(TypeNames, AllFourteenAndNothingElse) {
  for (int i = 0; i < 14; ++i) EXPECT_EQ(FieldTypeNameCode(FieldTypeName(i + 1)), i + 1);
  EXPECT_EQ(FieldTypeNameCode("string  "), STRING);
  EXPECT_EQ(FieldTypeNameCode("STRINGS"), 0);
  EXPECT_EQ(FieldTypeNameCode("STR"), 0);
  EXPECT_EQ(FieldTypeNameCode(""), 0);
  EXPECT_EQ(FieldTypeNameCode(nullptr), 0);
}

TEST_F(EditorTest, ThePickListOffersTheGuessAndEnterTypesIt) {
  SelectMode(FIELD);
  Goto(3, 10);
  Type("$999.99");
  FormObject* f = CurrentSlot().typing;
  // Enter in the pick list takes the highlighted (guessed) type and goes
  // on to the name; then Ctrl-Enter.
  screen->type_key(KEY_ENTER);
  for (char c : std::string("price")) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_CTRL_ENTER);
  Press(KEY_ENTER);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_STREQ(f->type_name, "DOLLAR");
  EXPECT_EQ(f->field->type, DOLLAR);
  EXPECT_STREQ(f->name, "price");
  EXPECT_STREQ(f->field->picture, "$999.99");
  EXPECT_STREQ(f->field->display_text, "$999.99");
  EXPECT_EQ(Cells(3, 10, 7), "$999.99");
  // The cursor goes after the field and one more cell.
  EXPECT_EQ(Row(), 3);
  EXPECT_EQ(Col(), 18);
}

TEST_F(EditorTest, AnUnknownTypeIsRefusedWithAMessageAndTheDialogStaysOpen) {
  SelectMode(FIELD);
  Goto(1, 1);
  Type("999");
  FormObject* f = CurrentSlot().typing;
  screen->type_key(KEY_ESC);  // the pick list
  for (char c : std::string("NUMBER")) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_TAB);
  for (char c : std::string("qty")) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_CTRL_ENTER);
  // The refusal's message is answered; the dialog still waits for keys
  // and is then cancelled.
  answers = {KEY_ENTER, KEY_ESC, KEY_ESC, KEY_ESC};
  Press(KEY_ENTER);
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], Squeeze(kInvalidFieldTypeMessage));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  (void)f;
}

TEST_F(EditorTest, CancelRemovesTheNewFieldAndClearsItsCells) {
  AddPrompt(2, 0, "Qty:");
  SelectMode(FIELD);
  Goto(2, 6);
  Type("999");
  screen->type_key(KEY_ESC);  // pick list
  screen->type_key(KEY_ESC);  // the dialog
  Press(KEY_ENTER);
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->paired, 0);
  EXPECT_EQ(Cells(2, 6, 3), "   ");
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(CurrentSlot().typing, nullptr);
  // The menu is released again.
  EXPECT_FALSE(CommandDisabled(CommandId::FileNew));
}

TEST_F(EditorTest, CheckBoxesWriteTheirBitsAndLeaveTheHiddenOnes) {
  SelectMode(FIELD);
  Goto(0, 0);
  Type("XX");
  FormObject* f = CurrentSlot().typing;
  f->field->flags |= 0x4000;  // a bit the dialog does not show
  screen->type_key(KEY_ESC);
  for (char c : std::string("STRING")) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_TAB);
  screen->type_key('n');
  screen->type_key(KEY_TAB);  // to the check boxes: Skip Field first
  screen->type_key(KEY_SPACE);
  screen->type_key(KEY_CTRL_ENTER);
  Press(KEY_ENTER);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_TRUE(f->field->flags & FF_SKIP);
  EXPECT_TRUE(f->field->flags & 0x4000);
  EXPECT_TRUE(f->field->flags & FF_EDIT);  // default on
}

TEST_F(EditorTest, ADuplicateNameIsAcceptedWithOneWarning) {
  AddField(1, 0, "99", "INTEGER", "same");
  FormObject* second = AddField(3, 0, "99", "INTEGER", "same");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Objects().size(), 2u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Squeeze("  Warning-Duplicate object name        'same'"));
}

}  // namespace

namespace {

TEST_F(EditorTest, AltAttributeRedrawsTheFieldAndItsPromptInTheAlternates) {
  AddPrompt(2, 0, "Qty:");
  SelectMode(FIELD);
  Goto(2, 5);
  Type("999");
  FormObject* f = CurrentSlot().typing;
  screen->type_key(KEY_ESC);
  for (char c : std::string("INTEGER")) screen->type_key(static_cast<unsigned char>(c));
  screen->type_key(KEY_TAB);
  screen->type_key('q');
  screen->type_key(KEY_TAB);  // the check boxes
  screen->type_key('A');      // Alt Attribute by its accelerator
  screen->type_key(KEY_CTRL_ENTER);
  Press(KEY_ENTER);
  ASSERT_EQ(Objects().size(), 2u);
  ASSERT_TRUE(f->field->flags & FF_ALTATTR);
  const FormParameters& p = CurrentSlot().form;
  WindowRecord* w = vrecord(EditWindow());
  EXPECT_EQ(w->cell(2, 5)[1], p.alt_normal_field);
  EXPECT_EQ(w->cell(2, 0)[1], p.alt_normal_prompt);
}

TEST_F(EditorTest, EditingAFieldStartsTheDialogFromItsValues) {
  AddPrompt(1, 0, "Id:");
  FormObject* f = AddField(1, 4, "9999", "LONG", "ident");
  Goto(1, 5);
  Press(KEY_ALT_A);
  Press(KEY_ALT_B);
  ASSERT_EQ(gEditor.op_state, OP_EDIT);
  Type("99");  // from its last cell: a new template
  screen->type_key(KEY_ESC);         // the pick list
  screen->type_key(KEY_TAB);         // past the type and the name,
  screen->type_key(KEY_CTRL_ENTER);  // both as they were
  Press(KEY_ENTER);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_STREQ(f->type_name, "LONG");
  EXPECT_STREQ(f->name, "ident");
  EXPECT_STREQ(f->field->picture, "99");
  EXPECT_EQ(f->width, 2);
  EXPECT_EQ(Cells(1, 0, 8), "Id: 99  ");
  EXPECT_EQ(f->paired, 1);
}

TEST_F(EditorTest, CancellingAnEditLeavesTheFieldAsItWas) {
  FormObject* f = AddField(1, 4, "9999", "LONG", "ident");
  Goto(1, 4);
  Press(KEY_ALT_A);
  Press(KEY_ALT_B);
  Type("XX");
  screen->type_key(KEY_ESC);  // the pick list
  screen->type_key(KEY_ESC);  // the dialog
  Press(KEY_ENTER);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_STREQ(f->field->picture, "9999");
  EXPECT_EQ(f->width, 4);
  EXPECT_EQ(Cells(1, 4, 4), "9999");
}

}  // namespace
