// Help: the help window that shows one topic, the help index, the About
// box and the menu bar's help routine. ShowHelp and DesignerMenuHelp are
// declared with the other hooks in command_providers.h.
#pragma once
#include <string>
#include <vector>

struct MenuItem;
struct TransactionRecord;

// Reads the topic from the help file and shows it under the title until a
// key or a button press. A help file that cannot be read gets the OK
// message box instead; a topic the file lacks gets a note in the window.
void ShowHelpTopic(const char* topic, const char* title);

// The menu bar's (and the pick lists') help routine.
int MenuHelp(MenuItem* item);
// The help routine a dialog hands to the dialog manager
// (SetTransactionHelp): ShowHelp for the topic the dialog has set.
int DialogHelp(TransactionRecord* t);
// The Help item (the help index) and the About item.
int HelpIndexHandler(MenuItem* item);
int AboutHandler(MenuItem* item);

// The title buffer: the title of the topic about to be shown.
void SetHelpTitle(const char* title);
const char* HelpTitle();

// The rows the help window shows of a topic's text: its first two lines
// give way to the title and rule rows; every other line is cut into rows
// of at most `width` columns at blanks (a word longer than a row is cut
// where the row ends), control characters become blanks and tabs go to
// the next multiple of 8. At most `rows` rows.
std::vector<std::string> HelpTextRows(const std::string& text, int width, int rows);
