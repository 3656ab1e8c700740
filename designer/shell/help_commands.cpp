// Help as the designer offers it: F1 for the current situation, the menu
// bar's help routine, and the Help menu's two items.
#include "designer/shell/command_providers.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/help.h"
#include "designer/shell/help_topics.h"
#include "casement/menu.h"

namespace {

// The item highlighted in the deepest open pulldown of the menu bar (a
// title when no pulldown is open); null while the bar has no highlight.
MenuItem* bar_highlight() {
  MenuRecord* m = gScreen.menu;
  if (!m || !m->top) return nullptr;
  MenuItem* it = m->top->highlighted;
  while (it && (it->state & MS_OPEN) && it->first_child && it->first_child->group &&
         it->first_child->group->highlighted)
    it = it->first_child->group->highlighted;
  return it;
}

// The command topic of a menu item: an item that opens a sub-pulldown
// leads where its items lead; titles and About lead nowhere.
int topic_of(const MenuItem* it) {
  if (!it || !it->parent) return kNoHelpTopic;
  if (it->first_child) it = it->first_child;
  for (int c = 0; c < kCommandCount; ++c)
    if (gScreen.items[c] == it) return CommandHelpTopic(static_cast<CommandId>(c));
  return kNoHelpTopic;
}

void choose_and_show() {
  HelpChoice choice = ChooseHelpTopic(gLoop.help_topic, gEditor.op_state, gEditor.mode);
  gLoop.help_topic = choice.number;
  if (choice.title) SetHelpTitle(choice.title);
  ShowHelpTopic(choice.name, HelpTitle());
}

}  // namespace

void ShowHelp() {
  int n = gLoop.help_topic;
  if (n >= kFirstDialogTopic && n <= kLastDialogTopic) SetHelpTitle(HelpTopicTitle(n));
  choose_and_show();
}

int MenuHelp(MenuItem*) {
  int n = gLoop.help_topic;
  if (n == kFieldDialogTopic || n == kSubformItemDialogTopic) {
    // A type pick list of a dialog: the dialog's own topic.
    SetHelpTitle(HelpTopicTitle(n));
    ShowHelp();
    return 0;
  }
  n = topic_of(bar_highlight());
  gLoop.help_topic = n;
  SetHelpTitle(n != kNoHelpTopic ? HelpTopicTitle(n) : "");
  choose_and_show();
  return 0;
}

int DialogHelp(TransactionRecord*) {
  ShowHelp();
  return 0;
}

CommandHandler HelpHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::HelpAbout: return AboutHandler;
    case CommandId::HelpHelp: return HelpIndexHandler;
    default: return nullptr;
  }
}

MenuHelpHook DesignerMenuHelp() { return MenuHelp; }
