// Completing the definition of a field, memo or ticker through its dialog.
#pragma once

struct FormObject;

// Runs the object's dialog (the field, memo or ticker dialog) and keeps or
// abandons the definition.
void CompleteFieldDefinition();
// Runs the ticker dialog and keeps or abandons the ticker.
void CompleteTickerDefinition();
// Edit of a ticker: the edit state, and the dialog at once.
void EditTicker(FormObject* o);
