// The names Save As takes: the form-name rule (the extension appended when
// the last part has none, paths up to the platform's length), the default
// directory for a bare name, and a DOS name as the last part; every
// refusal with its message.
#include <gtest/gtest.h>

#include <string>

#include "designer/core/form_name.h"
#include "designer/core/messages.h"

namespace {

struct NameCase {
  const char* typed;
  const char* path;     // "" when refused
  const char* refusal;  // null when taken
};

TEST(SaveName, TakesDosNamesAndRefusesTheRest) {
  const std::string long_path = "forms/" + std::string(5000, 'f') + "/a.frm";
  const NameCase cases[] = {
      {"order", "C:\\FORMS\\order.FRM", nullptr},
      {"  order  ", "C:\\FORMS\\order.FRM", nullptr},
      {"order.frm", "C:\\FORMS\\order.frm", nullptr},
      {"ABCDEFGH.IJK", "C:\\FORMS\\ABCDEFGH.IJK", nullptr},
      {"a.", "C:\\FORMS\\a.", nullptr},
      {"$tmp_1~(x)", nullptr, kSaveNameInvalidMessage},
      {"$tmp_1~", "C:\\FORMS\\$tmp_1~.FRM", nullptr},
      {"sub/order", "sub/order.FRM", nullptr},
      {"sub\\order", "sub\\order.FRM", nullptr},
      {"/tmp/forms/order.frm", "/tmp/forms/order.frm", nullptr},
      {"forms.v2/order", "forms.v2/order.FRM", nullptr},
      {"", nullptr, kSaveNameMissingMessage},
      {"    ", nullptr, kSaveNameMissingMessage},
      {"toolongname", nullptr, kSaveNameInvalidMessage},
      {"order.frmx", nullptr, kSaveNameInvalidMessage},
      {"my order", nullptr, kSaveNameInvalidMessage},
      {"a*b", nullptr, kSaveNameInvalidMessage},
      {"a?b.frm", nullptr, kSaveNameInvalidMessage},
      {"a.b.c", nullptr, kSaveNameInvalidMessage},
      {".frm", nullptr, kSaveNameInvalidMessage},
      {"a+b;c", nullptr, kSaveNameInvalidMessage},
      {"sub/", nullptr, kSaveNameInvalidMessage},
      {"/x", nullptr, kSaveNameInvalidMessage},
      {long_path.c_str(), nullptr, kSaveNameTooLongMessage},
  };
  for (const NameCase& c : cases) {
    SaveName n = ReadSaveName(c.typed, "C:\\FORMS", "FRM");
    EXPECT_EQ(n.refusal, c.refusal) << '"' << c.typed << '"';
    EXPECT_EQ(n.path, c.path ? c.path : "") << '"' << c.typed << '"';
  }
}

TEST(SaveName, ABareNameWithoutADefaultDirectoryStaysBare) {
  EXPECT_EQ(ReadSaveName("order", "", "WIN").path, "order.WIN");
}

}  // namespace
