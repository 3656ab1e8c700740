// A real key while the tour drives the designer: the script goes on from
// where it was (a real key never takes a script position), the key is kept
// for the demonstration's next pause instead of reaching the dialog, menu
// or form the script is in, and Esc ends the demonstration there. Whatever
// the moment, the welcome window follows and the user's forms are as they
// were.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/loop_state.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_state.h"
#include "casement/input.h"
#include "tests/demo/demo_watch.h"

namespace {

// The edit window's interior starts at screen row 2, column 15.
bool edit_text(const plat::Headless& h, int row, int col, const char* text) {
  return ScreenAt(h, 2 + row, 15 + col, std::strlen(text)) == text;
}

Cue edit_cue(const char* name, int row, int col, const char* text) {
  return Cue{name, [=](const plat::Headless& h) { return edit_text(h, row, col, text); }};
}

struct TourKeyCase {
  const char* name;
  Cue at;
};

// The moments of scenes 10 to 15 where the script's keys go to a menu, a
// dialog, a pick list or Test Form.
std::vector<TourKeyCase> tour_moments() {
  return {
      {"FileMenu", When("Read Window")},
      {"HelpMenu", When("About Scrivo 2.0...")},
      {"TypingAPrompt", edit_cue("Cust", 4, 10, "Cust")},
      {"TypingAField", edit_cue("Customer:XX", 4, 10, "Customer:XX")},
      {"FieldDialog", When("Field Type:")},
      {"FieldDialogNamed", When("CustName")},
      {"SecondField", edit_cue("Title:XXX", 6, 13, "Title:XXX")},
      {"PictureField", edit_cue("Phone:(99", 8, 13, "Phone:(99")},
      {"MemoText", edit_cue("Notes", 10, 20, "Notes")},
      {"MemoDialog", When("Memo Window Parameters")},
      {"EditMenu", When("Form Parameters")},
      {"FormParameters", When("FORM PARAMETERS")},
      {"AttributeGrid", When("Window Clear")},
      {"MiscMenu", When("Test Form")},
      {"TestForm",
       Cue{"Test Form", [](const plat::Headless& h) { return !OnScreen(h, " File ") && OnScreen(h, "Phone:(   )   -"); }}},
  };
}

std::vector<FormObject*> objects_in(int slot) {
  std::vector<FormObject*> v;
  FormObject* head = gSlots[slot].objects;
  for (FormObject* o = head; o; o = o->next == head ? nullptr : o->next) v.push_back(o);
  return v;
}

void expect_demo_gone() {
  EXPECT_FALSE(gLoop.demo_driven);
  EXPECT_FALSE(gDemo.playing);
  EXPECT_EQ(ScriptKeysLeft(), 0);
  EXPECT_EQ(vevent().playback, nullptr);
  EXPECT_EQ(gDemo.slot, -1);
  EXPECT_EQ(gEditor.current, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  for (int s = 1; s < 3; ++s) EXPECT_FALSE(gSlots[s].in_use()) << "slot " << s;
}

class EscDuringTheTour : public ::testing::TestWithParam<TourKeyCase> {};

// Esc lets the script's steps under way finish without their waits; the
// demonstration ends at its next pause and the user's empty form is still
// empty.
TEST_P(EscDuringTheTour, EndsTheDemoAtItsNextPause) {
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  Cue esc = GetParam().at;
  esc.keys = {KEY_ESC};
  cues.push_back(esc);
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) {
    expect_demo_gone();
    EXPECT_TRUE(objects_in(0).empty());
    EXPECT_FALSE(gSlots[0].modified);
    // The demonstration ended there: the sample program never came.
    EXPECT_FALSE(OnScreen(h, "Here is an example of a form created by Scrivo..."));
  }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The same with a form of the user's loaded from the command line: the
// demonstration works in its own slot and never touches it.
TEST_P(EscDuringTheTour, LeavesTheUsersFormAlone) {
  static std::vector<std::string> names;
  names.clear();
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  cues[1].check = [](const plat::Headless&) {
    for (FormObject* o : objects_in(0)) names.push_back(o->name);
  };
  Cue esc = GetParam().at;
  esc.keys = {KEY_ESC};
  cues.push_back(esc);
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless&) {
    expect_demo_gone();
    std::vector<std::string> now;
    for (FormObject* o : objects_in(0)) now.push_back(o->name);
    EXPECT_EQ(now, names);
    EXPECT_EQ(now.size(), 48u);
    EXPECT_STREQ(gSlots[0].file_name, "USER.FRM");
    EXPECT_FALSE(gSlots[0].modified);
  }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({"USER.FRM"}, cues, {{"USER.FRM", SampleFormPath()}});
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, EscDuringTheTour, ::testing::ValuesIn(tour_moments()),
                         [](const ::testing::TestParamInfo<TourKeyCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Any other key waits for the next pause too, which it ends at once: the
// type list the script opens next never takes it for its accelerator, and
// the field is defined as planned.
TEST(KeysDuringTheTour, AnotherKeyOnlyEndsTheNextPause) {
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  Cue typing = edit_cue("Customer:XX", 4, 10, "Customer:XX");
  typing.keys = {'I'};  // INTEGER's accelerator
  cues.push_back(typing);
  cues.push_back(When("A string field of length 30 was defined with the prompt 'Customer:'.", [](const plat::Headless&) {
    auto o = objects_in(gEditor.current);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_STREQ(o[1]->name, "CustName");
    EXPECT_STREQ(o[1]->type_name, "STRING");
    EXPECT_EQ(o[1]->width, 30);
    EXPECT_EQ(gEditor.op_state, OP_NONE);
  }, {KEY_ESC}));
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless&) { expect_demo_gone(); }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
