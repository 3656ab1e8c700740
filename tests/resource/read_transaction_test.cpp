// ReadTransaction: a resource file becomes a transaction bound to the
// application's variables, typed values reach them, and every bad file,
// name, flag or pointer list gives its code and message with nothing left
// behind (no window, no record, no variable written).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "casement/input.h"
#include "casement/kzdata.h"
#include "tests/support/resource_writer.h"
#include "tests/support/sample_forms.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/source_tree.h"

namespace {

// Not zero, so that a failed read which clears the variable is noticed as well as one that stores
// a window in it.
constexpr HWND kUntouched = 77;  // what a memo variable holds before a read

// A plain edit field at column 12 with its prompt at column 2 of the same row. The width follows
// the picture; callers that want a memo or a ticker change the kind and sizes afterwards.
FieldSpec field(int row, const std::string& name, int type, const std::string& picture) {
  FieldSpec f;
  f.number = 0;
  f.type = type;
  f.row = row;
  f.col = 12;
  f.name = name;
  f.picture = picture;
  f.width = static_cast<int>(picture.size());
  f.flags = 0x0030;  // Edit Enable, Select Enable
  f.has_prompt = true;
  f.prompt_col = 2;
  f.prompt = name + ":";
  return f;
}

// A form with a field of five types, a memo, a ticker, a subform, an atsay
// and background text.
FormFileSpec every_kind() {
  // The order of the calls that add fields is the order of the data pointers: five fields, memo,
  // ticker, subform, eight in all. The atsay and the background text take no pointer. A change
  // here must be matched in the fixture's list p and in the field numbers the tests expect.
  FormFileSpec f;
  f.AddField(field(1, "Name", STRING, "XXXXXXXXXX"));
  f.AddField(field(2, "Count", INTEGER, "999"));
  f.AddField(field(3, "Total", LONG, "999999"));
  f.AddField(field(4, "When", DATE, "99/99/99"));
  f.AddField(field(5, "Paid", BOOLEAN, "!"));
  FieldSpec memo = field(7, "Notes", STRING, "<notes>");
  memo.kind = 2;
  memo.memo_rows = 3;
  memo.memo_cols = 20;
  f.AddField(memo);
  FieldSpec ticker = field(11, "Remark", STRING, std::string(30, 'X'));
  ticker.kind = 3;
  // Thirty characters of text in a place ten wide. A ticker's text has to be wider than its place,
  // or the form is refused.
  ticker.width = 10;
  f.AddField(ticker);
  SubformSpec s;
  s.header.row = 13;
  s.header.column = 4;
  s.header.screen_rows = 3;
  s.header.max_rows = 10;
  s.header.max_columns = 30;
  s.header.options = SO_HIDETITLE;
  s.name = "Lines";
  ItemSpec qty;
  qty.type = INTEGER;
  qty.column = 4;
  qty.width = 5;
  qty.template_text = "99999";
  ItemSpec name;
  name.column = 12;
  name.width = 10;
  name.template_text = "XXXXXXXXXX";
  // The order gives the column numbers used with GetCellText: the quantity is column 0, the name
  // column 1.
  s.items = {qty, name};
  f.AddSubform(s);
  f.AddAtsay({0, 0, 20, 6, "Heading"});
  f.Write(16, 0, "Background");
  return f;
}

// Holds the variables a form is bound to and a directory for its files. The pointers in p address
// the fixture's own members, so they stay good for the whole test.
class ReadTransactionTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The temporary directory as the process found it: TEMP points into
    // the test's own directory while it runs.
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    // Process number and test name together keep both parallel programs and the tests of one
    // program out of each other's files.
    dir = (base /
           ("forms_" + std::to_string(::getpid()) + "_" + info->name()))
              .string();
    std::filesystem::remove_all(dir);
    // The directory must exist before TEMP names it. With TEMP pointing here, a temporary file
    // that a read leaves behind lies beside the form, where a test can count it.
    std::filesystem::create_directories(dir);
    ::setenv("TEMP", dir.c_str(), 1);
    screen->set_starve_limit(2000);
  }
  void TearDown() override {
    // A test that frees a record itself must set its variable to null again, or the record would
    // be freed a second time here.
    for (SubformRecord* s : {Remark, Lines})
      if (s) FreeSubform(s);
    HeadlessTest::TearDown();
    // TEMP would name a folder that is gone for the tests that follow.
    ::unsetenv("TEMP");
    std::filesystem::remove_all(dir);
  }

  // Writes the form as "<dir>/form.frm" and returns its name without the
  // extension, as an application names it.
  std::string Write(const FormFileSpec& f) {
    // Each call overwrites the same file, so a test has one form at a time under this name.
    WriteBytes(dir + "/form.frm", f.Build());
    return dir + "/form";
  }
  // By default the form gets the window stored in its file, its atsays and background, and is
  // shown at once.
  transdata Read(const std::string& name, int flags = LOADALL | WINFROMFILE | MAKEWINVIS) {
    return ReadTransaction(0, name.c_str(), p, nullptr, flags);
  }
  void Type(std::initializer_list<int> keys) {
    for (int k : keys) screen->type_key(static_cast<uint16_t>(k));
  }
  // Nothing of a failed read is left: no window, and the variables that
  // receive windows and records as they were.
  void ExpectNothingBuilt() {
    // Counts all windows, so it fits only tests that have created none of their own.
    EXPECT_EQ(kzscreen.window_count, 0);
    EXPECT_EQ(Notes, kUntouched);
    EXPECT_EQ(Remark, nullptr);
    EXPECT_EQ(Lines, nullptr);
  }

  std::string dir;
  // One byte more than the picture has places, for the closing NUL: ten and one for Name, eight
  // and one for When. A shorter array is refused.
  char Name[11] = {}, When[9] = {};
  int16_t Count = 0, Paid = 0;
  int32_t Total = 0;
  HWND Notes = kUntouched;
  SubformRecord* Remark = nullptr;
  SubformRecord* Lines = nullptr;
  // Eight pointers in the order in which every_kind() adds its fields, then the NULL that ends the
  // list. Tests that need a wrong list copy this one and change an entry.
  DATAPTR p[9] = {Name, &Count, &Total, When, &Paid, &Notes, &Remark, &Lines, NULL};
};

