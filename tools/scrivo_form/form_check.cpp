/*
 * Runs a form file through ReadResourceFile and returns the outcome as a message, gathering fields
 * and subforms on the way if the caller wants them. EntrySink receives the records in reading
 * order and answers RES_OK to each, so it never stops the reader itself. Bytes held in memory take
 * the same path by way of a temporary file.
 */
#include "tools/scrivo_form/form_check.h"

#include <new>

#include "casement/headless.h"
#include "casement/window_file.h"
#include "platform/files.h"

namespace formtext {

namespace {

struct EntrySink : ResourceSink {
  // Not owned; null means check only, and nothing is gathered.
  std::vector<FormEntry>* entries;
  explicit EntrySink(std::vector<FormEntry>* e) : entries(e) {}
  int Window(const StoredWindowRecord&) override { return RES_OK; }
  int Titles(const StoredWindowRecord&, const std::string[4]) override { return RES_OK; }
  int Parameters(const uint8_t*, bool) override { return RES_OK; }
  int Field(ResourceField& f) override {
    if (entries) {
      FormEntry e;
      e.tag = f.tag;
      e.field = f;
      e.field.memo_window = 0;  // the reader deletes it
      entries->push_back(std::move(e));
    }
    return RES_OK;
  }
  int Atsay(const ResourceAtsay&) override { return RES_OK; }
  int Subform(ResourceSubform& s) override {
    if (entries) {
      FormEntry e;
      e.tag = TAG_SUBFORM;
      e.subform_name = s.name;
      entries->push_back(std::move(e));
    }
    return RES_OK;
  }
  int Image(const std::vector<uint8_t>&) override { return RES_OK; }
};

}  // namespace

std::string CheckWithReader(const char* path, const std::string& shown_name, std::vector<FormEntry>* entries) {
  // Memo windows are built while they are read; with no terminal at all
  // they need the headless screen (a second call is refused, harmlessly).
  UseHeadlessScreen(25, 1);
  EntrySink sink(entries);
  ResourceResult r;
  try {
    r = ReadResourceFile(path, sink);
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported like any other reading error. Entries gathered before a
    // failure stay in the vector.
    r.code = RES_MEMORY;
  }
  return ResourceReadMessage(r, shown_name.c_str());
}

std::string CheckBytesWithReader(const std::vector<uint8_t>& file, const std::string& shown_name) {
  char name[4096];
  int out = CreateTempFile(name, sizeof name);
  if (out < 0) return "Cannot check " + shown_name + ": no temporary file can be made";
  // A short write counts as failure, so a cut-off file is not judged as the form.
  bool written = plat::file_write(out, file.data(), file.size()) == static_cast<long>(file.size());
  plat::file_close(out);
  std::string message = written ? CheckWithReader(name, shown_name)
                                : "Cannot check " + shown_name + ": the temporary file cannot be written";
  // Reached on both outcomes, after the reader is done with the file.
  plat::file_delete(name);
  return message;
}

}  // namespace formtext
