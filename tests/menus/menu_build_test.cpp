// Building menus and the calls that change their settings.
#include "tests/menus/menu_fixture.h"

namespace {

// On refusal the result is null and the reason is left in _kzerror.
TEST_F(MenuTest, NewMenuAcceptsOnlyTheThreeKinds) {
  for (int kind : {0, 4, -1}) {
    EXPECT_EQ(NewMenu(kind), nullptr);
    EXPECT_EQ(_kzerror, KZ_BADARG);
  }
  menu = NewMenu(MENU_VLIST);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->kind, MENU_VLIST);
  // The pointer leads into the record itself, so a MenuRecord copied byte for byte would still
  // point at the event of the first one.
  EXPECT_EQ(menu->event, &menu->own_event);
  EXPECT_EQ(menu->options, 0x0EE7);
}

TEST_F(MenuTest, AddMenuItemLinksSiblingsAndGroups) {
  menu = NewMenu(MENU_BAR);
  EXPECT_EQ(AddMenuItem(nullptr, "", 0, 0, nullptr, menu, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_EQ(AddMenuItem("x", "", 0, 0, nullptr, nullptr, nullptr), nullptr);
  // A null parent puts the item on the top level; passing an item, as for A1 and A2, puts the new
  // one in a group below it.
  MenuItem* a = AddMenuItem(" A ", "", 0, 0, nullptr, menu, nullptr);
  MenuItem* b = AddMenuItem(" B ", "", 0, 0, nullptr, menu, nullptr);
  MenuItem* a1 = AddMenuItem("A1", "", 0, KEY_ALT_X, a, menu, nullptr);
  MenuItem* a2 = AddMenuItem("A2", "", 0, 0, a, menu, nullptr);
  EXPECT_EQ(menu->first, a);
  EXPECT_EQ(a->next, b);
  // Siblings form a ring: the last leads back to the first, and the first's previous is the last.
  // A walk over a group must stop at its starting item, not at null.
  EXPECT_EQ(b->next, a);
  EXPECT_EQ(a->previous, b);
  EXPECT_EQ(a->first_child, a1);
  EXPECT_EQ(a1->next, a2);
  EXPECT_EQ(a2->next, a1);
  EXPECT_EQ(a1->group, a2->group);
  EXPECT_NE(a1->group, a->group);
  EXPECT_EQ(a1->level, 1);
  EXPECT_EQ(a1->parent, a);
  // Having children is what marks an item as a pull-down; B has none and stays unmarked.
  EXPECT_TRUE(a->state & MS_PULLDOWN);
  EXPECT_FALSE(b->state & MS_PULLDOWN);
  EXPECT_EQ(a1->flags, MI_STAYOPEN | MI_REDRAW | MI_ENDRUN);
  // The name shown beside an item is made from its key, here KEY_ALT_X. Without a key the pointer
  // is null, not an empty text.
  ASSERT_NE(a1->key_name, nullptr);
  EXPECT_STREQ(a1->key_name, "Alt X");
  EXPECT_EQ(a2->key_name, nullptr);
}

TEST_F(MenuTest, SeparateMenuItemFlipsTheFollowingItem) {
  menu = NewMenu(MENU_BAR);
  MenuItem* t = AddMenuItem(" T ", "", 0, 0, nullptr, menu, nullptr);
  MenuItem* x = AddMenuItem("X", "", 0, 0, t, menu, nullptr);
  MenuItem* y = AddMenuItem("Y", "", 0, 0, t, menu, nullptr);
  // The mark is kept on the item below the line, so separating X changes Y, and a second call
  // takes the line away again.
  EXPECT_EQ(SeparateMenuItem(x), 0);
  EXPECT_TRUE(y->flags & MI_SEPARATOR);
  EXPECT_EQ(SeparateMenuItem(x), 0);
  EXPECT_FALSE(y->flags & MI_SEPARATOR);
  // The item after the last one is the first of its group.
  EXPECT_EQ(SeparateMenuItem(y), KZ_BADARG);
  EXPECT_FALSE(x->flags & MI_SEPARATOR);
}

// The items are three levels deep, T over X over X1, so clearing from X1 has to climb through both
// parents. A request left on one of them would outlive the call.
TEST_F(MenuTest, ClearMenuRequestClearsTheAncestorsToo) {
  menu = NewMenu(MENU_BAR);
  MenuItem* t = AddMenuItem(" T ", "", 0, 0, nullptr, menu, nullptr);
  MenuItem* x = AddMenuItem("X", "", 0, 0, t, menu, nullptr);
  MenuItem* x1 = AddMenuItem("X1", "", 0, 0, x, menu, nullptr);
  SetMenuRequest(x1);
  EXPECT_TRUE(t->state & MS_OPENREQUEST);
  EXPECT_EQ(ClearMenuRequest(x1), 0);
  for (MenuItem* it : {t, x, x1}) EXPECT_FALSE(it->state & MS_OPENREQUEST);
  EXPECT_EQ(ClearMenuRequest(nullptr), KZ_BADARG);
}

TEST_F(MenuTest, RunMenuWithoutItemsFails) {
  menu = NewMenu(MENU_BAR);
  EXPECT_EQ(RunMenu(menu, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
  EXPECT_EQ(RunMenu(nullptr, nullptr), nullptr);
  EXPECT_EQ(_kzerror, KZ_BADARG);
}

// These calls return the error code itself, where NewMenu, AddMenuItem and RunMenu return null and
// leave the code in _kzerror.
TEST_F(MenuTest, NullMenusAreRefused) {
  EXPECT_EQ(FreeMenu(nullptr), KZ_BADARG);
  EXPECT_EQ(SetMenuHelp(nullptr, nullptr), KZ_BADARG);
  EXPECT_EQ(MenuDescriptions(nullptr, 1), KZ_BADARG);
}

// One call with fixed arguments and the result it must give. The lambdas capture nothing, which is
// what lets them convert to the plain function pointer.
struct SettingCase {
  const char* name;
  int (*call)(MenuRecord*);
  int result;
};

// The rows sit on both sides of each limit. On the screen of 25 rows and 80 columns, 24 menu rows
// pass and 25 fail, and position 24, 79 is the last cell. A width must be above 3 and below 80.
// Frame texts of 5 and 12 characters are refused and 6 is accepted, while null is valid and means
// no frame.
const SettingCase kSettings[] = {
    {"RowsZero", [](MenuRecord* m) { return SetMenuRows(m, 0); }, KZ_BADARG},
    {"RowsOne", [](MenuRecord* m) { return SetMenuRows(m, 1); }, 0},
    {"RowsScreenMinusOne", [](MenuRecord* m) { return SetMenuRows(m, 24); }, 0},
    {"RowsScreen", [](MenuRecord* m) { return SetMenuRows(m, 25); }, KZ_BADARG},
    {"WidthSpacing", [](MenuRecord* m) { return SetMenuWidth(m, 3); }, KZ_BADARG},
    {"WidthAboveSpacing", [](MenuRecord* m) { return SetMenuWidth(m, 4); }, 0},
    {"WidthScreen", [](MenuRecord* m) { return SetMenuWidth(m, 80); }, KZ_BADARG},
    {"PositionCorner", [](MenuRecord* m) { return SetMenuPosition(m, 24, 79); }, 0},
    {"PositionBelow", [](MenuRecord* m) { return SetMenuPosition(m, 25, 0); }, KZ_BADARG},
    {"PositionNegative", [](MenuRecord* m) { return SetMenuPosition(m, 0, -1); }, KZ_BADARG},
    {"FrameFive", [](MenuRecord* m) { return SetMenuFrame(m, "12345"); }, KZ_BADARG},
    {"FrameSix", [](MenuRecord* m) { return SetMenuFrame(m, "123456"); }, 0},
    {"FrameEleven", [](MenuRecord* m) { return SetMenuFrame(m, DOUBLEFRAME); }, 0},
    {"FrameTwelve", [](MenuRecord* m) { return SetMenuFrame(m, "123456789012"); }, KZ_BADARG},
    {"FrameNone", [](MenuRecord* m) { return SetMenuFrame(m, nullptr); }, 0},
    {"MarksTen", [](MenuRecord* m) { return SetMenuMarks(m, 10, -1); }, KZ_BADARG},
    {"MarksNine", [](MenuRecord* m) { return SetMenuMarks(m, 9, -1); }, 0},
    {"ColourAbove64", [](MenuRecord* m) { return SetMenuColors(m, 65, -1, -1, -1, -1, -1, -1, -1); }, KZ_BADARG},
};

class MenuSettings : public MenuTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(MenuSettings, ValidatesItsArgument) {
  // Each row gets a new menu, so an accepted setting cannot influence the next check.
  menu = NewMenu(MENU_VLIST);
  EXPECT_EQ(GetParam().call(menu), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Calls, MenuSettings, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, SettingsKeepWhatIsMinusOne) {
  menu = NewMenu(MENU_VLIST);
  // The attributes are given by position: the first, third and last reach top_attr, item_attr and
  // shadow_attr, and -1 leaves window_attr at its starting value of 9.
  SetMenuColors(menu, 30, -1, 32, -1, -1, -1, -1, 37);
  EXPECT_EQ(menu->top_attr, 30);
  EXPECT_EQ(menu->window_attr, 9);
  EXPECT_EQ(menu->item_attr, 32);
  EXPECT_EQ(menu->shadow_attr, 37);
  SetMenuMarks(menu, -1, 'x');
  // The width passed was -1, so the 2 a new menu starts with stays while the character changes.
  EXPECT_EQ(menu->mark_width, 2);
  EXPECT_EQ(menu->mark_char, 'x');
  SetMenuFrame(menu, nullptr);
  // A null frame clears the option bit, and giving a frame text sets it again.
  EXPECT_FALSE(menu->options & MO_FRAME);
  SetMenuFrame(menu, DOUBLEFRAME);
  EXPECT_TRUE(menu->options & MO_FRAME);
  SetMenuMouse(menu, 0, 0);
  EXPECT_FALSE(menu->options & (MO_MOUSE | MO_FOLLOW));
  SetMenuMouse(menu, 1, 1);
  // Comparing with the full pair demands both bits; a plain truth test would pass with just one of
  // them set.
  EXPECT_TRUE((menu->options & (MO_MOUSE | MO_FOLLOW)) == (MO_MOUSE | MO_FOLLOW));
  ShowMenuKeys(menu, 1);
  EXPECT_TRUE(menu->options & MO_KEYNAMES);
  MenuDescriptions(menu, 0);
  EXPECT_FALSE(menu->options & MO_DESCRIPTION);
}

}  // namespace
