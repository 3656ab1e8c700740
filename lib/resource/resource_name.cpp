// The one rule by which a form's name becomes the file it is read from.
#include <string>

#include "casement/resource.h"
#include "platform/files.h"

std::string ResourceFileName(const char* name, const char* extension) {
  std::string path(name ? name : "");
  size_t leaf = path.find_last_of("/\\");
  leaf = leaf == std::string::npos ? 0 : leaf + 1;
  if (path.find('.', leaf) == std::string::npos) path.append(".").append(extension);
  if (path.size() > plat::max_path_length()) return std::string();
  return path;
}
