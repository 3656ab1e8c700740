// The full edition's Set Key Bindings: the commands and their names from
// the menu tree, the dialog, and the new keys put wherever the designer
// reads them (the key table, the pulldowns' key names, the quit key).
#include "designer/shell/key_bindings_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/messages.h"
#include "designer/dialogs/key_bindings_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/menu_tree.h"
#include "casement/menu.h"

namespace {

std::string trimmed(const char* label) {
  std::string s = label;
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Each command with a key, named by its place in the menus: "File menu",
// "File > Load", "Edit > Edit - Scrap > Cut to Scrap".
std::vector<KeyBindingRow> binding_rows() {
  std::vector<KeyBindingRow> rows;
  std::string path[3];
  for (int i = 0; i < kMenuTreeSize; ++i) {
    const MenuEntry& e = kMenuTree[i];
    path[e.level] = trimmed(e.label);
    if (e.command < 0 || !HasKeyBinding(static_cast<CommandId>(e.command))) continue;
    std::string name = path[0];
    if (e.level == 0) name += " menu";
    for (int l = 1; l <= e.level; ++l) name += " > " + path[l];
    rows.push_back({e.command, name});
  }
  return rows;
}

bool is_title(int command) { return command <= static_cast<int>(CommandId::TitleHelp); }

}  // namespace

void ApplyKeyBindings(const uint16_t* keys) {
  bool named = true;
  for (int c = 0; c < kCommandCount; ++c) {
    if (settings().keys[c] == keys[c]) continue;
    settings().keys[c] = keys[c];
    MenuItem* item = gScreen.items[c];
    if (!item) continue;
    // Titles carry their key on the bar without a name beside it.
    if (is_title(c)) item->key = keys[c];
    else if (SetMenuItemKey(item, keys[c]) != KZSUCCESS) named = false;
  }
  gLoop.quit_key = settings().key(CommandId::FileQuit);
  // The pulldowns are laid out again for the widths of the new names (at
  // the end of the menu's run when the dialog came from a pulldown).
  gScreen.menu_rebuild = true;
  RebuildMarkedMenuLayout();
  if (!named) ShowMessageBox(kOutOfMemoryMessage);
}

bool EditKeyBindings(uint16_t* keys) { return KeyBindingsDialog(binding_rows(), keys) == 1; }
