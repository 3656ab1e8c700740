#include <string>

#include "designer/shell/shell_texts.h"
#include "designer/shell/startup.h"
#include "designer/core/editor_state.h"
#include "platform/files.h"

void SetHelpFilePath(const char* program) {
  std::string path = program ? program : "";
  size_t cut = path.find_last_of("\\/");
  std::string dir = cut == std::string::npos ? plat::dos_current_directory() : path.substr(0, cut);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != ':' && dir.back() != '/') dir += '\\';
  dir += kHelpFileName;
  // The name lives in an 80-byte buffer; a longer path is cut, never overrun.
  dir.copy(gEditor.help_path, sizeof gEditor.help_path - 1);
  gEditor.help_path[dir.size() < sizeof gEditor.help_path - 1 ? dir.size() : sizeof gEditor.help_path - 1] = '\0';
}

const char* HelpFilePath() { return gEditor.help_path; }
