/*
 * Applies one key at a time to a field's text: ApplyEdit changes the text, cursor and mode in
 * FieldEditState and reports the result in EditOutcome. StartEditing has to come first, since it
 * sizes the text to the input positions and picks the mode. The mode decides how characters shift:
 * 1 overwrites and 2 inserts from the left, 3 fills from the right, and 4 to 7 split the text at
 * the decimal point, with 6 and 7 entering at the last integer position. NormaliseText works apart
 * from the keys, on a text about to be converted.
 */
#include "lib/entry/picture_editor.h"

#include <cctype>
#include <cstring>

#include "casement/transaction.h"

namespace {

bool Blankish(char c) { return c == ' ' || c == 0; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool DecimalMode(int mode) { return mode >= 4; }
bool RightDecimalMode(int mode) { return mode == 6 || mode == 7; }

int ChooseMode(const PictureInfo& p) {
  const bool dp = p.decimal_point();
  if (p.right_justify) return dp ? 7 : 3;
  return dp ? 4 : 1;
}

// '!' changes ch in place, for ASCII only. '9', '$' and '#' let a sign or point through whatever
// the type; TypeChar then decides whether the field may hold it.
bool PictureAccepts(char pc, char& ch) {
  const unsigned char u = static_cast<unsigned char>(ch);
  switch (pc) {
    case 'X':
      return true;
    case 'A':
      return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    case '!':
      if (u <= 0x7F) ch = static_cast<char>(std::toupper(u));
      return true;
    case '9':
    case '$':
      return IsDigit(ch) || IsSign(ch) || ch == '.';
    case '#':
      return IsDigit(ch) || IsSign(ch) || ch == '.' || ch == ' ';
    default:
      return false;
  }
}

bool SignedType(int type) {
  return type == INTEGER || type == LONG || IsDecimalType(type);
}

// Mode 3 and the integer part of modes 4 to 7: the characters before the
// cursor move right over the one at the cursor; a blank enters at the start.
void DeleteFromRight(std::string& text, int cursor) {
  for (int j = cursor; j > 0; --j) text[j] = text[j - 1];
  text[0] = ' ';
}

// The characters after k move left over it; `fill` enters at the end.
void DeleteClosing(std::string& text, int k, int end, char fill) {
  for (int j = k; j < end - 1; ++j) text[j] = text[j + 1];
  text[end - 1] = fill;
}

// Keeps 0 out of the stretch before a typed character, because EDIT_END takes the first 0 as the
// end of the text.
void FillBefore(std::string& text, int k) {
  for (int j = 0; j < k; ++j)
    if (text[j] == 0) text[j] = ' ';
}

// The checks on the character come before first_key empties the old text, so a character they
// refuse leaves that text as it was. ApplyEdit has already dealt with pictures without inputs, so
// index[s.cursor] exists.
EditOutcome TypeChar(const PictureInfo& p, FieldEditState& s, char ch, const BooleanChars& b) {
  EditOutcome out;
  const int n = p.inputs;
  const int ip = p.integers;
  if (!PictureAccepts(p.picture[p.index[s.cursor]], ch)) {
    out.refused = true;
    return out;
  }
  if (p.type == BOOLEAN && (ch == 0 || (!std::strchr(b.true_chars, ch) && !std::strchr(b.false_chars, ch)))) {
    out.refused = true;
    return out;
  }
  if (IsSign(ch) && p.type != STRING) {
    if (!SignedType(p.type)) {
      out.refused = true;
      return out;
    }
    // On the first key the old text is about to go, so what it holds does not count. Later a sign
    // needs a text without one and only blanks before the cursor.
    if (!s.first_key) {
      bool sign = false, only_blanks = true;
      for (int j = 0; j < n; ++j) sign = sign || IsSign(s.text[j]);
      for (int j = 0; j < s.cursor; ++j) only_blanks = only_blanks && Blankish(s.text[j]);
      if (sign || !only_blanks) {
        out.refused = true;
        return out;
      }
    }
  }
  bool point_moves = false;
  if (ch == '.' && p.type != STRING) {
    if (!IsDecimalType(p.type)) {
      out.refused = true;
      return out;
    }
    if (!s.first_key && s.text.find('.') != std::string::npos) {
      out.refused = true;
      return out;
    }
    if (DecimalMode(s.mode)) {
      // Modes 4 to 7 do not store the point; it moves the cursor between the two parts, so both
      // must exist. In "999.99" ip is 3: a point typed at position 1 goes to 3, one typed at 4
      // goes back to 2.
      if (ip == n || ip == 0) {
        out.refused = true;
        return out;
      }
      point_moves = true;
    }
  }
  if (s.first_key) {
    EmptyText(p, s.mode, s.text);
    s.cursor = EntryCursor(p, s.mode);
    s.first_key = false;
    out.changed = true;
  }
  if (point_moves) {
    s.cursor = s.cursor < ip ? ip : ip - 1;
    return out;
  }

  const int k = s.cursor;
  const bool integer_part = k < ip;
  int placed = k;
  // Inserting pushes the last character out, so that one must be blank, and nothing goes in front
  // of a sign. "AB  " with the cursor at 1 and C typed gives "ACB " and cursor 2.
  if (s.mode == 2) {
    bool sign_after = false;
    for (int j = k; j < n; ++j) sign_after = sign_after || IsSign(s.text[j]);
    if (sign_after || !Blankish(s.text[n - 1])) {
      out.refused = out.full = true;
      return out;
    }
    for (int j = n - 1; j > k; --j) s.text[j] = s.text[j - 1];
    s.text[k] = ch;
    FillBefore(s.text, k);
    s.cursor = k + 1 < n ? k + 1 : n - 1;
  } else if (s.mode == 3 || ((s.mode == 5 || s.mode == 7) && integer_part)) {
    // Positions 1 to k move left and the cursor stays, so text[0] is lost and must be blank: "  1"
    // with 2 typed at the last position gives " 12".
    if (!Blankish(s.text[0])) {
      out.refused = out.full = true;
      return out;
    }
    for (int j = 0; j < k; ++j) s.text[j] = s.text[j + 1] == 0 ? ' ' : s.text[j + 1];
    s.text[k] = ch;
  } else if (s.mode == 6 && integer_part) {
    s.text[k] = ch;
    FillBefore(s.text, k);
    s.cursor = k + 1 < ip ? k + 1 : ip - 1;
  } else {  // modes 1 and 4, and the fraction part of modes 5 to 7
    s.text[k] = ch;
    FillBefore(s.text, k);
    s.cursor = k + 1 < n ? k + 1 : n - 1;
  }
  out.changed = true;
  // Mode 3 fills towards position 0, so the field is full once that one is taken; the other modes
  // end at the last position.
  out.auto_skip = s.mode == 3 ? !Blankish(s.text[0]) : placed == n - 1;
  return out;
}

}  // namespace

int EntryCursor(const PictureInfo& p, int mode) {
  if (p.inputs == 0) return 0;
  if (mode == 3) return p.inputs - 1;
  if (RightDecimalMode(mode)) return p.integers > 0 ? p.integers - 1 : 0;
  return 0;
}

void EmptyText(const PictureInfo& p, int mode, std::string& text) {
  text.assign(p.inputs, 0);
  if (mode == 2 || mode == 3) {
    text.assign(p.inputs, ' ');
  } else if (DecimalMode(mode)) {
    for (int j = 0; j < p.integers; ++j) text[j] = ' ';
  }
}

FieldEditState StartEditing(const PictureInfo& p, const std::string& text) {
  FieldEditState s;
  s.text = text.substr(0, p.inputs);
  s.text.resize(p.inputs, 0);
  s.mode = ChooseMode(p);
  s.insert = s.mode == 7;
  s.cursor = EntryCursor(p, s.mode);
  // The first typed character replaces the old text, while other actions clear the flag, so the
  // text can be edited.
  s.first_key = true;
  return s;
}

EditOutcome ApplyEdit(const PictureInfo& p, FieldEditState& s, EditAction action, char ch,
                      const BooleanChars& booleans) {
  EditOutcome out;
  const int n = p.inputs;
  const int ip = p.integers;
  if (n == 0) {
    out.refused = action == EDIT_CHAR;
    return out;
  }
  if (action == EDIT_CHAR) return TypeChar(p, s, ch, booleans);
  s.first_key = false;
  std::string before = s.text;
  int& c = s.cursor;
  switch (action) {
    case EDIT_RIGHT:
      // In the fraction of modes 6 and 7 the cursor cannot step past a blank, which would leave a
      // gap among the digits.
      if (c < n - 1 && !(RightDecimalMode(s.mode) && c >= ip && Blankish(s.text[c]))) {
        ++c;
        if (s.text[c] == 0) s.text[c] = ' ';
      }
      return out;  // a blank made by moving is no edit
    case EDIT_LEFT:
      if (c > 0) {
        const char t = s.text[c - 1];
        const bool guarded = s.mode == 3 || (RightDecimalMode(s.mode) && c - 1 < ip);
        if (!(guarded && (Blankish(t) || std::strchr("$*-+", t)))) --c;
      }
      return out;
    case EDIT_HOME:
      if (s.mode == 3) {
        c = n - 1;
        for (int j = 0; j < n; ++j)
          if (!Blankish(s.text[j])) {
            c = j;
            break;
          }
      } else if (RightDecimalMode(s.mode)) {
        c = ip > 0 ? ip - 1 : 0;
        while (c > 0 && !Blankish(s.text[c - 1])) --c;
      } else {
        c = 0;
      }
      return out;
    case EDIT_END:
      if (s.mode == 3) {
        c = n - 1;
      } else {
        const int from = RightDecimalMode(s.mode) ? ip : 0;
        c = n - 1;
        for (int j = from; j < n; ++j)
          if (s.text[j] == 0) {
            c = j;
            break;
          }
        if (s.mode == 1)
          for (int j = c + 1; j < n; ++j) s.text[j] = 0;
      }
      break;
    case EDIT_BACKSPACE:
      out.unvalidate = true;
      if (s.mode == 1 || s.mode == 2) {
        const char fill = s.mode == 1 ? 0 : ' ';
        // On the last character of the text Backspace erases that one, otherwise the one before
        // the cursor. When "ABC" fills its field the cursor rests on C, with no position behind
        // it.
        bool last = !Blankish(s.text[c]);
        for (int j = c + 1; j < n && last; ++j) last = Blankish(s.text[j]);
        if (last) {
          s.text[c] = fill;
          if (c > 0) --c;
        } else if (c > 0) {
          DeleteClosing(s.text, c - 1, n, fill);
          --c;
        }
      } else if (s.mode == 3) {
        DeleteFromRight(s.text, c);
      } else {
        // At an empty start of the fraction Backspace crosses the point and works on the last
        // integer position.
        if (c == ip && ip > 0 && s.text[ip] == 0) c = ip - 1;
        if (c >= ip) {
          // Skips places not yet filled: in "999.99" with only a 5 in the fraction, a cursor at 4
          // deletes position 3 and ends at 2.
          int k = c;
          while (k > ip && s.text[k] == 0) --k;
          DeleteClosing(s.text, k, n, 0);
          c = k > 0 ? k - 1 : 0;
        } else {
          DeleteFromRight(s.text, c);
        }
      }
      break;
    case EDIT_DEL:
      out.unvalidate = true;
      if (s.mode == 3 || (DecimalMode(s.mode) && c < ip)) {
        DeleteFromRight(s.text, c);
      } else {
        DeleteClosing(s.text, c, n, s.mode == 2 ? ' ' : 0);
      }
      break;
    case EDIT_CLEAR:
      out.unvalidate = true;
      EmptyText(p, s.mode, s.text);
      c = EntryCursor(p, s.mode);
      break;
    case EDIT_INSERT:
      // Ins pairs 1 with 2, 4 with 5 and 6 with 7; mode 3 has no partner and stays.
      if (s.mode == 1 || s.mode == 4 || s.mode == 6) {
        ++s.mode;
      } else if (s.mode == 2 || s.mode == 5 || s.mode == 7) {
        --s.mode;
      }
      s.insert = s.mode == 2 || s.mode == 5 || s.mode == 7;
      return out;
    case EDIT_CHAR:
      break;
  }
  out.changed = s.text != before;
  return out;
}

bool TextIsBlank(const std::string& text) {
  for (char c : text)
    if (!Blankish(c)) return false;
  return true;
}

// A blank text is not caught here, as NormaliseText deals with it; "-" or "-." is.
bool LacksDigits(const PictureInfo& p, const std::string& text) {
  if (!IsNumericType(p.type)) return false;
  bool mark = false;
  for (char c : text) {
    if (IsDigit(c)) return false;
    mark = mark || IsSign(c) || c == '.';
  }
  return mark;
}

void NormaliseText(const PictureInfo& p, int mode, std::string& text) {
  if (!IsNumericType(p.type)) return;
  const int n = static_cast<int>(text.size());
  const int ip = p.integers < n ? p.integers : n;
  if (n == 0) return;
  // 1. Leading zeros become blanks, but the last integer position stays.
  int i = 0;
  while (i < n && (Blankish(text[i]) || IsSign(text[i]))) ++i;
  while (i < ip - 1 && text[i] == '0') text[i++] = ' ';
  // 2. A sign standing apart from its number moves up to it.
  for (int s = 0; s < n; ++s) {
    // Blanking zeros in step 1 can leave the sign alone: "-005" becomes "-  5" there and "  -5"
    // here. With no digit after it the sign stays put.
    if (!IsSign(text[s])) continue;
    if (s + 1 < n && !IsDigit(text[s + 1]) && text[s + 1] != '.') {
      int d = s + 1;
      while (d < n && !IsDigit(text[d])) ++d;
      if (d < n) {
        text[d - 1] = text[s];
        text[s] = ' ';
      }
    }
    break;
  }
  // 3. Nothing typed reads as zero.
  if (!RightDecimalMode(mode) && TextIsBlank(text)) text[p.right_justify ? n - 1 : 0] = '0';
  // 4. The fraction is filled with zeros.
  if (IsDecimalType(p.type))
    for (int j = ip; j < n; ++j)
      if (Blankish(text[j])) text[j] = '0';
  // 5. Right-entry texts end in the last position.
  if (mode == 3) {
    int last = n - 1;
    while (last >= 0 && Blankish(text[last])) --last;
    std::string moved(n, ' ');
    for (int j = 0; j <= last; ++j) moved[n - 1 - last + j] = Blankish(text[j]) ? ' ' : text[j];
    text = moved;
  }
  // Modes 4 and 5 take the integer part from the left: it is moved right
  // to end at the last integer position, or the blanks left before the
  // point would cut the number when it is read ("12  .5" read as 12).
  if ((mode == 4 || mode == 5) && ip > 0) {
    int last = ip - 1;
    while (last >= 0 && Blankish(text[last])) --last;
    std::string part(static_cast<size_t>(ip), ' ');
    for (int j = 0; j <= last; ++j) part[ip - 1 - last + j] = Blankish(text[j]) ? ' ' : text[j];
    text.replace(0, static_cast<size_t>(ip), part);
  }
  // 6. Currency pictures show a digit before their point.
  if (p.picture.find('$') != std::string::npos && ip > 0) {
    // Applies when no digit from 1 to 9 stands before the point: in "$$$.$$" a typed .5 becomes "
    // 050", which shows as "$$0.50".
    bool leading = true;
    for (int j = 0; j < ip; ++j) leading = leading && (Blankish(text[j]) || text[j] == '0' || IsSign(text[j]));
    const char pc = p.picture[p.index[ip - 1]];
    if (leading && Blankish(text[ip - 1]) && (pc == '9' || pc == '#' || pc == '$')) text[ip - 1] = '0';
  }
}
