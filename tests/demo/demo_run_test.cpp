// The self-running demonstration played whole under the virtual clock:
// what each scene shows, what the tour does to its own form through the
// real designer, and that nothing of it is left afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/settings.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/demo_state.h"
#include "designer/demo/sample_program.h"
#include "designer/shell/menu_bar.h"
#include "casement/input.h"
#include "tests/demo/demo_watch.h"
#include "tests/support/designer_run.h"

namespace {

// The introduction window's interior is at screen row 5, column 21; a
// label box's at its own place.
constexpr int kIntroRow = 5, kIntroCol = 21;

int windows_at_logo = 0;

// The text stands on the screen at that row and column.
void ExpectAt(const plat::Headless& h, int row, int col, const char* text) {
  EXPECT_EQ(ScreenAt(h, row, col, std::strlen(text)), text) << "at row " << row << ", column " << col;
}

std::vector<FormObject*> objects_of(int slot) {
  std::vector<FormObject*> v;
  FormObject* head = gSlots[slot].objects;
  for (FormObject* o = head; o; o = o->next == head ? nullptr : o->next) v.push_back(o);
  return v;
}

// What the designer must be after the demonstration, whichever way it
// ended: no window, flag, script or form of the demonstration's.
void expect_nothing_left(const plat::Headless& h, int forms_in_use) {
  EXPECT_FALSE(gLoop.demo_driven);
  EXPECT_FALSE(gDemo.playing);
  EXPECT_EQ(ScriptKeysLeft(), 0);
  EXPECT_EQ(vevent().playback, nullptr);
  EXPECT_EQ(vevent().mask & EM_CODES, 0);
  for (HWND w : {gDemo.logo, gDemo.intro, gDemo.strip, gDemo.label, gDemo.panel, gDemo.features, gDemo.code,
                 gDemo.memo})
    EXPECT_EQ(w, 0);
  EXPECT_EQ(gDemo.slot, -1);
  // The welcome window stands where the logo stood.
  EXPECT_EQ(kzscreen.window_count, windows_at_logo);
  int in_use = 0;
  for (const FormSlot& s : gSlots) in_use += s.in_use() ? 1 : 0;
  EXPECT_EQ(in_use, forms_in_use);
  EXPECT_EQ(gEditor.current, 0);
  EXPECT_EQ(gEditor.op_state, OP_NONE);
  EXPECT_EQ(gEditor.mode, BKGRND);
  EXPECT_FALSE(CommandDisabled(CommandId::FileNew));
  WindowRecord* e = vrecord(EditWindow());
  ASSERT_NE(e, nullptr);
  char position[32];
  std::snprintf(position, sizeof position, " Row:%3d,Col:%3d ", e->cursor_row, e->cursor_col);
  EXPECT_EQ(h.text(24, 45, 17), position);  // the status bar speaks of the current form
  for (const ColourRoleDefault& d : kColourRoleDefaults) EXPECT_EQ(settings().colour(d.role), d.colour);
}

Cue count_windows_at_logo() {
  return Cue{"the logo",
             [](const plat::Headless& h) { return OnScreen(h, "Ashgrove Casement Functions"); },
             [](const plat::Headless&) { windows_at_logo = kzscreen.window_count; },
             {KEY_ENTER}};
}

std::vector<Cue> scenes_one_to_nine() {
  return {
      When("Cancels self-running demo.",
           [](const plat::Headless& h) {
             ExpectAt(h, 8, 8, "Command keys for controlling message windows in demo....");
             ExpectAt(h, 9, 11, "<SPACE> - Pauses demo, to continue hit <SPACE> again.");
             ExpectAt(h, 11, 11, "  <ESC> - Cancels self-running demo.");
           }),
      // The logo has dissolved into the first page.
      When("and a new field is one more line in one list.",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow + 1, kIntroCol + 4, "Ashgrove Scrivo...");
             ExpectAt(h, kIntroRow + 12, kIntroCol + 4, "and a new field is one more line in one list.");
           }),
      // The view scrolls up onto the second page: its first line comes in
      // at the top when the view reaches row 1.
      When("Scrivo's environment provides",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow, kIntroCol + 2, "Scrivo's environment provides");
           }),
      // Scene 5: the fields type their sample data.
      When("Margaret Hollis",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow + 9, kIntroCol + 4, "Name: Margaret Hollis");
             ExpectAt(h, kIntroRow + 2, kIntroCol + 2, "With Scrivo you have all the tools");
           }),
      When("Northern Region",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow + 10, kIntroCol + 4, "Title:Sales Director");
             ExpectAt(h, kIntroRow + 11, kIntroCol + 10, "Northern Region");
           }),
      // Scene 6: the ticker, 16 wide, at row 22 of the lower panel.
      When("Tickertape",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow + 1, kIntroCol + 2, "You can create special fields like...");
             ExpectAt(h, kIntroRow + 7, kIntroCol + 8, "Tickertape");
           }),
      When("for input.", nullptr),
      // Scene 7: the memo's window over the upper panel.
      When("A memo field keeps",
           [](const plat::Headless& h) {
             EXPECT_TRUE(OnScreen(h, "Or memo fields..."));
             EXPECT_TRUE(OnScreen(h, "Memo"));
           }),
      // Scene 8: the atsay at (4, 1) in attribute 8 and its text rewritten
      // at (8, 4) in changing attributes; scene 9: the subform scrolled to
      // its end.
      Cue{"Atsay Example",
          [](const plat::Headless& h) {
            return ScreenAt(h, kIntroRow + 8, kIntroCol + 4, 13) == "Atsay Example";
          },
          [](const plat::Headless& h) {
            // The panel's lines stand whole around the atsay.
            for (int i = 0; i < 5; ++i) ExpectAt(h, kIntroRow + kAtsayLineRows[i], kIntroCol + 2, kAtsayLines[i]);
            ExpectAt(h, kIntroRow + 4, kIntroCol, (" Atsay Example" + std::string(30, ' ')).c_str());
            EXPECT_EQ(h.colour_at(kIntroRow + 4, kIntroCol + 1), kzscreen.attr_map[8]);
          }},
      When("Norwood",
           [](const plat::Headless& h) {
             ExpectAt(h, kIntroRow, kIntroCol + 2, "Or create a scrollable subform...");
             EXPECT_TRUE(OnScreen(h, "Player"));
             EXPECT_FALSE(OnScreen(h, "Abbott"));
           }),
  };
}

