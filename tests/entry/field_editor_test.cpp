// The field editor inside vread: cursor placement, help, other keys, the
// escape routine, refusal checks and hook keys that end a field.
#include "casement/input.h"
#include "tests/entry/entry_fixture.h"
#include "tests/support/designer_run.h"

namespace {

struct Spot {
  int row, col;
  bool watched;  // g_watched was on the screen
};
std::vector<Spot> g_spots;
std::vector<int> g_keys;
size_t g_next = 0;
plat::Headless* g_screen = nullptr;
std::string g_watched;

// Hands out the keys one by one, noting where the screen cursor stands.
int Noting(void*, TransactionRecord*) {
  g_spots.push_back({g_screen->cursor_row(), g_screen->cursor_col(),
                     !g_watched.empty() && ScreenContains(*g_screen, g_watched)});
  if (g_next >= g_keys.size()) throw plat::Headless::InputExhausted();
  return g_keys[g_next++];
}

class FieldEditor : public EntryTest {
 protected:
  void Script(std::initializer_list<int> keys) {
    g_keys = keys;
    g_next = 0;
    g_spots.clear();
    g_screen = screen;
    tr->input = Noting;
  }
  void TearDown() override {
    g_watched.clear();
    EntryTest::TearDown();
  }
  // How many keys were read while g_watched was on the screen.
  static int Watched() {
    int n = 0;
    for (const Spot& s : g_spots) n += s.watched;
    return n;
  }
};

TEST_F(FieldEditor, CursorPassesOverLiterals) {
  Make(1);
  char date[9];
  DefineField(tr, 0, DATE, 1, 0, "Date", 10, 8, nullptr, date, 0);
  g_watched = "Not a valid date";
  Script({'1', '2', '3', KEY_ENTER, KEY_ENTER});  // Enter leaves the message
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);  // 12/3 fails the check
  // Window at screen (2, 5); the field at column 10 of row 1.
  ASSERT_EQ(g_spots.size(), 6u);
  EXPECT_EQ(g_spots[0].row, 3);
  EXPECT_EQ(g_spots[0].col, 15);
  EXPECT_EQ(g_spots[2].col, 18);  // "/" at picture index 2 is passed over
  EXPECT_EQ(g_spots[3].col, 19);
  EXPECT_TRUE(g_spots[4].watched) << "the refusal is said";
  EXPECT_EQ(Watched(), 1);
  EXPECT_EQ(g_spots[5].row, 3);  // back in the field
  EXPECT_TRUE(screen->cursor_visible());
}

int g_help = 0;
int Help(TransactionRecord*) { return ++g_help; }
int g_other = 0;
int Other(TransactionRecord*, int key) {
  g_other = key;
  return 0;
}

