// The help file that ships with the designer: a record for every topic
// the designer asks for, each found whole and fitting the help window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/shell/help.h"
#include "designer/shell/help_file.h"
#include "designer/shell/help_topics.h"

namespace {

std::string shipped_file() {
  std::string here = __FILE__;
  std::string root = here.substr(0, here.rfind("/tests/help/"));
  std::ifstream f(root + "/data/qx.hlp", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every topic of both editions: the full edition reads some from records
// of its own.
std::vector<std::string> every_topic() {
  std::vector<std::string> names{"None"};
  for (bool full : {false, true}) {
    gLoop.full_edition = full;
    for (int n = kFirstDialogTopic; n <= kLastCommandTopic; ++n) names.push_back(HelpTopicName(n));
  }
  gLoop.full_edition = false;
  for (int m = 0; m < kModeCount; ++m) names.push_back(ModeTopicName(m));
  return names;
}

TEST(ShippedHelpFile, TheFullEditionHasTextsOfItsOwnForWhatItAdds) {
  gLoop.full_edition = true;
  EXPECT_STREQ(HelpTopicName(kFirstDialogTopic), "Full_save_form");
  gLoop.full_edition = false;
  EXPECT_STREQ(HelpTopicName(kFirstDialogTopic), "Save_form");
}

TEST(ShippedHelpFile, HasEveryTopicAndEachFitsTheWindow) {
  std::string file = shipped_file();
  ASSERT_FALSE(file.empty());
  for (const std::string& name : every_topic()) {
    HelpLookup r = FindHelpTopicIn(file, name);
    EXPECT_TRUE(r.found) << name;
    EXPECT_LT(r.text.size(), kHelpTextRoom) << name << " would be cut";
    // 25 rows: 20 in the window, less the title and rule rows.
    std::vector<std::string> rows = HelpTextRows(r.text, 64, 100);
    EXPECT_GE(rows.size(), 1u) << name;
    EXPECT_LE(rows.size(), 18u) << name;
    for (const std::string& row : rows) EXPECT_LE(row.size(), 64u) << name;
  }
}

// The attribute grid and the colour picker take no Esc: their help says
// how they are left, through CANCEL.
TEST(ShippedHelpFile, ThePickersHelpLeavesThemThroughCancel) {
  std::string file = shipped_file();
  for (const char* name : {"Show_att", "Select_att", "Replace_att", "Foreground", "Background"}) {
    HelpLookup r = FindHelpTopicIn(file, name);
    ASSERT_TRUE(r.found) << name;
    EXPECT_EQ(r.text.find("Esc"), std::string::npos) << name;
    EXPECT_NE(r.text.find("CANCEL"), std::string::npos) << name;
  }
}

}  // namespace
