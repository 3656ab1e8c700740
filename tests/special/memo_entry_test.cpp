// Memo fields run by vread over scripted keys.
#include "tests/special/subform_fixture.h"
#include "tests/support/test_keys.h"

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

TEST_F(MemoEntry, TypedTextStaysInTheMemoWindow) {
  MakeMemo(3);
  screen->type_text("hello");
  screen->type_key(kFinish);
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
  screen->type_key(0x09);  // Tab to the other field
  screen->type_key(plat::kPastedLineBreak);
  screen->type_text("x");
  screen->type_key(kFinish);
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
  screen->type_key(kEsc);  // the standard escape routine abandons the entry
  EXPECT_EQ(vread(t, window, 0), KZ_ABANDON);
  EXPECT_EQ(Row(0), "..........");
}

TEST_F(MemoEntry, CtrlPgDnKeepsTheViewInsideTheWindow) {
  WindowRecord* w = MakeMemo(10);
  w->cell(9, 0)[0] = 'z';
  screen->type_key(kCtrlPgDn);
  screen->type_text("y");
  screen->type_key(kFinish);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_EQ(Row(9), "y.........");  // the cursor went to the text's last row
  EXPECT_EQ(w->view_row, 7);           // 10 rows, 3 shown
}

TEST_F(MemoEntry, TypingIntoAFullMemoBeeps) {
  WindowRecord* w = MakeMemo(3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) w->cell(r, c)[0] = 'a';
  int beeps = screen->beeps();
  screen->type_key(kIns);
  screen->type_text("b");
  screen->type_key(kFinish);
  EXPECT_EQ(vread(t, window, 0), 0);
  EXPECT_GT(screen->beeps(), beeps);
  EXPECT_EQ(Row(2), "aaaaaaaaaa");  // nothing was pushed out
  EXPECT_EQ(Row(0), "aaaaaaaaaa");
}

TEST_F(MemoEntry, ZoomDrawsTheMemoIntoTheForm) {
  MakeMemo(3);
  t->fields[0].flags |= FF_ZOOM;
  screen->type_text("zoomed");
  screen->type_key(kFinish);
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
