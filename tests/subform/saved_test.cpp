// A subform designed in the editor, saved with the resource file writer and
// loaded again: its header, name, frame and every item come back as they
// were made.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "designer/core/subform_detail.h"
#include "designer/shell/form_store.h"
#include "designer/shell/resource_reader.h"
#include "lib/entry/special_fields.h"
#include "lib/resource/resource.h"
#include "tests/subform/subform_fixture.h"

namespace {

using SubformSaved = SubformTest;

TEST_F(SubformSaved, ADesignedSubformComesBackFromItsFile) {
  FormObject* made = MakeSubform(3, 10, {{10, "999"}, {15, "XXXX"}, {21, "99/99/99"}});
  ASSERT_TRUE(made);
  Detail(made).items[1].title = "Item\nname";
  Detail(made).items[1].seed = "none";
  const SubformDetail before = Detail(made);
  const int number = made->number;
  std::string path = (std::filesystem::temp_directory_path() / ("saved_subform_" + std::to_string(::getpid()) + ".frm")).string();
  std::vector<uint8_t> bytes = EncodeResourceFile(StoredCurrentForm());
  ASSERT_EQ(SaveFileSafely(path.c_str(), bytes.data(), bytes.size()), SAVE_DONE);
  DiscardFormObjects();
  ASSERT_EQ(LoadResourceFile(path.c_str()), 0);
  std::filesystem::remove(path);
  FormObject* loaded = FirstSubform();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->row, 3);
  EXPECT_EQ(loaded->column, 10);
  EXPECT_EQ(loaded->number, number);
  const SubformDetail& after = Detail(loaded);
  EXPECT_STREQ(after.name, before.name);
  EXPECT_STREQ(after.frame_string, before.frame_string);
  uint8_t a[kSubformRecordSize], b[kSubformRecordSize];
  EncodeSubformRecord(before.header, a);
  EncodeSubformRecord(after.header, b);
  EXPECT_EQ(std::vector<uint8_t>(a, a + sizeof a), std::vector<uint8_t>(b, b + sizeof b));
  ASSERT_EQ(after.items.size(), before.items.size());
  for (size_t i = 0; i < before.items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(after.items[i].type_name, before.items[i].type_name);
    EXPECT_EQ(after.items[i].column, before.items[i].column);
    EXPECT_EQ(after.items[i].width, before.items[i].width);
    EXPECT_EQ(after.items[i].template_text, before.items[i].template_text);
    EXPECT_EQ(after.items[i].title, before.items[i].title);
    EXPECT_EQ(after.items[i].seed, before.items[i].seed);
    EXPECT_EQ(after.items[i].options, before.items[i].options);
  }
}

}  // namespace
