// Background text, line drawing and the whole-row commands of the form
// editor: the cells of the form that are no objects.
#pragma once
#include <cstdint>

struct MenuItem;

// What background drawing keeps between keys: a part of the editor's one
// record (Work().background).
struct BackgroundWork {
  int previous_arrow = 0;  // the last arrow key that drew, for corners
};
BackgroundWork& Background();

// --- typing (background_typing.cpp) -----------------------------------------
// A key that reached the typing handler in BKGRND mode, graphic set off.
void TypeBackgroundKey(int key);
// Writes one character at the cursor as background text: refused with the
// bell on an object or while a selection exists; shifts the row in insert
// mode; marks the form modified; moves the cursor right.
void WriteBackgroundChar(int ch);
// The attribute background text is written in now (current or default).
int BackgroundTypingAttribute();

// --- line drawing (line_draw.cpp) ------------------------------------------
// The line character for an arrow key after the previous one: an index
// into the form's six line-drawing characters (0 horizontal, 1 vertical,
// 2 top-left, 3 top-right, 4 bottom-right, 5 bottom-left).
int LineCharIndex(int previous_arrow, int key);
// An arrow key in BKGRND mode with line drawing on: draws or deletes at the
// cursor. True when the cursor then moves as an ordinary arrow key does.
bool LineDrawStep(int key);

// --- rows (row_lines.cpp) ----------------------------------------------------
int InsertLineCommand(MenuItem* item);
int DeleteLineCommand(MenuItem* item);

// --- erasing (erase_lines.cpp), and what the row commands share with it ------
int EraseToEndOfLineCommand(MenuItem* item);
int EraseToEndOfFormCommand(MenuItem* item);
int EraseAllCommand(MenuItem* item);
// True (after the bell) while an object is being typed or edited: the
// row and erase commands would pull it from under the typing.
bool RowCommandRefused();
// Ends a selection in progress before objects are destroyed or moved.
void LeaveSelectionForRows();
// The current form's row r blanked from column `from` to its last column.
void BlankRowFrom(int row, int from);

// --- Display Graphic (graphic_display.cpp) ---------------------------------
int DisplayGraphicCommand(MenuItem* item);