std::vector<Cue> the_tour() {
  return {
      // Scene 10: the strip and the label boxes; the menus walked.
      When("Pulldown menus",
           [](const plat::Headless& h) {
             ExpectAt(h, 20, 0, "   The Scrivo work environment is composed of ...");
             ExpectAt(h, 3, 16, "  Pulldown menus ");
             EXPECT_EQ(static_cast<int>(h.char_at(2, 18)), 0x18);
             ExpectAt(h, 24, 62, "Form2");
           }),
      When("Read Window"),
      When("About Scrivo 2.0..."),
      When(" Tool palette ",
           [](const plat::Headless& h) { EXPECT_EQ(static_cast<int>(h.char_at(13, 15)), 0x1B); }),
      When("Status bar",
           [](const plat::Headless& h) {
             // The modes were stepped through back to BKGRND.
             EXPECT_EQ(static_cast<int>(h.char_at(8, 2)), 0x10);
             EXPECT_EQ(gEditor.mode, BKGRND);
           }),
      When(" form edit window."),
      // Scene 11: the first colour scheme on the tool palette.
      Cue{"the first colour scheme",
          [](const plat::Headless& h) { return h.colour_at(3, 5) == kzscreen.attr_map[7]; }},
      // Scene 12: a prompt and its 30-wide field, named in the field dialog.
      When("Customer:XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"),
      When("Field Type: STRING"),
      When("A string field of length 30 was defined with the prompt 'Customer:'.",
           [](const plat::Headless&) {
             auto o = objects_of(gEditor.current);
             ASSERT_EQ(o.size(), 2u);
             EXPECT_EQ(o[0]->kind, PROMPT);
             EXPECT_EQ(o[0]->row, 4);
             EXPECT_EQ(o[0]->column, 10);
             EXPECT_EQ(o[1]->kind, FIELD);
             EXPECT_STREQ(o[1]->name, "CustName");
             EXPECT_STREQ(o[1]->type_name, "STRING");
             EXPECT_EQ(o[1]->width, 30);
             EXPECT_EQ(o[1]->paired, 1);
             EXPECT_EQ(gEditor.op_state, OP_NONE);
           }),
      // Scene 13: two more pairs and a memo with its 10 x 20 window.
      When("Now let's add a memo field with a window size 10 rows by 20 columns....",
           [](const plat::Headless&) {
             auto o = objects_of(gEditor.current);
             ASSERT_EQ(o.size(), 6u);
             EXPECT_STREQ(o[3]->name, "TitleName");
             EXPECT_EQ(o[3]->width, 30);
             EXPECT_STREQ(o[5]->name, "PhoneNum");
             EXPECT_STREQ(o[5]->type_name, "STRING");
             EXPECT_STREQ(o[5]->field->picture, "(999)999-9999");
           }),
      When("Memo Window Parameters"),
      When("A simple form has been created.",
           [](const plat::Headless&) {
             auto o = objects_of(gEditor.current);
             ASSERT_EQ(o.size(), 7u);
             EXPECT_EQ(o[6]->kind, MEMO);
             EXPECT_STREQ(o[6]->name, "MemoNotes");
             EXPECT_EQ(o[6]->row, 10);
             EXPECT_EQ(o[6]->column, 20);
             WindowRecord* w = vrecord(o[6]->field->memo->window);
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->log_height, 10);
             EXPECT_EQ(w->log_width, 20);
             EXPECT_EQ(w->phys_height, 10);
             EXPECT_EQ(w->phys_width, 20);
             EXPECT_EQ(gEditor.mode, BKGRND);
           }),
      // Scene 14: Form Parameters changes four attributes.
      When("FORM PARAMETERS"),
      When("In these few operations",
           [](const plat::Headless&) {
             const FormSlot& s = CurrentSlot();
             EXPECT_EQ(s.window.clear_attr, 2);
             EXPECT_EQ(s.window.frame_attr, 2);
             EXPECT_EQ(s.form.normal_prompt, 10);
             EXPECT_EQ(s.form.normal_field, 13);
           }),
      // Scene 15: Test Form runs the form without the designer's windows.
      Cue{"Test Form",
          [](const plat::Headless& h) { return !OnScreen(h, " File ") && OnScreen(h, "Phone:(   )   -"); },
          [](const plat::Headless& h) {
            EXPECT_TRUE(OnScreen(h, "Customer:"));
            // The memo's text stands where the memo is, as in the edit window.
            EXPECT_TRUE(OnScreen(h, "Notes..."));
          }},
  };
}

