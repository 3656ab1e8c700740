// The sample form of the demonstration, data/demo.frm, is generated here:
// SCRIVO_WRITE_DEMO_FORM=1 test_resource --gtest_filter='DemoForm*'
// rewrites it; otherwise the committed file must match what is generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "designer/demo/sample_program.h"
#include "designer/shell/resource_reader.h"
#include "tests/resource/resource_fixture.h"
#include "tests/support/source_tree.h"

namespace {

std::string committed_path() {
  return (SourceTree() / "data" / "demo.frm").string();
}

// Both the committed file and the load tests come from these bytes, so the loader is tested on
// exactly what is shipped in the data folder.
Bytes demo_bytes() {
  FormFileSpec f = DemoFormSpec();
  f.compressed = true;
  return f.Build();
}

TEST(DemoForm, CommittedFileIsTheGeneratedOne) {
  Bytes want = demo_bytes();
  // Being set is enough, whatever the value. The file is written before it is read, so a rewriting
  // run still compares what reached the disk.
  if (std::getenv("SCRIVO_WRITE_DEMO_FORM")) WriteBytes(committed_path(), want);
  std::ifstream in(committed_path(), std::ios::binary);
  ASSERT_TRUE(in) << committed_path();
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  Bytes have((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(have, want) << "regenerate with SCRIVO_WRITE_DEMO_FORM=1";
}

using DemoFormLoad = ResourceTest;

TEST_F(DemoFormLoad, EveryFieldOfTheCustomerAndProductRecordLoads) {
  // A failed load stops the test here, since the checks below look into the loaded slot.
  ASSERT_EQ(LoadBytes(demo_bytes()), 0);
  EXPECT_TRUE(boxes.empty());
  std::vector<std::string> names;
  for (FormObject* o : Objects())
    if (o->kind != PROMPT && o->kind != ATSAY) names.push_back(o->name);
  // The comparison covers order and number as well as spelling, so moving a field in the
  // specification means changing this list too.
  const std::vector<std::string> want = {"CustName", "Address1", "Address2", "City",       "State",
                                         "ZipCode",  "ProdName", "ProdID",   "ProdVer",    "DatePurch",
                                         "UpgradeFlag", "SerialNo", "NoteWin", "CPUModel", "CPUType",
                                         "CPUMHz",   "MemSize",  "DiskSize", "FloppyType", "OperSys",
                                         "OSVers",   "MemMan",   "MemVer"};
  EXPECT_EQ(names, want);
  // The 23 fields are numbered from 0 to 22, which makes 23 the next free number.
  EXPECT_EQ(CurrentSlot().form.next_field_number, 23);
  EXPECT_EQ(CurrentSlot().window.titles[0], " Customer Registration ");
  EXPECT_EQ(CurrentSlot().form.file_compressed, 1);
  // The 16 cells hold the five characters of the label, six spaces and the first five places of
  // the field.
  EXPECT_EQ(Cells(1, 2, 16), "Name:      XXXXX");
}

// Each field has the type that the sample program declares its variable
// with, in the order of its DATAPTR list: the listed program reads the
// form without overflowing a variable.
TEST_F(DemoFormLoad, EveryFieldFitsTheVariableTheSampleProgramGivesIt) {
  ASSERT_EQ(LoadBytes(demo_bytes()), 0);
  std::vector<FormObject*> fields;
  for (FormObject* o : Objects())
    if (o->kind != PROMPT && o->kind != ATSAY) fields.push_back(o);
  // The loop indexes both lists together, so unequal lengths must stop the test before it.
  ASSERT_EQ(fields.size(), std::size(kSampleVariables));
  for (size_t i = 0; i < fields.size(); ++i) {
    const SampleVariable& v = kSampleVariables[i];
    const FormObject* f = fields[i];
    // Names the variable in any failure message from this round of the loop.
    SCOPED_TRACE(v.name);
    EXPECT_STREQ(f->name, v.name);
    EXPECT_EQ(f->number, static_cast<int>(i));
    switch (v.kind) {
      case SampleVariable::Text:
        EXPECT_EQ(f->kind, FIELD);
        EXPECT_STREQ(f->type_name, "STRING");
        // One element is kept for the terminating zero: an array of 31 takes a field of at most 30
        // characters.
        EXPECT_LE(f->width, v.array_size - 1);
        break;
      case SampleVariable::Integer:
        EXPECT_EQ(f->kind, FIELD);
        EXPECT_STREQ(f->type_name, "INTEGER");
        break;
      case SampleVariable::Boolean:
        EXPECT_EQ(f->kind, FIELD);
        EXPECT_STREQ(f->type_name, "BOOLEAN");
        break;
      case SampleVariable::Memo:
        EXPECT_EQ(f->kind, MEMO);
        break;
    }
  }
}

}  // namespace