// Queues all the keys first and then runs one vread over them. Tab moves from field to field and
// also from the subform's first cell to its second; Ctrl+Enter ends the entry.
TEST_F(ReadTransactionTest, TypedValuesOfEveryKindReachTheVariables) {
  transdata ret = Read(Write(every_kind()));
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  ASSERT_NE(ret.trans, nullptr);
  EXPECT_STREQ(ReadTransactionMessage(), "");
  // The index of the last field, not a count: eight fields end at 7.
  EXPECT_EQ(ret.trans->last_field, 7);
  // The memo's window and the two records are stored in the variables by ReadTransaction itself,
  // before any vread.
  ASSERT_GT(Notes, 0);
  ASSERT_NE(Remark, nullptr);
  ASSERT_NE(Lines, nullptr);
  screen->type_text("Ada");
  Type({KEY_TAB});
  screen->type_text("42");
  Type({KEY_TAB});
  screen->type_text("123456");
  Type({KEY_TAB});
  // Digits only; the slashes come from the picture, so the variable ends as 01/02/92.
  screen->type_text("010292");
  Type({KEY_TAB});
  screen->type_text("y");
  Type({KEY_TAB});
  screen->type_text("memo text");
  Type({KEY_TAB});
  // Twenty-four characters in a place of ten, so the text must scroll to be entered whole.
  screen->type_text("a remark longer than ten");
  Type({KEY_TAB});
  screen->type_text("7");
  Type({KEY_TAB});
  screen->type_text("bolts");
  Type({KEY_CTRL_ENTER});
  ASSERT_EQ(vread(ret.trans, ret.window, YES), KZSUCCESS);
  EXPECT_STREQ(Name, "Ada");
  EXPECT_EQ(Count, 42);
  EXPECT_EQ(Total, 123456);
  EXPECT_STREQ(When, "01/02/92");
  EXPECT_EQ(Paid, 1);
  EXPECT_EQ(GetMemoText(Notes), "memo text");
  // Room for the thirty places of the ticker's picture and the closing NUL.
  char remark[31] = {};
  ASSERT_EQ(GetTickerText(Remark, remark, sizeof remark), 0);
  // Compares just the 24 characters typed and leaves open what fills the other six places.
  EXPECT_EQ(std::string(remark).substr(0, 24), "a remark longer than ten");
  EXPECT_EQ(GetCellText(Lines, 0, 0), "7");
  EXPECT_EQ(GetCellText(Lines, 0, 1), "bolts");
  // The cell's value, unlike its text, is a binary number: an INTEGER column keeps an int16_t, and
  // the cast must follow the column's type.
  EXPECT_EQ(*static_cast<const int16_t*>(GetCellValue(Lines, 0, 0)), 7);
}

