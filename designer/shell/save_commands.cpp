#include "designer/shell/save_commands.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/dialogs/file_name_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/core/form_name.h"
#include "designer/core/shown_name.h"
#include "designer/shell/file_messages.h"
#include "designer/shell/form_store.h"
#include "designer/shell/shell_texts.h"
#include "designer/shell/slots.h"
#include "casement/menu.h"
#include "platform/files.h"

namespace {

// The two file name dialogs: titles and help topics.
constexpr char kSaveFormAsTitle[] = " Save Form As ";
constexpr char kSaveWindowTitle[] = " Save Window File ";
constexpr int kSaveFormTopic = 2, kSaveWindowTopic = 3;
constexpr char kWindowExtension[] = "WIN";


// The form's file name as messages show it, or its slot's name while it
// has none.
std::string shown_name(const FormSlot& s) { return s.path.empty() ? kSlotNames[&s - gSlots] : ShownFileOfMessage(s.path); }

// What is asked before the file is replaced: a file that may not be
// written is refused; one whose permission bits allow no writing, and the
// form's own file changed on disk since it was loaded or last saved, are
// replaced only on YES.
bool may_replace(const std::string& path, const FileStamp* since) {
  SaveTarget t = LookAtSaveTarget(path.c_str(), since);
  if (t.read_only) {
    ShowMessageBox(MessageAboutFile(kSaveReadOnlyMessage, path).c_str());
    return false;
  }
  if (t.no_write_bits && !AskYesNo(MessageAboutFile(kSaveReadOnlyQuestion, path).c_str(), 0)) return false;
  return !t.changed || AskYesNo(MessageAboutFile(kSaveChangedQuestion, path).c_str(), 0);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, const FileStamp* since = nullptr) {
  if (!may_replace(path, since)) return false;
  std::string reason;
  int rc = SaveFileSafely(path.c_str(), bytes.data(), bytes.size(), PlatformSaveServices(), &reason);
  if (rc == SAVE_DONE) return true;
  if (rc == SAVE_NAME && plat::is_directory(path.c_str())) ShowMessageBox(kSaveFolderNameMessage);
  else ShowMessageBox(MessageAboutFile(kSaveFailedMessage, path, WordedReason(reason)).c_str());
  return false;
}

bool write_form(const std::string& path) {
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodeResourceFile(StoredCurrentForm());
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return false;
  }
  FormSlot& s = CurrentSlot();
  // Only the form's own file can have changed under it.
  bool own = !s.path.empty() && plat::resolve_name(path.c_str()) == s.path;
  if (!write_file(path, bytes, own ? &s.stamp : nullptr)) return false;
  s.stamp = StampOfFile(path.c_str());
  ClearModified();
  return true;
}

// The entry's first text: the form's own name, without its folder when
// that is the default directory, so that saving again needs only OK.
std::string first_name(const FormSlot& s, const char* extension) {
  if (s.path.empty()) return "";
  std::string leaf = FileNameLeaf(s.path.c_str());
  std::string folder = s.path.substr(0, s.path.size() - leaf.size());
  size_t dot = leaf.rfind('.');
  std::string stem = leaf.substr(0, dot);
  // The form's own file keeps its spelling; another kind gets its
  // extension by the name's case.
  bool own_kind = dot != std::string::npos && ::strcasecmp(leaf.c_str() + dot + 1, extension) == 0;
  bool in_default = FolderPath(settings().default_directory, leaf) == s.path;
  return (in_default ? "" : folder) + (own_kind ? leaf : stem + "." + ExtensionFor(stem, extension));
}

// Asks for a file name until one is given that may be written, or the
// dialog is left: the path, or "" when nothing is to be written.
std::string ask_file_name(const char* title, int topic, const char* extension, const std::string& first) {
  std::string name = first;
  for (;;) {
    if (FileNameDialog(title, topic, extension, name) != 1) return "";
    SaveName n = ReadSaveName(name.c_str(), settings().default_directory.c_str(), extension);
    if (n.refusal) {
      ShowMessageBox(n.refusal);
      continue;
    }
    std::string folder = n.path.substr(0, n.path.size() - FileNameLeaf(n.path.c_str()).size());
    if (!folder.empty() && !plat::is_directory(folder.c_str())) {
      char message[96];
      std::snprintf(message, sizeof message, kSaveNoDirectoryMessage,
                    ShortenedName(ShownFileName(folder), kMessageNameWidth).c_str());
      ShowMessageBox(message);
      continue;
    }
    if (plat::is_directory(n.path.c_str())) {
      ShowMessageBox(kSaveFolderNameMessage);
      continue;
    }
    if (plat::file_exists(n.path.c_str()) && !AskYesNo(kSaveReplaceQuestion, 0)) continue;
    return n.path;
  }
}

