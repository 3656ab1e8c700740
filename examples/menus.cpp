// A menu bar with pulldowns, a sub-pulldown, a toggle, marks, key
// bindings, and a pick list of 500 items opened from a handler. The last
// choice is shown on the status line; File > Quit (or Alt Q) ends the
// program. The exit status is 0.
//
// Accelerator letters: in the Edit pulldown, E moves the highlight to
// "Edit - Scrap" and E again opens it; in the File pulldown Q reaches Quit
// and a second Q chooses it; N, with New highlighted, chooses New at once.
#include <cstdio>

#include "casement/input.h"
#include "casement/menus.h"

namespace {

constexpr int kListItems = 500;
const char kTitle[] = " Menu test: F2 or a click on the bar opens the menu, Alt Q quits ";

char list_labels[kListItems][16];
char status_text[80] = "Nothing chosen yet";
HWND status_window = 0;
bool quit = false;

void show_status() {
  char line[81];
  std::snprintf(line, sizeof line, " %-78s", status_text);
  vputs(status_window, 0, 0, 1, line);
}

int chosen(MenuItem* item) {
  std::snprintf(status_text, sizeof status_text, "Chosen: %s", MenuItemText(item));
  return 0;
}

int toggle_mark(MenuItem* item) {
  item->flags ^= MI_MARKED;
  return chosen(item);
}

// Runs a pick list from inside the bar's run.
int pick_file(MenuItem*) {
  MenuRecord* list = NewMenu(MENU_VLIST);
  if (!list) return -1;
  SetMenuPosition(list, 3, 23);
  SetMenuRows(list, 9);
  SetMenuWidth(list, 16);
  MenuDescriptions(list, 0);
  for (auto& label : list_labels) AddMenuItem(label, "", 0, 0, nullptr, list, nullptr);
  MenuItem* got = RunMenu(list, nullptr);
  std::snprintf(status_text, sizeof status_text, "Picked: %s", got ? got->label : "nothing");
  FreeMenu(list);
  return 0;
}

int quit_handler(MenuItem*) {
  quit = true;
  return 0;
}

MenuRecord* build() {
  MenuRecord* m = NewMenu(MENU_BAR);
  if (!m) return nullptr;
  SetMenuFrame(m, SINGLEDOUBLEFRAME);
  m->shadow_char = 0xB1;
  m->options = static_cast<uint16_t>(m->options | MO_SHADOW | MO_KEYNAMES);
  m->desc_row = 23;
  m->desc_col = 2;
  MenuItem* file = AddMenuItem(" File ", "", 'F', KEY_ALT_F, nullptr, m, nullptr);
  AddMenuItem("New", "Create New Form", 'N', KEY_ALT_N, file, m, chosen);
  AddMenuItem("Pick File...", "Pick One Of 500 Files", 'P', KEY_ALT_P, file, m, pick_file);
  MenuItem* prot = AddMenuItem("Print", "Print Current Form", 'R', KEY_ALT_R, file, m, chosen);
  prot->flags |= MI_PROTECTED;
  MenuItem* q = AddMenuItem("Quit", "Exit The Menu Test", 'Q', KEY_ALT_Q, file, m, quit_handler);
  q->flags |= MI_SEPARATOR;
  MenuItem* edit = AddMenuItem(" Edit ", "", 'E', KEY_ALT_E, nullptr, m, nullptr);
  MenuItem* ins = AddMenuItem("Insert Mode", "Insert/Overstrike Mode", 'I', KEY_INS, edit, m, chosen);
  SetMenuItemAlternate(ins, "Overstrike", 'O');
  MenuItem* mark = AddMenuItem("Marked", "Mark Or Unmark This Item", 'M', 0, edit, m, toggle_mark);
  mark->flags |= MI_MARKED;
  MenuItem* scrap = AddMenuItem("Edit - Scrap", "Cut/Copy/Paste Scrap", 'E', 0, edit, m, nullptr);
  AddMenuItem("Cut to Scrap", "Cut Object(s) to Scrap", 'C', KEY_CTRL_DEL, scrap, m, chosen);
  AddMenuItem("Copy to Scrap", "Copy Object(s) to Scrap", 'S', KEY_CTRL_TAB, scrap, m, chosen);
  MenuItem* ruler = AddMenuItem("----+----1----+----2", "", 0, 0, nullptr, m, nullptr);
  ruler->flags |= MI_NOSELECT;
  MenuItem* help = AddMenuItem(" Help ", "", 'H', KEY_ALT_H, nullptr, m, nullptr);
  AddMenuItem("About...", "About The Menu Test", 'A', 0, help, m, chosen);
  return m;
}

}  // namespace

int main() {
  for (int i = 0; i < kListItems; ++i) std::snprintf(list_labels[i], sizeof list_labels[i], "FILE%03d .FRM", i);
  MenuRecord* menu = build();
  if (!menu || LayoutMenu(menu) < 0) vexit(0);
  HWND title = vcreate(1, 80, 1, 0);
  vlocate(title, 2, 0);
  vputs(title, 0, 0, 1, kTitle);
  vshow(title, 1, 0);
  status_window = vcreate(1, 80, 1, 0);
  vlocate(status_window, vrows() - 1, 0);
  show_status();
  vshow(status_window, 1, 0);
  EventRecord& ev = vevent();
  vinitevent(vmouse() ? EM_LIBRARY_MOUSE : EM_LIBRARY_NOMOUSE, &ev);
  while (!quit) {
    vmouseshow(1);
    vgetevent(&ev);
    vmouseshow(0);
    bool run = false;
    if (ev.type == EVT_KEY && ev.key == KEY_F2) {
      run = true;
    } else if (ev.type == EVT_MOUSE && (ev.mouse_changes & MC_BUTTONS) && !ev.mouse_buttons &&
               ev.mouse_row == 0) {
      // A release on the bar opens the title under the pointer.
      for (MenuItem* t = menu->first;; t = t->next) {
        if (ev.mouse_col >= t->column && ev.mouse_col <= t->end_column && !(t->flags & MI_NOSELECT)) {
          SetMenuRequest(t);
          run = true;
        }
        if (t->next == menu->first) break;
      }
    } else if (ev.type == EVT_KEY) {
      // Title keys open their pulldown; the other bindings run at once.
      for (MenuItem* t = menu->first;; t = t->next) {
        if (t->key && t->key == ev.key) {
          SetMenuRequest(t);
          run = true;
        }
        if (t->next == menu->first) break;
      }
      if (ev.key == KEY_ALT_Q) quit = true;
    }
    if (run) RunMenu(menu, nullptr);
    show_status();
  }
  FreeMenu(menu);
  vexit(0);
}
