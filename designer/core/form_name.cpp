#include "designer/core/form_name.h"

#include <cstring>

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
  std::string path(given, length);
  size_t leaf = path.find_last_of("/\\");
  leaf = leaf == std::string::npos ? 0 : leaf + 1;
  if (path.find('.', leaf) == std::string::npos) path.append(".").append(extension);
  if (path.size() > plat::max_path_length()) return name;
  name.kind = FormNameKind::kPath;
  name.path = std::move(path);
  return name;
}
