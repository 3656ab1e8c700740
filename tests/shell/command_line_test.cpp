// The command line: video options, file names and paths, the usage cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "designer/shell/command_line.h"
#include "designer/core/form_name.h"
#include "platform/files.h"

namespace {

CommandLine parse(std::vector<std::string> args) {
  std::vector<const char*> argv{"radizo"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Case {
  std::vector<std::string> args;
  bool valid;
  VideoOption video;
  std::string file;  // "" when no file is named
};

// A path of `length` characters whose folders and file have no ".".
std::string long_path(size_t length) {
  std::string p = "/tmp";
  while (p.size() + 11 < length) p += "/folder" + std::to_string(p.size() % 1000);
  p += '/';
  p.append(length - p.size(), 'f');
  return p;
}

TEST(CommandLine, OptionsPathsAndUsageCases) {
  const VideoOption none = VideoOption::kNone, mono = VideoOption::kMono, colour = VideoOption::kColour,
                    many = VideoOption::kManyLines;
  const std::string p200 = long_path(200);
  ASSERT_EQ(p200.size(), 200u);
  const Case cases[] = {
      {{}, true, none, ""},
      {{"/m"}, true, mono, ""}, {{"/M"}, true, mono, ""}, {{"-m"}, true, mono, ""}, {{"-M"}, true, mono, ""},
      {{"/c"}, true, colour, ""}, {{"/C"}, true, colour, ""}, {{"-c"}, true, colour, ""}, {{"-C"}, true, colour, ""},
      {{"/h"}, true, many, ""}, {{"/H"}, true, many, ""}, {{"-h"}, true, many, ""}, {{"-H"}, true, many, ""},
      // File names as DOS took them.
      {{"FORM"}, true, none, "FORM.FRM"},
      {{"FORM.X"}, true, none, "FORM.X"},
      {{"demo.frm", "/H"}, true, many, "demo.frm"},
      {{"-m", "demo"}, true, mono, "demo.FRM"},
      // Absolute paths begin with "/" and are paths, not options.
      {{"/tmp/forms/customer.frm"}, true, none, "/tmp/forms/customer.frm"},
      {{"/home/me/x.frm"}, true, none, "/home/me/x.frm"},
      {{"/home/me/x"}, true, none, "/home/me/x.FRM"},
      {{"/hx"}, true, none, "/hx.FRM"},
      {{"/tmp/a.frm", "/C"}, true, colour, "/tmp/a.frm"},
      // Relative paths of any length.
      {{"forms/2024/customers/regional/north/west/entry/customer-form.frm"}, true, none,
       "forms/2024/customers/regional/north/west/entry/customer-form.frm"},
      {{"forms.v2/customer"}, true, none, "forms.v2/customer.FRM"},
      {{"..\\FORMS\\A"}, true, none, "..\\FORMS\\A.FRM"},
      {{"../forms/a.b/c.win"}, true, none, "../forms/a.b/c.win"},
      {{"./-x"}, true, none, "./-x.FRM"},
      {{p200}, true, none, p200 + ".FRM"},
      // The usage cases.
      {{"/x"}, false, none, ""}, {{"-q"}, false, none, ""}, {{"/1"}, false, none, ""},
      {{"/"}, false, none, ""}, {{"-"}, false, none, ""}, {{""}, false, none, ""},
      {{"-hx"}, false, none, ""}, {{"--"}, false, none, ""}, {{"--Help"}, false, none, ""},
      {{"--helpx"}, false, none, ""}, {{"---version"}, false, none, ""}, {{"--version=1"}, false, none, ""},
      {{"/M", "/C"}, false, none, ""}, {{"-h", "/h"}, false, none, ""},
      {{"a", "b"}, false, none, ""}, {{"/tmp/a.frm", "b.frm"}, false, none, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "] ";
    CommandLine cl = parse(c.args);
    ASSERT_EQ(cl.valid, c.valid) << shown;
    if (!c.valid) continue;
    EXPECT_EQ(cl.video, c.video) << shown;
    EXPECT_EQ(cl.resource_named, !c.file.empty()) << shown;
    EXPECT_EQ(cl.resource_name, c.file) << shown;
  }
}

// "--help" and "--version" ask for that alone, wherever they stand and
// whatever else the line holds; the first of them decides.
TEST(CommandLine, HelpAndVersionRequests) {
  const CommandRequest run = CommandRequest::kRun, help = CommandRequest::kHelp, version = CommandRequest::kVersion;
  const struct {
    std::vector<std::string> args;
    CommandRequest request;
  } cases[] = {
      {{"--help"}, help}, {{"--version"}, version},
      {{"demo.frm", "--help"}, help}, {{"/M", "/C", "--version"}, version}, {{"a", "b", "--help"}, help},
      {{"--version", "--help"}, version}, {{"--help", "--version"}, help},
      {{"/H"}, run}, {{"-h"}, run}, {{"help"}, run}, {{"./--help"}, run},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "] ";
    CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.request, c.request) << shown;
    if (c.request != run) {
      EXPECT_TRUE(cl.valid) << shown;
      EXPECT_FALSE(cl.resource_named) << shown;
    }
  }
}

// What each edition prints where, and the status it ends with: help and
// version on standard output with 0; the usage report on standard output
// with 0 in the demonstration edition, on standard error with 2 in the
// full edition.
TEST(CommandLine, EachEditionAnswersWhereALinuxUserLooks) {
  struct Printed {
    std::string out, err;
    int status;
  };
  auto answer = [](const std::vector<std::string>& args, const CommandLineTexts& texts) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Printed p{"", "", AnswerCommandLine(parse(args), texts, out, err)};
    for (auto [file, text] : {std::pair{out, &p.out}, std::pair{err, &p.err}}) {
      std::rewind(file);
      for (int c; (c = std::fgetc(file)) != EOF;) *text += static_cast<char>(c);
      std::fclose(file);
    }
    return p;
  };
  const struct {
    const CommandLineTexts* texts;
    const char* program;
    const char* usage_line;
    bool usage_is_error;
  } editions[] = {
      {&kDemoCommandLineTexts, "radizo", "  RADIZO [resource_file] [/M || /C || /H] \n", false},
      {&kFullCommandLineTexts, "scrivo", "  SCRIVO [resource_file] [/M || /C || /H] \n", true},
  };
  for (const auto& e : editions) {
    SCOPED_TRACE(e.program);
    Printed help = answer({"--help"}, *e.texts);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind(std::string("Usage: ") + e.program + " [resource_file] [/M | /C | /H]\n", 0), 0u)
        << help.out;
    for (const char* option : {"/M, -m", "/C, -c", "/H, -h", "--help", "--version"})
      EXPECT_NE(help.out.find(option), std::string::npos) << option;
    Printed version = answer({"/x", "--version"}, *e.texts);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out.rfind(std::string(e.program) + " (Scrivo) 2.0", 0), 0u) << version.out;
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"/x"}, {"/M", "/C"}, {"a", "b"}, {"--hlep"}}) {
      Printed usage = answer(bad, *e.texts);
      const std::string& shown = e.usage_is_error ? usage.err : usage.out;
      EXPECT_EQ(usage.status, e.usage_is_error ? 2 : 0) << bad[0];
      EXPECT_EQ(shown, e.texts->usage) << bad[0];
      EXPECT_EQ(e.usage_is_error ? usage.out : usage.err, "") << bad[0];
      EXPECT_EQ(shown.rfind(std::string("Invalid command line\n\n") + e.usage_line, 0), 0u) << shown;
    }
  }
}

