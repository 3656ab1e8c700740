/*
 * Translates key codes into graphic characters through a chain of tests, and keeps a separate
 * fixed list of key names and codes for display. The list holds no characters: passing an entry's
 * key to GraphicCharOf gives the one it types. Neither side is built from the other, so a key
 * added to one must be added to the other by hand.
 */
#include "designer/core/graphic_map.h"

#include "casement/input.h"

namespace {

// Alt with a letter, A to Z, by the key's scan code.
constexpr uint16_t kAltLetters[26] = {
    KEY_ALT_A, KEY_ALT_B, KEY_ALT_C, KEY_ALT_D, KEY_ALT_E, KEY_ALT_F, KEY_ALT_G, KEY_ALT_H, KEY_ALT_I,
    KEY_ALT_J, KEY_ALT_K, KEY_ALT_L, KEY_ALT_M, KEY_ALT_N, KEY_ALT_O, KEY_ALT_P, KEY_ALT_Q, KEY_ALT_R,
    KEY_ALT_S, KEY_ALT_T, KEY_ALT_U, KEY_ALT_V, KEY_ALT_W, KEY_ALT_X, KEY_ALT_Y, KEY_ALT_Z};

// The unsigned ch keeps codes above 7Fh positive when returned as int, so none can be mistaken for
// -1.
struct Mapped {
  uint16_t key;
  uint8_t ch;
};
// The other extended keys that type a graphic character.
constexpr Mapped kExtended[] = {
    {KEY_ALT_MINUS, 0xBD}, {KEY_ALT_EQUALS, 0xBE}, {KEY_CTRL_PGUP, 0xBA}, {KEY_CTRL_RIGHT, 0xBB},
    {KEY_CTRL_PGDN, 0xBC}, {KEY_CTRL_HOME, 0xBF},  {KEY_CTRL_LEFT, 0xC0}};

// 26 Alt letters, 10 digits, 2 signs, 26 Ctrl letters and 5 Ctrl keys make the 69 of
// kGraphicKeyCount; with fewer entries the tail would have null names.
const GraphicKeyEntry kTable[kGraphicKeyCount] = {
    {"Alt-A", KEY_ALT_A}, {"Alt-B", KEY_ALT_B}, {"Alt-C", KEY_ALT_C}, {"Alt-D", KEY_ALT_D},
    {"Alt-E", KEY_ALT_E}, {"Alt-F", KEY_ALT_F}, {"Alt-G", KEY_ALT_G}, {"Alt-H", KEY_ALT_H},
    {"Alt-I", KEY_ALT_I}, {"Alt-J", KEY_ALT_J}, {"Alt-K", KEY_ALT_K}, {"Alt-L", KEY_ALT_L},
    {"Alt-M", KEY_ALT_M}, {"Alt-N", KEY_ALT_N}, {"Alt-O", KEY_ALT_O}, {"Alt-P", KEY_ALT_P},
    {"Alt-Q", KEY_ALT_Q}, {"Alt-R", KEY_ALT_R}, {"Alt-S", KEY_ALT_S}, {"Alt-T", KEY_ALT_T},
    {"Alt-U", KEY_ALT_U}, {"Alt-V", KEY_ALT_V}, {"Alt-W", KEY_ALT_W}, {"Alt-X", KEY_ALT_X},
    {"Alt-Y", KEY_ALT_Y}, {"Alt-Z", KEY_ALT_Z}, {"Alt-1", KEY_ALT_1}, {"Alt-2", KEY_ALT_2},
    {"Alt-3", KEY_ALT_3}, {"Alt-4", KEY_ALT_4}, {"Alt-5", KEY_ALT_5}, {"Alt-6", KEY_ALT_6},
    {"Alt-7", KEY_ALT_7}, {"Alt-8", KEY_ALT_8}, {"Alt-9", KEY_ALT_9}, {"Alt-0", KEY_ALT_0},
    {"Alt--", KEY_ALT_MINUS}, {"Alt-=", KEY_ALT_EQUALS}, {"Ctr-A", 0x01}, {"Ctr-B", 0x02},
    {"Ctr-C", 0x03}, {"Ctr-D", 0x04}, {"Ctr-E", 0x05}, {"Ctr-F", 0x06}, {"Ctr-G", 0x07},
    {"Ctr-H", 0x08}, {"Ctr-I", 0x09}, {"Ctr-J", 0x0A}, {"Ctr-K", 0x0B}, {"Ctr-L", 0x0C},
    {"Ctr-M", 0x0D}, {"Ctr-N", 0x0E}, {"Ctr-O", 0x0F}, {"Ctr-P", 0x10}, {"Ctr-Q", 0x11},
    {"Ctr-R", 0x12}, {"Ctr-S", 0x13}, {"Ctr-T", 0x14}, {"Ctr-U", 0x15}, {"Ctr-V", 0x16},
    {"Ctr-W", 0x17}, {"Ctr-X", 0x18}, {"Ctr-Y", 0x19}, {"Ctr-Z", 0x1A}, {"Ctr-PgUp", KEY_CTRL_PGUP},
    {"Ctr-Right", KEY_CTRL_RIGHT}, {"Ctr-PgDn", KEY_CTRL_PGDN}, {"Ctr-Home", KEY_CTRL_HOME},
    {"Ctr-Left", KEY_CTRL_LEFT}};

}  // namespace

int GraphicCharOf(uint16_t key) {
  // Ctrl letters (01h-1Ah) leave here unchanged; FFh itself goes on to the lookups.
  if (key < 0xFF) return key;
  // The index is the letter's place in the alphabet: Alt-C is 2, giving C3h.
  for (int i = 0; i < 26; ++i)
    if (key == kAltLetters[i]) return 0xC1 + i;
  // The digit keys' codes step by 100h, so the shift leaves the distance from Alt-1: Alt-3 gives
  // 2, hence B3h.
  if (key >= KEY_ALT_1 && key <= KEY_ALT_9) return 0xB1 + ((key - KEY_ALT_1) >> 8);
  // Alt-0's character precedes Alt-1's, which the rising formula above cannot yield.
  if (key == KEY_ALT_0) return 0xB0;
  for (const Mapped& m : kExtended)
    if (key == m.key) return m.ch;
  return -1;
}

// Static storage without an end marker: callers count to kGraphicKeyCount and free nothing.
const GraphicKeyEntry* GraphicKeyTable() { return kTable; }
