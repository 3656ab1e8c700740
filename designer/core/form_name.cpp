#include "designer/core/form_name.h"

#include <cstring>

#include "designer/core/messages.h"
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

namespace {

bool dos_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool dos_part(const std::string& s, size_t least, size_t most) {
  if (s.size() < least || s.size() > most) return false;
  for (char c : s)
    if (!dos_character(c)) return false;
  return true;
}

}  // namespace

SaveName ReadSaveName(const char* typed, const char* directory, const char* extension) {
  SaveName out;
  std::string given = typed ? typed : "";
  size_t first = given.find_first_not_of(' ');
  given = first == std::string::npos ? "" : given.substr(first, given.find_last_not_of(' ') - first + 1);
  if (given.empty()) {
    out.refusal = kSaveNameMissingMessage;
    return out;
  }
  if (given.find_first_of("/\\") == std::string::npos && directory && *directory)
    given = std::string(directory) + "\\" + given;
  FormName name = ReadFormName(given.c_str(), extension);
  if (name.kind != FormNameKind::kPath) {
    out.refusal = given.size() > plat::max_path_length() ? kSaveNameTooLongMessage : kSaveNameInvalidMessage;
    return out;
  }
  size_t at = name.path.find_last_of("/\\");
  std::string leaf = at == std::string::npos ? name.path : name.path.substr(at + 1);
  size_t dot = leaf.find('.');
  if (!dos_part(leaf.substr(0, dot), 1, 8) || !dos_part(leaf.substr(dot + 1), 0, 3)) {
    out.refusal = kSaveNameInvalidMessage;
    return out;
  }
  out.path = std::move(name.path);
  return out;
}
