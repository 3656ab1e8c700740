// Typing and deleting in a memo window, with and without word wrap.
#include <vector>

#include "lib/entry/memo_internal.h"
#include "tests/support/headless_fixture.h"

namespace {

using memo::Cursor;
using memo::MemoText;

// Runs the memo's typing and deleting functions on small windows written out as rows of text. Fill
// creates the window and stores the characters, a MemoText over the same window record is handed
// to the function under test, and Rows reads the cells back for comparison with the expected rows.
// The cursor goes in as a variable that the call moves, so its end position is checked as well.
// Two tables of cases feed one parameterised test each, and a last test covers the column and row
// where text ends.
class MemoTyping : public HeadlessTest {
 protected:
  // Rows of the window; "." stands for the clear character.
  void Fill(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row, and each later row must be
    // at least as long because the loop indexes it by column.
    w = vcreate(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), 1, 0);
    WindowRecord* r = vrecord(w);
    for (int row = 0; row < r->log_height; ++row)
      for (int col = 0; col < r->log_width; ++col) {
        char c = rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
        // A full stop cannot be used as text here, since it is stored as 0. A space is stored as a
        // real character, which matters to word wrap.
        r->cell(row, col)[0] = c == '.' ? 0 : static_cast<uint8_t>(c);
      }
  }
  std::vector<std::string> Rows() const {
    WindowRecord* r = vrecord(w);
    std::vector<std::string> out;
    for (int row = 0; row < r->log_height; ++row) {
      std::string s;
      for (int col = 0; col < r->log_width; ++col) {
        uint8_t c = r->cell(row, col)[0];
        s += c == 0 ? '.' : static_cast<char>(c);
      }
      out.push_back(s);
    }
    return out;
  }
  MemoText Text() const { return MemoText(vrecord(w)); }
  HWND w = 0;
};

// The keys are typed one after another from the start cursor; accepted is true only if each of
// them was taken.
struct TypeCase {
  const char* what;
  std::vector<std::string> before;
  Cursor at;
  std::string keys;
  bool insert, wrap;
  std::vector<std::string> after;
  Cursor end;
  bool accepted;
};

// The windows are ten columns wide. With wrap, "hello wor." plus "l" in column 9 completes "worl",
// which moves to row 1 and leaves the cursor behind it at column 4. Text already below is kept
// after one clear cell: 2 + 1 + 2 cells fit for "cc.dd", but 2 + 1 + 8 do not, so a row is opened
// instead. A refused key leaves text and cursor as they were.
const TypeCase kTyping[] = {
    {"overwrite, no wrap, across the row end", {"abc.......", ".........."}, {0, 9}, "xy", false, false,
     {"abc......x", "y........."}, {1, 1}, true},
    {"insert, no wrap, moves the rest of the text", {"abcdefghij", "k........."}, {0, 1}, "Z", true, false,
     {"aZbcdefghi", "jk........"}, {0, 2}, true},
    {"insert into a full memo is refused", {"abcdefghij", "klmnopqrst"}, {0, 1}, "Z", true, false,
     {"abcdefghij", "klmnopqrst"}, {0, 1}, false},
    {"wrap: a row with no blank to break at", {"abcdefghi.", ".........."}, {0, 9}, "x", false, true,
     {"abcdefghi.", ".........."}, {0, 9}, false},
    {"wrap: a word ended in the last column moves down", {"hello wor.", ".........."}, {0, 9}, "l", false, true,
     {"hello ....", "worl......"}, {1, 4}, true},
    {"wrap: the moved word does not overwrite the next row", {"hello wor.", "abc......."}, {0, 9}, "l", false,
     true, {"hello ....", "worl.abc.."}, {1, 4}, true},
    {"wrap: insert pushes the last word down", {"aaa bbb cc", ".........."}, {0, 0}, "x", true, true,
     {"xaaa bbb .", "cc........"}, {0, 1}, true},
    {"wrap: the word joins the next row's text", {"aaa bbb cc", "dd........"}, {0, 0}, "x", true, true,
     {"xaaa bbb .", "cc.dd....."}, {0, 1}, true},
    {"wrap: no room below opens a row", {"aaa bbb cc", "dddddddd..", ".........."}, {0, 0}, "x", true, true,
     {"xaaa bbb .", "cc........", "dddddddd.."}, {0, 1}, true},
    {"wrap: a cursor inside the moved word moves with it", {"aaa bbb cc", ".........."}, {0, 9}, "x", true, true,
     {"aaa bbb ..", "cxc......."}, {1, 2}, true},
    {"wrap: opening a row would lose the last row", {"aaa bbb cc", "dddddddd..", "eeeeeeee.."}, {0, 0}, "x",
     true, true, {"aaa bbb cc", "dddddddd..", "eeeeeeee.."}, {0, 0}, false},
};

