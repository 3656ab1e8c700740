// The designer's screen around a subform definition: the SUBFORM
// sub-palette's Start, End and Cancel, the status bar's stages, the help
// topics of the dialogs, and FORM PARAMETERS refusing to cut a subform.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/parameter_texts.h"
#include "designer/dialogs/subform_dialogs.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/dispatcher.h"
#include "casement/input.h"
#include "tests/subform/subform_fixture.h"

namespace {

constexpr int kStart = 15, kCancel = 18;  // screen rows of the sub-palette's boxes

class SubformScreen : public SubformTest {
 protected:
  // What the status bar's stage and the help topic are while the next
  // dialog waits for its first key; then `keys` are typed.
  void WhenDialogWaits(std::vector<uint16_t> keys) {
    seen_stage.clear();
    screen->set_feeder([this, keys](plat::Headless& h) {
      if (!seen_stage.empty()) return false;
      seen_stage = h.text(24, 42, 3);
      seen_topic = gLoop.help_topic;
      for (uint16_t k : keys) h.type_key(k);
      return true;
    });
  }
  std::string SubPalette(int screen_row) const { return screen->text(screen_row, 1, 12); }
  std::string seen_stage;
  int seen_topic = -1;
};

TEST_F(SubformScreen, StartEndAndCancelOnTheSubPalette) {
  SelectMode(SUBFORM);
  EXPECT_NE(SubPalette(kStart).find("Start"), std::string::npos);
  Goto(kRow, kCol);
  QueueDefinition("Lines");
  PaletteClick(kStart, 4);
  ASSERT_TRUE(Work().subform.defining);
  EXPECT_NE(SubPalette(kStart).find("End"), std::string::npos);
  EXPECT_NE(SubPalette(kCancel).find("Cancel"), std::string::npos);
  Type("999");
  int beeps = Beeps();
  PaletteClick(kStart, 4);  // an item is being typed: End waits for it
  EXPECT_EQ(Beeps(), beeps + 1);
  QueueItem();
  Press(KEY_ENTER);
  PaletteClick(kStart, 4);
  EXPECT_FALSE(Work().subform.defining);
  EXPECT_EQ(Cells(kRow, kCol, 7), "SUBFORM");
  EXPECT_NE(SubPalette(kStart).find("Start"), std::string::npos);
  // A new one cancelled from the palette goes again.
  Goto(12, kCol);
  QueueDefinition("Other");
  PaletteClick(kStart, 4);
  Type("XX");
  PaletteClick(kCancel, 4);
  EXPECT_FALSE(Work().subform.defining);
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(12, kCol, 7), "       ");
}

TEST_F(SubformScreen, TheDialogsStagesAndHelpTopics) {
  SelectMode(SUBFORM);
  Goto(kRow, kCol);
  WhenDialogWaits({'L', KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  EXPECT_EQ(seen_stage, "DEF");
  EXPECT_EQ(seen_topic, 23);
  Type("99");
  WhenDialogWaits({KEY_ENTER, KEY_CTRL_ENTER});
  Press(KEY_ENTER);
  EXPECT_EQ(seen_topic, 24);
  Press(KEY_ENTER);
  // Edit on the subform: ED1 while its dialog is up, then ED2.
  Goto(kRow, kCol);
  Press(KEY_ALT_A);
  EXPECT_EQ(screen->text(24, 42, 3), "SE1");
  WhenDialogWaits({KEY_CTRL_ENTER});
  Press(KEY_ALT_B);
  EXPECT_EQ(seen_stage, "ED1");
  EXPECT_EQ(screen->text(24, 42, 3), "ED2");
  Press(KEY_ALT_A);  // on the item
  EXPECT_EQ(screen->text(24, 42, 3), "SE2");
  Press(KEY_ESC);
  EXPECT_EQ(screen->text(24, 42, 3), "ED2");
  WhenDialogWaits({KEY_CTRL_ENTER});
  EXPECT_EQ(SubformDefaultsDialog(), 1);
  EXPECT_EQ(seen_topic, 15);
}

TEST_F(SubformScreen, FormParametersWillNotCutASubformsTable) {
  MakeSubform(kRow, kCol, {{10, "999"}});  // ten rows: 3 to 12
  answers = {KEY_ENTER, KEY_ESC};
  // 12 logical rows shown 10 at a time: the table needs 13.
  Queue({KEY_CTRL_K, '1', '2', KEY_TAB, KEY_TAB, KEY_CTRL_K, '1', '0', KEY_CTRL_ENTER});
  EXPECT_EQ(FormParametersDialog(nullptr), -1);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], Squeeze(kFieldsOutsideMessage));
  EXPECT_EQ(vrecord(EditWindow())->log_height, 25);
}

}  // namespace
