#include "designer/core/form_name.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "designer/core/messages.h"
#include "designer/core/shown_name.h"
#include "casement/resource.h"
#include "platform/files.h"

FormName ReadFormName(const char* given, const char* extension) {
  FormName name;
  size_t length = std::strlen(given);
  if (length == 0) return name;
  if (given[0] == '/' || given[0] == '-') {
    if (length == 2) {
      name.kind = FormNameKind::kOption;
      name.option = given[1];
      return name;
    }
    // "/" and "-" alone are options without their letter; a longer "-..."
    // is an option this program does not know.
    if (length == 1 || given[0] == '-') return name;
  }
  std::string path = ResourceFileName(given, extension);
  if (path.empty()) return name;
  name.kind = FormNameKind::kPath;
  name.path = std::move(path);
  return name;
}

std::string FolderPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' || folder.back() == '\\' ? folder + name : folder + "/" + name;
}

std::string HomeExpanded(const std::string& path) {
  if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/')) return path;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return path;
  return std::string(home) + path.substr(1);
}

std::string ExtensionFor(const std::string& name, const char* extension) {
  std::string out = extension ? extension : "";
  bool lower = false;
  for (char c : FileNameLeaf(name.c_str())) lower = lower || std::islower(static_cast<unsigned char>(c));
  if (lower)
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

SaveName ReadSaveName(const char* typed, const char* directory, const char* extension) {
  SaveName out;
  std::string given = typed ? typed : "";
  size_t first = given.find_first_not_of(' ');
  given = first == std::string::npos ? "" : given.substr(first, given.find_last_not_of(' ') - first + 1);
  if (given.empty()) {
    out.refusal = kSaveNameMissingMessage;
    return out;
  }
  // "~" alone is the home folder, no file in it.
  given = given == "~" ? "~/" : HomeExpanded(given);
  if (given.find_first_of("/\\") == std::string::npos && directory && *directory)
    given = FolderPath(directory, given);
  std::string leaf = FileNameLeaf(given.c_str());
  if (leaf.empty() || leaf == "." || leaf == "..") {
    out.refusal = kSaveNameInvalidMessage;
    return out;
  }
  std::string path = ResourceFileName(given.c_str(), ExtensionFor(leaf, extension).c_str());
  if (path.empty()) {
    out.refusal = kSaveNameTooLongMessage;
    return out;
  }
  out.path = std::move(path);
  return out;
}
