// Casement dialog box manager: push buttons, check boxes and radio buttons
// gathered in control groups, each group occupying one field (type 17) of a
// data-entry transaction run by vread.
//
// Labels and bound variables belong to the application and must outlive
// the dialog; controls and groups are released by FreeControlGroup.
#pragma once
#include <cstdint>
#include <vector>

#include "transaction.h"
#include "screen.h"

// Control kinds.
enum ControlKind : int16_t { PUSHBUTTON = 1, CHECKBOX = 2, RADIOBUTTON = 3 };

// Control state bits.
enum : uint8_t {
  CS_ENDS_DIALOG = 0x04,  // pressing ends the dialog (push buttons)
  CS_MARKED = 0x08,       // marked check box, chosen radio button, default push button
};

// Control group option bits.
enum : uint16_t {
  CG_EXACTCASE = 0x0008,  // accelerators compared with exact case
  CG_NOMOVE = 0x0010,     // the cursor and view are not moved to the current control
};

struct Control;
struct ControlGroup;

// Actions are called with the control after it was pressed; a push
// button's action returns the key the pressing produces (0 = none). Each
// is a Routine (routine.h): a function, a lambda with its captures, or a C
// function with its context.
using ControlAction = Routine<int(Control*)>;
using ControlHelpRoutine = Routine<int(Control*)>;

struct ControlGroup {
  Control* first = nullptr;    // the group's first control set
  Control* current = nullptr;  // control that has the cursor
  TransactionRecord* transaction = nullptr;
  int16_t field_index = 0;
  int16_t normal_attr = 1;     // labels of controls that are not marked
  int16_t marked_attr = 1;     // labels of marked controls
  int16_t accel_attr = 13;     // the accelerator letter inside a label
  const char* button_frame = SINGLEFRAME;
  const char* default_frame = DOUBLEFRAME;  // around the marked push button
  int16_t check_off = 0x20;
  int16_t check_on = 0x58;     // "X"
  int16_t radio_off = 0x20;
  int16_t radio_on = 0x07;
  int help_key = 0x3B00;       // F1
  int next_key = 0x09;         // Tab: ends the group, the transaction moves on
  int extra_key = -1;          // ends the group (none by default)
  int backspace_key = 0x08;    // ends the group
  int previous_key = 0x0F00;   // Shift-Tab: ends the group, the transaction moves back
  int down_key = 0x5000;
  int right_key = 0x4D00;
  int up_key = 0x4800;
  int left_key = 0x4B00;
  int press_keys[2] = {0x20, 0x0D};  // Space, Enter
  int accept_key = 0x0A;       // Ctrl-Enter: ends the group and accepts the dialog
  int cancel_key = 0x1B;       // Esc: ends the group and cancels the dialog
  uint16_t options = 0;

  // The bound variables as the running vread found them, put back when
  // the entry is abandoned.
  std::vector<int16_t> saved_values;
  bool values_saved = false;
};

struct Control {
  ControlGroup* group = nullptr;
  Control* next_set = nullptr;      // links between the sets of a group
  Control* previous_set = nullptr;  // (kept on each set's first control)
  Control* next = nullptr;          // circular list of one set
  Control* previous = nullptr;
  const char* label = nullptr;      // kept, not copied
  uint8_t accelerator = 0;
  ControlHelpRoutine help = nullptr;  // null: the transaction's help routine
  ControlAction action = nullptr;
  int16_t kind = PUSHBUTTON;
  int16_t row = 0;
  int16_t col = 0;
  int16_t end_col = 0;              // column + label length - 2
  int16_t cursor_offset = 0;        // cursor and mark character inside the label
  uint8_t state = 0;
  int16_t* value = nullptr;         // 1 while marked, 0 while not (null = none)
};

// A new group bound to field `index` of the transaction, which becomes a
// control-group field. Null with _kzerror -105 (null transaction, bad
// index) or -103.
ControlGroup* NewControlGroup(TransactionRecord* t, int index);
// Links a new control after the last member of `set_member`'s set, or
// starts a new set when it is null. Null with -105 (null group or label,
// negative row or column, kind not 1..3, a set member of another group)
// or -103.
Control* AddControl(const char* label, int accelerator, int cursor_offset, int kind, int row,
                    int col, Control* set_member, ControlGroup* group, int16_t* value,
                    ControlAction action);
// A group and its first control in one call; the group, or null (and the
// field is left undefined).
ControlGroup* NewControl(TransactionRecord* t, int index, const char* label, int accelerator,
                         int cursor_offset, int kind, int row, int col, int16_t* value,
                         ControlAction action);
// Releases every control of every set and the group. -105 for null. It
// does not touch the transaction, which may already be released.
int FreeControlGroup(ControlGroup* group);
// The routine the help key calls when the control has none.
int SetTransactionHelp(TransactionRecord* t, TransactionRoutine help);

// Standard push-button actions: the result ends the dialog accepted
// (the group's accept key) or cancelled (its cancel key).
int AcceptButton(Control* c);
int CancelButton(Control* c);

// Field validation for dialogs whose number entries hold logical
// attributes: the current field, when it is an INTEGER entry, must hold
// 0 to 64; otherwise it is valid. 1 valid, 0 not (data entry then puts the
// entry's value back and sounds the bell).
int AttributeEntryCheck(TransactionRecord* t);

// The control's set: the first control of the set it belongs to.
Control* ControlSetHead(Control* c);
// Redraws every control of the group in its window.
int DrawControlGroup(ControlGroup* group);

// The values of the variables bound to a group's controls are taken when
// vread starts and put back when the entry is abandoned, like every other
// variable of the transaction.
void SaveControlGroupValues(ControlGroup* group);
// Puts back the saved values of every control group of the transaction.
void RestoreControlGroupValues(TransactionRecord* t);
