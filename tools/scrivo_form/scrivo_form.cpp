// scrivo-form: a resource file as JSON text and back, for keeping forms in
// version control, and the C and C++ declarations a program needs for a form.
// Status 0 when done, 1 for input the reader refuses or output that
// cannot be written (a message on standard error), 2 for a wrong command
// line (the usage on standard error).
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "casement/resource.h"
#include "platform/files.h"
#include "tools/scrivo_form/declarations.h"
#include "tools/scrivo_form/form_check.h"
#include "tools/scrivo_form/form_text.h"

#ifndef SCRIVO_FORM_VERSION
// The build may define its own value first; it has to be a string, because --version joins it to
// the program name.
#define SCRIVO_FORM_VERSION "2.0.0"
#endif

namespace {

// Printed alone after a wrong command line and in front of kHelp for --help, which is why kHelp
// opens with an empty line.
constexpr char kUsage[] =
    "usage: scrivo-form to-json FORM [JSON]\n"
    "       scrivo-form from-json JSON FORM\n"
    "       scrivo-form declare FORM\n"
    "       scrivo-form --help | --version\n";
constexpr char kHelp[] =
    "\n"
    "  to-json FORM [JSON]   write the resource file FORM (plain or compressed) as JSON text\n"
    "                        to JSON, or to standard output when JSON is omitted or \"-\"\n"
    "  from-json JSON FORM   write the resource file FORM from the JSON text (\"-\": standard\n"
    "                        input); the text and the file give each other back byte for byte\n"
    "  declare FORM          print the C and C++ declarations of the form's variables and\n"
    "                        its DATAPTR array, in data-entry order, for ReadTransaction\n"
    "  --help                print this help and exit\n"
    "  --version             print the version and exit\n";

// The largest file taken: no form needs more (its body, expanded, is at
// most about 30 MB).
constexpr size_t kMaxInput = 64u << 20;

// Returns status 1 so that a caller can end with "return fail(...)" and the value travels through
// run to main as the exit status.
int fail(const std::string& name, const std::string& message) {
  std::fprintf(stderr, "scrivo-form: %s: %s\n", name.c_str(), message.c_str());
  return 1;
}

// The whole of a regular file, or of standard input for "-".
bool read_input(const std::string& name, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  if (name == "-") {
    uint8_t piece[65536];
    size_t got;
    // fread gives 0 both at the end of the input and on an error, so only the ferror test after
    // the loop tells a complete input from one cut short.
    while ((got = std::fread(piece, 1, sizeof piece, stdin)) > 0) {
      out.insert(out.end(), piece, piece + got);
      // Tested after each piece is added, so a stream without end stops at no more than 65536
      // bytes over the limit; exactly 64 MB still passes. The comma expression sets the message,
      // then returns false.
      if (out.size() > kMaxInput) return error = "too large to be a form's text", false;
    }
    if (std::ferror(stdin)) return error = "cannot be read", false;
    return true;
  }
  int h = plat::file_open(name.c_str(), plat::OpenMode::kRead);
  if (h < 0) return error = "cannot be opened for reading (missing, not a regular file, or not allowed)", false;
  uint8_t piece[65536];
  long got;
  // A negative count ends the loop just as 0 does; it is kept in got and tested once the handle is
  // closed, so a failed read doesn't leak the handle.
  while ((got = plat::file_read(h, piece, sizeof piece)) > 0) {
    out.insert(out.end(), piece, piece + got);
    if (out.size() > kMaxInput) {
      plat::file_close(h);
      return error = "too large to be a form", false;
    }
  }
  plat::file_close(h);
  if (got < 0) return error = "cannot be read", false;
  return true;
}

const char* save_message(int result) {
  switch (result) {
    case SAVE_NAME: return "the name is too long or names a folder";
    case SAVE_FOLDER: return "the folder is missing or takes no new files";
    case SAVE_FULL: return "the disk is full";
    default: return "cannot be written";
  }
}

// Writes the output to standard output ("-") or, safely, to the file.
int write_output(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (name == "-") {
    // fwrite may only fill the stream's buffer, so a full disk can first show up at the flush;
    // without it the program could report success for lost output.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
      return fail("standard output", "cannot be written");
    return 0;
  }
  int r = SaveFileSafely(name.c_str(), bytes.data(), bytes.size());
  return r == SAVE_DONE ? 0 : fail(name, save_message(r));
}

// Text on standard output; output lost (a full disk) is a failure.
int write_text(const std::string& text) {
  return write_output("-", std::vector<uint8_t>(text.begin(), text.end()));
}

// The reader checks the form before any conversion, so a file it refuses gives its message and no
// JSON. Output starts only when the whole text is built.
int to_json(const std::string& form, const std::string& output) {
  std::string message = formtext::CheckWithReader(form.c_str(), form);
  if (!message.empty()) return fail(form, message);
  std::vector<uint8_t> file;
  std::string error;
  if (!read_input(form, file, error)) return fail(form, error);
  formtext::Json text;
  if (!formtext::FormToJson(file, text, error)) return fail(form, error);
  std::string json = formtext::WriteJson(text);
  return write_output(output, std::vector<uint8_t>(json.begin(), json.end()));
}

// Parsing, building and the reader's check all happen in memory, and each failure returns before
// write_output, so a bad text leaves an existing FORM as it was.
int from_json(const std::string& input, const std::string& form) {
  std::vector<uint8_t> bytes;
  std::string error;
  const std::string shown = input == "-" ? "standard input" : input;
  if (!read_input(input, bytes, error)) return fail(shown, error);
  formtext::Json text;
  if (!formtext::ParseJson(std::string(bytes.begin(), bytes.end()), text, error)) return fail(shown, error);
  std::vector<uint8_t> file;
  if (!formtext::FormFromJson(text, file, error)) return fail(shown, error);
  // The finished bytes go through the reader too, since a text can be valid JSON and still give a
  // form it refuses. The message names the input text, the place where the user has to correct it.
  std::string message = formtext::CheckBytesWithReader(file, form);
  if (!message.empty()) return fail(shown, message);
  return write_output(form, file);
}

int declare(const std::string& form) {
  std::vector<formtext::FormEntry> entries;
  std::string message = formtext::CheckWithReader(form.c_str(), form, &entries);
  if (!message.empty()) return fail(form, message);
  std::string warnings;
  std::string text = formtext::FormDeclarations(entries, form, warnings);
  // Warnings go to standard error, so they don't mix with declarations redirected to a file, and
  // they leave the status alone. The format adds no newline: the warnings text has to bring its
  // own.
  if (!warnings.empty()) std::fprintf(stderr, "scrivo-form: %s: %s", form.c_str(), warnings.c_str());
  return write_text(text);
}

int usage_error(const char* why) {
  std::fprintf(stderr, "scrivo-form: %s\n%s", why, kUsage);
  return 2;
}

int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--help") return write_text(std::string(kUsage) + kHelp);
  if (args.size() == 1 && args[0] == "--version")
    return write_text(std::string("scrivo-form ") + SCRIVO_FORM_VERSION + "\n");
  // A lone "-" has size 1 and passes as standard input or output. Anything longer that starts with
  // "-" is refused in every position, so a file named "-x" has to be given as "./-x".
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-' && a != "-")
      return usage_error(("unknown option " + a).c_str());
  if (args.empty()) return usage_error("a command is needed");
  const std::string& command = args[0];
  // Counts the operands after the command: "to-json A B" has three arguments, so n is 2 and B is
  // the output.
  const size_t n = args.size() - 1;
  if (command == "to-json" && (n == 1 || n == 2)) return to_json(args[1], n == 2 ? args[2] : "-");
  if (command == "from-json" && n == 2) return from_json(args[1], args[2]);
  if (command == "declare" && n == 1) return declare(args[1]);
  // Reached when no command matched with its operand count, so a known name here means the count
  // was wrong.
  if (command != "to-json" && command != "from-json" && command != "declare")
    return usage_error(("unknown command " + command).c_str());
  return usage_error(("wrong number of arguments for " + command).c_str());
}

}  // namespace

// Inputs and results are held whole in memory, so running out of it is turned into a message and
// status 1 instead of an abort.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "scrivo-form: out of memory\n");
    return 1;
  }
}