TEST_F(FieldEditor, HelpAndOtherKeys) {
  Make(1);
  int16_t v = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  tr->help = Help;
  tr->other_key = Other;
  g_help = g_other = 0;
  // F1 and F11 reach their routines without ending the field, so the 5 typed next is still taken.
  Script({KEY_F1, KEY_F11, '5', KEY_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(g_help, 1);
  EXPECT_EQ(g_other, KEY_F11);
  EXPECT_EQ(v, 5);
}

int KeepEditing(TransactionRecord*) { return 0; }

TEST_F(FieldEditor, EscapeRoutineOfZeroPutsTheTextBackAndStays) {
  Make(2);
  char a[5], b[5];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 4, nullptr, a, 0);
  DefineField(tr, 1, STRING, 1, 0, nullptr, 0, 4, nullptr, b, 0);
  tr->escape = KeepEditing;
  // Esc drops xy. Staying does not run the entry check again, hence a single visit, and Ctrl+Enter
  // ends the entry though field 1 was never entered.
  Script({'x', 'y', KEY_ESC, 'q', KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(a, "q");  // the old (empty) text came back, then q was typed
  EXPECT_EQ(visits, (std::vector<int>{0}));
}

int Unconfirmed(TransactionRecord*) { return 0; }

TEST_F(FieldEditor, UnconfirmedRefusalGoesOn) {
  Make(2);
  int16_t v[2] = {};
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v[0], 0);
  DefineField(tr, 1, INTEGER, 1, 0, nullptr, 0, 3, nullptr, &v[1], 0);
  tr->refusal_check = Unconfirmed;  // Esc's refusal is not confirmed: it moves on
  Script({'9', KEY_ESC, '4', KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(v[0], 0);  // left without conversion
  EXPECT_EQ(v[1], 4);
  EXPECT_EQ(visits, (std::vector<int>{0, 1}));
}

int g_jumps = 0;
// The hook chooses the next field by setting current_field itself; the entry goes on there, here
// from 0 to 2, passing over 1.
int JumpToLast(TransactionRecord* t, int) {
  ++g_jumps;
  t->current_field = t->last_field;
  return 0;
}

TEST_F(FieldEditor, TransactionHookEndsTheFieldWithOrWithoutValidation) {
  Make(3);
  int16_t v[3] = {};
  for (int i = 0; i < 3; ++i) DefineField(tr, i, INTEGER, i, 0, nullptr, 0, 5, nullptr, &v[i], 0);
  // hooks[1] belongs to F4. The 7 typed before it is dropped, so v[0] keeps its 0.
  kzentry.hooks[1].transaction_level = JumpToLast;
  kzentry.hooks[1].leave_without_validation = 1;
  g_jumps = 0;
  tr->escape = nullptr;  // leaving without validation keeps the flag as it was
  tr->fields[0].flags |= FF_VALIDATED;
  Script({'7', KEY_F4, '8', KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(g_jumps, 1);
  EXPECT_EQ(v[0], 0);  // left without conversion
  EXPECT_EQ(v[2], 8);
  EXPECT_EQ(visits, (std::vector<int>{0, 2}));
}

TEST_F(FieldEditor, TabStaysWhenNoOtherFieldQualifies) {
  Make(3);
  int16_t v[3] = {};
  for (int i = 0; i < 3; ++i) DefineField(tr, i, INTEGER, i, 0, nullptr, 0, 3, nullptr, &v[i], 0);
  tr->fields[0].flags |= FF_SKIP;
  tr->fields[2].flags |= FF_SKIP;
  // Tab, Shift+Tab and Down each find only field 1 and enter it anew, so three more visits follow
  // the first.
  Script({KEY_TAB, KEY_SHIFT_TAB, KEY_DOWN, '1', KEY_CTRL_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(visits, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(v[1], 1);
}

TEST_F(FieldEditor, SingleMandatoryFieldKeepsEnterUntilFilled) {
  Make(1);
  char s[4];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 3, nullptr, s, 0);
  tr->fields[0].flags |= FF_MANDATORY;
  g_watched = "This field must be filled in";
  // Each refusal is said, and Enter leaves the message.
  Script({KEY_ENTER, KEY_ENTER, ' ', KEY_ENTER, KEY_ENTER, 'k', KEY_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(s, "k");
  EXPECT_EQ(visits, (std::vector<int>{0}));
  EXPECT_EQ(Watched(), 2);
}

TEST_F(FieldEditor, InsertModeInsideVread) {
  Make(1);
  char s[6];
  DefineField(tr, 0, STRING, 0, 0, nullptr, 0, 5, nullptr, s, 0);
  // After ac, Left puts the cursor on c, where inserting b gives abc; the second Ins ends insert
  // mode, End goes behind c and d is added.
  Script({'a', 'c', KEY_LEFT, KEY_INS, 'b', KEY_INS, KEY_END, 'd', KEY_ENTER});
  EXPECT_EQ(Read(tr), 0);
  EXPECT_STREQ(s, "abcd");
}

TEST_F(FieldEditor, RightJustifiedIntegerShowsAsTyped) {
  Make(1);
  int16_t v = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 5, nullptr, &v, 0);
  tr->fields[0].flags |= FF_RIGHTJUST;
  // No finishing key follows, so the screen is checked while the field is still being edited.
  Script({'1', '2', '3'});
  EXPECT_THROW(Read(tr), plat::Headless::InputExhausted);
  EXPECT_EQ(Shown(0, 0, 5), "  123");
}

}  // namespace

namespace {

struct FinishCase {
  int key;
  int result;
};

class SingleField : public EntryTest, public ::testing::WithParamInterface<FinishCase> {};

// A lone field ends the entry with any of these keys; the keys that leave
// without validation abandon it through the standard escape routine.
TEST_P(SingleField, KeyEndsTheEntry) {
  Make(1);
  // Starting at 3 tells the outcomes apart: a finished entry stores the typed 5, an abandoned one
  // leaves 3.
  int16_t v = 3;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  Text("5");
  Keys({GetParam().key});
  EXPECT_EQ(Read(tr), GetParam().result);
  EXPECT_EQ(v, GetParam().result == 0 ? 5 : 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, SingleField,
                         ::testing::Values(FinishCase{KEY_ENTER, 0}, FinishCase{KEY_CTRL_ENTER, 0},
                                           FinishCase{KEY_F10, 0}, FinishCase{KEY_F9, 0},
                                           FinishCase{KEY_ESC, KZ_ABANDON},
                                           FinishCase{KEY_F2, KZ_ABANDON},
                                           FinishCase{KEY_F7, KZ_ABANDON},
                                           FinishCase{KEY_F8, KZ_ABANDON}));

TEST_F(EntryTest, MemoFieldPictureFollowsItsText) {
  Make(1);
  WindowRecord memo;
  char text[] = "twelve chars";
  EXPECT_EQ(DefineField(tr, 0, MEMO_FIELD, 0, 0, nullptr, 0, 0, text, &memo, 0), 0);
  // One picture position for each character of the text, the blank included, although the length
  // passed in is 0.
  EXPECT_STREQ(tr->fields[0].picture, "!!!!!!!!!!!!");
  EXPECT_EQ(tr->fields[0].text, text);
}

uint8_t g_colour_editing = 0;
// Runs when the editor wants a key, so the window's top left cell shows the colour of the field
// being edited; Enter then ends the entry. g_screen must be set first.
int NoteColour(void*, TransactionRecord* t) {
  WindowRecord* w = vrecord(t->window);
  g_colour_editing = g_screen->colour_at(w->screen_row, w->screen_col);
  return KEY_ENTER;
}

TEST_F(EntryTest, CurrentFieldUsesTheCurrentAttribute) {
  Make(1);
  int16_t v = 0;
  DefineField(tr, 0, INTEGER, 0, 0, nullptr, 0, 3, nullptr, &v, 0);
  g_screen = screen;
  tr->input = NoteColour;
  kzentry.attributes.normal[EA_CURRENT] = 20;
  kzentry.attributes.normal[EA_FIELD] = 21;
  vsetattr(20, 0x4E);
  vsetattr(21, 0x1F);
  EXPECT_EQ(Read(tr), 0);
  EXPECT_EQ(g_colour_editing, 0x4E);
  EXPECT_EQ(screen->colour_at(2, 5), 0x1F);
}

}  // namespace
