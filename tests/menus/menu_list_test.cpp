// Pick lists (vertical lists): scrolling through many items at a cost per
// key that does not grow with the list, child lists, accelerators, the
// mouse wheel.
#include "tests/menus/menu_fixture.h"

#include <cstdio>

namespace {

class PickList : public MenuTest {
 protected:
  void Build(int count, int rows = 10, int width = 20) {
    menu = NewMenu(MENU_VLIST);
    SetMenuColors(menu, kTop, kWindow, kItem, kSelected, kProtected, kDesc, kAccel, kShadow);
    SetMenuPosition(menu, 2, 10);
    SetMenuRows(menu, rows);
    SetMenuWidth(menu, width);
    MenuDescriptions(menu, 0);
    labels.resize(count);
    for (int i = 0; i < count; ++i) {
      char buf[16];
      snprintf(buf, sizeof buf, "Item %03d", i);
      labels[i] = buf;
    }
    for (auto& l : labels) AddMenuItem(l.c_str(), "", 0, 0, nullptr, menu, nullptr);
  }
  // The label shown on a row of the list window (frame at row 2, col 10).
  std::string Shown(const Shot& s, int row) { return s.rows[3 + row].substr(13, 8); }
  std::vector<std::string> labels;
};

TEST_F(PickList, FiveHundredItemsScrollOneAtATimeAtAConstantCost) {
  Build(500);
  std::vector<MenuStep> steps(499, Key(KEY_DOWN));
  steps.push_back(Key(KEY_ENTER));
  MenuItem* r = Run(steps);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->label, "Item 499");
  // Before scrolling: items 0..9; after nine Downs the highlight is on the
  // last row; the tenth scrolls by one item.
  EXPECT_EQ(Shown(shots()[0], 0), "Item 000");
  EXPECT_EQ(Shown(shots()[9], 9), "Item 009");
  EXPECT_EQ(Shown(shots()[9], 0), "Item 000");
  EXPECT_EQ(Shown(shots()[10], 0), "Item 001");
  EXPECT_EQ(Shown(shots()[10], 9), "Item 010");
  EXPECT_EQ(shots()[10].colours[12][14], ColourOf(kSelected));
  EXPECT_EQ(Shown(shots()[499], 0), "Item 490");
  EXPECT_EQ(Shown(shots()[499], 9), "Item 499");
  // The cells written per key stay within one view's worth, whether it
  // scrolled or not, near the start and near the end.
  long most = 0, first_moves = 0;
  for (size_t i = 1; i < 499; ++i) {
    long cost = shots()[i + 1].cells_written - shots()[i].cells_written;
    most = std::max(most, cost);
    if (i < 9) first_moves = std::max(first_moves, cost);
  }
  EXPECT_LE(most, 10 * 20 * 2);
  EXPECT_LE(first_moves, 2 * 20);
}

