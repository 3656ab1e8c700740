/*
 * Turns the entries of a form into C source text: one variable for each entry, then a DATAPTR
 * array that lists them in the same order and ends in NULL. FormDeclarations walks the entries
 * once, takes a legal name from identifier and the type, suffix and comment from declared, and
 * extends the declarations and the array's list in step. No state is kept between calls.
 */
#include "tools/scrivo_form/declarations.h"

#include <algorithm>
#include <cctype>

#include "casement/forms.h"

namespace formtext {

namespace {

// Compares whole words and case, so "long" is caught and "Long" is not. The last words are names
// the generated text itself relies on.
bool c_keyword(const std::string& s) {
  static const char* const kWords[] = {
      "auto", "bool", "break", "case", "char", "class", "const", "continue", "default", "delete", "do", "double",
      "else", "enum", "extern", "false", "float", "for", "goto", "if", "inline", "int", "long", "new", "namespace",
      "nullptr", "operator", "private", "public", "register", "return", "short", "signed", "sizeof", "static",
      "struct", "switch", "template", "this", "true", "typedef", "union", "unsigned", "using", "virtual", "void",
      "volatile", "while", "NULL", "HWND", "DATAPTR"};
  for (const char* w : kWords)
    if (s == w) return true;
  return false;
}

// The name as a C identifier: other characters become '_'.
std::string identifier(const std::string& name, const std::string& fallback) {
  std::string out;
  // The unsigned char matters: isalnum is undefined for negative values. Each replaced byte gives
  // one '_', so "Serial No:" becomes "Serial_No_".
  for (unsigned char c : name) out += std::isalnum(c) || c == '_' ? static_cast<char>(c) : '_';
  // A name with nothing but underscores left, such as "--", tells the reader nothing, so the
  // fallback is used as given.
  if (out.empty() || out.find_first_not_of('_') == std::string::npos) return fallback;
  // "2nd" becomes "f_2nd" and "int" becomes "f_int".
  if (std::isdigit(static_cast<unsigned char>(out[0])) || c_keyword(out)) out = "f_" + out;
  return out;
}

// "demo" of "forms/demo.frm".
std::string form_stem(const std::string& file_name) {
  size_t slash = file_name.find_last_of('/');
  std::string base = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
  size_t dot = base.find('.');
  // Cuts at the first dot, so "a.b.frm" gives "a"; a name that starts with a dot is kept whole,
  // since the cut would leave nothing.
  return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// Text safe inside a comment: printable ASCII, no "*/".
std::string comment_text(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '/' && !out.empty() && out.back() == '*') out += ' ';
    out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  return out;
}

struct Declared {
  std::string type, suffix, comment;  // "char", "[31]", "STRING, picture XXX"
  // An array's name already turns into a pointer to its first char; with & it would be a pointer
  // to the whole array, another type.
  bool address = true;                // &name in the array (not for a char array)
};

Declared declared(const FormEntry& e) {
  if (e.tag == TAG_MEMO) return {"HWND", "", "memo field: receives its window (GetMemoText)"};
  if (e.tag == TAG_TICKER) return {"SubformRecord*", "", "ticker: receives its record (GetTickerText)"};
  if (e.tag == TAG_SUBFORM) return {"SubformRecord*", "", "subform: receives its record (GetCellText)"};
  const ResourceField& f = e.field;
  std::string what = FieldTypeName(f.type);
  // The types a programmer writes, which C++'s typed data pointers take
  // and C's untyped ones are trusted to be.
  switch (f.type) {
    case INTEGER: return {"int", "", what};
    case BOOLEAN: return {"bool", "", what};
    case UNSIGNED: return {"unsigned", "", what};
    case LONG:
    case COMMA:
    case DOLLAR: return {"long", "", what};
    case ULONG: return {"unsigned long", "", what};
    case STRING:
    case DATE:
    case TIME:
      return {"char", "[" + std::to_string(FieldTextBytes(f)) + "]",
              what + (f.picture.empty() ? std::string() : ", picture \"" + comment_text(f.picture) + "\""), false};
    // Also takes DCOMMA, DDOLLAR and DDECIMAL, which FormDeclarations declares all the same but
    // adds a warning for.
    default: return {"double", "", what};
  }
}

}  // namespace

std::string FormDeclarations(const std::vector<FormEntry>& entries, const std::string& file_name,
                             std::string& warnings) {
  std::string stem = form_stem(file_name);
  std::string array = identifier(stem, "form") + "_data";
  std::string out = "/* The variables of form " + file_name + ", in data-entry order, for ReadTransaction:\n"
                    " *   ReadTransaction((HWND)0, \"" + stem + "\", " + array +
                    ", NULL, LOADALL | WINFROMFILE | MAKEWINVIS);\n"
                    " * Written by scrivo-form from the form's file. */\n"
                    "#include \"kz.h\"\n#include \"kzdata.h\"\n\n";
  std::vector<std::string> names;
  std::string list;
  for (size_t i = 0; i < entries.size(); ++i) {
    const FormEntry& e = entries[i];
    // A subform's name is kept apart, as its entry has no field filled in.
    const std::string& stored = e.tag == TAG_SUBFORM ? e.subform_name : e.field.name;
    std::string name = identifier(stored, "field_" + std::to_string(i + 1));
    std::string base = name;
    // Each try starts again from base, so three fields called Name give Name, Name_2 and Name_3,
    // not Name_2_3. The array's own name counts as taken.
    for (int n = 2; std::find(names.begin(), names.end(), name) != names.end() || name == array; ++n)
      name = base + "_" + std::to_string(n);
    names.push_back(name);
    Declared d = declared(e);
    if (e.tag == TAG_FIELD && (e.field.type == DCOMMA || e.field.type == DDOLLAR || e.field.type == DDECIMAL))
      warnings += "field " + stored + " is " + FieldTypeName(e.field.type) + ", a type ReadTransaction does not take\n";
    std::string line = d.type + " " + name + d.suffix + (d.type == "SubformRecord*" ? " = NULL;" : ";");
    // Lines the comments up at column 40: "int Qty;" has 8 characters and gets 32 blanks, while a
    // line of 40 or more gets one.
    out += line + std::string(line.size() < 40 ? 40 - line.size() : 1, ' ') + "/* " + d.comment + " */\n";
    list += (list.empty() ? "" : ", ") + std::string(d.address ? "&" : "") + name;
  }
  // A form without entries still gives a valid array, {NULL}.
  out += "DATAPTR " + array + "[] = {" + list + (list.empty() ? "" : ", ") + "NULL};\n";
  return out;
}

}  // namespace formtext
