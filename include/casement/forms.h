// Casement forms: a form designed in Scrivo and saved in a resource file,
// read into a transaction that the application runs with vread.
//
//   char CustName[35];
//   int ZipCode;
//   HWND NoteWin;                      // receives the memo's window
//   static DATAPTR p[] = {CustName, &ZipCode, &NoteWin, NULL};
//   struct transdata ret = ReadTransaction((HWND)0, "demo", p, NULL,
//                                          LOADALL | WINFROMFILE | MAKEWINVIS);
//   if (_kzerror != KZSUCCESS) ... ReadTransactionMessage() says why ...
//   vread(ret.trans, ret.window, YES);
//
// No start-up call is needed first: the window system starts with the
// first window, as it always does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "resource.h"
#include "special_fields.h"
#include "transaction.h"
#include "screen.h"

// vread's release flag.
enum : int { NO = 0, YES = 1 };

// --- ReadTransaction's flags ---------------------------------------------------
enum : int {
  // Also the form's atsays (as the transaction's labels) and its
  // background: the window image with its background text and line
  // drawing, and the screen's background character and attribute.
  LOADALL = 0x0001,
  // Builds the form's window from the file's window record: size, view,
  // place, frame, titles and shadow. Without it the transaction runs in
  // the parent window (or, with parent 0, in the window the application
  // passes to vread).
  WINFROMFILE = 0x0002,
  // Shows the form's window on top of the others.
  MAKEWINVIS = 0x0004,
};

// --- data pointers ----------------------------------------------------------------
// What a data pointer addresses (DataKind, transaction.h); ReadTransaction
// matches it with the type of the field it is bound to.
namespace kzforms_detail {
template <typename T>
constexpr DataKind KindOf() {
  if constexpr (std::is_same_v<T, SubformRecord*>) return DK_SUBFORM;
  else if constexpr (std::is_same_v<T, std::string>) return DK_STRING;
  else if constexpr (std::is_same_v<T, bool>) return DK_BOOL;
  else if constexpr (std::is_same_v<T, float>) return DK_FLOAT;
  else if constexpr (std::is_same_v<T, double>) return DK_DOUBLE;
  else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
                     std::is_same_v<T, short> || std::is_same_v<T, unsigned short> ||
                     std::is_same_v<T, int> || std::is_same_v<T, unsigned> || std::is_same_v<T, long> ||
                     std::is_same_v<T, unsigned long> || std::is_same_v<T, long long> ||
                     std::is_same_v<T, unsigned long long>) {
    constexpr bool sign = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return sign ? DK_INT8 : DK_UINT8;
    else if constexpr (sizeof(T) == 2) return sign ? DK_INT16 : DK_UINT16;
    else if constexpr (sizeof(T) == 4) return sign ? DK_INT32 : DK_UINT32;
    else return sign ? DK_INT64 : DK_UINT64;
  } else {
    return DK_END;
  }
}
}  // namespace kzforms_detail

// One entry of the list of data pointers: the variable's address with its
// kind and, for a character array, its size, so that a field is never
// bound to a variable it would write past. Made implicitly from a
// character array, from the address of a variable of the program's own
// type (any integer, bool, float, double, std::string, an HWND or a
// SubformRecord*), and from NULL.
struct DATAPTR {
  void* address = nullptr;
  DataKind kind = DK_END;
  size_t size = 0;  // bytes of the variable

  constexpr DATAPTR() = default;
  constexpr DATAPTR(std::nullptr_t) {}
  template <size_t N>
  constexpr DATAPTR(char (&text)[N]) : address(text), kind(DK_TEXT), size(N) {}
  template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
  constexpr DATAPTR(T* variable)
      : address(variable), kind(kzforms_detail::KindOf<T>()), size(sizeof(T)) {
    static_assert(kzforms_detail::KindOf<T>() != DK_END,
                  "a data pointer addresses a char array, an integer, bool, float, double or "
                  "std::string variable, an HWND (for a memo) or a SubformRecord* (a ticker or subform)");
  }
};

// A character buffer that is not an array (its size given).
constexpr DATAPTR DataText(char* buffer, size_t size) {
  DATAPTR p;
  p.address = buffer;
  p.kind = buffer ? DK_TEXT : DK_END;
  p.size = size;
  return p;
}

