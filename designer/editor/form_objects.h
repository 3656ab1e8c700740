// The form's objects: FormObject, its detail records and the object lists.
#pragma once
#include <cstdint>

#include "designer/shell/editor_state.h"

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
};

struct AtsayDetail {
  int16_t attribute = 0;
  char* text = nullptr;  // owned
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

// Frees every object of a circular object list, with its detail records.
void FreeObjectList(FormObject* head);
// Frees one object (already unlinked) and what only it owns.
void FreeObject(FormObject* object);
