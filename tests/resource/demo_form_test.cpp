// The sample form of the demonstration, data/demo.frm, is generated here:
// SCRIVO_WRITE_DEMO_FORM=1 test_resource --gtest_filter='DemoForm*'
// rewrites it; otherwise the committed file must match what is generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "designer/shell/resource_reader.h"
#include "tests/resource/resource_fixture.h"

namespace {

std::string committed_path() {
  return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data" / "demo.frm").string();
}

Bytes demo_bytes() {
  FormFileSpec f = DemoFormSpec();
  f.compressed = true;
  return f.Build();
}

TEST(DemoForm, CommittedFileIsTheGeneratedOne) {
  Bytes want = demo_bytes();
  if (std::getenv("SCRIVO_WRITE_DEMO_FORM")) WriteBytes(committed_path(), want);
  std::ifstream in(committed_path(), std::ios::binary);
  ASSERT_TRUE(in) << committed_path();
  Bytes have((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(have, want) << "regenerate with SCRIVO_WRITE_DEMO_FORM=1";
}

using DemoFormLoad = ResourceTest;

TEST_F(DemoFormLoad, EveryFieldOfTheCustomerAndProductRecordLoads) {
  ASSERT_EQ(LoadBytes(demo_bytes()), 0);
  EXPECT_TRUE(boxes.empty());
  std::vector<std::string> names;
  for (FormObject* o : Objects())
    if (o->kind != PROMPT && o->kind != ATSAY) names.push_back(o->name);
  const std::vector<std::string> want = {"CustName", "Address1", "Address2", "City",       "State",
                                         "ZipCode",  "ProdName", "ProdID",   "ProdVer",    "DatePurch",
                                         "UpgradeFlag", "SerialNo", "NoteWin", "CPUModel", "CPUType",
                                         "CPUMHz",   "MemSize",  "DiskSize", "FloppyType", "OperSys",
                                         "OSVers",   "MemMan",   "MemVer"};
  EXPECT_EQ(names, want);
  EXPECT_EQ(CurrentSlot().form.next_field_number, 23);
  EXPECT_EQ(CurrentSlot().window.titles[0], " Customer Registration ");
  EXPECT_EQ(CurrentSlot().form.file_compressed, 1);
  EXPECT_EQ(Cells(1, 2, 16), "Name:      XXXXX");
}

}  // namespace
