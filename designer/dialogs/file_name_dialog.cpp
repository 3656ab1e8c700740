/*
 * Edits a name through a modal dialog with one text entry. The caller's text is copied into a
 * local buffer, which the build step binds to the entry, and the trimmed result goes back only
 * after RunDialog ends with KZSUCCESS. Any other ending therefore leaves the caller's name as it
 * was.
 */
#include "designer/dialogs/file_name_dialog.h"

#include <cstdio>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/settings.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/run_dialog.h"

namespace {

constexpr int kRows = 7, kCols = 76, kScreenRow = 8, kScreenCol = 2;
constexpr int kEntryRow = 1, kEntryCol = 12, kButtonRow = 3, kOkCol = 48, kCancelCol = 62, kInfoRow = 5;

std::string trimmed(const char* s) {
  std::string t = s;
  size_t a = t.find_first_not_of(' ');
  // An entry of nothing but blanks gives an empty string. For "  ab " the first non-blank is at 2
  // and the last at 3, so two characters from 2 are kept.
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

}  // namespace

int FileNameDialog(const char* title, int help_topic, const char* extension, char* name, size_t room) {
  if (!name || room < static_cast<size_t>(kFileNameEntryWidth) + 1) return -1;
  // The entry edits a buffer of exactly its width.
  char entry[kFileNameEntryWidth + 1] = {};
  std::snprintf(entry, sizeof entry, "%s", name);
  char info[kCols];
  // The precisions bound the line: 11 + 32 + 14 + 3 is 60 characters, which fits in the 76-byte
  // buffer with its NUL.
  std::snprintf(info, sizeof info, "Directory: %.32s   Extension: %.3s", settings().default_directory, extension);
  int rc = RunDialog(
      help_topic, [&] { return OpenDialogWindow(kRows, kCols, kScreenRow, kScreenCol, title, true); },
      [&](DialogParts& b, HWND) {
        TransactionRecord* t = b.t = NewTransaction(2, 1, nullptr, nullptr, nullptr, up::DialogHelp);
        if (!t || DefineField(t, 0, STRING, kEntryRow, 1, "File Name:", kEntryCol, kFileNameEntryWidth, nullptr,
                              entry, 0) < 0)
          return false;
        t->fields[0].flags |= FF_EXTERNAL;
        if (SetLabel(t, 0, kInfoRow, 1, DialogLabelAttribute(), info) < 0) return false;
        ControlGroup* buttons = b.Group(1);
        if (!buttons || !AddOkCancel(buttons, kButtonRow, kOkCol, kCancelCol)) return false;
        t->input = ReadDialogKey;
        return true;
      });
  if (rc != KZSUCCESS) return -1;
  std::snprintf(name, room, "%s", trimmed(entry).c_str());
  return 1;
}
