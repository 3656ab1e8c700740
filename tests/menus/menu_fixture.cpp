/*
 * Drives a menu run from a prepared list of steps and takes pictures of the screen on the way. Run
 * fills the step queue and calls RunMenu with ScriptIdle, which stores one Shot and then hands
 * over one step per poll, so a shot shows the effect of the steps before it. The queue, the shots
 * and the screen pointer are globals because the idle routine is a plain function that cannot
 * reach the fixture object. SetUp has to come first, then a menu must be built, and only then can
 * Run be used.
 */
#include "tests/menus/menu_fixture.h"

#include <cstring>
#include <memory>

std::vector<std::string> g_chosen;

namespace {

std::deque<MenuStep> g_script;
std::vector<Shot> g_shots;
CountingHeadless* g_screen = nullptr;

Shot Picture() {
  Shot s;
  for (int r = 0; r < 25; ++r) {
    s.rows.push_back(g_screen->row_text(r));
    std::vector<uint8_t> c;
    for (int col = 0; col < 80; ++col) c.push_back(g_screen->colour_at(r, col));
    s.colours.push_back(c);
  }
  s.cells_written = g_screen->cells_written;
  return s;
}

int ScriptIdle(int phase) {
  // Other phases and a used-up script take no picture, which keeps the shot index equal to the
  // step index.
  if (phase != IDLE_POLL || g_script.empty()) return -1;
  g_shots.push_back(Picture());
  MenuStep s = g_script.front();
  g_script.pop_front();
  // A mouse reading is queued on the screen instead, and this poll itself reports no key.
  if (s.key) return s.key;
  g_screen->queue_mouse(s.row, s.col, s.buttons, s.wheel);
  return -1;
}

MenuItem* FindIn(MenuItem* first, const char* label) {
  if (!first) return nullptr;
  MenuItem* it = first;
  // Siblings form a ring, so the walk ends on coming back to the first. The search goes depth
  // first and compares the fixed label, so "Undo" is found even while the item shows "Redo".
  do {
    if (std::strcmp(it->label, label) == 0) return it;
    if (MenuItem* d = FindIn(it->first_child, label)) return d;
    it = it->next;
  } while (it != first);
  return nullptr;
}

}  // namespace

uint8_t ColourOf(int role) { return static_cast<uint8_t>(kzscreen.attr_map[role]); }

MenuStep Key(int key) { return MenuStep{key, 0, 0, 0}; }
MenuStep Mouse(int row, int col, int buttons) { return MenuStep{0, row, col, buttons}; }
MenuStep Wheel(int row, int col, int notches) { return MenuStep{0, row, col, 0, notches}; }

int RecordChoice(MenuItem* item) {
  g_chosen.push_back(MenuItemText(item));
  return 0;
}

void MenuTest::SetUp() {
  auto h = std::make_unique<CountingHeadless>();
  // The raw pointer is taken before the move below gives ownership to the platform layer.
  screen = h.get();
  g_screen = screen;
  plat::set_backend(std::move(h));
  screen->set_starve_limit(2000);
  // Start the video layer, then give each menu role its own colour.
  HWND w = vcreate(1, 1, 1, 0);
  vdelete(w, 0);
  // Step i = 0 gives 0x11, i = 1 gives 0x22 and i = 7 gives 0x88, so a colour identifies its role.
  for (int i = 0; i < 8; ++i) vsetattr(kTop + i, 0x10 * (i + 1) + i + 1);
  g_chosen.clear();
  g_script.clear();
  g_shots.clear();
}

void MenuTest::TearDown() {
  // A test that frees its own menu must set the pointer to null, or it would be freed twice here.
  if (menu) FreeMenu(menu);
  menu = nullptr;
  vshutdown();
  g_script.clear();
  g_screen = nullptr;
}

MenuItem* MenuTest::Run(const std::vector<MenuStep>& steps) {
  g_script.assign(steps.begin(), steps.end());
  g_shots.clear();
  MenuItem* r = RunMenu(menu, ScriptIdle);
  EXPECT_TRUE(g_script.empty()) << g_script.size() << " steps were left over";
  // One more picture after the return: n delivered steps leave n + 1 shots, the last showing the
  // screen after the run.
  g_shots.push_back(Picture());
  return r;
}

const std::vector<Shot>& MenuTest::shots() const { return g_shots; }

void MenuTest::BuildSample() {
  menu = NewMenu(MENU_BAR);
  ASSERT_NE(menu, nullptr);
  SetMenuColors(menu, kTop, kWindow, kItem, kSelected, kProtected, kDesc, kAccel, kShadow);
  menu->desc_row = 24;
  menu->desc_col = 2;
  MenuItem* file = AddMenuItem(" File ", "", 'F', KEY_ALT_F, nullptr, menu, nullptr);
  AddMenuItem("New", "Create New Form", 'N', KEY_ALT_N, file, menu, RecordChoice);
  MenuItem* open = AddMenuItem("Open", "Open A Form", 'O', KEY_ALT_O, file, menu, RecordChoice);
  // Or-ing keeps the flags the item already has from AddMenuItem.
  open->flags |= MI_PROTECTED;
  AddMenuItem("Save", "Save Current Form", 'S', KEY_ALT_S, file, menu, RecordChoice);
  MenuItem* save_as = AddMenuItem("Save As", "Save Current Form As...", 0, 0, file, menu, RecordChoice);
  MenuItem* quit = AddMenuItem("Quit", "Exit To DOS", 'Q', KEY_ALT_Q, file, menu, RecordChoice);
  SeparateMenuItem(save_as);
  (void)quit;
  MenuItem* edit = AddMenuItem(" Edit ", "", 'E', KEY_ALT_E, nullptr, menu, nullptr);
  MenuItem* undo = AddMenuItem("Undo", "Undo/Redo", 'U', 0, edit, menu, RecordChoice);
  SetMenuItemAlternate(undo, "Redo", 'R');
  MenuItem* marked = AddMenuItem("Marked", "A Marked Item", 'M', 0, edit, menu, RecordChoice);
  marked->flags |= MI_MARKED;
  MenuItem* scrap = AddMenuItem("Scrap", "Cut/Paste Scrap", 'S', 0, edit, menu, nullptr);
  AddMenuItem("Cut to Scrap", "Cut Object(s) to Scrap", 'C', KEY_CTRL_DEL, scrap, menu, RecordChoice);
  AddMenuItem("Paste", "Paste Object(s) from Scrap", 'P', 0, scrap, menu, RecordChoice);
  MenuItem* ruler = AddMenuItem("----+----1", "", 0, 0, nullptr, menu, nullptr);
  ruler->flags |= MI_NOSELECT;
  MenuItem* help = AddMenuItem(" Help ", "", 'H', KEY_ALT_H, nullptr, menu, nullptr);
  AddMenuItem("About", "How it is created...", 'A', 0, help, menu, RecordChoice);
}

MenuItem* MenuTest::Find(const char* label) { return FindIn(menu->first, label); }
