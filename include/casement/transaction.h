// Casement transactions: a set of typed fields and static labels shown in a
// window and edited by vread.
//
// The application owns the variables, prompts, pictures and label texts;
// the transaction keeps pointers to them. Records the library creates are
// released by FreeTransaction (or vread with its release flag).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "routine.h"
#include "screen.h"

struct TransactionRecord;

// --- routines ----------------------------------------------------------------
// Checks and hooks are called with the transaction; a null routine means
// the documented default. Each is a Routine (routine.h): a plain function,
// a lambda that captures what it needs, or a C function with its context.
using TransactionRoutine = Routine<int(TransactionRecord*)>;
// The input routine returns a key code or an event type (-15 mouse).
using InputRoutine = Routine<int(void* argument, TransactionRecord*)>;
// Called for an extended key the field editor has no use for.
using OtherKeyRoutine = Routine<int(TransactionRecord*, int key)>;
// Hook-key routines are called with (transaction, window).
using HookRoutine = Routine<int(TransactionRecord*, int window)>;
// A field's own check, called as the user leaves the field, its value
// stored in the variable: null accepts the value; a text refuses it and
// is shown in the message box ("" refuses with the bell alone). The text
// must last until the check is called again.
using FieldCheck = Routine<const char*(TransactionRecord*, int field)>;
// Shows a message of data entry to the user (null: ShowMessage).
using MessageRoutine = Routine<void(TransactionRecord*, const char* text)>;

// --- field type codes ------------------------------------------------------
enum FieldType : int16_t {
  INTEGER = 1,    // int16_t
  LONG = 2,       // int32_t
  COMMA = 3,      // int32_t, in units of the last input position
  DOLLAR = 4,     // int32_t, in units of the last input position
  UNSIGNED = 5,   // uint16_t
  ULONG = 6,      // uint32_t
  DOUBLE = 7,     // double
  DCOMMA = 8,     // double (not accepted by DefineField)
  DDOLLAR = 9,    // double (not accepted by DefineField)
  DDECIMAL = 10,  // double (not accepted by DefineField)
  STRING = 11,    // char array, NUL-terminated
  DATE = 12,      // char array
  TIME = 13,      // char array
  BOOLEAN = 14,   // int16_t, 0 or non-zero
  MEMO_FIELD = 15,
  SUBFORM_FIELD = 16,
  CONTROL_GROUP_FIELD = 17,
};
// "INTEGER" .. "BOOLEAN" for the codes 1 to 14, the designer's names; ""
// for any other code.
const char* FieldTypeName(int type);

// --- field flags -----------------------------------------------------------
enum : uint16_t {
  FF_SKIP = 0x0001,         // forward movement passes over it (not F8)
  FF_RIGHTJUST = 0x0002,    // text aligned to the right of the picture
  FF_MANDATORY = 0x0004,    // entry cannot end until validly left
  FF_VALIDATED = 0x0008,    // last left with a valid value
  FF_EDIT = 0x0010,         // Edit Enable: can be typed into
  FF_SELECT = 0x0020,       // Select Enable: defined, can be visited
  FF_NOECHO = 0x0080,       // shows the no-echo character
  FF_USEPREVIOUS = 0x0100,  // text kept from one vread to the next
  FF_STRIP = 0x0200,        // Strip Picture
  FF_ZOOM = 0x0200,         // memo fields: drawn into the form (same bit)
  FF_EXTERNAL = 0x0400,     // Use External: starts from the variable
  FF_ALTATTR = 0x0800,      // alternate attributes
  FF_JUMPMARK = 0x1000,     // target of F3 and F4
  FF_REFRESH = 0x2000,      // kept for the designer only
};

// --- transaction options ---------------------------------------------------
enum : uint16_t {
  TO_REFUSED = 0x0001,
  TO_ACCEPTED = 0x0002,
  TO_PRINTFIXED = 0x0004,
  TO_PRINTFIELDS = 0x0008,
  TO_CLEARWINDOW = 0x0010,
  TO_AUTOSKIP = 0x0020,
  TO_SCROLLABLE = 0x0040,
};

