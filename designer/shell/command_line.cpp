/*
 * Turns the program's arguments into a CommandLine and holds the usage texts of both editions.
 * Each argument is classified by ReadFormName and must fill a place that is still free, or the
 * whole line is invalid.
 */
#include "designer/shell/command_line.h"

#include "designer/core/form_name.h"

const char kUsageText[] =
    "Invalid command line\n\n"
    "  RADIZO [resource_file] [/M || /C || /H] \n"
    "         /M mono mode\n"
    "         /C 25-line color mode\n"
    "         /H 43- or 50-line color mode\n";

const char kFullUsageText[] =
    "Invalid command line\n\n"
    "  SCRIVO [resource_file] [/M || /C || /H] \n"
    "         /M mono mode\n"
    "         /C 25-line color mode\n"
    "         /H 43- or 50-line color mode\n";

namespace {

VideoOption video_option_of(char letter) {
  switch (letter) {
    case 'h': case 'H': return VideoOption::kManyLines;
    case 'm': case 'M': return VideoOption::kMono;
    case 'c': case 'C': return VideoOption::kColour;
    default: return VideoOption::kNone;
  }
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = argc - 1; i >= 1; --i) {
    FormName name = ReadFormName(argv[i]);
    bool taken = false;
    if (name.kind == FormNameKind::kOption) {
      VideoOption v = video_option_of(name.option);
      // With "/M /C" the last argument is read first and sets kColour; "/M" then finds the option
      // taken and makes the line invalid. An unknown letter fails in the same way.
      taken = v != VideoOption::kNone && cl.video == VideoOption::kNone;
      cl.video = v;
    } else if (name.kind == FormNameKind::kPath) {
      // A second path is refused, as is an argument that is neither an option nor a path.
      taken = !cl.resource_named;
      cl.resource_named = true;
      cl.resource_name = std::move(name.path);
    }
    if (!taken) {
      cl.valid = false;
      return cl;
    }
  }
  return cl;
}
