#include "designer/dialogs/file_name_dialog.h"

#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/settings.h"
#include "designer/core/shown_name.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/run_dialog.h"
#include "platform/files.h"

namespace {

constexpr int kFileNameRows = 7, kFileNameCols = 76, kScreenRow = 8, kScreenCol = 2;
constexpr int kEntryRow = 1, kEntryCol = 12, kButtonRow = 3, kOkCol = 48, kCancelCol = 62, kInfoRow = 5;
constexpr char kDirectoryLabel[] = "Directory: ", kExtensionLabel[] = "   Extension: ";

// The default directory and the extension on the row under the buttons:
// the folder shortened in the middle when the row is too narrow for it.
std::string info_row(const char* extension) {
  std::string tail = std::string(kExtensionLabel) + extension;
  size_t room = kFileNameCols - 2 - 1 - (sizeof kDirectoryLabel - 1) - tail.size();
  return kDirectoryLabel + ShortenedName(ShownFileName(settings().default_directory), room) + tail;
}

}  // namespace

int FileNameDialog(const char* title, int help_topic, const char* extension, std::string& name) {
  std::string entry = ShownFileName(name);  // cells, as typed
  std::string info = info_row(extension);
  int rc = RunDialog(
      help_topic, [&] { return OpenDialogWindow(kFileNameRows, kFileNameCols, kScreenRow, kScreenCol, title, true); },
      [&](DialogParts& b, HWND) {
        TransactionRecord* t = b.t = NewTransaction(2, 1, nullptr, nullptr, nullptr, up::DialogHelp);
        if (!t || !b.LongEntry(0, kEntryRow, 1, "File Name:", kEntryCol, kFileNameEntryWidth,
                               plat::max_path_length(), entry))
          return false;
        if (SetLabel(t, 0, kInfoRow, 1, DialogLabelAttribute(), info.c_str()) < 0) return false;
        ControlGroup* buttons = b.Group(1);
        if (!buttons || !AddOkCancel(buttons, kButtonRow, kOkCol, kCancelCol)) return false;
        t->input = ReadDialogKey;
        return true;
      });
  if (rc != KZSUCCESS) return -1;
  name = TypedFileName(entry, name);
  return 1;
}
