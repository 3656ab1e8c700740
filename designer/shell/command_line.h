// The command line: one video option and one resource file name.
#pragma once
#include <string>

enum class VideoOption { kNone, kMono, kColour, kManyLines };

struct CommandLine {
  bool valid = true;
  VideoOption video = VideoOption::kNone;
  bool resource_named = false;
  std::string resource_name;  // ".FRM" appended when the name has no "."
};

// Longest resource file name the designer keeps (its buffer holds 47
// characters and a terminator); a longer one is an invalid command line.
constexpr size_t kMaxResourceName = 47;

// Reads the arguments from the last one back to the first, as DOS
// programs of this family did, so "/M /C" is two video options.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage report, exactly as printed on standard output.
extern const char kUsageText[];
