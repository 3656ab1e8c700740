// Key groups of the dialog scripts.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "casement/input.h"

constexpr uint16_t kTab = KEY_TAB, kAccept = KEY_CTRL_ENTER, kEsc = KEY_ESC, kEnter = KEY_ENTER,
                   kDown = KEY_DOWN, kSpace = 0x20;

// Tabs from entry `from` to entry `to` of a dialog.
inline std::vector<uint16_t> Tabs(int from, int to) { return std::vector<uint16_t>(to - from, kTab); }

inline std::vector<uint16_t> Join(std::initializer_list<std::vector<uint16_t>> parts) {
  std::vector<uint16_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
