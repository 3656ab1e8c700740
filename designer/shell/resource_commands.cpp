// File > Load ("Load Existing Form") and File > Read Window ("Read In
// Window File").
#include <cstdio>
#include <cstring>
#include <string>

#include "designer/dialogs/file_pick.h"
#include "designer/dialogs/message_box.h"
#include "designer/shell/file_messages.h"
#include "designer/shell/resource_reader.h"
#include "designer/shell/resource_texts.h"
#include "designer/shell/save_commands.h"
#include "designer/core/window_parameters.h"
#include "casement/resource.h"
#include "designer/core/form_objects.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/shell/slots.h"
#include "casement/window_file.h"
#include "casement/menu.h"
#include "designer/core/loop_state.h"
#include "platform/files.h"

namespace {

constexpr size_t kPathRoom = 1024;  // the default directory and any file name


void show_again() {
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
}

int load_form(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  FormSlot& s = CurrentSlot();
  if (s.in_use()) PlaceEditView(false);
  char path[kPathRoom];
  std::string mask = std::string("*.") + settings().resource_extension;
  int chosen = ChooseFile(path, sizeof path, mask.c_str());
  // The full edition asks before a changed form is replaced; Cancel (or a
  // save that did not happen) loads nothing.
  if (chosen == 1 && !KeepChangesOfCurrentForm()) chosen = -1;
  if (chosen == 1) {
    // Looked at only now: Save As may just have named the form.
    if (!s.path.empty()) {
      vclear(s.edit_window);
      DiscardFormObjects();
    }
    bool loaded = LoadResourceFile(path) == 0;
    NameCurrentForm(loaded ? path : nullptr);
    // A failed load over an unnamed form leaves its objects: still changed.
    if (loaded || !s.objects) ClearModified();
  } else if (chosen == 0) {
    ShowMessageBox(kNoResourceFilesMessage);
  }
  show_again();
  return 0;
}

// What Read Window says of a file that gave no window. The full edition
// says why a file did not open; a damaged one has the message of both
// editions.
std::string window_file_failure(int code, const char* path) {
  if (code == KZ_NOMEMORY) return kOutOfMemoryMessage;
  if (gLoop.full_edition && !plat::open_failure_reason(path).empty())
    return MessageAboutUnopenedFile(kWindowFileOpenFailedMessage, path);
  return kWindowFileReadErrorMessage;
}

// The window is read before the old one goes, so that a file that cannot
// be read leaves the form with a window to edit.
int read_window(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  // The form is cleared before the file is chosen: the full edition asks
  // first about a changed one.
  if (!KeepChangesOfCurrentForm()) return 0;
  FormSlot& s = CurrentSlot();
  vclear(s.edit_window);
  DiscardFormObjects();
  char path[kPathRoom];
  int chosen = ChooseFile(path, sizeof path, "*.win");
  if (chosen == 0) ShowMessageBox(kNoWindowFilesMessage);
  if (chosen != 1) {
    show_again();
    return 0;
  }
  int h = vreadwindow(0, WF_HIDDEN, path);
  if (h <= 0) {
    ShowMessageBox(window_file_failure(h, path).c_str());
    show_again();
    return 0;
  }
  PlaceEditView(false);
  vdelete(s.edit_window, 0);
  s.edit_window = static_cast<HWND>(h);
  WindowRecord* w = vrecord(s.edit_window);
  // The form takes the window file's frame string, or none.
  const ResourceWindow read = StoredWindowOf(*w);
  s.window.frame_string[0] = 0;
  TakeWindowParameters(read.record, read.titles.text, s.window);
  s.clear_attr = w->clear_attr;
  // The edit view shows the form without its titles and shadow; Show
  // Actual Form puts them back from the parameters.
  static const int kSides[4] = {TITLE_TOP, TITLE_RIGHT, TITLE_BOTTOM, TITLE_LEFT};
  for (int side : kSides) vtitle(s.edit_window, side, -1, -1, nullptr);
  vshadow(s.edit_window, 0, 0, 0);
  vusecursor(s.edit_window, 1);
  show_again();
  MarkModified();
  return 0;
}

}  // namespace

CommandHandler ResourceHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::FileLoad: return load_form;
    case CommandId::FileReadWindow: return read_window;
    default: return nullptr;
  }
}
