// The command line: one video option and one resource file name.
#pragma once
#include <string>

enum class VideoOption { kNone, kMono, kColour, kManyLines };

struct CommandLine {
  bool valid = true;
  VideoOption video = VideoOption::kNone;
  bool resource_named = false;
  std::string resource_name;  // as ReadFormName gives it
};

// Reads the arguments from the last one back to the first, as DOS
// programs of this family did, so "/M /C" is two video options.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage report, exactly as printed on standard output.
extern const char kUsageText[];
// The full edition's, which names its own program.
extern const char kFullUsageText[];