class MemoTypingTable : public MemoTyping, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(MemoTypingTable, Types) {
  const TypeCase& c = GetParam();
  Fill(c.before);
  MemoText m = Text();
  Cursor cur = c.at;
  bool all = true;
  // The call stands left of the && so that keys after a refused one are still typed; the other
  // order would skip them.
  for (char k : c.keys) all = memo::type_char(m, cur, static_cast<uint8_t>(k), c.insert, c.wrap) && all;
  EXPECT_EQ(all, c.accepted) << c.what;
  EXPECT_EQ(Rows(), c.after) << c.what;
  EXPECT_EQ(cur.row, c.end.row) << c.what;
  EXPECT_EQ(cur.col, c.end.col) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MemoTypingTable, ::testing::ValuesIn(kTyping));

struct DeleteCase {
  const char* what;
  std::vector<std::string> before;
  Cursor at;
  bool backspace, wrap;
  std::vector<std::string> after;
  Cursor end;
};

// With wrap, one delete pulls up at most one word: "a bb" takes "cc" after a clear cell, 4 + 1 + 2
// = 7, and "dd" stays below although it would just fit. "a bbbbb" with "cccc" would need 7 + 1 + 4
// = 12 cells, so nothing moves.
const DeleteCase kDeleting[] = {
    {"del, no wrap, text moves left across rows", {"abcdefghij", "kl........"}, {0, 2}, false, false,
     {"abdefghijk", "l........."}, {0, 2}},
    {"backspace in column 0 without wrap eats the row above's last cell", {"abc......z", "def......."},
     {1, 0}, true, false, {"abc......d", "ef........"}, {0, 9}},
    {"backspace at the very start deletes under the cursor", {"abc.......", ".........."}, {0, 0}, true, false,
     {"bc........", ".........."}, {0, 0}},
    {"backspace in column 0 with wrap deletes nothing", {"abc.......", "def......."}, {1, 0}, true, true,
     {"abc.......", "def......."}, {1, 0}},
    {"wrap: the next row's first word is pulled up", {"aa bb.....", "cc dd.....", ".........."}, {0, 0}, false, true,
     {"a bb.cc...", "dd........", ".........."}, {0, 0}},
    {"wrap: a row left empty closes", {"aa bb.....", "cc........", "ee........"}, {0, 0}, false, true,
     {"a bb.cc...", "ee........", ".........."}, {0, 0}},
    {"wrap: a word that does not fit stays", {"aa bbbbb..", "cccc......"}, {0, 0}, false, true,
     {"a bbbbb...", "cccc......"}, {0, 0}},
    {"wrap: backspace inside a row", {"abc.......", "def......."}, {0, 2}, true, true,
     {"ac.def....", ".........."}, {0, 1}},
};

class MemoDeletingTable : public MemoTyping, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(MemoDeletingTable, Deletes) {
  const DeleteCase& c = GetParam();
  Fill(c.before);
  MemoText m = Text();
  Cursor cur = c.at;
  if (c.backspace) memo::backspace(m, cur, c.wrap);
  else memo::delete_char(m, cur, c.wrap);
  EXPECT_EQ(Rows(), c.after) << c.what;
  EXPECT_EQ(cur.row, c.end.row) << c.what;
  EXPECT_EQ(cur.col, c.end.col) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MemoDeletingTable, ::testing::ValuesIn(kDeleting));

// The end column is the one after the last used cell, 3 for "abc", but is held to the last column,
// so a full row of ten gives 9. One character in column 0 gives 0, the same as an empty row.
TEST_F(MemoTyping, EndKeyColumn) {
  Fill({"abc.......", "a.........", "..........", "abcdefghij"});
  MemoText m = Text();
  EXPECT_EQ(memo::end_column(m, 0), 3);
  EXPECT_EQ(memo::end_column(m, 1), 0);  // only column 0 used
  EXPECT_EQ(memo::end_column(m, 2), 0);
  EXPECT_EQ(memo::end_column(m, 3), 9);
  // The empty row 2 does not end the text, because row 3 still holds characters.
  EXPECT_EQ(m.text_end_row(), 3);
}

}  // namespace
