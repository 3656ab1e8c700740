// The pick list of field types that the field dialog and the subform item
// dialog open when the cursor enters their type entry.
#pragma once
#include <cstddef>

struct FieldRecord;
struct MenuRecord;
struct MenuItem;

constexpr int kPickTypeCount = 11;

struct TypePickList {
  MenuRecord* menu = nullptr;
  MenuItem* items[kPickTypeCount] = {};
};

// The eleven types (the D-types are not offered) in a list of `rows` rows
// whose frame corner is at the screen cell; false (nothing left over) when
// it cannot be made.
bool BuildTypePickList(TypePickList& list, int screen_row, int screen_col, int rows = kPickTypeCount);
void FreeTypePickList(TypePickList& list);
// Runs the list with `wanted` highlighted. A choice goes into `type` and
// is typed into the entry (true); Esc leaves both as they were (false).
bool RunTypePickList(TypePickList& list, const char* wanted, char* type, size_t room, FieldRecord& entry);
// True for the eleven names the list offers (case and trailing blanks
// aside).
bool ListedFieldType(const char* name);