TEST_F(ReadTransactionTest, TheFormShowsAsDesignedWithItsWindowAtsaysAndBackground) {
  FormFileSpec f = every_kind();
  // The prompt's attribute is a number that picks an entry of the form's colour table. Giving
  // entry 20 a colour of its own lets the screen show that both steps were followed.
  f.params.normal_prompt = 20;
  f.colours[20] = 0x4E;
  transdata ret = Read(Write(f));
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  const WindowRecord* w = vrecord(ret.window);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->options & WO_SHOWN);
  // The place stored in the file. It puts the form's cell (r, c) at screen cell (r + 1, c + 10),
  // which the positions checked below rest on.
  EXPECT_EQ(w->screen_row, 1);
  EXPECT_EQ(w->screen_col, 10);
  EXPECT_EQ(w->phys_height, 18);
  EXPECT_NE(screen->row_text(0).find("Form"), std::string::npos);  // the top title on the frame
  // The checks run inside the feeder because the form's look during data entry can be seen only
  // while vread waits. The prompt of Count, at row 2 and column 2 of the form, is found at 3, 12,
  // and the background's row 16 at 17, 10. Esc then ends the read.
  screen->set_feeder([&](plat::Headless& h) {
    // What the form shows while data entry waits for the first key.
    EXPECT_EQ(h.text(1, 30, 7), "Heading");
    EXPECT_EQ(h.text(3, 12, 6), "Count:");
    EXPECT_EQ(h.colour_at(3, 12), 0x4E);  // the form's prompt attribute and its colour
    EXPECT_EQ(h.text(17, 10, 10), "Background");
    h.type_key(KEY_ESC);
    return true;
  });
  EXPECT_EQ(vread(ret.trans, ret.window, YES), KZ_ABANDON);
  // The form's attributes hold only while its entry runs; afterwards the shared entry attributes
  // are the defaults again, so one form does not colour the next.
  EXPECT_EQ(kzentry.attributes.normal[EA_PROMPT], EntryAttributes{}.normal[EA_PROMPT]);
}

// Reads the same file four times with different flags. Between the reads the test frees what the
// last one built, as each read stores new records in the same variables.
TEST_F(ReadTransactionTest, FlagsChooseTheWindowTheAtsaysAndTheBackground) {
  const std::string name = Write(every_kind());
  // Without WINFROMFILE the transaction runs in the parent, and without
  // LOADALL it has no labels and the parent's cells stay.
  HWND parent = vcreate(20, 60, 1, 0);
  // Written on the row where the form has its background text, so the first letter of that row
  // tells who painted it last: P for the parent, B for the form.
  vputs(parent, 16, 0, 1, "Parent's own");
  transdata ret = ReadTransaction(parent, name.c_str(), p, nullptr, 0);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  EXPECT_EQ(ret.window, parent);
  // An index like last_field, so -1 means no labels at all, and 0 after the next read means the
  // form's single atsay.
  EXPECT_EQ(ret.trans->last_label, -1);
  EXPECT_FALSE(vrecord(parent)->options & WO_SHOWN);
  EXPECT_EQ(vrecord(parent)->cell(16, 0)[0], 'P');
  FreeTransaction(ret.trans);
  FreeSubform(Remark);
  FreeSubform(Lines);
  vdelete(Notes, 0);
  // Cleared once the records are freed, so that TearDown does not free them again if a later check
  // ends the test early.
  Remark = Lines = nullptr;
  // LOADALL paints the background into it and MAKEWINVIS shows it.
  ret = ReadTransaction(parent, name.c_str(), p, nullptr, LOADALL | MAKEWINVIS);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  EXPECT_EQ(ret.trans->last_label, 0);
  EXPECT_TRUE(vrecord(parent)->options & WO_SHOWN);
  EXPECT_EQ(vrecord(parent)->cell(16, 0)[0], 'B');
  FreeTransaction(ret.trans);
  // With WINFROMFILE the stored place counts from the parent's first cell.
  FreeSubform(Remark);
  FreeSubform(Lines);
  Remark = Lines = nullptr;
  vlocate(parent, 2, 3);
  ret = ReadTransaction(parent, name.c_str(), p, nullptr, WINFROMFILE);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  EXPECT_NE(ret.window, parent);
  // The parent's first cell is at 2, 3 and the form's stored place is 1, 10, so the new window
  // lands at 3, 13.
  EXPECT_EQ(vrecord(ret.window)->screen_row, 2 + 1);
  EXPECT_EQ(vrecord(ret.window)->screen_col, 3 + 10);
  FreeTransaction(ret.trans);
  // Without a window at all the application passes its own to vread.
  FreeSubform(Remark);
  FreeSubform(Lines);
  Remark = Lines = nullptr;
  ret = ReadTransaction(0, name.c_str(), p, nullptr, LOADALL);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  EXPECT_EQ(ret.window, 0);
  FreeTransaction(ret.trans);
}