// --- the transaction's routines ----------------------------------------------------
// Routines ReadTransaction installs in the new transaction; a null member
// leaves the transaction's default. The whole table may be NULL.
struct TransactionHooks {
  TransactionRoutine entry_check = nullptr;
  TransactionRoutine field_validation = nullptr;  // DATE and TIME fields keep the date/time check when null
  TransactionRoutine accept_check = nullptr;
  TransactionRoutine help = nullptr;
  TransactionRoutine accepted_hook = nullptr;
  TransactionRoutine refused_hook = nullptr;
  TransactionRoutine field_entry_check = nullptr;
  TransactionRoutine field_valid_hook = nullptr;
  TransactionRoutine field_invalid_hook = nullptr;
  InputRoutine input = nullptr;   // with input_argument
  void* input_argument = nullptr;
};

// What ReadTransaction gives back: the transaction and the window it runs
// in (0 when there is none: then the application passes its own to vread).
struct transdata {
  TransactionRecord* trans = nullptr;
  HWND window = 0;
};

// Reads the form `form` from its resource file (".FRM" added when the
// name has no extension) and builds its transaction: one field per
// data-entry field in data-entry order (fields, memo fields, tickers and
// subforms), bound to the data pointers in order. The list ends at its
// NULL and must hold exactly one pointer per data-entry field:
//   - a field's variable, of a type that holds its values: any integer
//     type for INTEGER, LONG, COMMA, DOLLAR, UNSIGNED and ULONG, a bool
//     or any integer for BOOLEAN, a float or double for DOUBLE, and for
//     STRING, DATE and TIME a std::string or a char array at least one
//     longer than its picture; a value the variable cannot hold is
//     refused in data entry as a number too big for its field is;
//   - a memo field's pointer is an HWND variable, which receives the
//     memo's window (its text: GetMemoText);
//   - a ticker's and a subform's pointer is a SubformRecord* variable,
//     which receives the library's record (GetTickerText, GetCellText).
// Variables are written only when the whole form was built.
//
// Returns the transaction and window with _kzerror KZSUCCESS, or an empty
// transdata with _kzerror set and nothing left behind:
//   -105 a bad argument, unknown flags, a list that does not match the
//        form's fields (too few or too many pointers, a variable that does
//        not fit its field), a field type data entry does not take;
//   -101 a parent that is not a window;
//   -107 the file cannot be opened or read, or is damaged;
//   -103 out of memory; a window error (-109, -112, ...) building windows.
// ReadTransactionMessage() says what went wrong.
//
// The application owns what it receives: FreeTransaction (or vread with
// YES) for the transaction, vdelete for the window and the memo windows,
// FreeSubform for subforms and tickers; vexit releases them all.
transdata ReadTransaction(HWND parent, const char* form, const DATAPTR* data, const TransactionHooks* hooks,
                          int flags);
// The same with the list's length known: a list without its NULL ends at
// the array's end.
transdata ReadTransaction(HWND parent, const char* form, const DATAPTR* data, size_t count,
                          const TransactionHooks* hooks, int flags);
template <size_t N>
transdata ReadTransaction(HWND parent, const char* form, DATAPTR (&data)[N], const TransactionHooks* hooks,
                          int flags) {
  return ReadTransaction(parent, form, data, N, hooks, flags);
}
template <size_t N>
transdata ReadTransaction(HWND parent, const char* form, const DATAPTR (&data)[N], const TransactionHooks* hooks,
                          int flags) {
  return ReadTransaction(parent, form, data, N, hooks, flags);
}

// The bytes of the char array a STRING, DATE or TIME field's variable
// needs: its picture (or the default picture of its type and width) and
// the terminator; only the input positions when the picture is stripped
// (FF_STRIP).
size_t FieldTextBytes(const ResourceField& field);

// The forms area's one state record.
struct FormsState {
  std::string message;  // why the last ReadTransaction failed
};
extern FormsState kzforms;

// The message of the last ReadTransaction that failed ("" after one that
// succeeded), e.g. "Error opening resource file demo.FRM for read".
extern "C" const char* ReadTransactionMessage();
