// Feeds arbitrary pictures, field types and key sequences to the picture
// editor, then normalises and converts the text both ways. Whatever comes
// in, the text keeps one character per input position, the cursor stays on
// one, and nothing is read or written outside the buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/entry/conversions.h"
#include "lib/entry/picture_editor.h"
#include "casement/transaction.h"

namespace {

const char kPictureChars[] = "XA!#9$.,/:-() ";
const EditAction kActions[] = {EDIT_RIGHT, EDIT_LEFT, EDIT_HOME, EDIT_END,
                               EDIT_BACKSPACE, EDIT_DEL, EDIT_CLEAR, EDIT_INSERT};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int types[] = {INTEGER, LONG, COMMA, DOLLAR, UNSIGNED, ULONG, DOUBLE,
                       DCOMMA, DDOLLAR, DDECIMAL, STRING, DATE, TIME, BOOLEAN};
  const int type = types[data[0] % 14];
  const bool right = data[1] & 1;
  const bool strip = data[1] & 2;
  const size_t plen = data[2] % 24;
  size_t at = 3;
  std::string picture;
  for (; at < size && picture.size() < plen; ++at)
    picture += kPictureChars[data[at] % (sizeof kPictureChars - 1)];
  const PictureInfo p = AnalysePicture(picture.c_str(), type, right);
  FieldEditState s = StartEditing(p, "");
  for (; at < size; ++at) {
    const uint8_t b = data[at];
    if (b < 16) {
      ApplyEdit(p, s, kActions[b % 8]);
    } else {
      ApplyEdit(p, s, EDIT_CHAR, static_cast<char>(b));
    }
    Check(static_cast<int>(s.text.size()) == p.inputs);
    Check(s.cursor >= 0 && (p.inputs == 0 ? s.cursor == 0 : s.cursor < p.inputs));
    Check(s.mode >= 1 && s.mode <= 7);
  }
  Check(DisplayForm(p, s.text).size() == picture.size());
  std::string text = s.text;
  NormaliseText(p, s.mode, text);
  Check(static_cast<int>(text.size()) == p.inputs);
  // The variable: a scalar, or a string of exactly the capacity it needs.
  const size_t capacity = StringCapacity(p, strip);
  unsigned char* var = static_cast<unsigned char*>(std::malloc(capacity > 8 ? capacity : 8));
  std::memset(var, 0, capacity > 8 ? capacity : 8);
  TextToVariable(p, strip, text, var);
  Check(VariableToText(p, strip, var).size() == static_cast<size_t>(p.inputs));
  std::free(var);
  return 0;
}
