// The designer's whole menu tree as one table: titles, items and
// sub-items in the order they are added, with their exact labels.
#pragma once
#include <cstdint>

#include "designer/core/settings.h"

struct MenuItem;

// How an item is protected while an operation is in progress.
enum class Protect : uint8_t { kNever, kAlways, kUnlessSelecting };

constexpr int kNoCommand = -1;

struct MenuEntry {
  int level;    // 0 title, 1 item, 2 sub-item
  int command;  // CommandId, or kNoCommand for sub-pulldown openers and the ruler
  const char* label;
  const char* alt_label;  // toggles; null otherwise
  const char* description;
  char accelerator;
  char alt_accelerator;
  bool separator;  // S: separator above
  bool stays_open;  // K: keeps the library's stays-open behaviour
  Protect protect;
};

extern const MenuEntry kMenuTree[];
extern const int kMenuTreeSize;

// Index in kMenuTree of the ruler title (not selectable, no pulldown).
extern const char kRulerTitle[];
