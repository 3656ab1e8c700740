// A resource-file writer for tests (the designer itself has none): builds
// sound form files, plain or LZSS-compressed, that tests then vary or
// damage byte by byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "designer/core/param_records.h"
#include "casement/special_fields.h"
#include "casement/window_record.h"

using Bytes = std::vector<uint8_t>;

void PutWord(Bytes& out, int value);
// A stored string: its length word (text + NUL), the text and the NUL.
void PutString(Bytes& out, const std::string& text);
void PutAbsent(Bytes& out);  // length word 0

struct FieldSpec {
  int kind = 1;  // FIELD 1, MEMO 2, TICKER 3
  int number = 0, type = 11, row = 0, prompt_col = 0, col = 0, width = 0;
  std::string name;
  bool has_prompt = false;
  std::string prompt;
  bool has_picture = true;
  std::string picture;
  uint16_t flags = 0;
  // A memo's own window: its size and its place.
  int memo_rows = 4, memo_cols = 20;
  int memo_screen_row = 8, memo_screen_col = 20;
  // Its shadow character and attribute (stored whatever its direction).
  int16_t memo_shadow_char = 0, memo_shadow_attr = 0;
};

struct AtsaySpec {
  int number = 0, row = 0, col = 0, attr = 5;
  std::string text;
};

struct ItemSpec {
  int type = 11, column = 0, width = 0;
  uint16_t options = 0;
  std::string seed, template_text, title;
};

struct SubformSpec {
  StoredSubform header;
  std::string name, frame;
  std::vector<ItemSpec> items;
};

// A memo window record that CheckWindowRecord accepts, with its image.
StoredWindowRecord MemoWindowRecord(int rows, int cols);

struct FormFileSpec {
  StoredWindowRecord window;
  std::string titles[4];     // top, right, bottom, left; empty = none
  FormParameters params;
  uint8_t colours[65] = {};  // logical attribute table
  Bytes objects;             // the object records, tags included
  Bytes image;               // the window image (default: blanks)
  bool compressed = false;
  uint8_t header_words[3] = {1, 2, 3};

  // A 20 x 60 form shown 18 x 60 at (1, 10), framed and titled.
  FormFileSpec();
  void AddField(const FieldSpec& f);
  void AddAtsay(const AtsaySpec& a);
  void AddSubform(const SubformSpec& s);
  // A logical window of this size, its image blank.
  void Resize(int rows, int cols);
  // The window image: blanks in attribute 1, with text written at a place.
  void Write(int row, int col, const std::string& text, int attr = 1);
  Bytes Build() const;
};

// The window record of a field description, titles and image included.
void PutWindow(Bytes& out, StoredWindowRecord r, const std::string titles[4], const Bytes& image);

// A window file: the record in a 256-byte description, titles, image.
Bytes WindowFileBytes(StoredWindowRecord r, const std::string titles[4], const Bytes& image);

// LZSS with the reader's parameters: greedy longest matches of 3 to 18
// bytes within the ring, literals otherwise.
Bytes LzssCompress(const Bytes& in);

// Writes bytes to a file; returns its name.
std::string WriteBytes(const std::string& name, const Bytes& bytes);

// The sample form of the demonstration (customer and product record).
FormFileSpec DemoFormSpec();
