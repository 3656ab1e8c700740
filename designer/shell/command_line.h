// The command line: one video option and one resource file name, or a
// request for the program's help or version.
#pragma once
#include <cstdio>
#include <string>

enum class VideoOption { kNone, kMono, kColour, kManyLines };

// What a Linux user asks of any command before running it.
enum class CommandRequest { kRun, kHelp, kVersion };

struct CommandLine {
  bool valid = true;
  CommandRequest request = CommandRequest::kRun;
  VideoOption video = VideoOption::kNone;
  bool resource_named = false;
  std::string resource_name;  // as ReadFormName gives it
};

// "--help" or "--version" anywhere asks for that alone (the first of them
// decides, as with any Linux command). Otherwise the arguments are read
// from the last one back to the first, as DOS programs of this family
// did, so "/M /C" is two video options.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// What an edition prints when it does not run: the usage report of an
// invalid command line, the help and the version.
struct CommandLineTexts {
  const char* program;  // as a Linux user types it
  const char* usage;    // exactly as the edition has always printed it
  const char* summary;  // what the help says the program is
  const char* version;  // the version line; the banner's title follows it
  const char* banner_title;
  // The demonstration edition reports an invalid command line on standard
  // output with status 0, as its DOS original did; the full edition as a
  // Linux command does, on standard error with status 2.
  bool usage_is_error;
};
extern const CommandLineTexts kDemoCommandLineTexts;
extern const CommandLineTexts kFullCommandLineTexts;

std::string HelpText(const CommandLineTexts& texts);
std::string VersionText(const CommandLineTexts& texts);

// Prints what a command line that does not run the designer asks for (the
// help or version on `out`, the usage report where the edition sends it)
// and returns the program's exit status.
int AnswerCommandLine(const CommandLine& cl, const CommandLineTexts& texts, std::FILE* out, std::FILE* err);