std::vector<Cue> the_end() {
  return {
      // Scene 16: the demonstration's form is closed; the features slide in.
      When("Fourteen field types with pictures,",
           [](const plat::Headless& h) {
             EXPECT_EQ(gDemo.slot, -1);
             EXPECT_TRUE(OnScreen(h, "Ashgrove Scrivo"));
           }),
      When("Forms kept in resource files, read"),
      // Scene 17: demo.frm in a form of the demonstration's own, and the
      // program that uses it.
      When("Form2 demo.frm",
           [](const plat::Headless& h) {
             EXPECT_EQ(gEditor.current, 1);
             // 23 fields, 22 prompts and 3 atsays.
             EXPECT_EQ(objects_of(1).size(), 48u);
             EXPECT_TRUE(OnScreen(h, "Name:      XXXXXXXXXX"));
           }),
      When("Here is an example of a form created by Scrivo..."),
      When("#include <stdio.h>"),
      When("   vexit(0);",
           [](const plat::Headless& h) {
             // The listing row by row from row 0 at column 1, blank rows
             // included; the view has scrolled past its first rows.
             WindowRecord* w = vrecord(gDemo.code);
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->log_height, 35);
             EXPECT_EQ(w->log_width, 75);
             for (int r = 0; r < w->log_height; ++r) {
               std::string row;
               for (int c = 1; c < w->log_width; ++c) row += static_cast<char>(w->cell(r, c)[0]);
               while (!row.empty() && (row.back() == ' ' || row.back() == 0)) row.pop_back();
               EXPECT_EQ(row, r < kSampleProgramRows ? kSampleProgram[r] : "") << "row " << r;
             }
             EXPECT_FALSE(OnScreen(h, "#include <stdio.h>"));
           }),
      When("Using resource files created by Scrivo...",
           [](const plat::Headless& h) {
             EXPECT_EQ(gDemo.code, 0);
             EXPECT_EQ(gDemo.slot, -1);
             ExpectAt(h, 24, 62, "Form1");
           }),
  };
}

