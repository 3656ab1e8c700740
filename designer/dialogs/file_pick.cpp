#include "designer/dialogs/file_pick.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "designer/core/settings.h"
#include "casement/menu.h"
#include "platform/files.h"

namespace {

constexpr int kListRow = 3, kListColumn = 23, kListWidth = 16, kListRows = 9;

int colour(ColourRole r) { return settings().colour(r); }

struct PickList {
  MenuRecord* menu = nullptr;
  std::vector<std::array<char, kDisplayNameRoom>> labels;
  std::vector<std::string> names;  // as stored on disk
  ~PickList() {
    if (menu) FreeMenu(menu);
  }
};

}  // namespace

std::string DisplayFileName(const std::string& name) {
  size_t dot = name.rfind('.');
  std::string base = name.substr(0, dot), ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.size() > 8) base.resize(8);
  if (ext.size() > 3) ext.resize(3);
  std::string out(12, ' ');
  for (size_t i = 0; i < base.size(); ++i) out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[i])));
  out[8] = '.';
  for (size_t i = 0; i < ext.size(); ++i)
    out[9 + i] = static_cast<char>(std::toupper(static_cast<unsigned char>(ext[i])));
  return out;
}

std::string FileNameLeaf(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  const char* other = std::strrchr(path, '/');
  if (other > slash) slash = other;
  return slash ? slash + 1 : path;
}

int ChooseFile(char* result, size_t size, const char* mask) {
  const Settings& st = settings();
  std::string prefix = std::string(st.default_directory) + "\\";
  std::string pattern = prefix + mask;
  PickList list;
  try {
    plat::DirectorySearch search;
    for (bool found = search.first(pattern.c_str()); found; found = search.next()) {
      if (!search.found().regular) continue;  // only a plain file can be read
      std::array<char, kDisplayNameRoom> label{};
      std::snprintf(label.data(), label.size(), "%s", DisplayFileName(search.found().name).c_str());
      list.labels.push_back(label);
      list.names.push_back(search.found().name);
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  if (list.names.empty()) return 0;
  list.menu = NewMenu(MENU_VLIST);
  if (!list.menu) return -1;
  SetMenuColors(list.menu, colour(ColourRole::MenuTopBar), colour(ColourRole::MenuWindow),
                colour(ColourRole::MenuUnselectedItem), colour(ColourRole::MenuSelectedItem),
                colour(ColourRole::MenuProtectedItem), colour(ColourRole::MenuDescription),
                colour(ColourRole::MenuXcelerator), colour(ColourRole::MenuShadow));
  std::vector<MenuItem*> items;
  for (auto& label : list.labels) {
    MenuItem* it = AddMenuItem(label.data(), "", 0, 0, nullptr, list.menu, nullptr);
    if (!it) return -1;
    items.push_back(it);
  }
  SetMenuPosition(list.menu, kListRow, kListColumn);
  SetMenuWidth(list.menu, kListWidth);
  SetMenuRows(list.menu, kListRows);
  MenuItem* chosen = RunMenu(list.menu, nullptr);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] != chosen) continue;
    std::string path = prefix + list.names[i];
    if (path.size() + 1 > size) return -1;
    std::memcpy(result, path.c_str(), path.size() + 1);
    return 1;
  }
  return -1;
}
