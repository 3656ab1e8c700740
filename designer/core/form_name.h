// How a name given for a form's resource file becomes the path that is
// opened: the one rule for the command line and for names typed into
// Save As.
#pragma once
#include <string>

#include "casement/resource.h"

inline constexpr const char* kFormExtension = kResourceExtension;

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

// The path of `name` in `folder`: joined by one "/", the name alone when
// the folder is "".
std::string FolderPath(const std::string& folder, const std::string& name);

// What Save As makes of a typed name: the path to write, or the message
// that refuses the name.
struct SaveName {
  std::string path;
  const char* refusal = nullptr;
};
// "~" or "~/..." at the start of a path is the home folder ($HOME).
std::string HomeExpanded(const std::string& path);

// The extension a file named `name` gets: in lower case when the name's
// last part has lower-case letters ("order" -> "frm"), else as given.
std::string ExtensionFor(const std::string& name, const char* extension);

// The typed name, blanks at its ends removed and "~" expanded: a name
// without a folder is placed in `directory`, and the extension (its case
// by ExtensionFor) is appended when the last part has no "."; any name
// the platform takes is taken, up to the platform's path length. Refused:
// nothing typed, a name that ends in a folder ("sub/", "..") and too long
// a path.
SaveName ReadSaveName(const char* typed, const char* directory, const char* extension);
