// Subform editing: a SUBFORM drawn on the form, its definition bar (the
// subform's row opened to its full width in the "Subform Def Bar" colour,
// on which one template is typed per item), starting and ending a
// definition, the item-edit state, and what the object operations do with
// a subform.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/subform_detail.h"

// The editor's subform state (a member of EditWork).
struct SubformEditing {
  FormObject* object = nullptr;  // the subform being defined or edited
  bool defining = false;         // its definition bar is open for its items
  int current = -1;              // the item typed or edited (index), or -1
  int edited = -1;               // an existing item whose template is retyped
  int selected = -1;             // the item under the item marker
  bool new_item = false;         // the current item was made by this typing
  bool item_typing = false;      // keys go into the current item
  bool load_pending = false;     // the next key loads the current item's template
  bool first_key = false;        // the next printable key is the item edit's first
  int shift = 0;                 // columns shifted by insert-mode typing in this edit
  std::string text;              // the current item's characters
  HWND item_marker = 0;
  int return_row = 0, return_col = 0;  // the cursor before the subform was started
  // The cells of a bar's row right of its seven marker cells, as they were
  // before the bar was opened.
  const FormObject* saved_owner = nullptr;
  int saved_row = -1, saved_col = 0;
  std::vector<uint8_t> saved_cells;
  // Edit on an existing subform: the subform as it was, for a cancel.
  bool has_backup = false;
  SubformDetail backup;
  int16_t backup_row = 0, backup_col = 0, backup_width = 0;
};

// The attribute a SUBFORM object is shown in.
constexpr int kSubformShownAttr = 3;

// --- drawing (subform_bar.cpp) ------------------------------------------------
// The subform as an object: its saved row put back, the outline when
// "Subform Outline" is on, "SUBFORM" in attribute 3. A subform whose
// definition is in progress shows its bar instead.
void DrawSubformObject(const FormObject* o);
// The bar with every item's template; the row is saved first when no
// saved row exists. The cursor goes to the subform's first cell.
void OpenDefinitionBar(FormObject* o);
// The same without moving the cursor (a selected subform shows its bar).
void ShowDefinitionBar(FormObject* o);
// The row given back and the subform drawn as an object.
void CloseDefinitionBar(FormObject* o);
// A bar opened only to show a selected subform's columns is closed.
void CloseIdleBar();
// The bar's cells drawn again from the items (nothing else changes).
void DrawDefinitionBar(const FormObject* o);
// The saved row put back when it belongs to the subform.
void RestoreSavedRow(const FormObject* o);
// The outline drawn or erased (with the form's clear character).
void DrawSubformOutline(const FormObject* o, int screen_rows, int max_columns, bool erase);
// The cells the outlines of "Subform Outline" take in a form of `rows` by
// `cols` cells: the box around each of the slot's subforms, less the cells
// its objects cover. The outline is the designer's, not the form's: Test
// Form and what is saved of a form give these cells the clear character.
void ForEachOutlineCell(const FormSlot& slot, int rows, int cols, const std::function<void(int row, int col)>& cell);
// What leaves the form with a subform: its saved row and its outline.
void SubformLeaving(const FormObject* o);
// Moves the header and every item (Move, Insert Line, Delete Line).
void MoveSubform(FormObject* o, int row, int column);
// The Subform Def Bar attribute of the customisation.
int DefinitionBarAttr();
// Insert-mode shift on the bar from a column to its last column; false
// (with the bell) when it is refused.
bool ShiftDefinitionBar(int row, int column, int count);
// Writes `count` blanks on the bar from the column.
void BlankBarCells(int row, int column, int count);

// --- the definition (subform_definition.cpp) --------------------------------
bool SubformDefining();
// Enter in SUBFORM mode, or the palette's "Start": a new subform at the
// cursor through the definition dialog. 0 when confirmed, -1 otherwise.
int StartSubformDefinition();
// Edit on the one selected SUBFORM: the definition dialog on it, then the
// item-edit state.
void BeginSubformEdit(FormObject* o);
void EndSubformDefinition();
// The palette's "Cancel": a new subform discarded, an edited one restored.
void CancelSubformDefinition();

// --- typing on the bar (subform_typing.cpp) -------------------------------
// Every key of the typing handler in SUBFORM mode.
void SubformKey(int key);
// A left-button release on the edit window while a definition is in
// progress (the cursor already moved there when the cell is in the form).
void SubformClick(int row, int column);
void FinishSubformItem();
void DiscardSubformItem();
void CancelSubformItemEdit();
// A new empty item at the cursor column, appended to the subform; -1
// without memory (reported).
int NewSubformItem();

// --- the item-edit state (subform_items.cpp) --------------------------------
bool SubformItemSelected();
// Select on an item while a definition is in progress: true when the
// command was the subform's.
bool SubformSelectCommand();
// Copy, Move, Edit and Delete with an item selected: true when handled.
bool SubformCopyCommand();
bool SubformMoveCommand();
bool SubformEditCommand();
bool SubformDeleteCommand();
void SelectSubformItem(int item);
void CloseItemMarker();
// The item marker over its item at the cursor.
void PlaceItemMarker();
// While an item is selected the cursor keeps it on the bar: the columns
// the cursor may take.
bool ItemCursorRange(int& first, int& last);
