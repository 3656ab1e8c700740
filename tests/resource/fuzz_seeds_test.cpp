// The fuzz programs' seeds are sound inputs: every resource file seed
// loads whole into the designer, every window file seed is read, so that
// fuzzing starts at every record kind and not at the first check.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "designer/core/subform_detail.h"
#include "designer/shell/slots.h"
#include "casement/window_file.h"
#include "tests/resource/resource_fixture.h"
#include "tests/support/fuzz_seeds.h"
#include "tests/support/source_tree.h"

namespace {

class FuzzSeeds : public ResourceTest {};

TEST_F(FuzzSeeds, EveryResourceSeedLoadsWhole) {
  std::set<int> kinds;
  std::set<int> field_types;
  size_t subform_items = 0, compressed = 0;
  for (const FuzzSeed& s : ResourceFileSeeds()) {
    SCOPED_TRACE(s.name);
    CloseForm();
    ASSERT_EQ(LoadBytes(s.bytes), 0);
    if (s.bytes[12] & 1) ++compressed;
    for (FormObject* o : Objects()) {
      kinds.insert(o->kind);
      if (o->kind == FIELD && o->field) field_types.insert(o->field->type);
      if (o->subform) subform_items += o->subform->items.size();
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{PROMPT, FIELD, MEMO, TICKER, SUBFORM, ATSAY}));
  EXPECT_EQ(field_types.size(), 14u);
  EXPECT_GT(subform_items, 0u);
  EXPECT_GT(compressed, 0u);
}

TEST_F(FuzzSeeds, EveryWindowSeedIsRead) {
  for (const FuzzSeed& s : WindowFileSeeds()) {
    SCOPED_TRACE(s.name);
    std::string file = WriteBytes(dir + "/" + s.name, s.bytes);
    if (s.name.ends_with(".txt")) {
      HWND target = vcreate(5, 20, 1, 0);
      EXPECT_EQ(vreadwindow(target, WF_TEXT, file.c_str()), target);
      vdelete(target, 0);
      continue;
    }
    int h = vreadwindow(0, WF_HIDDEN, file.c_str());
    EXPECT_GT(h, 0);
    if (h > 0) vdelete(static_cast<HWND>(h), 0);
  }
}

}  // namespace

namespace {

// A fuzz program added without seeds would start from nothing.
TEST(FuzzSeedList, EveryFuzzProgramHasSeeds) {
  std::set<std::string> seeded;
  for (const FuzzTargetSeeds& t : AllFuzzSeeds())
    if (!t.seeds.empty()) seeded.insert(t.target);
  std::set<std::string> programs;
  for (const auto& e : std::filesystem::directory_iterator(SourceTree() / "fuzz"))
    if (e.path().extension() == ".cpp") programs.insert(e.path().stem().string());
  EXPECT_FALSE(programs.empty());
  EXPECT_EQ(seeded, programs);
}

}  // namespace
