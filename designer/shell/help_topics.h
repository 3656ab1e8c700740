// The help topics: the names the help file uses and the titles the help
// window shows, for the dialogs, the menu commands and the modes, and the
// choice of topic for the designer's current situation.
#pragma once
#include "designer/core/settings.h"

// Help topic numbers: 0 none, 1 the designer itself, 2..31 dialogs,
// 32..76 menu commands.
constexpr int kNoHelpTopic = 0;
constexpr int kDesignerHelpTopic = 1;
constexpr int kFirstDialogTopic = 2;
constexpr int kLastDialogTopic = 31;
constexpr int kFirstCommandTopic = 32;
constexpr int kLastCommandTopic = 76;
constexpr int kFieldDialogTopic = 17;
constexpr int kSubformItemDialogTopic = 24;
constexpr int kEditTopic = 41;
constexpr int kHelpCommandTopic = 44;
constexpr int kSelectTopic = 63;

// Room for the longest window title and its terminator.
constexpr int kHelpTitleRoom = 48;

// The topic name of a number ("None" for 0 and for numbers no table has)
// and its window title ("" likewise). Number 1 has no entry of its own:
// the mode decides (see ChooseHelpTopic).
const char* HelpTopicName(int number);
const char* HelpTopicTitle(int number);
// Mode topics, in mode order (PROMPT..BKGRND); out of range gives PROMPT's.
const char* ModeTopicName(int mode);
const char* ModeTopicTitle(int mode);

// The command topic a menu command leads to; 0 for About and the titles.
int CommandHelpTopic(CommandId c);

// What F1 shows: the number the topic number becomes, the topic name and
// the title to put in the title buffer (null: keep what the buffer holds).
struct HelpChoice {
  int number;
  const char* name;
  const char* title;
};
HelpChoice ChooseHelpTopic(int number, int op_state, int mode);

// The help index: the seven mode titles, then the titles of 32..76.
constexpr int kHelpIndexCount = 7 + (kLastCommandTopic - kFirstCommandTopic + 1);
struct HelpIndexEntry {
  const char* name;
  const char* title;
};
HelpIndexEntry HelpIndexAt(int index);
