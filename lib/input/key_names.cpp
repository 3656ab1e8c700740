// Key names for menus and help lines: one table entry per scan code.
#include <cstdlib>
#include <cstring>

#include "casement/input.h"
#include "platform/key_tables.h"

namespace {

// Entry: bits 15..13 the modifier, bits 12..8 a name number, bits 7..0 a
// character.
enum : uint16_t { SHIFT = 0x2000, CTRL = 0x4000, ALT = 0x8000 };
// Needs n below 32: a larger number would spill into the modifier bits. name(F1) is 14 << 8 =
// 0x0E00.
constexpr uint16_t name(int n) { return static_cast<uint16_t>(n << 8); }

// Each value is an index into kNames, so the two must change together. F1 to F10 take 14 to 23
// without a gap, which lets build_table write F1 + i.
enum : int {
  HOME = 1, END, INS, DEL, PGUP, PGDN, LEFT, RIGHT, UP, DOWN,
  TAB = 13, F1 = 14, F11 = 24, F12 = 25, ENTER = 26, BACKSP = 27, ESC = 28, PRTSC = 29,
};

// All 32 values of the five-bit name number have a string here, so a lookup needs no range check.
// Number 0 is empty, for entries that carry only a character. The one-byte strings are the arrow
// glyphs of code page 437.
constexpr const char* kNames[32] = {
    "",   "Home", "End", "Ins", "Del", "PgUp", "PgDn", "\x1B", "\x1A", "\x18", "\x19",
    "",   "",     "Tab", "F1",  "F2",  "F3",   "F4",   "F5",   "F6",   "F7",   "F8",
    "F9", "F10",  "F11", "F12", "Enter", "Back Sp", "Esc", "Prt Scr", "", "",
};

// The highest scan code in kFixed, Alt Tab. It sizes the table and bounds the lookups; since the
// table is built at compile time, an entry beyond it stops the build.
constexpr int kLastScan = 0xA5;

struct Entry {
  uint8_t scan;
  uint16_t value;
};

// Fixed keys; the Alt letters, Alt digits and function key ranges are
// added by build_table.
constexpr Entry kFixed[] = {
    {0x01, ALT | name(ESC)},    {0x0E, ALT | name(BACKSP)}, {0x0F, SHIFT | name(TAB)},
    {0x1C, ALT | name(ENTER)},  {0x37, ALT | '*'},          {0x4E, ALT | '+'},
    {0x47, name(HOME)},         {0x48, name(UP)},           {0x49, name(PGUP)},
    {0x4B, name(LEFT)},         {0x4D, name(RIGHT)},        {0x4F, name(END)},
    {0x50, name(DOWN)},         {0x51, name(PGDN)},         {0x52, name(INS)},
    {0x53, name(DEL)},          {0x72, CTRL | name(PRTSC)}, {0x73, CTRL | name(LEFT)},
    {0x74, CTRL | name(RIGHT)}, {0x75, CTRL | name(END)},   {0x76, CTRL | name(PGDN)},
    {0x77, CTRL | name(HOME)},  {0x84, CTRL | name(PGUP)},  {0x85, name(F11)},
    {0x86, name(F12)},          {0x87, SHIFT | name(F11)},  {0x88, SHIFT | name(F12)},
    {0x89, CTRL | name(F11)},   {0x8A, CTRL | name(F12)},   {0x8B, ALT | name(F11)},
    {0x8C, ALT | name(F12)},    {0x8D, CTRL | name(UP)},    {0x90, CTRL | '+'},
    {0x91, CTRL | name(DOWN)},  {0x92, CTRL | name(INS)},   {0x93, CTRL | name(DEL)},
    {0x94, CTRL | name(TAB)},   {0x96, CTRL | '*'},         {0x97, ALT | name(HOME)},
    {0x98, ALT | name(UP)},     {0x99, ALT | name(PGUP)},   {0x9B, ALT | name(LEFT)},
    {0x9D, ALT | name(RIGHT)},  {0x9F, ALT | name(END)},    {0xA0, ALT | name(DOWN)},
    {0xA1, ALT | name(PGDN)},   {0xA2, ALT | name(INS)},    {0xA3, ALT | name(DEL)},
    {0xA5, ALT | name(TAB)},
};

// Rows of keys whose Alt names are their characters.
struct AltRow {
  // Scan code of the row's first character; the rest follow one by one, so in the first row E is
  // 0x10 + 2 = 0x12.
  uint8_t first;
  const char* chars;
};
constexpr AltRow kAltRows[] = {
    {0x10, "QWERTYUIOP[]"}, {0x1E, "ASDFGHJKL;'`"}, {0x2B, "\\ZXCVBNM,./"}, {0x78, "1234567890-="},
};

// A scan code that build_table leaves alone stays 0, which reads as a key without a name.
struct Table {
  uint16_t entry[kLastScan + 1] = {};
};

// The ranges and kFixed share no scan code today. If one is added to both, the kFixed entry wins
// because it is written last.
constexpr Table build_table() {
  Table t;
  for (const AltRow& r : kAltRows)
    for (int i = 0; r.chars[i]; ++i)
      t.entry[r.first + i] = ALT | static_cast<uint8_t>(r.chars[i]);
  // Ten consecutive codes per modifier: F10 is 0x3B + 9 = 0x44, and Shift F10 is 0x54 + 9 = 0x5D.
  for (int i = 0; i < 10; ++i) {
    t.entry[0x3B + i] = name(F1 + i);
    t.entry[0x54 + i] = SHIFT | name(F1 + i);
    t.entry[0x5E + i] = CTRL | name(F1 + i);
    t.entry[0x68 + i] = ALT | name(F1 + i);
  }
  for (const Entry& e : kFixed) t.entry[e.scan] = e.value;
  return t;
}

constexpr Table kTable = build_table();

// Holds the longest text the pieces can form: "Shift " (6), one character, a seven-letter name
// such as "Back Sp", and the final zero make 15. A longer name needs a larger size.
constexpr size_t kNameSize = 15;

}  // namespace

