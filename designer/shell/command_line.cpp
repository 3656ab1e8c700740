/*
 * Turns the program's arguments into a CommandLine and answers those that do not start the
 * designer. ParseCommandLine only records what was asked or that the line is invalid; it prints
 * nothing. AnswerCommandLine then writes help, version or usage text and returns the exit status.
 * Both editions share this code and differ only in the CommandLineTexts passed in.
 */
#include "designer/shell/command_line.h"

#include <cstring>

#include "designer/core/form_name.h"
#include "designer/shell/shell_texts.h"

const CommandLineTexts kDemoCommandLineTexts = {
    "radizo",
    "Invalid command line\n\n"
    "  RADIZO [resource_file] [/M || /C || /H] \n"
    "         /M mono mode\n"
    "         /C 25-line color mode\n"
    "         /H 43- or 50-line color mode\n",
    "The demonstration edition of Scrivo, a designer of text-mode data-entry forms:\n"
    "the designer, with a self-running demonstration. Alt Q quits.\n",
    "radizo (Scrivo) 2.0 Demo",
    kBannerTitle,
    false,
};

const CommandLineTexts kFullCommandLineTexts = {
    "scrivo",
    "Invalid command line\n\n"
    "  SCRIVO [resource_file] [/M || /C || /H] \n"
    "         /M mono mode\n"
    "         /C 25-line color mode\n"
    "         /H 43- or 50-line color mode\n",
    "Scrivo, a designer of text-mode data-entry forms: it paints, defines, tests\n"
    "and saves forms, window files and printouts. Alt Q quits.\n",
    "scrivo (Scrivo) 2.0",
    kFullBannerTitle,
    true,
};

std::string HelpText(const CommandLineTexts& texts) {
  // A std::string is needed here because + cannot join a literal and a plain char pointer.
  const std::string program = texts.program;
  return "Usage: " + program + " [resource_file] [/M | /C | /H]\n"
         "       " + program + " --help | --version\n" +
         texts.summary +
         "\n"
         "  resource_file  the form to open; .FRM is added when its name has no extension\n"
         "  /M, -m         mono mode\n"
         "  /C, -c         25-line color mode\n"
         "  /H, -h         43- or 50-line color mode\n"
         "  --help         print this help and exit\n"
         "  --version      print the version and exit\n"
         "\n"
         "Option letters are taken in either case. The manual is " + program + "(1).\n";
}

std::string VersionText(const CommandLineTexts& texts) {
  return std::string(texts.version) + "\n" + texts.banner_title + "\n";
}

namespace {

VideoOption video_option_of(char letter) {
  switch (letter) {
    case 'h': case 'H': return VideoOption::kManyLines;
    case 'm': case 'M': return VideoOption::kMono;
    case 'c': case 'C': return VideoOption::kColour;
    default: return VideoOption::kNone;
  }
}

CommandRequest request_of(const char* argument) {
  if (std::strcmp(argument, "--help") == 0) return CommandRequest::kHelp;
  if (std::strcmp(argument, "--version") == 0) return CommandRequest::kVersion;
  return CommandRequest::kRun;
}

}  // namespace

// Help and version requests are looked for first, from left to right, so they win even when other
// arguments are invalid.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    cl.request = request_of(argv[i]);
    if (cl.request != CommandRequest::kRun) return cl;
  }
  // Arguments are taken from last to first, and the first one refused ends the parse. At most one
  // video option and one resource file are accepted: with "/M /C", /C is taken and /M then makes
  // the line invalid.
  for (int i = argc - 1; i >= 1; --i) {
    FormName name = ReadFormName(argv[i]);
    bool taken = false;
    if (name.kind == FormNameKind::kOption) {
      VideoOption v = video_option_of(name.option);
      taken = v != VideoOption::kNone && cl.video == VideoOption::kNone;
      cl.video = v;
    } else if (name.kind == FormNameKind::kPath) {
      // A second path is refused, as resource_named is already set by the one further right.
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

// Returns 0 for text written as asked, 1 when help or version output fails, and 2 for usage
// reported as an error. Any request other than help or version prints the usage text, so a valid
// run request should not be passed here.
int AnswerCommandLine(const CommandLine& cl, const CommandLineTexts& texts, std::FILE* out, std::FILE* err) {
  int status = 0;
  if (cl.request == CommandRequest::kHelp || cl.request == CommandRequest::kVersion) {
    std::fputs((cl.request == CommandRequest::kHelp ? HelpText(texts) : VersionText(texts)).c_str(), out);
    // Asked for and not written (a full disk) is a failure.
    if (std::fflush(out) != 0 || std::ferror(out)) {
      // The flush above brings a write error to light now, while it can still change the exit
      // status; the message goes to the other stream.
      std::fprintf(err, "%s: standard output: cannot be written\n", texts.program);
      return 1;
    }
  } else {
    std::FILE* to = texts.usage_is_error ? err : out;
    std::fputs(texts.usage, to);
    std::fflush(to);
    status = texts.usage_is_error ? 2 : 0;
  }
  std::fflush(out);
  return status;
}
