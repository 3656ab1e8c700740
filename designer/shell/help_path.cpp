#include <string>

#include "designer/shell/shell_texts.h"
#include "designer/shell/startup.h"
#include "designer/core/loop_state.h"
#include "platform/files.h"

void SetHelpFilePath(const char* program) {
  std::string path = program ? program : "";
  size_t cut = path.find_last_of("\\/");
  std::string dir = cut == std::string::npos ? plat::dos_current_directory() : path.substr(0, cut);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != ':' && dir.back() != '/') dir += '\\';
  dir += kHelpFileName;
  // Kept whole: a name past what the system opens is reported missing,
  // never cut to some other file's name.
  gLoop.help_path = std::move(dir);
}

const char* HelpFilePath() { return gLoop.help_path.c_str(); }