// Takes a key as vgetkey returns it, scan code in the high byte and 0 in the low one. The text
// comes from malloc and the caller must free it, even when it is empty; null is returned only when
// memory runs out.
char* vkeyname(int key) {
  char* text = static_cast<char*>(std::malloc(kNameSize));
  if (!text) {
    _kzerror = KZ_NOMEMORY;
    return nullptr;
  }
  text[0] = 0;
  int scan = (key >> 8) & 0xFF;
  // A key with a character byte gets an empty text. The limits on the whole value matter because
  // the scan was masked: 0x14700 would otherwise pass for 0x4700, Home.
  if ((key & 0xFF) != 0 || key < 0 || key > 0xFFFF || scan > kLastScan) return text;
  uint16_t e = kTable.entry[scan];
  if (e & ALT) std::strcat(text, "Alt ");
  else if (e & CTRL) std::strcat(text, "Ctrl ");
  else if (e & SHIFT) std::strcat(text, "Shift ");
  // For Alt Q, key 0x1000, the entry is 0x8051: the prefix "Alt " is followed by 51h, Q, and name
  // number 0 then appends nothing.
  if (e & 0xFF) {
    size_t n = std::strlen(text);
    text[n] = static_cast<char>(e & 0xFF);
    text[n + 1] = 0;
  }
  std::strcat(text, kNames[(e >> 8) & 0x1F]);
  // A modifier with nothing after it would name no key.
  if ((e & 0x1FFF) == 0) text[0] = 0;
  return text;
}

int valtkey(int ch) {
  if (ch <= 0 || ch > 0x7F) return 0;
  uint8_t s = plat::alt_scan(static_cast<uint8_t>(ch));
  // Only letters, digits, - and = are Alt keys the application asks for
  // by character; the punctuation keys are named but not typed this way.
  bool wanted = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                (ch >= '0' && ch <= '9') || ch == '-' || ch == '=';
  return wanted && s ? s << 8 : 0;
}

// Goes from key to character through the same table as vkeyname: 0x1000 gives Q. Letters come back
// as capitals, since kAltRows holds capitals. Alt Enter has a name number but no character, so it
// gives 0.
int valtchar(int key) {
  if (key & 0xFF) return 0;
  int scan = (key >> 8) & 0xFF;
  if (scan > kLastScan) return 0;
  uint16_t e = kTable.entry[scan];
  int ch = e & 0xFF;
  if (!(e & ALT) || ch == 0) return 0;
  // Drops keys that have a character but are not asked for by it: Alt [ at 0x1A00 gives 0, as do
  // Alt * and Alt +.
  bool wanted = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '=';
  return wanted ? ch : 0;
}
