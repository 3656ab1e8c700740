// The one way the designer's dialogs run. A dialog says what it is (its
// window, its transaction and controls, its help topic) and RunDialog does
// the rest in the same order for every one of them: the dialog colours,
// the window, the build (a failure reported once the window is gone), the
// help topic while vread runs, then everything freed, the window deleted
// and the colours put back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/core/scoped_value.h"
#include "designer/dialogs/dialog_colours.h"
#include "casement/dialog.h"
#include "casement/special_fields.h"

// What a dialog builds on its window, freed together: its control groups
// in the order they were made, then its transaction, then what was handed
// over with AlsoFree.
class DialogParts {
 public:
  DialogParts() = default;
  ~DialogParts();
  DialogParts(const DialogParts&) = delete;
  DialogParts& operator=(const DialogParts&) = delete;

  TransactionRecord* t = nullptr;
  // A control group on field `index` of the transaction, in the dialog's
  // colours (StyleGroup); null, with _kzerror set, when it cannot be made.
  ControlGroup* Group(int index);
  void AlsoFree(std::function<void()> release);
  // An entry of a logical attribute number: two digits bound to `variable`
  // (FF_EXTERNAL), its prompt (or none) at prompt_col. While RunDialog runs
  // the dialog a number outside the logical attributes is refused as the
  // entry is left (the dialog manager's AttributeEntryCheck, before the
  // dialog's own field validation). False when it cannot be defined.
  bool AttributeEntry(int index, int row, int prompt_col, const char* prompt, int entry_col, int16_t* variable);
  bool IsAttributeEntry(int index) const;
  // An entry of text that may be longer than its place (a path): it
  // scrolls as a ticker does and holds up to `room` characters. It starts
  // with `text` and, when the parts are freed, leaves what it holds in
  // `text`, blanks at the ends removed. False when it cannot be made.
  bool LongEntry(int index, int row, int prompt_col, const char* prompt, int col, int width, size_t room,
                 std::string& text);
  // What the long entry of field `index` holds now, blanks at the ends
  // removed.
  std::string LongEntryText(int index) const;
  // A ticker shows its text only once drawn: RunDialog draws them all
  // on the dialog's window before it reads it.
  void DrawLongEntries(HWND w) const;
  bool HasAttributeEntries() const { return !attribute_entries_.empty(); }

 private:
  std::vector<ControlGroup*> groups_;
  std::vector<std::function<void()>> releases_;
  std::vector<int> attribute_entries_;
  struct Long {
    int index;
    SubformRecord* ticker;
    std::unique_ptr<std::string> mask, buffer;  // the ticker keeps pointers to both
  };
  std::vector<Long> long_entries_;
};

// RunDialog's result when the window or the dialog could not be made (the
// failure was reported); otherwise it returns vread's (KZSUCCESS: OK).
constexpr int kDialogNotMade = 1;

// Makes the dialog's window; a negative handle means it could not, and was
// reported.
using DialogWindowMaker = std::function<HWND()>;
// Builds the dialog on the window into `parts`; false, with _kzerror set,
// when it could not.
using DialogBuilder = std::function<bool(DialogParts& parts, HWND window)>;

int RunDialog(int help_topic, const DialogWindowMaker& make_window, const DialogBuilder& build);
