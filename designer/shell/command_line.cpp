#include "designer/shell/command_line.h"

#include <cstring>

const char kUsageText[] =
    "Invalid command line\n\n"
    "  RADIZO [resource_file] [/M || /C || /H] \n"
    "         /M mono mode\n"
    "         /C 25-line color mode\n"
    "         /H 43- or 50-line color mode\n";

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = argc - 1; i >= 1; --i) {
    const char* arg = argv[i];
    if (arg[0] == '/' || arg[0] == '-') {
      VideoOption v;
      switch (arg[1]) {
        case 'h': case 'H': v = VideoOption::kManyLines; break;
        case 'm': case 'M': v = VideoOption::kMono; break;
        case 'c': case 'C': v = VideoOption::kColour; break;
        default: cl.valid = false; return cl;
      }
      if (cl.video != VideoOption::kNone) {
        cl.valid = false;
        return cl;
      }
      cl.video = v;
      continue;
    }
    if (cl.resource_named) {
      cl.valid = false;
      return cl;
    }
    cl.resource_named = true;
    cl.resource_name = arg;
    if (!std::strchr(arg, '.')) cl.resource_name += ".FRM";
    if (cl.resource_name.size() > kMaxResourceName) {
      cl.valid = false;
      return cl;
    }
  }
  return cl;
}
