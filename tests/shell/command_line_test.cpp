// The command line: video options, file names and paths, the usage cases.
#include <gtest/gtest.h>

#include <string>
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
      {{"-hx"}, false, none, ""}, {{"--help"}, false, none, ""},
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
