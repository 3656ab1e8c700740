// The form editor's own working state: the text being typed, the saved
// copy of an object under edit, the selection's block and markers, the
// subform being defined and the last arrow that drew a line.
// One record for the editor; the current form and the operation state
// belong to the shell's EditorState.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "designer/core/form_objects.h"
#include "designer/editor/background.h"
#include "designer/editor/subform_edit.h"

struct RowSnapshot {
  int row = -1;
  std::vector<uint8_t> cells;  // character, attribute per cell
  std::vector<std::pair<FormObject*, int16_t>> columns;  // objects of the row
};

struct EditWork {
  // Typing.
  std::string buffer;          // the text of the object being typed
  int return_row = 0, return_col = 0;  // cursor before the typing began
  bool edit_first_key = false; // the next printable key is Edit's first
  int16_t edit_attribute = 0;
  RowSnapshot edit_row;        // the row as Edit found it
  int dialog_mode = 1;         // 1 a new field, 3 a change
  bool dialog_redraw = false;  // the Alt Attribute choice changed

  // Selection.
  bool block_open = false;
  int anchor_row = 0, anchor_col = 0, anchor_view_row = 0, anchor_view_col = 0;
  int corner_row = 0, corner_col = 0;
  int block_top = 0, block_left = 0, block_height = 0, block_width = 0;
  HWND block_marker = 0;
  bool marker_up = false;      // a block selection's marker is shown
  struct SingleMarker {
    FormObject* object;
    HWND window;
  };
  std::vector<SingleMarker> singles;  // markers of objects toggled one by one

  // Subform definitions and their items.
  SubformEditing subform;

  // Background drawing (Background()).
  BackgroundWork background;

  // A click on the edit window's frame: sides to scroll towards.
  bool scroll_up = false, scroll_down = false, scroll_left = false, scroll_right = false;
};

EditWork& Work();
// Clears the record (a new run, or a test).
void ResetEditWork();

// --- shared helpers of the editor -------------------------------------------
// The edit window's record.
inline WindowRecord* EditRecord() { return vrecord(EditWindow()); }
// The subform being defined or edited, and its detail.
inline SubformEditing& SubformWork() { return Work().subform; }
inline SubformDetail& SubformWorkDetail() { return *SubformWork().object->subform; }
// A key that types a character.
inline bool PrintableKey(int key) { return key >= 0x20 && key < 0xFF; }
// Whether the column (or row) ranges a1..a2 and b1..b2 share a cell.
inline bool RangesMeet(int a1, int a2, int b1, int b2) { return a1 <= b2 && b1 <= a2; }
// The text an object shows (its record's), or "" when it has none.
const char* ObjectText(const FormObject* o);
// Replaces the object's own text with a copy sized to it; false without
// memory.
bool SetObjectText(FormObject* o, const std::string& text);
// The attribute the object is drawn in.
int ObjectAttribute(const FormObject* o);
// The atsay attribute typing uses now (current or default).
int AtsayTypingAttribute();
// Writes `count` background cells from (row, column).
void BlankCells(int row, int column, int count);
// Draws one object into the window cells.
void DrawObject(const FormObject* o);
void RedrawObjects();
// Moves the cursor, clamped inside the logical window.
void PutCursor(int row, int column);
void CursorAt(int& row, int& column);

// Insert-mode shift of a row from a column by count cells; false (with the
// bell) when it does not fit.
bool ShiftRow(int row, int column, int count);

// The selection (selection.cpp).
int SelectCommand(MenuItem* item);
// Misc. > Enable/Disable Bkgrnd Inclusion: while on, a block selection
// takes the background text inside it along with the objects.
int BackgroundInclusionCommand(MenuItem* item);
// Sets background inclusion and the command's label to match.
void SetBackgroundInclusion(bool on);
void EndSelection();
// The single-object toggle of Select on one object.
void ToggleSingle(FormObject* o);
void PlaceMarkers();
// Limits of the cursor while a selection exists: the selection's extent.
void SelectionExtent(int& rows, int& cols);
bool SelectionExists();
// A marker window (the selection's colours, cleared) and placing one so
// that its top-left cell covers form cell (row, col), clipped to the view.
HWND NewMarkerWindow(int rows, int cols);
void PlaceMarkerWindow(HWND marker, int row, int col, int rows, int cols);
// Mark and unmark a logical attribute for the block marker.
int MarkAttribute(int a);
int UnmarkAttribute(int a);

// The define and edit states (typing_state.cpp).
void DiscardTyping();     // Esc in the define state
void RestoreEdit();       // Esc in the edit state
void BeginEdit(FormObject* o);
void EndTyping();         // the define or edit state ends
// Typing (typing.cpp).
void FinishTyping();      // Enter
// A ticker placed at the cursor and its dialog (Enter in TICKER mode).
void StartTickerAtCursor();
