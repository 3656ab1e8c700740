// Text in UTF-8: what a program reads from and writes to the text
// variables of its fields is UTF-8 unless it asks for the code page's
// bytes at start; a character array stops taking characters when their
// UTF-8 bytes fill it; a character the screen cannot show is refused with
// the bell; and the conversions are public.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "casement/codepage.h"
#include "casement/input.h"
#include "casement/kzdata.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/resource_writer.h"

namespace {

class Utf8Text : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    dir = (base / ("utf8_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    screen->set_starve_limit(2000);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  // A form of one STRING field of ten cells that starts from its variable.
  std::string Write() {
    FormFileSpec form;
    FieldSpec f;
    f.type = STRING;
    f.row = 1;
    f.col = 2;
    f.name = "Name";
    f.picture = "XXXXXXXXXX";
    f.width = 10;
    f.flags = FF_EDIT | FF_SELECT | FF_EXTERNAL;
    form.AddField(f);
    WriteBytes(dir + "/names.frm", form.Build());
    return dir + "/names";
  }
  // Runs the form on the variable: what the field showed before the keys,
  // and vread's result after them and Ctrl-Enter.
  int Run(DATAPTR variable, const std::string& typed, std::string* shown = nullptr) {
    DATAPTR list[] = {variable, NULL};
    transdata ret = ReadTransaction(0, Write().c_str(), list, nullptr, 0);
    EXPECT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
    const HWND window = vcreate(5, 60, 7, 1);
    vshow(window, 1, 1);
    screen->type_key(KEY_CTRL_ENTER);
    EXPECT_EQ(vread(ret.trans, window, NO), KZSUCCESS);
    if (shown) *shown = screen->text(1, 2, 10);
    screen->type_bytes(typed);
    screen->type_key(KEY_CTRL_ENTER);
    const int result = vread(ret.trans, window, YES);
    vdelete(window, 0);
    return result;
  }
  std::string dir;
};

TEST_F(Utf8Text, VariablesHoldUtf8AndTheCellsTheCodePage) {
  std::string name = "Müller";
  std::string shown;
  ASSERT_EQ(Run(&name, "", &shown), KZSUCCESS);
  EXPECT_EQ(shown, "M\x81ller    ");  // one cell a character, in the code page
  EXPECT_EQ(name, "Müller");           // left as it was
  ASSERT_EQ(Run(&name, "Grüße"), KZSUCCESS);
  EXPECT_EQ(name, "Grüße");
  char array[16] = "Çàé";
  ASSERT_EQ(Run(array, "", &shown), KZSUCCESS);
  EXPECT_EQ(shown, "\x80\x85\x82       ");
  EXPECT_STREQ(array, "Çàé");
}

TEST_F(Utf8Text, ACharacterOutsideTheCodePageIsRefusedWithTheBell) {
  std::string name;
  const int beeps = screen->beeps();
  ASSERT_EQ(Run(&name, "a€b✓c"), KZSUCCESS);
  EXPECT_EQ(name, "abc");
  EXPECT_EQ(screen->beeps() - beeps, 2);
}

TEST_F(Utf8Text, ACharArrayStopsTakingCharactersWhenItsBytesAreFull) {
  char name[11] = "";  // the picture's ten cells and the NUL, as for code-page bytes
  const int beeps = screen->beeps();
  ASSERT_EQ(Run(name, "aüüüüüxyz"), KZSUCCESS);
  // After 9 bytes a ü would leave no room for the NUL; an x still fits.
  EXPECT_STREQ(name, "aüüüüx");
  EXPECT_EQ(screen->beeps() - beeps, 3);
  char wide[31] = "";
  ASSERT_EQ(Run(wide, "üüüüüüüüüüü"), KZSUCCESS);  // eleven typed, ten cells
  EXPECT_STREQ(wide, "üüüüüüüüüü");
}

TEST_F(Utf8Text, AProgramMayAskForCodePageBytesOnceAtStart) {
  ASSERT_EQ(vcodepagetext(1), KZSUCCESS);
  char name[11] = "M\x81ller";
  std::string shown;
  ASSERT_EQ(Run(name, "", &shown), KZSUCCESS);
  EXPECT_EQ(shown, "M\x81ller    ");
  ASSERT_EQ(Run(name, "Grüße"), KZSUCCESS);
  EXPECT_STREQ(name, "Gr\x81\xE1" "e");
  // After the first window it is too late.
  EXPECT_EQ(vcodepagetext(0), KZ_BADSTATE);
  EXPECT_EQ(kzscreen.codepage_text, 1);
}

// What the program reads back of a memo is UTF-8 too.
TEST_F(Utf8Text, AMemosTextReadsBackInUtf8) {
  FormFileSpec form;
  FieldSpec memo;
  memo.kind = 2;
  memo.row = 1;
  memo.col = 2;
  memo.name = "Notes";
  memo.picture = "<notes>";
  memo.width = 7;
  memo.flags = FF_EDIT | FF_SELECT;
  memo.memo_rows = 3;
  memo.memo_cols = 20;
  form.AddField(memo);
  WriteBytes(dir + "/memo.frm", form.Build());
  HWND notes = 0;
  DATAPTR list[] = {&notes, NULL};
  transdata ret = ReadTransaction(0, (dir + "/memo").c_str(), list, nullptr, WINFROMFILE | MAKEWINVIS);
  ASSERT_EQ(_kzerror, KZSUCCESS) << ReadTransactionMessage();
  screen->type_bytes("Grüße");
  screen->type_key(KEY_TAB);
  screen->type_key(KEY_CTRL_ENTER);
  ASSERT_EQ(vread(ret.trans, ret.window, YES), KZSUCCESS);
  EXPECT_EQ(GetMemoText(notes), "Grüße");
  // The C form: the whole length, and never half a character.
  char text[5];
  EXPECT_EQ(GetMemoText(notes, text, sizeof text), 7);
  EXPECT_STREQ(text, "Grü");
  EXPECT_EQ(GetMemoText(static_cast<HWND>(99), text, sizeof text), KZ_BADHANDLE);
}

struct Conversion {
  const char* code_page;
  const char* utf8;
};
const Conversion kConversions[] = {
    {"M\x81ller", "Müller"},
    {"", ""},
    {"plain ASCII", "plain ASCII"},
    {"\xC9\xCD\xBB \xE1\xE3\xF8", "╔═╗ ßπ°"},
};

TEST(CodePageConversions, GoBothWays) {
  char out[64];
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(CodePageToUtf8(c.code_page, out, sizeof out), static_cast<int>(std::strlen(c.utf8)));
    EXPECT_STREQ(out, c.utf8);
    EXPECT_EQ(Utf8ToCodePage(c.utf8, out, sizeof out), static_cast<int>(std::strlen(c.code_page)));
    EXPECT_STREQ(out, c.code_page);
    EXPECT_EQ(CodePageToUtf8(std::string(c.code_page)), c.utf8);
    EXPECT_EQ(Utf8ToCodePage(std::string(c.utf8)), c.code_page);
  }
}

TEST(CodePageConversions, CharactersTheCodePageLacksAndCutsAreSaid) {
  char out[8];
  EXPECT_EQ(Utf8ToCodePage("a€b", out, sizeof out), KZ_BADARG);
  EXPECT_STREQ(out, "a?b");
  EXPECT_EQ(Utf8ToCodePage("\xC3(x\xE2\x82", out, sizeof out), KZ_BADARG);  // not UTF-8
  EXPECT_STREQ(out, "?(x??");
  // Never half a character: "üü" needs 4 bytes and the NUL.
  EXPECT_EQ(CodePageToUtf8("\x81\x81", out, 4), 4);
  EXPECT_STREQ(out, "ü");
  EXPECT_EQ(Utf8ToCodePage(nullptr, out, sizeof out), KZ_BADARG);
}

}  // namespace
