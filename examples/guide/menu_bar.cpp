// examples/guide/menu_bar.cpp: a menu bar with two pulldowns. RunMenu
// calls the handler of the item chosen; File > Quit (or Alt Q) ends.
#include "kz.h"

static bool quit = false;
static HWND status;

static int show_choice(MenuItem* item) {
  vprintfat(status, 0, 0, 1, " Chosen: %-40s", MenuItemText(item));
  return 0;
}

static int leave(MenuItem*) {
  quit = true;
  return 0;
}

int main() {
  MenuRecord* bar = NewMenu(MENU_BAR);
  MenuItem* file = AddMenuItem(" File ", "", 'F', KEY_ALT_F, nullptr, bar, nullptr);
  AddMenuItem("Open", "Open a file", 'O', 0, file, bar, show_choice);
  AddMenuItem("Quit", "Leave the program", 'Q', KEY_ALT_Q, file, bar, leave);
  MenuItem* help = AddMenuItem(" Help ", "", 'H', KEY_ALT_H, nullptr, bar, nullptr);
  AddMenuItem("About", "About this example", 'A', 0, help, bar, show_choice);

  status = vcreate(1, 80, 1, 0);
  vlocate(status, vrows() - 1, 0);
  vputs(status, 0, 0, 1, " Esc closes a pulldown, Alt Q quits");
  vshow(status, 1, 0);
  while (!quit) RunMenu(bar, nullptr);  // a new run starts where the last one ended
  FreeMenu(bar);
  vexit(0);
}
