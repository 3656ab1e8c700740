// The declarations scrivo-form writes for a form: each field's variable
// of the type a programmer writes for it, which C++'s typed data pointers
// take and C's untyped ones are trusted to be, in data-entry order, with
// the DATAPTR array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casement/transaction.h"
#include "tools/scrivo_form/declarations.h"

namespace {

formtext::FormEntry field(int type, const char* name, const char* picture = "") {
  formtext::FormEntry e;
  e.field.type = static_cast<int16_t>(type);
  e.field.name = name;
  e.field.picture = picture;
  e.field.width = static_cast<int16_t>(std::string(picture).size());
  return e;
}

TEST(Declarations, EachFieldTypeHasTheTypeAProgrammerWrites) {
  struct Case {
    int type;
    const char* declared;  // the line's start
  } cases[] = {
      {INTEGER, "int Count;"},          {LONG, "long Total;"},
      {COMMA, "long Grouped;"},         {DOLLAR, "long Price;"},
      {UNSIGNED, "unsigned Size;"},     {ULONG, "unsigned long Bytes;"},
      {DOUBLE, "double Ratio;"},        {BOOLEAN, "bool Upgrade;"},
      {STRING, "char Name[6];"},        {DATE, "char Bought[9];"},
      {TIME, "char At[9];"},
  };
  const char* names[] = {"Count", "Total", "Grouped", "Price", "Size", "Bytes",
                         "Ratio", "Upgrade", "Name", "Bought", "At"};
  const char* pictures[] = {"99999", "", "", "", "", "", "", "", "XXXXX", "99/99/99", "99:99:99"};
  std::vector<formtext::FormEntry> entries;
  for (size_t i = 0; i < std::size(cases); ++i) entries.push_back(field(cases[i].type, names[i], pictures[i]));
  std::string warnings;
  const std::string out = formtext::FormDeclarations(entries, "forms/order.frm", warnings);
  EXPECT_EQ(warnings, "");
  for (const Case& c : cases) EXPECT_NE(out.find(std::string("\n") + c.declared), std::string::npos) << c.declared << "\n" << out;
  EXPECT_NE(out.find("DATAPTR order_data[] = {&Count, &Total, &Grouped, &Price, &Size, &Bytes, &Ratio, &Upgrade, "
                     "Name, Bought, At, NULL};\n"),
            std::string::npos)
      << out;
}

// The decimal types are declared as the double they hold, with a warning:
// ReadTransaction does not take them.
TEST(Declarations, TheDecimalTypesAreDoublesWithAWarning) {
  std::vector<formtext::FormEntry> entries = {field(DCOMMA, "Rate"), field(DDECIMAL, "Share")};
  std::string warnings;
  const std::string out = formtext::FormDeclarations(entries, "rates.frm", warnings);
  EXPECT_NE(out.find("\ndouble Rate;"), std::string::npos) << out;
  EXPECT_NE(out.find("\ndouble Share;"), std::string::npos) << out;
  EXPECT_EQ(warnings, "field Rate is DCOMMA, a type ReadTransaction does not take\n"
                      "field Share is DDECIMAL, a type ReadTransaction does not take\n");
}

}  // namespace