// --- codes a field run may return besides keys -----------------------------
enum : int {
  KEY_CLICK = 300,               // a click moved to another field
  KEY_IGNORED = 0xFFF1,          // an event of no interest (not a click)
  ABORT_REFUSED = 0xFF00,        // refused or abandoned: vread gives -120
  ABORT_NOMEMORY = 0xFF01,       // vread gives -103
  ABORT_FAILED = 0xFF02,         // vread gives -120
  ABORT_NOWINDOW = 0xFF03,       // vread gives -120
  ABORT_NOROOM = 0xFF04,         // a subform does not fit: -120
  ABORT_FIRST = ABORT_REFUSED,   // every code from here up is an abort
};

// Event type of a mouse event, as the input routine reports it.
constexpr int kMouseEventType = -15;

// --- data-entry attributes -------------------------------------------------
enum EntryRole : int {
  EA_PROMPT = 0,
  EA_CURRENT_PROMPT = 1,
  EA_FIELD = 2,
  EA_CURRENT = 3,     // current field with Edit Enable
  EA_PROTECTED = 4,   // field without Edit Enable
};

struct EntryAttributes {
  // In the order a form's parameters store them: five normals, then the
  // five alternates (used with Alt Attribute).
  int16_t normal[5] = {1, 9, 7, 15, 13};
  int16_t alternate[5] = {3, 4, 3, 12, 5};
};

// --- the program's variables -------------------------------------------------
// What a field's variable is. DK_NATIVE: as the field's type stores it
// (the table above), which is all a C program or DefineField says; any
// other kind is the type the program wrote, and data entry converts the
// value on the way in and out and refuses a value the variable cannot hold.
enum DataKind : int16_t {
  DK_END = 0,   // the NULL that ends a list of data pointers
  DK_TEXT,      // a character array (STRING, DATE, TIME), its size known
  DK_INT16,     // also an HWND, for a memo
  DK_UINT16,
  DK_INT32,
  DK_UINT32,
  DK_DOUBLE,
  DK_SUBFORM,   // a SubformRecord* that receives a subform or a ticker
  DK_INT8,
  DK_UINT8,
  DK_INT64,
  DK_UINT64,
  DK_BOOL,
  DK_FLOAT,
  DK_STRING,    // a std::string
  DK_NATIVE = DK_END,
};
// Says what the variable of a field defined with DefineField is, and its
// size in bytes (a char array's, so that data entry never writes past it).
// -105 for a kind the field's type does not take.
extern "C" int SetFieldVariable(TransactionRecord* t, int index, int kind, size_t size);
// Whether a field of this type takes a variable of this kind.
bool FieldTakesKind(int type, DataKind kind);

// --- records ----------------------------------------------------------------
struct FieldRecord {
  int16_t type = STRING;
  int16_t row = 0;
  int16_t prompt_col = -1;
  int16_t field_col = -1;
  int16_t width = 0;
  void* data = nullptr;             // the application's variable
  DataKind data_kind = DK_NATIVE;   // and what it is (SetFieldVariable)
  size_t data_size = 0;             // its bytes, when data_kind says
  char* text = nullptr;             // edit text (memo: the memo text)
  const char* prompt = nullptr;
  const char* picture = nullptr;
  uint16_t flags = 0;  // vread gives fields without Select Enable Skip Field
};

struct LabelRecord {
  int16_t row = 0;
  int16_t col = 0;
  int16_t attr = 0;
  const char* text = nullptr;
};

// One per field, owned by the transaction.
struct FieldWork {
  std::vector<char> own_text;       // storage of a text the library made
  bool text_is_own = false;         // field.text points into own_text
  char* app_text = nullptr;         // the application's text it replaced
  std::vector<char> previous;       // Use Previous copy (restored on abandon)
  bool has_previous = false;
  std::vector<unsigned char> backup;  // the variable as vread found it
  bool has_backup = false;
  std::string own_picture;          // picture vread made for the run
  bool made_picture = false;
  std::string memo_picture;         // "!" x text length, made by DefineField
  int16_t picture_length = 0;
  int16_t input_positions = 0;
  int16_t integer_positions = 0;
  // The field's own check and range (SetFieldCheck, SetFieldRange).
  FieldCheck check = nullptr;
  bool ranged = false;
  double minimum = 0, maximum = 0;
  std::string refusal;  // the range's message, made when it refuses
};