bool save_as() {
  FormSlot& s = CurrentSlot();
  const char* extension = settings().resource_extension;
  std::string path = ask_file_name(kSaveFormAsTitle, kSaveFormTopic, extension, first_name(s, extension));
  if (path.empty() || !write_form(path)) return false;
  NameCurrentForm(path.c_str());
  return true;
}

bool save() {
  const FormSlot& s = CurrentSlot();
  return s.path.empty() ? save_as() : write_form(s.path);
}

int save_command(MenuItem* item) {
  if (!ItemDisabled(item)) save();
  return 0;
}

int save_as_command(MenuItem* item) {
  if (!ItemDisabled(item)) save_as();
  return 0;
}

// The form's window as a window file that vreadwindow takes back: a
// window that would not fit the screen is refused before anything is
// written.
int save_window_command(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodeWindowFile(StoredFormWindow(true));
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return 0;
  }
  StoredWindowRecord r;
  DecodeWindowRecord(bytes.data(), bytes.size(), r);
  if (CheckWindowRecord(r, kzscreen.rows, kzscreen.columns) != KZSUCCESS) {
    ShowMessageBox(kSaveWindowOffScreenMessage);
    return 0;
  }
  std::string path =
      ask_file_name(kSaveWindowTitle, kSaveWindowTopic, kWindowExtension, first_name(CurrentSlot(), kWindowExtension));
  if (!path.empty()) write_file(path, bytes);
  return 0;
}

// The printout's name: the form's with the print extension, or the slot's
// name in the default directory while the form has none.
std::string print_path(const FormSlot& s) {
  const char* extension = settings().print_extension;
  if (s.path.empty()) {
    std::string slot = kSlotNames[&s - gSlots];
    return FolderPath(settings().default_directory, slot + "." + ExtensionFor(slot, extension));
  }
  std::string leaf = FileNameLeaf(s.path.c_str());
  std::string stem = leaf.substr(0, leaf.rfind('.'));
  return s.path.substr(0, s.path.size() - leaf.size()) + stem + "." + ExtensionFor(stem, extension);
}

int print_command(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  std::string path = print_path(CurrentSlot());
  std::string text;
  try {
    text = WindowAsText(StoredFormWindow(true));
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kOutOfMemoryMessage);
    return 0;
  }
  if (!write_file(path, std::vector<uint8_t>(text.begin(), text.end()))) return 0;
  char message[96];
  std::snprintf(message, sizeof message, kPrintedMessage, ShownFileOfMessage(path).c_str());
  ShowMessageBox(message);
  return 0;
}

}  // namespace

CommandHandler SaveHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::FileSave: return save_command;
    case CommandId::FileSaveAs: return save_as_command;
    case CommandId::FileSaveWindow: return save_window_command;
    case CommandId::FilePrint: return print_command;
    default: return nullptr;
  }
}

bool KeepChangesOfCurrentForm() {
  const FormSlot& s = CurrentSlot();
  if (!gLoop.full_edition || !s.in_use() || !s.modified) return true;
  char question[96];
  std::snprintf(question, sizeof question, kSaveChangesQuestion, shown_name(s).c_str());
  switch (AskYesNoCancel(question)) {
    case 1: return save();
    case 0: return true;
    default: return false;
  }
}

bool KeepChangesOfEveryForm() {
  if (!gLoop.full_edition) return true;
  for (int i = 0; i < kSlotCount; ++i) {
    if (!gSlots[i].in_use() || !gSlots[i].modified) continue;
    if (gEditor.current != i) SwitchToForm(i);
    if (!KeepChangesOfCurrentForm()) return false;
  }
  return true;
}

bool ConfirmQuit() { return AskYesNo(kQuitQuestion, 0) && KeepChangesOfEveryForm(); }
