// Shared inside ReadTransaction: the form as read from its file, the
// matching of data pointers with its fields, and the building of its
// transaction and window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "casement/forms.h"
#include "casement/resource.h"

namespace forms {

// What the form's parameter block says about running it.
struct FormLook {
  EntryAttributes attributes;  // the ten prompt and field attributes
  int16_t title_attr = 0;      // for window titles whose attribute is negative
  int16_t screen_char = ' ', screen_attr = 1;
  int16_t no_echo = 0;         // 0: the library's
  uint16_t options = 0;        // the transaction's Print Fixed .. Scrollable
  uint8_t colours[65] = {};    // colour bytes of logical attributes 0..64
};
// False when an attribute lies outside 0..64.
bool DecodeFormLook(const uint8_t* block, FormLook& look);

// One data-entry object in data-entry order (the order of the file).
struct FormEntry {
  uint16_t tag = TAG_FIELD;  // TAG_FIELD, TAG_MEMO, TAG_TICKER or TAG_SUBFORM
  ResourceField field;       // a field, memo field or ticker
  ResourceSubform subform;   // a subform
  const std::string& name() const { return tag == TAG_SUBFORM ? subform.name : field.name; }
};

// The whole form, read and checked. Memo windows it still holds are
// deleted with it.
struct FormContents {
  StoredWindowRecord window;
  std::string titles[4];  // top, right, bottom, left
  FormLook look;
  std::vector<FormEntry> entries;
  std::vector<ResourceAtsay> atsays;
  std::vector<uint8_t> image;

  FormContents() = default;
  FormContents(const FormContents&) = delete;
  FormContents& operator=(const FormContents&) = delete;
  ~FormContents();
};

// Reads the file into `form`; RES_OK or the reader's code, with `expand`
// saying why an expansion failed.
ResourceResult ReadForm(const char* path, FormContents& form);

// printf into a string (messages are short: at most 320 characters).
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// "field", "memo field", "ticker" or "subform".
const char* EntryKindName(const FormEntry& e);

// A failure: the library's code and what to tell the application.
struct Failure {
  int code = KZSUCCESS;
  std::string message;
  bool failed() const { return code != KZSUCCESS; }
};

// Checks the data pointers (`count` of them, the NULL not counted)
// against the form's entries: one each, each a variable its field can
// take. `form_name` is the name the messages use.
Failure MatchPointers(const FormContents& form, const DATAPTR* data, size_t count, const std::string& form_name);

// What a build made, released in reverse when the build fails.
struct Built {
  HWND window = 0;             // the form's window, when built here
  TransactionRecord* transaction = nullptr;
  std::vector<SubformRecord*> subforms;  // subforms and tickers, by entry
  std::vector<HWND> memos;               // memo windows, by entry (0 for others)
  void Release();
};

// The form's window from its record, placed from the parent's first cell
// when a parent is given; hidden and empty.
Failure BuildFormWindow(const FormContents& form, HWND parent, Built& built, const std::string& form_name);
// The transaction with every entry bound to its pointer (and with LOADALL
// the atsays as labels). Draws nothing.
Failure BuildTransaction(FormContents& form, const DATAPTR* data, const TransactionHooks* hooks, bool load_all,
                         Built& built, const std::string& form_name);
// What the built form shows before data entry: with LOADALL the window
// image (object cells cleared), then the tickers and the subforms whose
// Ghost value is set. Cannot fail.
void DrawForm(const FormContents& form, const Built& built, HWND window, bool load_all);

}  // namespace forms