struct TransactionRecord {
  HWND window = 0;
  int previous_key = -1;
  int last_key = -1;
  uint16_t options = TO_PRINTFIXED | TO_PRINTFIELDS | TO_SCROLLABLE;
  InputRoutine input = nullptr;          // null: the standard input routine
  void* input_argument = nullptr;        // idle function for vwaitevent
  int16_t last_field = 0;
  int16_t first_field = 0;
  int16_t current_field = 0;
  int16_t last_label = -1;
  TransactionRoutine entry_check = nullptr;
  TransactionRoutine accept_check = nullptr;
  TransactionRoutine accepted_hook = nullptr;
  TransactionRoutine after_accept_hook = nullptr;
  TransactionRoutine refused_hook = nullptr;
  TransactionRoutine field_entry_check = nullptr;
  TransactionRoutine field_validation = nullptr;
  TransactionRoutine field_valid_hook = nullptr;
  TransactionRoutine field_invalid_hook = nullptr;
  OtherKeyRoutine other_key = nullptr;   // NewTransaction installs StandardOtherKey
  TransactionRoutine help = nullptr;
  TransactionRoutine escape = nullptr;   // NewTransaction installs StandardEscape
  TransactionRoutine refusal_check = nullptr;
  MessageRoutine message = nullptr;      // null: the library's message box
  FieldRecord* fields = nullptr;
  LabelRecord* labels = nullptr;
  FieldWork* work = nullptr;
  uint8_t no_echo = ' ';
  // A key that the next read returns before asking the input routine; a
  // control's action sets it to end a dialog (0 = none).
  int pending_key = 0;
  // With own_attributes set the transaction's prompts and fields use these
  // ten attributes instead of the library's (a form read from a resource
  // file brings the attributes it was designed with).
  bool own_attributes = false;
  EntryAttributes attributes;
  // Texts the transaction owns and releases with itself (the prompts,
  // pictures and labels of a form read from a resource file).
  // A deque, so that adding a text never moves the others.
  std::deque<std::string> own_texts;
};

// --- key table -------------------------------------------------------------
struct EntryKeys {
  int hook[4] = {0x3D00, 0x3E00, 0x3F00, 0x4000};  // F3, F4, F5, F6
  int abandon = 0x1B;         // Esc
  int back = 0x3C00;          // F2: back without validation
  int next = 0x09;            // Tab
  int next_word = 0x7400;     // Ctrl-Right
  int previous = 0x0F00;      // Shift-Tab
  int previous_word = 0x7300; // Ctrl-Left
  int down = 0x5000;
  int up = 0x4800;
  int right = 0x4D00;
  int left = 0x4B00;
  int home = 0x4700;
  int end = 0x4F00;
  int clear = 0x0B;           // Ctrl-K
  int enter = 0x0D;
  int finish = 0x0A;          // Ctrl-Enter
  int next_page = 0x4400;     // F10: next field
  int previous_page = 0x4300; // F9: previous field
  int skip_next = 0x4200;     // F8: next field without validation
  int skip_previous = 0x4100; // F7: previous field without validation
  int help = 0x3B00;          // F1
  int backspace = 0x08;
  int insert = 0x5200;
  int del = 0x5300;
  int page_up = 0x4900;
  int page_down = 0x5100;
  int page_left = 0x7700;     // Ctrl-Home
  int page_right = 0x7500;    // Ctrl-End
  int first = 0x8400;         // Ctrl-PgUp
  int last = 0x7600;          // Ctrl-PgDn
};

// --- hook table (one entry per hook key F3..F6) ----------------------------
struct EntryHook {
  int substitute = 0;                        // replaces the hook key (0 none)
  HookRoutine transaction_level = nullptr;   // run by vread's entry loop
  HookRoutine field_level = nullptr;         // run by the field editor
  HookRoutine subform_level = nullptr;       // run by a running subform
  HookRoutine subform_cell = nullptr;        // run by a subform cell editor
  HookRoutine memo = nullptr;                // run by a running memo
  HookRoutine control_group = nullptr;       // run by a running control group
  int16_t leave_without_validation = 0;
};

// The data-entry area's one library-wide state record.
struct EntryState {
  EntryAttributes attributes;
  EntryKeys keys;
  EntryHook hooks[4];
  const char* true_chars = "YyTt1";
  const char* false_chars = "NnFf0";
  // On (the default), the library says why it refuses a value as a field
  // or cell is left (an impossible date, a number that does not fit, a
  // mandatory field left empty) in a short message, as a field's own
  // check does. Off, the bell alone says it, as keys stored for the old
  // behaviour expect.
  bool say_refusals = true;
  bool events_ready = false;  // the library's EventRecord was prepared
  // The control-group kind's routines, registered by the dialog manager.
  const struct ControlGroupKind* control_groups = nullptr;
};

