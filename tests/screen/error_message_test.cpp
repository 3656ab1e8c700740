// ErrorMessage: every result code in words, and the detail of the last
// failure for the code it failed with, and only while it is the last.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "casement/screen.h"
#include "casement/transaction.h"
#include "tests/support/headless_fixture.h"

namespace {

class ErrorMessageTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_GT(vcreate(3, 10, 1, 0), 0);  // the screen has started: a bad handle is the failure
  }
};

TEST_F(ErrorMessageTest, EveryCodeHasItsOwnWords) {
  const int codes[] = {KZSUCCESS,    KZ_BADHANDLE, KZ_BADSTATE, KZ_NOMEMORY,   KZ_NOTSTARTED, KZ_BADARG,
                       KZ_NOTSHOWN,  KZ_FILE,      KZ_TOOMANY,  KZ_NOCURRENT,  KZ_MENUPLACE,  KZ_OFFSCREEN,
                       KZ_NOEGA,     KZ_NO43,      KZ_ABANDON,  KZ_NOCONTROLS};
  std::set<std::string> seen;
  for (int code : codes) {
    const std::string text = ErrorMessage(code);
    EXPECT_FALSE(text.empty()) << code;
    EXPECT_EQ(text.find("Unknown"), std::string::npos) << code;
    EXPECT_TRUE(seen.insert(text).second) << code << " says what another code says: " << text;
  }
  EXPECT_EQ(std::string(ErrorMessage(KZ_BADARG)), "An argument is out of range");
  EXPECT_EQ(std::string(ErrorMessage(-999)), "Unknown error -999");
  EXPECT_EQ(std::string(ErrorMessage(7)), "Unknown error 7");
}

TEST_F(ErrorMessageTest, AFailedCallIsSaidInWords) {
  EXPECT_EQ(vshow(77, 1, 1), KZ_BADHANDLE);
  EXPECT_EQ(std::string(ErrorMessage(_kzerror)), "Not a valid window handle");
}

TEST_F(ErrorMessageTest, TheDetailBelongsToTheLastFailureAndItsCode) {
  EXPECT_EQ(SetError(KZ_FILE, "Cannot read orders.dat"), KZ_FILE);
  EXPECT_EQ(_kzerror, KZ_FILE);
  EXPECT_EQ(std::string(ErrorMessage(KZ_FILE)), "Cannot read orders.dat");
  EXPECT_EQ(std::string(ErrorMessage(KZ_BADARG)), "An argument is out of range") << "another code keeps its words";
  EXPECT_EQ(vshow(77, 1, 1), KZ_BADHANDLE);  // a later failure
  EXPECT_EQ(std::string(ErrorMessage(KZ_FILE)), "A file cannot be opened, read or written");
  SetError(KZ_FILE, nullptr);
  EXPECT_EQ(std::string(ErrorMessage(KZ_FILE)), "A file cannot be opened, read or written");
  // A later failure of the same code that says nothing more.
  SetError(KZ_BADARG, "Pointer 3 does not fit field 3");
  EXPECT_EQ(DefineField(nullptr, 0, STRING, 0, 0, "", 0, 1, nullptr, nullptr, 0), KZ_BADARG);
  EXPECT_EQ(std::string(ErrorMessage(KZ_BADARG)), "An argument is out of range");
}

}  // namespace
