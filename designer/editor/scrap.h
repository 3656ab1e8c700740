// The scrap: the designer's clipboard, shared by the three forms. Its
// objects live outside every form's object list; they are linked in one
// circular list through prev_selected/next_selected, and through prev/next
// in the same order, so that freeing an object list frees the scrap too.
// Nothing in the scrap is shared with a form.
#pragma once
#include <vector>

#include "designer/core/form_objects.h"

struct MenuItem;

// The scrap's objects in order (empty when the scrap is).
std::vector<FormObject*> ScrapObjects();
// Frees every scrap object with its records; the head becomes null.
void EmptyScrap();
// Appends an object (out of every list) to the scrap.
void AppendToScrap(FormObject* object);

// The three commands, each called with its menu item.
int CutToScrapCommand(MenuItem* item);
int CopyToScrapCommand(MenuItem* item);
int PasteFromScrapCommand(MenuItem* item);

// Saves the selected block's background into the scrap window, moving it
// out of the form (Cut) or copying it. False, with background inclusion
// switched off, when the window cannot be made.
bool SaveScrapBackground(bool move);
// Deletes the scrap window, if there is one.
void DropScrapBackground();
