/*
 * Builds, runs and frees a vertical menu whose items come from one fixed table of type names. The
 * caller builds the list, runs it and then frees it, and the struct carries the menu and item
 * pointers between those calls. A run turns the wanted name into a type code, highlights the item
 * labelled with that code's name, and writes the chosen label to both outputs.
 */
#include "designer/dialogs/type_pick_list.h"

#include <cstdio>
#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/field_types.h"
#include "designer/core/test_form_hooks.h"
#include "casement/transaction.h"
#include "casement/menu.h"

namespace {

struct PickType {
  const char* name;
  char accelerator;
};
const PickType kPickTypes[kPickTypeCount] = {{"INTEGER", 'I'}, {"UNSIGNED", 'U'}, {"DATE", 'D'},  {"TIME", 'T'},
                                             {"BOOLEAN", 'B'}, {"LONG", 'L'},     {"ULONG", 'U'}, {"COMMA", 'C'},
                                             {"DOLLAR", 'D'},  {"DOUBLE", 'D'},   {"STRING", 'S'}};

}  // namespace

bool BuildTypePickList(TypePickList& list, int screen_row, int screen_col, int rows) {
  // The old pointers are dropped without freeing, so a list that is already built must go through
  // FreeTypePickList first.
  list = TypePickList{};
  MenuRecord* m = NewMenu(MENU_VLIST);
  if (!m) return false;
  for (int i = 0; i < kPickTypeCount; ++i) {
    list.items[i] = AddMenuItem(kPickTypes[i].name, "", kPickTypes[i].accelerator, 0, nullptr, m, nullptr);
    if (!list.items[i]) {
      FreeMenu(m);
      list = TypePickList{};
      return false;
    }
  }
  SetMenuRows(m, rows);
  SetMenuWidth(m, 11);
  SetMenuPosition(m, screen_row, screen_col);
  // F1 in the list: the dialog's own topic.
  SetMenuHelp(m, up::MenuHelp);
  list.menu = m;
  return true;
}

void FreeTypePickList(TypePickList& list) {
  if (list.menu) FreeMenu(list.menu);
  list = TypePickList{};
}

bool RunTypePickList(TypePickList& list, const char* wanted, char* type, size_t room, FieldRecord& entry) {
  if (!list.menu) return false;
  int code = FieldTypeNameCode(wanted);
  // An unknown name gives code 0, and then no item is made current.
  for (MenuItem* it : list.items)
    if (it && code && std::strcmp(it->label, FieldTypeName(code)) == 0) SetMenuCurrent(list.menu, it);
  MenuItem* chosen = RunMenu(list.menu, DemoMenuIdle());
  if (!chosen) return false;
  std::snprintf(type, room, "%s", chosen->label);
  // The entry's buffer must hold width + 1 bytes. A width of 4 cuts "INTEGER" to "INTE".
  if (entry.text) std::snprintf(entry.text, entry.width + 1, "%s", chosen->label);
  return true;
}

bool ListedFieldType(const char* name) {
  int code = FieldTypeNameCode(name);
  if (!code) return false;
  for (const PickType& p : kPickTypes)
    if (std::strcmp(p.name, FieldTypeName(code)) == 0) return true;
  return false;
}
