// screen_pictures: draws the documentation's pictures of the screen.
//
//   screen_pictures --write docs/pictures   draws every picture into the folder
//   screen_pictures --check docs/pictures   fails when a picture there is not
//                                           what the programs draw today
//   screen_pictures --show NAME             prints the screen of one picture as text
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/designer_run.h"
#include "tests/support/screen_svg.h"
#include "tests/support/source_tree.h"
#include "tools/pictures/pictures.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one run, holding the files of data/, gone
// afterwards; the run starts and ends in the folder it was called from.
class RunFolder {
 public:
  RunFolder() : before_(fs::current_path()) {
    // A new folder that no one else made, whatever the temporary folder holds.
    std::string name = (fs::temp_directory_path() / "screen_pictures_XXXXXX").string();
    if (!::mkdtemp(name.data()))
      throw fs::filesystem_error("no folder for the run", name, std::error_code(errno, std::generic_category()));
    path_ = name;
    for (const char* file : {"demo.frm", "qx.hlp"}) fs::copy_file(SourceTree() / "data" / file, path_ / file);
    fs::current_path(path_);
  }
  ~RunFolder() {
    std::error_code ignored;
    fs::current_path(before_, ignored);
    fs::remove_all(path_, ignored);
  }

 private:
  fs::path before_, path_;
};

// What the examples print once their screen is given back is not the
// picture's: standard output goes nowhere while they run.
class QuietOutput {
 public:
  QuietOutput() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::close(null);
    }
  }
  ~QuietOutput() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);
      ::close(saved_);
    }
  }

 private:
  int saved_;
};

struct Drawn {
  std::string svg, text;  // the picture, and its screen as text
  std::string failure;    // why it could not be drawn
};

Drawn draw(const PictureScript& script) {
  Drawn out;
  std::vector<Step> steps = script.before;
  steps.push_back({script.shows, {}, [&](plat::Headless& h) {
                     out.svg = ScreenSvg(h, script.rows, script.title);
                     out.text = ScreenDump(h);
                     return true;
                   }});
  steps.insert(steps.end(), script.after.begin(), script.after.end());
  RunFolder folder;
  QuietOutput quiet;
  DesignerRun run = RunProgramSteps(script.program, steps, script.rows);
  if (out.svg.empty()) out.failure = run.failure.empty() ? "the program ended first" : run.failure;
  else if (run.exit_status != 0)
    out.failure = "the program did not end with status 0 after the picture\n" + run.failure;
  return out;
}

int usage() {
  std::fputs("usage: screen_pictures --write FOLDER | --check FOLDER | --show NAME\n", stderr);
  return 2;
}

int show(const char* name) {
  for (const PictureScript& s : PictureScripts()) {
    if (std::strcmp(s.file, name) != 0) continue;
    Drawn d = draw(s);
    std::fputs(d.text.c_str(), stdout);
    if (!d.failure.empty()) std::fprintf(stderr, "%s: %s\n", name, d.failure.c_str());
    return d.failure.empty() ? 0 : 1;
  }
  std::fprintf(stderr, "no picture named %s\n", name);
  return 1;
}

// Draws every picture; writes each into the folder, or compares it with
// the one there. Every picture must be shown by its document, and the
// folder holds no picture that nothing draws.
int draw_all(const fs::path& folder, bool write) {
  int faults = 0;
  auto fault = [&faults](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++faults;
  };
  std::set<std::string> drawn;
  for (const PictureScript& s : PictureScripts()) {
    const std::string file = std::string(s.file) + ".svg";
    drawn.insert(file);
    Drawn d = draw(s);
    if (!d.failure.empty()) {
      fault(file + " could not be drawn: " + d.failure);
      continue;
    }
    const fs::path path = folder / file;
    if (write) {
      if (!fs::exists(path) || ReadWholeFile(path) != d.svg) {
        std::ofstream(path, std::ios::binary) << d.svg;
        std::printf("drew %s\n", path.string().c_str());
      }
    } else if (!fs::exists(path)) {
      fault(path.string() + " is missing: `make docs` draws it");
    } else if (ReadWholeFile(path) != d.svg) {
      fault(path.string() + " is no longer what the program draws: `make docs` draws it again\n" + d.text);
    }
    const std::string doc = ReadWholeFile(SourceTree() / s.shown_in);
    if (doc.find("pictures/" + file) == std::string::npos) fault(std::string(s.shown_in) + " does not show " + file);
  }
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".svg" && !drawn.count(e.path().filename().string()))
      fault(e.path().string() + " is drawn by no script of tools/pictures");
  return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  if (std::strcmp(argv[1], "--show") == 0) return show(argv[2]);
  const bool write = std::strcmp(argv[1], "--write") == 0;
  if (!write && std::strcmp(argv[1], "--check") != 0) return usage();
  const fs::path folder = argv[2];
  if (write) fs::create_directories(folder);
  if (!fs::is_directory(folder)) {
    std::fprintf(stderr, "%s is not a folder\n", argv[2]);
    return 1;
  }
  return draw_all(folder, write);
}