TEST_F(ReadTransactionTest, ACompressedFileAndANameWithItsExtensionReadAlike) {
  FormFileSpec f = every_kind();
  f.compressed = true;
  WriteBytes(dir + "/packed.frm", f.Build());
  // The file was written as packed.frm but is asked for in capitals and with its extension: the
  // name must be found whatever its case, and no second extension added.
  transdata ret = ReadTransaction(0, (dir + "/PACKED.FRM").c_str(), p, nullptr, WINFROMFILE);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  EXPECT_EQ(ret.trans->last_field, 7);
  FreeTransaction(ret.trans);
  // The expanded copy is gone.
  size_t files = 0;
  // TEMP is this same directory, so an expanded copy left behind would make two files. Only
  // packed.frm may remain.
  for (auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
}

TEST_F(ReadTransactionTest, TheHookTableReachesTheTransaction) {
  // Static so that the hook can reach it without a capture. It is set to zero in a statement of
  // its own because a static keeps its value when the test is run again in one process.
  static int accepts;
  accepts = 0;
  TransactionHooks hooks;
  hooks.accept_check = [](TransactionRecord*) {
    ++accepts;
    // Accepts the entry, so vread goes on to return KZSUCCESS.
    return 1;
  };
  transdata ret = ReadTransaction(0, Write(every_kind()).c_str(), p, &hooks, WINFROMFILE);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  Type({KEY_CTRL_ENTER});
  EXPECT_EQ(vread(ret.trans, ret.window, YES), KZSUCCESS);
  EXPECT_EQ(accepts, 1);
}

// --- what is refused ---------------------------------------------------------------
struct BadFile {
  const char* what;
  // Takes the bytes by value and returns the damaged ones, so each case starts from the same sound
  // file.
  std::function<Bytes(Bytes)> damage;
  int code;
  const char* message;  // what the message says
};

TEST_F(ReadTransactionTest, DamagedFilesAreRefusedWithTheirCodeAndMessage) {
  const Bytes good = every_kind().Build();
  const BadFile cases[] = {
      {"header check word", [](Bytes b) { b[4] ^= 1; return b; }, KZ_FILE, "Bad checksum/version on resource file"},
      {"truncated", [](Bytes b) { b.resize(b.size() - 40); return b; }, KZ_FILE, "form.FRM is damaged"},
      {"cut in the objects", [](Bytes b) { b.resize(600); return b; }, KZ_FILE, "form.FRM is damaged"},
      {"object tag", [](Bytes b) {
         // The sum is 30 + 106 + 5 + 252 = 393, and the tag's byte lies 2 further, at 395. A title
         // of another length, or anything else added before the first object, moves it.
         b[30 + 106 + 5 + 252 + 2] = 0x07;  // after the window, its title and the parameters
         return b;
       }, KZ_FILE, "form.FRM is damaged"},
      {"empty", [](Bytes) { return Bytes(); }, KZ_FILE, "form.FRM is damaged"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir + "/form.frm", c.damage(good));
    transdata ret = Read(dir + "/form");
    EXPECT_EQ(_kzerror, c.code);
    EXPECT_EQ(ret.trans, nullptr);
    // Both members of the result must be empty, so that a caller may test either one.
    EXPECT_EQ(ret.window, 0);
    const std::string message = ReadTransactionMessage();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // A message about a damaged file names the file first; only the one for the header's check
    // word has a fixed text instead.
    EXPECT_EQ(message.rfind("Resource file ", 0) == 0 || message.rfind("Bad checksum", 0) == 0, true) << message;
    EXPECT_EQ(ErrorMessage(_kzerror), message) << "the error's message is the read's";
    ExpectNothingBuilt();
  }
}

TEST_F(ReadTransactionTest, MissingFilesNamesAndFlagsAreRefused) {
  // A sound form, used by the cases where the flags or the parent are wrong, so that nothing else
  // can be the cause of the refusal.
  const std::string name = Write(every_kind());
  struct Case {
    const char* what;
    HWND parent;
    std::string name;
    int flags;
    int code;
    const char* message;
  } cases[] = {
      {"missing file", 0, dir + "/nothing", WINFROMFILE, KZ_FILE, "Error opening resource file"},
      {"a directory", 0, dir + "/.", WINFROMFILE, KZ_FILE, "Error opening resource file"},
      {"no name", 0, "", WINFROMFILE, KZ_BADARG, "No form name was given"},
      {"too long", 0, std::string(5000, 'a'), WINFROMFILE, KZ_BADARG, "The form name is too long"},
      {"unknown flag", 0, name, WINFROMFILE | 0x40, KZ_BADARG, "Unknown flags 0x40"},
      {"parent", 9, name, 0, KZ_BADHANDLE, "The parent window of form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transdata ret = ReadTransaction(c.parent, c.name.c_str(), p, nullptr, c.flags);
    EXPECT_EQ(_kzerror, c.code);
    EXPECT_EQ(ret.trans, nullptr);
    // The message must begin with the expected words, not merely contain them; what follows, such
    // as a path, is left open.
    EXPECT_EQ(std::string(ReadTransactionMessage()).find(c.message), 0u) << ReadTransactionMessage();
    ExpectNothingBuilt();
  }
  // A null name is refused like an empty one, with the same code and without being read.
  ReadTransaction(0, nullptr, p, nullptr, 0);
  EXPECT_EQ(_kzerror, KZ_BADARG);
}

// Takes the right list and replaces one pointer at a time, so that each message can be tied to one
// field.
TEST_F(ReadTransactionTest, APointerListThatDoesNotMatchTheFieldsIsRefused) {
  const std::string name = Write(every_kind());
  // Too short for Name, whose ten places need eleven bytes. As text it also serves as the wrong
  // kind for BOOLEAN and for the memo.
  char small[5];
  int32_t wide = 0;
  double real = 0;
  struct Case {
    const char* what;
    // Counted from 0, while the message counts from 1: index 5 is reported as data pointer 6.
    int index;  // the pointer replaced
    DATAPTR with;
    const char* message;
  } cases[] = {
      {"fewer pointers", 5, NULL, "Form " },
      {"a char array too short", 0, small, "Data pointer 1 (field Name, STRING) of form"},
      {"a double for INTEGER", 1, &real, "Data pointer 2 (field Count, INTEGER) of form"},
      {"32 bits for the memo's window", 5, &wide, "Data pointer 6 (field Notes, memo field)"},
      {"a double for LONG", 2, &real, "Data pointer 3 (field Total, LONG)"},
      {"text for BOOLEAN", 4, small, "Data pointer 5 (field Paid, BOOLEAN)"},
      {"text for the memo", 5, small, "Data pointer 6 (field Notes, memo field)"},
      {"a number for the ticker", 6, &Count, "Data pointer 7 (field Remark, ticker)"},
      {"text for the subform", 7, When, "Data pointer 8 (field Lines, subform)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DATAPTR list[9];
    std::copy(std::begin(p), std::end(p), list);
    // A NULL put at index 5 ends the list there, so the read sees five pointers for eight fields.
    list[c.index] = c.with;
    transdata ret = ReadTransaction(0, name.c_str(), list, nullptr, LOADALL | WINFROMFILE | MAKEWINVIS);
    EXPECT_EQ(_kzerror, KZ_BADARG);
    EXPECT_EQ(ret.trans, nullptr);
    EXPECT_EQ(std::string(ReadTransactionMessage()).find(c.message), 0u) << ReadTransactionMessage();
    ExpectNothingBuilt();
  }
  // Looks at the message of the table's last case, the subform, so that case must stay last and no
  // other read may come between.
  EXPECT_NE(std::string(ReadTransactionMessage()).find("must address a SubformRecord* variable"), std::string::npos);
  // One pointer too many.
  DATAPTR more[] = {Name, &Count, &Total, When, &Paid, &Notes, &Remark, &Lines, &Count, NULL};
  ReadTransaction(0, name.c_str(), more, nullptr, WINFROMFILE);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  // Compared whole: the form is named by the path given, with .FRM added, and both counts appear.
  EXPECT_EQ(std::string(ReadTransactionMessage()), "Form " + name + ".FRM has 8 data-entry fields but 9 data pointers were given");
  // An array without its NULL ends at its end.
  DATAPTR unended[] = {Name, &Count};
  // Passed as an array, whose length is part of its type. A bare DATAPTR* carries no length, which
  // is why such a list needs its NULL.
  ReadTransaction(0, name.c_str(), unended, nullptr, WINFROMFILE);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_NE(std::string(ReadTransactionMessage()).find("but 2 data pointers"), std::string::npos);
  ExpectNothingBuilt();
}

TEST_F(ReadTransactionTest, FieldsTheLibraryCannotBuildAreRefusedWhole) {
  // A DDECIMAL field: a type data entry does not take.
  FormFileSpec f = every_kind();
  // Drops the eight objects and leaves a single field, so that the one pointer matches in number
  // and the field's type alone is at fault.
  f.objects.clear();
  f.AddField(field(1, "Rate", DDECIMAL, "999.99"));
  double rate = 0;
  DATAPTR one[] = {&rate, NULL};
  ReadTransaction(0, Write(f).c_str(), one, nullptr, WINFROMFILE);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_NE(std::string(ReadTransactionMessage()).find("DDECIMAL, a type data entry does not take"),
            std::string::npos);
  // A ticker whose text is not wider than its place, after a memo and a
  // subform were built: all of them go.
  FieldSpec ticker = field(11, "Remark", STRING, "XXXXX");
  ticker.kind = 3;
  ticker.width = 10;
  FormFileSpec g = every_kind();
  g.objects.clear();
  FieldSpec memo = field(7, "Notes", STRING, "<notes>");
  memo.kind = 2;
  memo.memo_rows = 3;
  memo.memo_cols = 20;
  g.AddField(memo);
  g.AddField(ticker);
  DATAPTR two[] = {&Notes, &Remark, NULL};
  ReadTransaction(0, Write(g).c_str(), two, nullptr, LOADALL | WINFROMFILE | MAKEWINVIS);
  // KZ_FILE and not KZ_BADARG: the two pointers suit their fields, and it is the form itself that
  // cannot be built.
  EXPECT_EQ(_kzerror, KZ_FILE);
  EXPECT_EQ(std::string(ReadTransactionMessage()).find("The ticker Remark of form"), 0u) << ReadTransactionMessage();
  // Notes must hold 77 again or still, even though the memo comes before the ticker that failed.
  ExpectNothingBuilt();
}

TEST_F(ReadTransactionTest, AFormWithoutDataEntryFieldsIsRefused) {
  FormFileSpec f;
  f.AddAtsay({0, 0, 20, 6, "Only words"});
  // No pointers for no fields: the counts agree, so the form must be refused for a reason of its
  // own and with its own message.
  DATAPTR none[] = {NULL};
  ReadTransaction(0, Write(f).c_str(), none, nullptr, LOADALL | WINFROMFILE);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_NE(std::string(ReadTransactionMessage()).find("has no data-entry fields"), std::string::npos);
  EXPECT_EQ(kzscreen.window_count, 0);
}

// --- the reader's sound forms --------------------------------------------------------
// Variables of the kinds a form's fields take, in their order, read from
// the file through a sink of the test's own.
struct MatchingList : ResourceSink {
  // The five vectors run in parallel with one slot for each field, of which only the one that
  // suits the field's kind is used. The list holds addresses into them, so the object must outlive
  // the transaction and the vectors must not grow once Make() has run.
  std::vector<std::vector<char>> texts;
  std::vector<int16_t> shorts;
  std::vector<int32_t> longs;
  std::vector<double> doubles;
  std::vector<SubformRecord*> records;
  std::vector<int> kinds;
  std::vector<DATAPTR> list;

  // Each callback answers RES_OK so that the reader goes on to the next record; only fields and
  // subforms add to the list.
  int Window(const StoredWindowRecord&) override { return RES_OK; }
  int Titles(const StoredWindowRecord&, const std::string*) override { return RES_OK; }
  int Parameters(const uint8_t*, bool) override { return RES_OK; }
  int Atsay(const ResourceAtsay&) override { return RES_OK; }
  int Image(const std::vector<uint8_t>&) override { return RES_OK; }
  int Subform(ResourceSubform&) override { return Add(DK_SUBFORM); }
  int Field(ResourceField& f) override {
    // The tag is looked at before the type, since a memo or a ticker may carry the type STRING as
    // well and would be given a text buffer. A memo takes a 16-bit window handle, a ticker a
    // record pointer like a subform's.
    if (f.tag == TAG_MEMO) return Add(DK_INT16);
    if (f.tag == TAG_TICKER) return Add(DK_SUBFORM);
    switch (f.type) {
      case STRING: case DATE: case TIME: return Add(DK_TEXT);
      case INTEGER: case UNSIGNED: case BOOLEAN: return Add(DK_INT16);
      case DOUBLE: return Add(DK_DOUBLE);
      default: return Add(DK_INT32);
    }
  }
  int Add(int kind) {
    kinds.push_back(kind);
    return RES_OK;
  }
  // The list, once every entry was seen.
  DATAPTR* Make() {
    // Works in two steps: the vectors get their final size first, and only then are addresses
    // taken. Storing pointers while fields are still arriving would leave them dangling when a
    // vector grows. Meant to be called once, as a second call would append to the list.
    const size_t n = kinds.size();
    texts.assign(n, std::vector<char>(200));
    shorts.assign(n, 0);
    longs.assign(n, 0);
    doubles.assign(n, 0);
    records.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) {
      switch (kinds[i]) {
        // A pointer into a vector says nothing of its length, so DataText passes the 200 bytes
        // along for the check against the picture.
        case DK_TEXT: list.push_back(DataText(texts[i].data(), texts[i].size())); break;
        case DK_INT16: list.push_back(&shorts[i]); break;
        case DK_INT32: list.push_back(&longs[i]); break;
        case DK_DOUBLE: list.push_back(&doubles[i]); break;
        default: list.push_back(&records[i]); break;
      }
    }
    list.push_back(NULL);
    return list.data();
  }
};

TEST_F(ReadTransactionTest, EverySoundFormOfTheReaderRunsOrIsRefusedWhole) {
  // Data entry ends on Esc, or at once on a form none of whose fields
  // takes the cursor.
  screen->set_feeder([](plat::Headless& h) {
    // Answers whenever a key is wanted, so no form can leave vread waiting.
    h.type_key(KEY_ESC);
    return true;
  });
  for (NamedForm& sound : SoundForms()) {
    SCOPED_TRACE(sound.what);
    const std::string name = Write(sound.form);
    MatchingList m;
    // The file is read twice: here through the sink, to learn which kinds of variable the fields
    // take, and then by ReadTransaction with a list made to match. If this read fails, the list
    // would mean nothing, so the test stops.
    ASSERT_EQ(ReadResourceFile((name + ".frm").c_str(), m).code, RES_OK);
    transdata ret = ReadTransaction(0, name.c_str(), m.Make(), nullptr, LOADALL | WINFROMFILE | MAKEWINVIS);
    if (m.kinds.empty()) {
      EXPECT_EQ(_kzerror, KZ_BADARG);
      EXPECT_NE(std::string(ReadTransactionMessage()).find("has no data-entry fields"), std::string::npos);
    } else if (std::string(sound.what).find("one without picture") != std::string::npos) {
      EXPECT_EQ(_kzerror, KZ_FILE);  // a ticker needs a text wider than its place
      EXPECT_EQ(std::string(ReadTransactionMessage()).find("The ticker U of form"), 0u) << ReadTransactionMessage();
    } else {
      ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
      // Checks that the reader and the transaction agree on the number of fields; the index of the
      // last one is one less than the count.
      EXPECT_EQ(ret.trans->last_field + 1, static_cast<int>(m.kinds.size()));
      EXPECT_TRUE(vrecord(ret.window)->options & WO_SHOWN);
      const int entry = vread(ret.trans, ret.window, YES);
      EXPECT_TRUE(entry == KZSUCCESS || entry == KZ_ABANDON) << entry;
      for (SubformRecord* s : m.records)
        if (s) FreeSubform(s);
    }
    // Covers both kinds of refusal above: whatever the reason, no window is left and no record was
    // stored.
    if (!ret.trans) {
      EXPECT_EQ(kzscreen.window_count, 0);
      for (SubformRecord* s : m.records) EXPECT_EQ(s, nullptr);
    }
    // Ends the session for each form, so that windows of one form are not counted when a later one
    // is refused and none are expected.
    vshutdown();
  }
}

// --- the demonstration's sample program on data/demo.frm ----------------------------
namespace sample {
// The arrays differ in length because each must hold its own field's places and a NUL: State keeps
// two letters in three bytes.
char CustName[35], Address1[35], Address2[35], City[14], State[3];
char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];
char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];
// Plain int and bool here, where the fixture binds int16_t and int32_t: the values are converted
// to the width of the variable.
int ZipCode, ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;
bool UpgradeFlag;
HWND NoteWin;
}  // namespace sample

