// The PC graphic character set reached from the keyboard: which character
// an Alt or Ctrl key types while the graphic set is in use, and the table
// of those keys that Display Graphic shows.
#pragma once
#include <cstdint>

// The character code a key types with the graphic set on: Alt letters
// C1h-DAh, Alt digits B0h-B9h, Alt-minus BDh, Alt-= BEh, five Ctrl keys,
// and every plain key below 255 as itself. -1: the key types nothing.
int GraphicCharOf(uint16_t key);

struct GraphicKeyEntry {
  const char* name;  // as the key-code table shows it
  uint16_t key;
};
constexpr int kGraphicKeyCount = 69;
// The keys of the key-code table, in its order.
const GraphicKeyEntry* GraphicKeyTable();
