// The mouse wheel in a run: lists and pulldowns longer than their window
// scroll one item per notch; the highlight stays on a shown item.
#include "tests/menus/menu_fixture.h"

#include <cstdio>

namespace {

class WheelList : public MenuTest {
 protected:
  // A list of `count` items, 10 rows high, its frame at row 2, column 10.
  void Build(int count) {
    menu = NewMenu(MENU_VLIST);
    SetMenuColors(menu, kTop, kWindow, kItem, kSelected, kProtected, kDesc, kAccel, kShadow);
    SetMenuPosition(menu, 2, 10);
    SetMenuRows(menu, 10);
    SetMenuWidth(menu, 20);
    MenuDescriptions(menu, 0);
    labels.resize(count);
    for (int i = 0; i < count; ++i) {
      char buf[16];
      snprintf(buf, sizeof buf, "Item %03d", i);
      labels[i] = buf;
    }
    for (auto& l : labels) AddMenuItem(l.c_str(), "", 0, 0, nullptr, menu, nullptr);
  }
  std::string Shown(const Shot& s, int row) { return s.rows[3 + row].substr(13, 8); }
  std::vector<std::string> labels;
};

// Over the list, each notch moves the view by one item; the highlight
// follows the pointer onto the item now under it.
TEST_F(WheelList, EachNotchScrollsOneItem) {
  Build(20);
  MenuItem* r = Run({Wheel(5, 15, 1), Wheel(5, 15, 3), Wheel(5, 15, -1), Key(KEY_ENTER)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Shown(shots()[1], 0), "Item 001");
  EXPECT_EQ(Shown(shots()[1], 9), "Item 010");
  EXPECT_EQ(Shown(shots()[2], 0), "Item 004");
  EXPECT_EQ(Shown(shots()[3], 0), "Item 003");
  EXPECT_STREQ(r->label, "Item 005");
  EXPECT_EQ(shots()[3].colours[5][14], ColourOf(kSelected));
}

TEST_F(WheelList, StopsAtTheEndsOfTheList) {
  Build(20);
  Run({Wheel(5, 15, 30), Wheel(5, 15, -30), Key(KEY_ESC)});
  EXPECT_EQ(Shown(shots()[1], 0), "Item 010");
  EXPECT_EQ(Shown(shots()[1], 9), "Item 019");
  EXPECT_EQ(Shown(shots()[2], 0), "Item 000");
}

TEST_F(WheelList, AListThatFitsDoesNotMove) {
  Build(5);
  Run({Wheel(20, 60, 1), Wheel(20, 60, -1), Key(KEY_ESC)});
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Shown(shots()[i], 0), "Item 000");
    EXPECT_EQ(shots()[i].cells_written, shots()[0].cells_written);
  }
}

// With the pointer away from the list the highlight is taken along to the
// nearest shown item, so that Enter chooses an item that can be seen.
TEST_F(WheelList, HighlightStaysInView) {
  Build(20);
  MenuItem* r = Run({Wheel(20, 60, 5), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "Item 005");
  EXPECT_EQ(shots()[1].colours[3][14], ColourOf(kSelected));
  SetMenuCurrent(menu, menu->first->next->next->next->next->next->next->next->next->next->next->next->next);
  r = Run({Wheel(20, 60, -30), Key(KEY_ENTER)});  // from Item 012 up to the top
  EXPECT_STREQ(r->label, "Item 009");
  EXPECT_EQ(Shown(shots()[1], 0), "Item 000");
}

TEST_F(MenuTest, WheelScrollsAPulldownTallerThanTheScreen) {
  menu = NewMenu(MENU_BAR);
  MenuItem* t = AddMenuItem(" T ", "", 0, 0, nullptr, menu, nullptr);
  static char labels[40][8];
  for (int i = 0; i < 40; ++i) {
    snprintf(labels[i], sizeof labels[i], "I%02d", i);
    AddMenuItem(labels[i], "", 0, 0, t, menu, RecordChoice);
  }
  // The pulldown shows 22 rows from row 2; the pointer rests on row 10.
  MenuItem* r = Run({Key(KEY_DOWN), Wheel(10, 4, 2), Wheel(10, 4, 100), Key(KEY_ENTER)});
  EXPECT_EQ(shots()[2].rows[2].substr(3, 3), "I02");
  EXPECT_EQ(shots()[3].rows[2].substr(3, 3), "I18");
  EXPECT_EQ(shots()[3].rows[23].substr(3, 3), "I39");
  EXPECT_EQ(shots()[3].rows[24].substr(0, 1), "\xC0");
  EXPECT_STREQ(r->label, "I26");
  // Over the bar the wheel scrolls the open pulldown, one item on.
  r = Run({Key(KEY_DOWN), Wheel(0, 1, 1), Key(KEY_ESC), Key(KEY_ESC)});
  EXPECT_EQ(shots()[2].rows[0].substr(0, 3), " T ");
  int before = std::stoi(shots()[1].rows[2].substr(4, 2));
  EXPECT_EQ(shots()[2].rows[2].substr(3, 3), labels[before + 1]);
}

}  // namespace