extern EntryState kzentry;

// Puts the key and hook tables and the attributes back to their defaults
// (the standard F3..F6 routines included).
void ResetEntryState();

// --- calls -------------------------------------------------------------------
// Those marked extern "C" are also the C view's (kzc.h).
TransactionRecord* NewTransaction(int fields, int labels, TransactionRoutine entry_check,
                                  TransactionRoutine field_validation,
                                  TransactionRoutine accept_check, TransactionRoutine help);
// The same for C, whose view calls it NewTransaction: the routines are
// plain functions, or NULL for none.
extern "C" TransactionRecord* NewTransactionFromC(int fields, int labels,
                                                  int (*entry_check)(TransactionRecord*),
                                                  int (*field_validation)(TransactionRecord*),
                                                  int (*accept_check)(TransactionRecord*),
                                                  int (*help)(TransactionRecord*));
// Which routine of a transaction SetTransactionRoutineWith gives.
enum : int {
  TR_ENTRY_CHECK = 0,
  TR_FIELD_VALIDATION = 1,
  TR_ACCEPT_CHECK = 2,
  TR_HELP = 3,
  TR_FIELD_ENTRY_CHECK = 4,
  TR_ESCAPE = 5,
  TR_ACCEPTED_HOOK = 6,
  TR_REFUSED_HOOK = 7,
};
// For C: one of the transaction's routines as a function and the context
// it is given back unchanged (a null function removes it); -105 for
// another `which`.
extern "C" int SetTransactionRoutineWith(TransactionRecord* t, int which,
                                         int (*routine)(void* context, TransactionRecord* t), void* context);
extern "C" int DefineField(TransactionRecord* t, int index, int type, int row, int prompt_col,
                const char* prompt, int field_col, int width, const char* picture, void* data,
                int strip);
extern "C" int SetLabel(TransactionRecord* t, int index, int row, int col, int attr, const char* text);
// The field's own check (FieldCheck), called after its picture and
// range are satisfied and before the transaction's field validation;
// null removes it.
int SetFieldCheck(TransactionRecord* t, int index, FieldCheck check);
// The same for C: a function and the context it is given back unchanged.
extern "C" int SetFieldCheckWith(TransactionRecord* t, int index,
                                 const char* (*check)(void* context, TransactionRecord* t, int field),
                                 void* context);
// Whether data entry says its own refusals in a message (1, the default)
// or rings the bell alone (0): kzentry.say_refusals, for C.
extern "C" int vsayrefusals(int on);
// The least and greatest value a numeric field takes, as the number is
// shown (a COMMA field of "99,999.99" holding 123450 shows 1234.50); a
// value outside is refused with "  The value must be from MIN to MAX".
// -105 for a field that is not numeric or a minimum above the maximum.
extern "C" int SetFieldRange(TransactionRecord* t, int index, double minimum, double maximum);
// Shows the text in the library's message box, over the screen, until a
// key or a click; with a transaction the key is read by its input routine.
extern "C" void ShowMessage(TransactionRecord* t, const char* text);
extern "C" int FreeTransaction(TransactionRecord* t);
// 0 accepted (or no field can take the cursor), -120 refused or abandoned,
// -103 out of memory, -105 bad transaction or window.
extern "C" int vread(TransactionRecord* t, HWND window, int release);

// --- library routines an application may install ---------------------------
// Field validation for DATE and TIME fields: 1 valid, 0 not.
int DateTimeCheck(TransactionRecord* t);
// Escape routine: sets the refused bit and returns 1 (abandon the entry).
int StandardEscape(TransactionRecord* t);
// Other-key routine: sounds the bell.
int StandardOtherKey(TransactionRecord* t, int key);
// Input routine: vwaitevent with the input argument as idle function.
int StandardInput(void* argument, TransactionRecord* t);
// Transaction-level hook routines of F3..F6.
int PreviousJumpMark(TransactionRecord* t, int window);
int NextJumpMark(TransactionRecord* t, int window);
int TopFieldOfView(TransactionRecord* t, int window);
int BottomFieldOfView(TransactionRecord* t, int window);