std::vector<Cue> join(std::initializer_list<std::vector<Cue>> parts) {
  std::vector<Cue> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(SelfRunningDemo, PlaysEverySceneAndLeavesNothingBehind) {
  std::vector<Cue> start = ToTheQuestion(KEY_ENTER);  // Yes is preselected
  start[1] = count_windows_at_logo();
  std::vector<Cue> welcome = {When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) {
    expect_nothing_left(h, 1);
    EXPECT_TRUE(objects_of(0).empty());
    EXPECT_STREQ(gSlots[0].file_name, kUnnamed);
  })};
  WatchResult run = WatchDemo({}, join({start, scenes_one_to_nine(), the_tour(), the_end(), welcome, WelcomeAndQuit()}));
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// A form named on the command line is the user's: the demonstration
// works in a form of its own and closes only that one.
TEST(SelfRunningDemo, LeavesTheUsersFormAsItWasLoaded) {
  static std::vector<std::string> names;
  names.clear();
  std::vector<Cue> start = ToTheQuestion(KEY_ENTER);
  start[1] = Cue{"the logo", [](const plat::Headless& h) { return OnScreen(h, "Ashgrove Casement Functions"); },
                 [](const plat::Headless&) {
                   windows_at_logo = kzscreen.window_count;
                   for (FormObject* o : objects_of(0)) names.push_back(o->name);
                 },
                 {KEY_ENTER}};
  std::vector<Cue> cues = join({start, scenes_one_to_nine(), the_tour(), the_end()});
  // The user's form is Form1 here: the demonstration's forms stay Form2.
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) {
    expect_nothing_left(h, 1);
    EXPECT_STREQ(gSlots[0].file_name, "USER.FRM");
    EXPECT_FALSE(gSlots[0].modified);
    std::vector<std::string> now;
    for (FormObject* o : objects_of(0)) now.push_back(o->name);
    EXPECT_EQ(now, names);
    EXPECT_EQ(now.size(), 48u);
  }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({"USER.FRM"}, cues, {{"USER.FRM", SampleFormPath()}});
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// No answers the question: no demonstration, straight to the welcome.
TEST(SelfRunningDemo, NoGoesToTheWelcomeWindow) {
  std::vector<Cue> cues = ToTheQuestion('N');
  cues[1] = count_windows_at_logo();
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) {
    EXPECT_FALSE(OnScreen(h, "Command keys"));
    expect_nothing_left(h, 1);
  }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// Esc at a pause of each kind ends the demonstration there; the clean-up
// leaves nothing of it, and the welcome window follows.
struct EscCase {
  const char* name;
  Cue at;
};

bool edit_cells(const plat::Headless& h, const char* text) {
  // The edit window's interior starts at screen row 2, column 15.
  return ScreenAt(h, 2 + 4, 15 + 10, std::strlen(text)) == text;
}