TEST_F(PickList, UpFromTheFirstItemWrapsToTheEndInOneStep) {
  Build(500);
  MenuItem* r = Run({Key(KEY_UP), Key(KEY_DOWN), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "Item 000");
  const Shot& wrapped = shots()[1];
  EXPECT_EQ(Shown(wrapped, 0), "Item 490");
  EXPECT_EQ(Shown(wrapped, 9), "Item 499");
  EXPECT_LE(wrapped.cells_written - shots()[0].cells_written, 10 * 20 * 2);
  EXPECT_EQ(Shown(shots()[2], 0), "Item 000");
}

// A list is as high as its list rows, however few items it holds: the
// empty rows below the last item stay part of the window.
TEST_F(PickList, FewItemsStillFillTheListRows) {
  for (int count : {1, 3, 10}) {
    Build(count);
    Run({Key(KEY_ESC)});
    const Shot& s = shots()[0];
    EXPECT_EQ(s.rows[2].substr(10, 1), "\xDA") << count;
    EXPECT_EQ(s.rows[12].substr(10, 1), "\xB3") << count;
    EXPECT_EQ(s.rows[13].substr(10, 1), "\xC0") << count;
    EXPECT_EQ(s.rows[13].substr(31, 1), "\xD9") << count;
    FreeMenu(menu);
    menu = nullptr;
  }
}

TEST_F(PickList, FirstLettersHighlightThenChoose) {
  menu = NewMenu(MENU_VLIST);
  SetMenuRows(menu, 5);
  SetMenuWidth(menu, 16);
  for (const char* l : {"DATE", "DOLLAR", "INTEGER", "DOUBLE", "STRING"})
    AddMenuItem(l, "", 0, 0, nullptr, menu, nullptr);
  EXPECT_STREQ(Run({Key('d'), Key(KEY_ENTER)})->label, "DOLLAR");
  SetMenuCurrent(menu, menu->first);
  // Pressed again, the letter chooses the item it reached.
  EXPECT_STREQ(Run({Key('d'), Key('d')})->label, "DOLLAR");
  SetMenuCurrent(menu, menu->first);
  EXPECT_STREQ(Run({Key('d'), Key(KEY_DOWN), Key('d'), Key('d')})->label, "DOUBLE");
  SetMenuCurrent(menu, menu->first);
  EXPECT_STREQ(Run({Key('s'), Key('s')})->label, "STRING");
  // Remembered: the next run starts on STRING.
  EXPECT_STREQ(Run({Key(KEY_ENTER)})->label, "STRING");
}

TEST_F(PickList, EscEndsTheListWithNothing) {
  Build(20);
  EXPECT_EQ(Run({Key(KEY_DOWN), Key(KEY_ESC)}), nullptr);
  EXPECT_STREQ(menu->current->label, "Item 001");
  EXPECT_EQ(Text(2, 10, 1), " ");
}

TEST_F(PickList, ChildListOpensAtTheOffsetsAndLeftClosesIt) {
  Build(5, 5, 20);
  MenuItem* parent = menu->first->next;
  AddMenuItem("Child A", "", 0, 0, parent, menu, nullptr);
  AddMenuItem("Child B", "", 0, 0, parent, menu, nullptr);
  MenuItem* r = Run({Key(KEY_DOWN), Key(KEY_ENTER), Key(KEY_LEFT), Key(KEY_ENTER), Key(KEY_DOWN),
                     Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "Child B");
  // The list's frame is at (2, 10); the child's at (4, 14).
  EXPECT_EQ(shots()[2].rows[4].substr(14, 1), "\xDA");
  EXPECT_EQ(shots()[2].rows[5].substr(15, 9), "  Child A");
  // Left closed it again.
  EXPECT_EQ(shots()[3].rows[4].substr(14, 1), shots()[0].rows[4].substr(14, 1));
  // The item with children shows the marker in the list's last column.
  EXPECT_EQ(shots()[0].rows[4].substr(30, 1), "\x10");
}

// The wheel scrolls a list longer than its window one item per notch;
// the highlight stays on a shown item.
// Over the list, each notch moves the view by one item; the highlight
// follows the pointer onto the item now under it.
TEST_F(PickList, EachNotchScrollsOneItem) {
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

TEST_F(PickList, StopsAtTheEndsOfTheList) {
  Build(20);
  Run({Wheel(5, 15, 30), Wheel(5, 15, -30), Key(KEY_ESC)});
  EXPECT_EQ(Shown(shots()[1], 0), "Item 010");
  EXPECT_EQ(Shown(shots()[1], 9), "Item 019");
  EXPECT_EQ(Shown(shots()[2], 0), "Item 000");
}

TEST_F(PickList, AListThatFitsDoesNotMove) {
  Build(5);
  Run({Wheel(20, 60, 1), Wheel(20, 60, -1), Key(KEY_ESC)});
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Shown(shots()[i], 0), "Item 000");
    EXPECT_EQ(shots()[i].cells_written, shots()[0].cells_written);
  }
}

// With the pointer away from the list the highlight is taken along to the
// nearest shown item, so that Enter chooses an item that can be seen.
TEST_F(PickList, HighlightStaysInView) {
  Build(20);
  MenuItem* r = Run({Wheel(20, 60, 5), Key(KEY_ENTER)});
  EXPECT_STREQ(r->label, "Item 005");
  EXPECT_EQ(shots()[1].colours[3][14], ColourOf(kSelected));
  SetMenuCurrent(menu, menu->first->next->next->next->next->next->next->next->next->next->next->next->next);
  r = Run({Wheel(20, 60, -30), Key(KEY_ENTER)});  // from Item 012 up to the top
  EXPECT_STREQ(r->label, "Item 009");
  EXPECT_EQ(Shown(shots()[1], 0), "Item 000");
}

}  // namespace
