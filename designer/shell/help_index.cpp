// The help index: a pick list of every mode and command topic.
#include <cstring>

#include "designer/core/loop_state.h"
#include "designer/shell/help.h"
#include "designer/shell/help_topics.h"
#include "designer/core/settings.h"
#include "casement/menu.h"

namespace {

// Returns the whole list or null: when an item cannot be added, the partly built menu is freed
// first. The caller owns the result and frees it.
MenuRecord* build_index() {
  MenuRecord* m = NewMenu(MENU_VLIST);
  if (!m) return nullptr;
  Settings& s = settings();
  SetMenuRows(m, 18);
  SetMenuWidth(m, 38);
  SetMenuPosition(m, 1, 30);
  SetMenuFrame(m, DOUBLEFRAME);
  MenuDescriptions(m, 0);
  SetMenuColors(m, s.colour(ColourRole::MenuTopBar), s.colour(ColourRole::MenuWindow),
                s.colour(ColourRole::MenuUnselectedItem), s.colour(ColourRole::MenuSelectedItem),
                s.colour(ColourRole::MenuProtectedItem), s.colour(ColourRole::MenuDescription),
                s.colour(ColourRole::MenuXcelerator), s.colour(ColourRole::MenuShadow));
  for (int i = 0; i < kHelpIndexCount; ++i) {
    if (!AddMenuItem(HelpIndexAt(i).title, "", ' ', 0, nullptr, m, nullptr)) {
      FreeMenu(m);
      return nullptr;
    }
  }
  SetMenuHelp(m, MenuHelp);
  return m;
}

}  // namespace

int HelpIndexHandler(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  MenuRecord* m = build_index();
  // Set before RunMenu because MenuHelp reads it: a leftover kFieldDialogTopic would make F1 take
  // this list for a dialog's type pick list.
  gLoop.help_topic = kHelpCommandTopic;
  if (!m) return 0;
  MenuItem* chosen = RunMenu(m, gLoop.events.idle);
  int index = -1;
  // The choice is matched by label, so titles must differ within the index; of two alike the later
  // would win. This comes before FreeMenu because the label is read from the menu's own item.
  for (int i = 0; chosen && i < kHelpIndexCount; ++i)
    if (std::strcmp(chosen->label, HelpIndexAt(i).title) == 0) index = i;
  FreeMenu(m);
  if (index < 0) return 0;
  HelpIndexEntry e = HelpIndexAt(index);
  SetHelpTitle(e.title);
  ShowHelpTopic(e.name, HelpTitle());
  return 0;
}
