// Memo fields run by vread over scripted keys.
#include "tests/special/subform_fixture.h"
#include "casement/input.h"

namespace {

class MemoEntry : public SpecialFieldTest {
 protected:
  // A memo window of `rows` x 10 cells showing 3 rows, at field (5, 6).
  WindowRecord* MakeMemo(int rows, bool framed = true) {
    memo = vcreate(rows, 10, 2, 0);
    vview(memo, 3, 10, 0, 0);
    if (framed) vframe(memo, 3, SINGLEFRAME);
    DefineField(t, 0, MEMO_FIELD, 5, 0, "Memo", 6, 10, "memo", vrecord(memo), 0);
    return vrecord(memo);
  }
  std::string Row(int r) {
    WindowRecord* w = vrecord(memo);
    std::string s;
    for (int c = 0; c < w->log_width; ++c) s += static_cast<char>(w->cell(r, c)[0] ? w->cell(r, c)[0] : '.');
    return s;
  }
  HWND memo = 0;
};

// The memo's text is its hint on the form: written where the memo stands
// like any field text, in the field attribute, the protected one without
// Edit Enable, the alternates with Alt Attribute; Zoom draws the memo
// there instead, and without Print Fields nothing is written.
struct MemoTextCase {
  const char* name;
  uint16_t set, clear;   // field flags
  bool print_fields;
  int role;              // EntryRole of the text, -1 not shown
  bool alternate;
};

class MemoDisplayText : public MemoEntry, public ::testing::WithParamInterface<MemoTextCase> {};

TEST_P(MemoDisplayText, StandsWhereTheMemoIs) {
  const MemoTextCase& c = GetParam();
  vclearchar(window, '.');
  vclear(window);
  memo = vcreate(3, 10, 2, 0);
  DefineField(t, 0, MEMO_FIELD, 5, 0, "Memo", 6, 14, "<F9 for notes>", vrecord(memo), 0);
  // Skipped, the memo never opens: vread draws the form and is done.
  t->fields[0].flags = static_cast<uint16_t>((t->fields[0].flags | c.set | FF_SKIP) & ~c.clear);
  if (!c.print_fields) t->options &= static_cast<uint16_t>(~TO_PRINTFIELDS);
  EXPECT_EQ(vread(t, window, 0), 0);
  WindowRecord* w = vrecord(window);
  std::string text;
  for (int col = 6; col < 20; ++col) text += static_cast<char>(w->cell(5, col)[0]);
  if (c.role < 0) {
    EXPECT_NE(text, "<F9 for notes>");
    return;
  }
  EXPECT_EQ(text, "<F9 for notes>");
  const EntryAttributes a;
  EXPECT_EQ(w->cell(5, 6)[1], c.alternate ? a.alternate[c.role] : a.normal[c.role]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoDisplayText,
    ::testing::Values(MemoTextCase{"Plain", 0, 0, true, EA_FIELD, false},
                      MemoTextCase{"AltAttribute", FF_ALTATTR, 0, true, EA_FIELD, true},
                      MemoTextCase{"Protected", 0, FF_EDIT, true, EA_PROTECTED, false},
                      MemoTextCase{"ProtectedAlt", FF_ALTATTR, FF_EDIT, true, EA_PROTECTED, true},
                      MemoTextCase{"Zoom", FF_ZOOM, 0, true, -1, false},
                      MemoTextCase{"NoPrintFields", 0, 0, false, -1, false}),
    [](const ::testing::TestParamInfo<MemoTextCase>& i) { return std::string(i.param.name); });

// Left, the memo shows its text again, whatever was drawn over it while it
// ran.
TEST_F(MemoEntry, ItsTextComesBackWhenTheMemoIsLeft) {
  memo = vcreate(3, 10, 2, 0);
  DefineField(t, 0, MEMO_FIELD, 5, 0, "Memo", 6, 5, "notes", vrecord(memo), 0);
  char other[6] = "";
  DefineField(t, 1, STRING, 7, 0, "Other", 6, 5, nullptr, other, 0);
  t->field_valid_hook = [](TransactionRecord* tr) {
    if (tr->current_field == 0) vputs(tr->window, 5, 6, 1, "xxxxx");
    return 0;
  };
  screen->type_key(0x09);  // Tab out of the memo
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  WindowRecord* w = vrecord(window);
  std::string text;
  for (int col = 6; col < 11; ++col) text += static_cast<char>(w->cell(5, col)[0]);
  EXPECT_EQ(text, "notes");
  EXPECT_EQ(w->cell(5, 6)[1], EntryAttributes{}.normal[EA_FIELD]);
}

TEST_F(MemoEntry, TypedTextStaysInTheMemoWindow) {
  MakeMemo(3);
  screen->type_text("hello");
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(Row(0), "hello.....");
  EXPECT_FALSE(vrecord(memo)->options & WO_SHOWN);
}

// A paste's line breaks are new lines in the memo, and on its last row
// they are dropped: never a way out of the field. The same break outside
// a memo (in the transaction's other field) is no key at all.
TEST_F(MemoEntry, PastedLineBreaksAreNewLinesOnly) {
  MakeMemo(3);
  char other[6] = "";
  DefineField(t, 1, STRING, 7, 0, "Other", 6, 5, nullptr, other, 0);
  screen->type_text("ab");
  screen->type_key(plat::kPastedLineBreak);
  screen->type_text("cd");
  screen->type_key(plat::kPastedLineBreak);
  screen->type_key(plat::kPastedLineBreak);
  screen->type_key(plat::kPastedLineBreak);  // on the last row: dropped
  screen->type_text("ef");
  screen->type_key(KEY_TAB);  // Tab to the other field
  screen->type_key(plat::kPastedLineBreak);
  screen->type_text("x");
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(Row(0), "ab........");
  EXPECT_EQ(Row(1), "cd........");
  EXPECT_EQ(Row(2), "ef........");
  EXPECT_STREQ(other, "x");
}

// The standard escape routine keeps the text and abandons the entry; the
// memo is then put back like every other variable.
TEST_F(MemoEntry, AbandonedMemoGetsItsCellsBack) {
  MakeMemo(3);
  screen->type_text("junk");
  screen->type_key(KEY_ESC);  // the standard escape routine abandons the entry
  EXPECT_EQ(vread(t, window, 0), KZ_ABANDON);
  EXPECT_EQ(Row(0), "..........");
}

TEST_F(MemoEntry, CtrlPgDnKeepsTheViewInsideTheWindow) {
  WindowRecord* w = MakeMemo(10);
  w->cell(9, 0)[0] = 'z';
  screen->type_key(KEY_CTRL_PGDN);
  screen->type_text("y");
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(Row(9), "y.........");  // the cursor went to the text's last row
  EXPECT_EQ(w->view_row, 7);           // 10 rows, 3 shown
}

TEST_F(MemoEntry, TypingIntoAFullMemoBeeps) {
  WindowRecord* w = MakeMemo(3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) w->cell(r, c)[0] = 'a';
  int beeps = screen->beeps();
  screen->type_key(KEY_INS);
  screen->type_text("b");
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_GT(screen->beeps(), beeps);
  EXPECT_EQ(Row(2), "aaaaaaaaaa");  // nothing was pushed out
  EXPECT_EQ(Row(0), "aaaaaaaaaa");
}

TEST_F(MemoEntry, ZoomDrawsTheMemoIntoTheForm) {
  MakeMemo(3);
  t->fields[0].flags |= FF_ZOOM;
  screen->type_text("zoomed");
  screen->type_key(KEY_CTRL_ENTER);
  EXPECT_EQ(vread(t, window, 0), 0);
  WindowRecord* form = vrecord(window);
  EXPECT_EQ(form->cell(5, 6)[0], 0xDA);  // the frame at the field's place
  EXPECT_EQ(form->cell(6, 7)[0], 'z');
  EXPECT_EQ(form->cell(6, 12)[0], 'd');
}

TEST_F(MemoEntry, MemoLargerThanTheFormCannotBeEntered) {
  memo = vcreate(30, 10, 2, 0);
  vview(memo, 22, 10, 0, 0);
  DefineField(t, 0, MEMO_FIELD, 0, 0, "Memo", 6, 10, "memo", vrecord(memo), 0);
  EXPECT_EQ(vread(t, window, 0), KZ_ABANDON);
}

}  // namespace
