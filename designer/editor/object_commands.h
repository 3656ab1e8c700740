// The Edit menu's object commands.
#pragma once

struct MenuItem;

int CopyCommand(MenuItem* item);
int MoveCommand(MenuItem* item);
int EditCommand(MenuItem* item);
int DeleteCommand(MenuItem* item);
// The placement checks of Copy (true) or Move at the cursor; the first
// failure is shown and false returned.
bool PlacementAllowed(bool copy);
