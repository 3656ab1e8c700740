/*
 * Turns a picture string into the positions and counts an editor needs, builds stock pictures by
 * field type, and merges a text with its picture for display. AnalysePicture lists the input
 * positions in index, so a text can be held without the literals. DisplayForm walks the picture
 * and puts the text characters back at those positions in turn.
 */
#include "lib/entry/picture.h"

#include <cstring>

#include "casement/transaction.h"

// strchr also finds the 0 that ends the list, so 0 is ruled out first.
bool IsInputPosition(char c) { return c != 0 && std::strchr("XA!#9$", c) != nullptr; }

bool IsNumericType(int type) { return type >= INTEGER && type <= DDECIMAL; }

bool IsDecimalType(int type) {
  return type == COMMA || type == DOLLAR || type == DOUBLE || type == DCOMMA ||
         type == DDOLLAR || type == DDECIMAL;
}

PictureInfo AnalysePicture(const char* picture, int type, bool right_justify) {
  PictureInfo p;
  p.picture = picture ? picture : "";
  p.type = type;
  p.right_justify = right_justify;
  p.length = static_cast<int>(p.picture.size());
  for (int i = 0; i < p.length; ++i) {
    if (IsInputPosition(p.picture[i])) {
      p.index.push_back(i);
    } else if (p.picture[i] == '.' && p.point < 0) {
      p.point = i;
    }
  }
  p.inputs = static_cast<int>(p.index.size());
  p.integers = p.inputs;
  // decimal_point() reads type and point, so it is asked after the loop. For "999.99" of type
  // DOUBLE point is 3, inputs 5 and integers 3.
  if (p.decimal_point()) {
    p.integers = 0;
    while (p.integers < p.inputs && p.index[p.integers] < p.point) ++p.integers;
  }
  return p;
}

namespace {

std::string CommaPicture(int width) {
  if (width < 4) width = 4;
  // Commas fall at width - 7, width - 11 and so on, so a width of 7 would begin with one; 8 gives
  // "9,999.99".
  if (width % 4 == 3) ++width;
  std::string s(width, '9');
  s[width - 3] = '.';
  for (int i = width - 7; i >= 0; i -= 4) s[i] = ',';
  return s;
}

std::string DollarPicture(int width) {
  if (width < 4) width = 4;
  std::string s(width, '$');
  s[width - 3] = '.';
  return s;
}

}  // namespace

std::string DefaultPicture(int type, int width) {
  // A negative width would become a huge size_t in the string constructor.
  if (width < 0) width = 0;
  switch (type) {
    case INTEGER:
    case LONG:
    case UNSIGNED:
    case ULONG:
      return std::string(width, '9');
    case COMMA:
    case DCOMMA:
      return CommaPicture(width);
    case DOLLAR:
    case DDOLLAR:
      return DollarPicture(width);
    case DOUBLE:
    case DDECIMAL:
      return std::string(width, '#');
    case DATE: {
      std::string s(width, '9');
      if (width > 2) s[2] = '/';
      if (width > 5) s[5] = '/';
      return s;
    }
    case TIME:
      return "99:99:99";
    case BOOLEAN:
      return "X";
    case MEMO_FIELD:
      return std::string(width, '!');
    case SUBFORM_FIELD:
    case CONTROL_GROUP_FIELD:
      return "";
    default:
      return std::string(width, 'X');
  }
}

std::string DisplayForm(const PictureInfo& p, const std::string& text, bool no_echo,
                        char no_echo_char) {
  std::string out = p.picture;
  const bool numeric = IsNumericType(p.type);
  int k = 0;
  char before = 0;  // the text character placed last
  for (int i = 0; i < p.length; ++i) {
    char pc = p.picture[i];
    if (IsInputPosition(pc)) {
      char ch = k < static_cast<int>(text.size()) ? text[k] : 0;
      ++k;
      // Taken from the text even under no_echo, so the commas still follow the real digits.
      before = ch;
      if (no_echo) {
        out[i] = no_echo_char;
      } else if ((ch == 0 || ch == ' ') && pc == '$' && numeric) {
        out[i] = '$';
      } else {
        out[i] = ch == 0 ? ' ' : ch;
      }
    } else if (pc == ',' && numeric && !IsDigit(before)) {
      out[i] = ' ';
    }
  }
  return out;
}
