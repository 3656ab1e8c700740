// Form parameters and default parameters, the default field flags, form
// titles, the form's shadow and reordering the data-entry objects.
#pragma once
#include <cstdint>

#include "designer/core/param_records.h"
#include "designer/core/settings.h"

struct FormObject;
struct MenuItem;

// parameter_commands.cpp: form and default parameters, titles, shadow,
// reorder.
CommandHandler ParameterHandlerOf(CommandId c);

// --- form and default parameters (form_parameters_dialog.cpp) --------------
// The size rules both dialogs' OK checks share: the refusal message, or
// null when the sizes are acceptable.
const char* WindowSizeRefusal(const WindowParameters& wp, int screen_rows, int screen_cols);
// True when every object of the list lies inside a logical window of that
// size.
bool ObjectsFitIn(const FormObject* head, int rows, int cols);

// Runs FORM PARAMETERS on the current form (nothing when the item is
// disabled). 1 OK, -1 Cancel or a failure to open.
int FormParametersDialog(MenuItem* item);
// Runs DEFAULT PARAMETERS on the program's default records. 1 OK, -1 not.
int DefaultParametersDialog();
// Edits the default field flags of `record` (the one a parameter dialog
// edits); the boxes are stored at once. Always returns to the caller.
int FieldAttributesDialog(FormParameters& record);

// --- titles and shadow (title_dialog.cpp, shadow_dialog.cpp) --------------
// What the title and shadow dialogs edit: their callers fill it in before
// and read it after.
struct TitleShadowVariables {
  int16_t justification = 0;  // 0 left, -3 centred, -2 right
  int16_t title_attr = 0;
  int16_t shadow_direction = 0;
  char shadow_char[2] = {};   // the character and a NUL
  int16_t shadow_attr = 0;
};

constexpr int kTitleBufferRoom = 62;  // at most 60 characters are typed

// One title: the caller's label with its entry at `entry_col`, editing
// `buffer` (kTitleBufferRoom bytes) and the justification and attribute of
// `v`. 1 confirmed, -1 Cancel or a failure to open (reported).
int TitleDialog(const char* label, int entry_col, char* buffer, TitleShadowVariables& v);
// Sides in WindowParameters' order.
enum TitleSide { TITLE_SIDE_TOP = 0, TITLE_SIDE_RIGHT = 1, TITLE_SIDE_BOTTOM = 2, TITLE_SIDE_LEFT = 3 };
// Edit > Form Title > Top/Bottom/Left/Right on the current form.
int FormTitleCommand(int side);

// The shadow of `v`: 1 confirmed, -1 Cancel or a failure to open.
int ShadowDialog(TitleShadowVariables& v);
int FormShadowCommand(MenuItem* item);
// Stores the direction and moves or narrows the physical window so that
// the shadow stays on a screen of `screen_rows` rows. Unknown directions
// change nothing.
void ApplyShadowDirection(WindowParameters& wp, int direction, int screen_rows);

// --- reorder fields (reorder_dialog.cpp) ------------------------------------
struct ReorderRecord {
  int16_t number = 0;
  char type[15] = {};
  char name[32] = {};
  FormObject* object = nullptr;  // for a pair: the prompt
};
constexpr int kReorderPage = 14;

// Fills numbered[k] for every data-entry number k and, when `atsays` is not
// null, one record per atsay in list order.
void BuildReorderList(ReorderRecord* numbered, int count, ReorderRecord* atsays, int atsay_count,
                      FormObject* head);
// 1 when the new order became the current form's list, 0 when it was
// refused (its message shown, nothing changed).
int ApplyReorder(ReorderRecord* numbered, int count, ReorderRecord* atsays, int atsay_count);
// Shows records first..last: 0 OK, -1 Cancel or Esc, 2 PREV, 3 NEXT.
int ReorderFieldsDialog(ReorderRecord* records, int first, int last, bool paging);
int ReorderFieldsCommand(MenuItem* item);