// Help or a version that cannot be written (standard output on a full disk)
// is a failure, said on standard error with status 1, as a Linux command's
// is; it is never reported as done.
TEST(CommandLine, HelpOrVersionNotWrittenIsAFailure) {
  for (const CommandLineTexts* texts : {&kDemoCommandLineTexts, &kFullCommandLineTexts}) {
    for (const char* request : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(texts->program) + " " + request);
      std::FILE* full = std::fopen("/dev/full", "w");
      if (!full) GTEST_SKIP() << "no /dev/full";
      std::FILE* err = std::tmpfile();
      EXPECT_EQ(AnswerCommandLine(parse({request}), *texts, full, err), 1);
      std::fclose(full);
      std::rewind(err);
      std::string said;
      for (int c; (c = std::fgetc(err)) != EOF;) said += static_cast<char>(c);
      std::fclose(err);
      EXPECT_EQ(said, std::string(texts->program) + ": standard output: cannot be written\n");
    }
  }
}

// Up to the platform's path length a name is taken whole; beyond it the
// command line is refused rather than the name cut.
TEST(CommandLine, PathsUpToThePlatformsLength) {
  const size_t most = plat::max_path_length();
  ASSERT_GE(most, 255u);
  const std::string full = long_path(most - 4) + ".frm";
  ASSERT_EQ(full.size(), most);
  CommandLine at = parse({full});
  ASSERT_TRUE(at.valid);
  EXPECT_EQ(at.resource_name, full);
  EXPECT_FALSE(parse({full + "x"}).valid);
  // The appended extension counts too.
  EXPECT_TRUE(parse({long_path(most - 4)}).valid);
  EXPECT_FALSE(parse({long_path(most - 3)}).valid);
}

// The rule Save As shares: the settings' extension, and only the last part
// of the path decides.
TEST(FormName, ExtensionFollowsTheLastPart) {
  struct NameCase {
    const char* given;
    const char* extension;
    FormNameKind kind;
    const char* path;
  } cases[] = {
      {"customer", "FRM", FormNameKind::kPath, "customer.FRM"},
      {"customer", "XYZ", FormNameKind::kPath, "customer.XYZ"},
      {"a.b\\customer", "FRM", FormNameKind::kPath, "a.b\\customer.FRM"},
      {"C:\\FORMS.OLD\\A", "FRM", FormNameKind::kPath, "C:\\FORMS.OLD\\A.FRM"},
      {"customer.", "FRM", FormNameKind::kPath, "customer."},
      {"/M", "FRM", FormNameKind::kOption, ""},
      {"-", "FRM", FormNameKind::kInvalid, ""},
      {"", "FRM", FormNameKind::kInvalid, ""},
  };
  for (const NameCase& c : cases) {
    FormName n = ReadFormName(c.given, c.extension);
    EXPECT_EQ(n.kind, c.kind) << c.given;
    EXPECT_EQ(n.path, c.path) << c.given;
  }
}

}  // namespace