std::string demo_form() {
  return (SourceTree() / "data" / "demo").string();
}

TEST_F(ReadTransactionTest, TheSampleProgramRunsTheDemonstrationForm) {
  using namespace sample;
  // Follows the order of the fields in the form: 23 pointers and the closing NULL. NoteWin stands
  // in the middle of the list, where the memo comes among the fields.
  static DATAPTR list[] = {CustName, Address1, Address2, City, State, &ZipCode, ProdName, &ProdID,
                           ProdVer, DatePurch, &UpgradeFlag, SerialNo, &NoteWin, CPUModel, &CPUType,
                           &CPUMHz, &MemSize, &DiskSize, &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};
  transdata ret = ReadTransaction((HWND)0, demo_form().c_str(), list, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  ASSERT_GT(NoteWin, 0);
  // One entry for each of the 23 pointers, in the same order. The empty one passes over Address2
  // with a Tab; leaving it out would shift all later values by one field.
  const char* typed[] = {"Ada Lovelace", "12 Byron St", "", "London", "UK", "1234", "Scrivo", "42", "2.0",
                         "010292", "y", "SN-1", "a note", "486DX", "5", "33", "640", "120", "3", "DOS",
                         "6.22", "EMM386", "4.49"};
  for (const char* text : typed) {
    screen->type_text(text);
    Type({KEY_TAB});
  }
  // A Tab has followed the last value too, so the entry must end from wherever that Tab leaves the
  // cursor.
  Type({KEY_CTRL_ENTER});
  ASSERT_EQ(vread(ret.trans, ret.window, YES), KZSUCCESS);
  EXPECT_STREQ(CustName, "Ada Lovelace");
  EXPECT_STREQ(City, "London");
  EXPECT_STREQ(State, "UK");
  EXPECT_EQ(ZipCode, 1234);
  EXPECT_EQ(ProdID, 42);
  EXPECT_STREQ(DatePurch, "01/02/92");
  EXPECT_TRUE(UpgradeFlag);
  EXPECT_EQ(GetMemoText(NoteWin), "a note");
  EXPECT_STREQ(CPUModel, "486DX");
  EXPECT_EQ(MemSize, 640);
  EXPECT_EQ(FloppyType, 3);
  // The last field of the form: it holds its value only if none of the fields before it was
  // skipped or entered twice.
  EXPECT_STREQ(MemVer, "4.49");
}

}  // namespace
