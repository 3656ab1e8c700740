// The names Save As takes: any name the platform takes, the extension
// appended when the last part has none (in lower case for a name in lower
// case), paths up to the platform's length, the default directory for a
// bare name, "~" for the home folder; every refusal with its message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "designer/core/form_name.h"
#include "designer/core/messages.h"

namespace {

struct NameCase {
  const char* typed;
  const char* path;     // "" when refused
  const char* refusal;  // null when taken
};

TEST(SaveName, TakesAnyNameThePlatformTakes) {
  ::setenv("HOME", "/home/ada", 1);
  const std::string long_path = "forms/" + std::string(5000, 'f') + "/a.frm";
  const std::string long_name(200, 'n');
  const std::string long_name_path = "/home/ada/forms/" + long_name + ".frm";
  const NameCase cases[] = {
      {"order", "/home/ada/forms/order.frm", nullptr},
      {"  order  ", "/home/ada/forms/order.frm", nullptr},
      {"ORDER", "/home/ada/forms/ORDER.FRM", nullptr},
      {"2027", "/home/ada/forms/2027.FRM", nullptr},
      {"Order", "/home/ada/forms/Order.frm", nullptr},
      {"order.FRM", "/home/ada/forms/order.FRM", nullptr},
      {"customer_records_2027", "/home/ada/forms/customer_records_2027.frm", nullptr},
      {long_name.c_str(), long_name_path.c_str(), nullptr},
      {"my order", "/home/ada/forms/my order.frm", nullptr},
      {"a.b.c", "/home/ada/forms/a.b.c", nullptr},
      {".hidden", "/home/ada/forms/.hidden", nullptr},
      {"a.", "/home/ada/forms/a.", nullptr},
      {"-x", "/home/ada/forms/-x.frm", nullptr},
      {"sub/order", "sub/order.frm", nullptr},
      {"SUB/ORDER", "SUB/ORDER.FRM", nullptr},
      {"/tmp/forms/order.frm", "/tmp/forms/order.frm", nullptr},
      {"/x", "/x.frm", nullptr},
      {"forms.v2/order", "forms.v2/order.frm", nullptr},
      {"~/forms/order", "/home/ada/forms/order.frm", nullptr},
      {"~", nullptr, kSaveNameInvalidMessage},
      {"~ada", "/home/ada/forms/~ada.frm", nullptr},
      {"", nullptr, kSaveNameMissingMessage},
      {"    ", nullptr, kSaveNameMissingMessage},
      {"sub/", nullptr, kSaveNameInvalidMessage},
      {"..", nullptr, kSaveNameInvalidMessage},
      {"sub/.", nullptr, kSaveNameInvalidMessage},
      {long_path.c_str(), nullptr, kSaveNameTooLongMessage},
  };
  for (const NameCase& c : cases) {
    SaveName n = ReadSaveName(c.typed, "/home/ada/forms", "FRM");
    EXPECT_EQ(n.refusal, c.refusal) << '"' << c.typed << '"';
    EXPECT_EQ(n.path, c.path ? c.path : "") << '"' << c.typed << '"';
  }
}

TEST(SaveName, ABareNameWithoutADefaultDirectoryStaysBare) {
  EXPECT_EQ(ReadSaveName("order", "", "WIN").path, "order.win");
  EXPECT_EQ(ReadSaveName("ORDER", "", "WIN").path, "ORDER.WIN");
}

}  // namespace
