// The form's objects: FormObject, its detail records and the object lists,
// with the placing rules every operation checks.
#pragma once
#include <cstdint>
#include <vector>

#include "designer/core/editor_state.h"

struct WindowRecord;

// The field record shared by a PROMPT and its FIELD, MEMO or TICKER: the
// prompt's text and the field's data are two halves of one library field.
struct FieldDetail {
  char* prompt_text = nullptr;   // owned
  char* display_text = nullptr;  // owned: the field's picture template as typed
  char* picture = nullptr;       // owned
  uint16_t flags = 0;            // field flags; bit 11 = alternate attributes
  int16_t type = 11;             // field type code (STRING until defined)
  int16_t screen_width = 0;      // a ticker's width on screen
  int users = 0;                 // objects that point at this record
  struct MemoDetail* memo = nullptr;  // owned, for a MEMO
};

// A memo field's window and its defaults.
struct MemoDetail {
  HWND window = 0;  // the memo's own library window
  int16_t rows = 0, cols = 0;
  int16_t frame = 0;
  int16_t wordwrap = 0, zoom = 0, autoscroll = 0;
  char frame_string[12] = {};  // the window's frame text (the window keeps a pointer)
};

struct AtsayDetail {
  int16_t attribute = 0;
  char* text = nullptr;  // owned, sized to the atsay
};

struct SubformDetail;  // subform editing's record

struct FormObject {
  FormObject* prev = nullptr;
  FormObject* next = nullptr;
  FormObject* prev_selected = nullptr;
  FormObject* next_selected = nullptr;
  char name[32] = {};
  char type_name[12] = {};
  int16_t number = 0;
  int16_t kind = PROMPT;
  int16_t row = 0, column = 0;
  int16_t rel_row = 0, rel_column = 0;
  int16_t width = 0;
  int16_t attribute = 0;
  int16_t paired = 0;
  void* test_object = nullptr;
  // The kind's own record (one of these, by kind).
  FieldDetail* field = nullptr;
  AtsayDetail* atsay = nullptr;
  SubformDetail* subform = nullptr;
};

// A SUBFORM counts as this many cells for hit tests, blocks and blanking.
constexpr int kSubformCells = 7;

// Cells an object occupies on its row.
int ObjectCells(const FormObject* o);

// Frees every object of a circular object list, with its detail records.
void FreeObjectList(FormObject* head);
// Frees one object (already unlinked) and what only it owns.
void FreeObject(FormObject* object);

// --- the current form's object list ----------------------------------------
// A zeroed object appended to the list; null (library error out of memory)
// when memory runs out.
FormObject* NewObject();
// NewObject, placed at the cursor and initialised for its kind, pairing a
// FIELD with the unpaired PROMPT just before it on its row; null when
// memory runs out (nothing is left over).
FormObject* CreateObjectAtCursor(int kind);
// Unlinks the object and frees it; a partner keeps the shared record. A
// SUBFORM first gives the form back what it drew (up::SubformLeaving).
void DestroyObject(FormObject* object);
// Takes the object out of the list without freeing it.
void UnlinkObject(FormObject* object);
// Puts an unlinked object into the list right after `after`.
void LinkObjectAfter(FormObject* object, FormObject* after);

// The first object in list order covering the cell; null if none.
FormObject* ObjectAt(int row, int column);
// True when the object placed at (row, column) would share a cell with
// another object (not SUBFORMs; selected ones only with include_selected).
bool Overlaps(const FormObject* object, int row, int column, bool include_selected);
// The first unpaired PROMPT on the object's row ending left of its column.
FormObject* FindPromptFor(const FormObject* object);
// The object whose field record is shared with this one, or null.
FormObject* PartnerOf(const FormObject* object);

// Gives a copy (already placed at its target) its own detail records;
// false when memory runs out. New numbers come from the form's counters.
bool CloneDetail(FormObject* copy, const FormObject* source);
// A new object of the current form copied from `source` (every member but
// the list links) at (row, column), with its own detail records; null when
// memory runs out (nothing is left behind).
FormObject* CopyObjectAt(const FormObject* source, int row, int column);
// The same for a copy kept outside every form (the scrap): it keeps its
// source's number, touches no form, and a FIELD, MEMO or TICKER shares the
// record of `prompt_copy` (the copy of its own prompt) when one is given.
bool CloneDetachedDetail(FormObject* copy, const FormObject* source, FormObject* prompt_copy);

// The name an object goes by: a field's, memo's or ticker's own, a
// subform's in its record; "" for the others.
const char* ObjectName(const FormObject* o);
// True when another field, memo, ticker or subform of the form has the
// object's name.
bool ObjectNameClashes(const FormObject* o);
// True when the object placed at (row, column) lies inside a form of that
// size (a subform with its whole table).
bool ObjectFitsAt(const FormObject* o, int row, int column, int rows, int cols);

// A FIELD, MEMO or TICKER.
bool FieldLike(const FormObject* o);
// The object after o in list order, or null at the end of the list.
FormObject* ObjectAfter(const FormObject* o, const FormObject* head);
// A PROMPT and the object after it form a pair.
bool PairsWith(const FormObject* prompt, const FormObject* next);
// Renumbers the form in list order and rebuilds its counts.
void RenumberForm(FormSlot& slot);
// Frees every object of the current form (the selection goes first) and
// sets its counters to zero.
void DiscardFormObjects();

// --- the selection list ------------------------------------------------------
void SelectObject(FormObject* object);
void UnselectObject(FormObject* object);
bool IsSelected(const FormObject* object);
// The selected objects in selection order (empty without a selection).
std::vector<FormObject*> SelectedObjects();
