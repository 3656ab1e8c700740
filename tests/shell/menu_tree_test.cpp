// The menu tree as the designer builds it: the toggles' accelerator
// letters, with and without their alternate labels.
#include <gtest/gtest.h>

#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "casement/menu.h"
#include "tests/support/designer_fixture.h"

namespace {

// Finds each toggle's menu item by its command and compares both letters with one row of the table
// at the end, so a letter changed in the menu needs the same change there.
struct ToggleCase {
  const char* name;
  CommandId command;
  int accelerator;
  int alt_accelerator;  // 0: none, the alternate label's first letter chooses it
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToggleCase; without it a failing case is printed as raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggle : public DesignerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, CarriesTheLettersOfTheMenuTable) {
  MenuItem* item = CommandItem(GetParam().command);
  // Ends the case when the command has no item, since the next lines read through the pointer.
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->accelerator, GetParam().accelerator);
  EXPECT_EQ(item->alt_accelerator, GetParam().alt_accelerator);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and without
// spaces. Letters may repeat between rows: 'U' stands in three.
INSTANTIATE_TEST_SUITE_P(
    Misc, Toggle,
    ::testing::Values(ToggleCase{"GraphicSet", CommandId::MiscGraphicSet, 'G', 'R'},
                      ToggleCase{"LineDraw", CommandId::MiscLineDraw, 'E', 'D'},
                      ToggleCase{"BkgrndInclusion", CommandId::MiscBkgrndInclusion, 'E', 0},
                      ToggleCase{"StatusBar", CommandId::MiscStatusBar, 'B', 'S'},
                      ToggleCase{"ToolPalette", CommandId::MiscToolPalette, 'T', 'S'},
                      ToggleCase{"AtsayUseCurrent", CommandId::MiscAtsayUseCurrent, 'U', 0},
                      ToggleCase{"BackgrndUseCurrent", CommandId::MiscBackgrndUseCurrent, 'U', 0},
                      ToggleCase{"LineDrawUseCurrent", CommandId::MiscLineDrawUseCurrent, 'U', 0},
                      ToggleCase{"SelectObjects", CommandId::EditSelectObjects, 'S', 'E'},
                      ToggleCase{"InsertMode", CommandId::ControlInsertMode, 'I', 'O'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
