// How a name given for a form's resource file becomes the path that is
// opened: the one rule for the command line and for names typed into
// Save As.
#pragma once
#include <string>

inline constexpr char kFormExtension[] = "FRM";

enum class FormNameKind {
  kPath,     // a file name or path; `path` holds it
  kOption,   // "/" or "-" and one character; `option` holds the character
  kInvalid,  // empty, "/" or "-" alone, a longer "-..." or too long a path
};

struct FormName {
  FormNameKind kind = FormNameKind::kInvalid;
  char option = 0;
  std::string path;
};

// An option is exactly two characters, "/" or "-" and one more; a longer
// name that begins with "/" is a path, as every absolute path is here.
// A path is kept as given, never cut, and gets "." and `extension` when
// its last part (after the last "/" or "\") holds no "." - a point in a
// folder's name does not count. A path longer than the platform opens is
// invalid.
FormName ReadFormName(const char* given, const char* extension = kFormExtension);
