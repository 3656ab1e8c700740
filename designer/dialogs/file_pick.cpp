#include "designer/dialogs/file_pick.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "designer/core/form_name.h"
#include "designer/core/settings.h"
#include "designer/core/shown_name.h"
#include "casement/menu.h"
#include "platform/files.h"

namespace {

constexpr int kListRow = 3, kListColumn = 23, kListWidth = 16, kListRows = 9;
// A label stands from the list's third column and keeps two blank ones
// after it.
constexpr int kLabelMargin = 4;

struct PickList {
  MenuRecord* menu = nullptr;
  std::vector<std::string> labels;  // the menu keeps pointers to them
  std::vector<std::string> names;   // as stored on disk
  ~PickList() {
    if (menu) FreeMenu(menu);
  }
};

int screen_columns() { return kzscreen.columns > 0 ? kzscreen.columns : 80; }

}  // namespace

int ChooseFile(char* result, size_t size, const char* mask) {
  std::string folder = settings().default_directory;
  PickList list;
  try {
    plat::DirectorySearch search;
    for (bool found = search.first(FolderPath(folder, mask).c_str()); found; found = search.next())
      if (search.found().regular) list.names.push_back(search.found().name);  // only a plain file can be read
    if (list.names.empty()) return 0;
    // As wide as the longest name needs, up to the screen; a longer one is
    // shortened, and no two look alike.
    list.menu = NewMenu(MENU_VLIST);
    if (!list.menu) return -1;
    int frame_and_shadow = 2 + ((list.menu->options & MO_SHADOW) ? 1 : 0);
    int widest = screen_columns() - frame_and_shadow;
    std::vector<std::string> shown = ShownFileNames(list.names);
    size_t longest = 0;
    for (const std::string& s : shown) longest = std::max(longest, s.size());
    int width = std::clamp(static_cast<int>(longest) + kLabelMargin, kListWidth, widest);
    list.labels = DistinctShortenedNames(shown, static_cast<size_t>(width - kLabelMargin));
    SetMenuColors(list.menu, Colour(ColourRole::MenuTopBar), Colour(ColourRole::MenuWindow),
                  Colour(ColourRole::MenuUnselectedItem), Colour(ColourRole::MenuSelectedItem),
                  Colour(ColourRole::MenuProtectedItem), Colour(ColourRole::MenuDescription),
                  Colour(ColourRole::MenuXcelerator), Colour(ColourRole::MenuShadow));
    std::vector<MenuItem*> items;
    for (const std::string& label : list.labels) {
      MenuItem* it = AddMenuItem(label.c_str(), "", 0, 0, nullptr, list.menu, nullptr);
      if (!it) return -1;
      items.push_back(it);
    }
    SetMenuPosition(list.menu, kListRow, std::min(kListColumn, screen_columns() - frame_and_shadow - width));
    SetMenuWidth(list.menu, width);
    SetMenuRows(list.menu, kListRows);
    MenuItem* chosen = RunMenu(list.menu, nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] != chosen) continue;
      std::string path = FolderPath(folder, list.names[i]);
      if (path.size() + 1 > size) return -1;
      std::memcpy(result, path.c_str(), path.size() + 1);
      return 1;
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return -1;
}
