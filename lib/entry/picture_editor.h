// The editing of one field's text inside its picture, without any I/O:
// (picture, type, flags, text, cursor, key) in, (text, cursor, refusal) out.
// The field editor maps keys to actions, draws and beeps.
//
// A text holds one character per input position; '\0' marks an empty one.
#pragma once
#include <string>

#include "lib/entry/picture.h"

enum EditAction {
  EDIT_CHAR,
  EDIT_RIGHT,
  EDIT_LEFT,
  EDIT_HOME,
  EDIT_END,
  EDIT_BACKSPACE,
  EDIT_DEL,
  EDIT_CLEAR,   // Ctrl-K
  EDIT_INSERT,  // Ins
};

struct FieldEditState {
  std::string text;   // exactly inputs characters
  int cursor = 0;     // index into the input positions
  int mode = 1;       // 1 to 7
  bool insert = false;
  bool first_key = true;
};

struct EditOutcome {
  bool refused = false;      // nothing changed; the caller sounds the bell
  bool full = false;         // refused because the field is full (other-key routine)
  bool changed = false;      // the text changed
  bool auto_skip = false;    // the character filled the field's end
  bool unvalidate = false;   // Backspace, Del or Ctrl-K: clear the validated flag
};

// The characters a BOOLEAN field takes.
struct BooleanChars {
  const char* true_chars = "YyTt1";
  const char* false_chars = "NnFf0";
};

// Chooses the mode and the entry cursor for a field being entered. The text
// is padded or cut to the input positions.
FieldEditState StartEditing(const PictureInfo& p, const std::string& text);
int EntryCursor(const PictureInfo& p, int mode);
// Empties the text the way the mode does (first key, Ctrl-K).
void EmptyText(const PictureInfo& p, int mode, std::string& text);

EditOutcome ApplyEdit(const PictureInfo& p, FieldEditState& s, EditAction action, char ch = 0,
                      const BooleanChars& booleans = BooleanChars());

// --- leaving with validation -------------------------------------------------
bool TextIsBlank(const std::string& text);
// A numeric text with a sign or point but no digit cannot be left.
bool LacksDigits(const PictureInfo& p, const std::string& text);
// Tidies a numeric text (types 1 to 10) before it is converted.
void NormaliseText(const PictureInfo& p, int mode, std::string& text);
