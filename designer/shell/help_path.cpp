#include <string>

#include "designer/shell/shell_texts.h"
#include "designer/shell/startup.h"
#include "designer/core/loop_state.h"
#include "platform/files.h"

namespace {

// Where an installed program's data lies, from the program's folder: the
// programs in PREFIX/bin, the help file and demo form in PREFIX/share/scrivo.
constexpr char kInstalledDataFolder[] = "../share/scrivo/";

}  // namespace

void SetHelpFilePath(const char* program) {
  std::string path = program ? program : "";
  size_t cut = path.find_last_of("\\/");
  std::string dir = cut == std::string::npos ? plat::dos_current_directory() : path.substr(0, cut);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != ':' && dir.back() != '/') dir += '\\';
  // Beside the program first, as in the build tree; an installed program
  // finds its files in the data folder. Found in neither, the name beside
  // the program stays, and help reports it missing.
  std::string help = dir + kHelpFileName;
  if (!plat::file_exists(help.c_str())) {
    std::string installed = dir + kInstalledDataFolder + kHelpFileName;
    if (plat::file_exists(installed.c_str())) help = std::move(installed);
  }
  // Kept whole: a name past what the system opens is reported missing,
  // never cut to some other file's name.
  gLoop.help_path = std::move(help);
}

const char* HelpFilePath() { return gLoop.help_path.c_str(); }