std::vector<EscCase> esc_cases() {
  return {
      {"CommandKeys", When("Cancels self-running demo.")},
      {"Introduction", When("and a new field is one more line in one list.")},
      {"FieldsScene", When("With Scrivo you have all the tools")},
      {"Subform", When("Norwood")},
      {"StripMessage", When("The Scrivo work environment")},
      {"LabelBox", When("Pulldown menus")},
      {"ModeSteps", When(" Tool palette ")},
      {"ColourScheme",
       Cue{"scheme", [](const plat::Headless& h) { return h.colour_at(3, 5) == kzscreen.attr_map[7]; }}},
      {"TypingAPrompt", Cue{"Cust", [](const plat::Headless& h) { return edit_cells(h, "Cust"); }}},
      {"FormMade", When("A simple form has been created.")},
      {"Features", When("Fourteen field types with pictures,")},
      {"SampleProgram", When("#include <stdio.h>")},
  };
}

class EscAtAPause : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscAtAPause, EndsTheDemoCleanly) {
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  cues[1] = count_windows_at_logo();
  Cue esc = GetParam().at;
  esc.keys = {KEY_ESC};
  cues.push_back(esc);
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) {
    expect_nothing_left(h, 1);
    EXPECT_TRUE(objects_of(0).empty());
  }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Pauses, EscAtAPause, ::testing::ValuesIn(esc_cases()),
                         [](const ::testing::TestParamInfo<EscCase>& i) { return std::string(i.param.name); });

// Space pauses: "Paused" shows and the demonstration waits past the
// pause's time; the next key goes on with the next step at once.
TEST(SelfRunningDemo, SpaceHoldsThePauseUntilTheNextKey) {
  static uint32_t paused_at = 0;
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  cues[1] = count_windows_at_logo();
  cues.push_back(When("Cancels self-running demo.", nullptr, {' '}));
  cues.push_back(When("Paused", [](const plat::Headless& h) {
    paused_at = const_cast<plat::Headless&>(h).ticks();
    // The Pause window: row 2, column 3.
    ExpectAt(h, 2, 5, "Paused");
  }));
  // Long after the scene's 150 ticks it still waits.
  cues.push_back(Cue{"long after",
                     [](const plat::Headless& h) { return const_cast<plat::Headless&>(h).ticks() > paused_at + 600; },
                     [](const plat::Headless& h) {
                       EXPECT_TRUE(OnScreen(h, "Command keys for controlling"));
                       EXPECT_TRUE(OnScreen(h, "Paused"));
                     },
                     {KEY_ENTER}});
  cues.push_back(When("Ashgrove Scrivo...", [](const plat::Headless& h) {
    EXPECT_FALSE(OnScreen(h, "Paused"));
    EXPECT_FALSE(OnScreen(h, "Command keys for controlling"));
  }, {KEY_ESC}));
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) { expect_nothing_left(h, 1); }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// The full edition goes from its banner straight to the designer: no
// offer of the demonstration.
TEST(SelfRunningDemo, TheFullEditionNeverOffersIt) {
  std::vector<Step> steps = FullStartUpSteps();
  steps.push_back({"Form1", {}, [](plat::Headless& h) { return !ScreenContains(h, "self-running demo?"); }});
  for (const Step& s : FullQuitSteps()) steps.push_back(s);
  DesignerRun run = RunDesignerSteps({}, steps, 25, true);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

// Without demo.frm beside the program, scene 17 says so and goes on with
// an empty form of its own, which it closes like the other.
TEST(SelfRunningDemo, AMissingSampleFormIsReportedAndTheDemoGoesOn) {
  std::vector<Cue> cues = ToTheQuestion(KEY_ENTER);
  cues[1] = count_windows_at_logo();
  cues.push_back(When("Forms kept in resource files, read"));
  cues.push_back(When("Error opening file for read.", nullptr, {KEY_ENTER}));
  cues.push_back(When("Here is an example of a form created by Scrivo..."));
  cues.push_back(When("To exit Scrivo Demo press <ALT>-Q", [](const plat::Headless& h) { expect_nothing_left(h, 1); }));
  for (const Cue& c : WelcomeAndQuit()) cues.push_back(c);
  WatchResult run = WatchDemo({}, cues, {}, true);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
