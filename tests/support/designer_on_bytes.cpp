#include "tests/support/designer_on_bytes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/demo/demo_edition.h"
#include "designer/shell/startup.h"
#include "casement/input.h"
#include "platform/key_decoder.h"
#include "tests/support/library_reset.h"
#include "tests/support/sample_forms.h"
#include "tests/support/start_keys.h"
#include "tests/support/source_tree.h"

const ByteRunStart kByteRunStarts[4] = {
    {"new form", nullptr, 25},
    {"sample form", "demo.frm", 25},
    {"every kind", "every.frm", 25},
    {"50 rows", "/H", 50},
};

namespace {

Bytes shipped_sample_form() {
  std::ifstream in(SourceTree() / "data" / "demo.frm",
                   std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.empty() ? DemoFormSpec().Build() : bytes;
}

// A folder of this process's own with the forms the starts load, gone
// with the process; it is laid out anew for every run, so that no run
// sees what another left.
struct RunFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("designer_bytes_" + std::to_string(::getpid()));
  RunFolder() { std::filesystem::create_directories(path); }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& run_folder() {
  static const RunFolder folder;
  return folder.path;
}

void lay_out_forms() {
  static const Bytes sample = shipped_sample_form();
  static const Bytes every = [] {
    FormFileSpec f = EveryKindForm();
    f.compressed = true;
    return f.Build();
  }();
  std::error_code ignored;
  for (const auto& e : std::filesystem::directory_iterator(run_folder(), ignored))
    std::filesystem::remove_all(e.path(), ignored);
  WriteBytes((run_folder() / "demo.frm").string(), sample);
  WriteBytes((run_folder() / "every.frm").string(), every);
}

// Returns to the folder it was made in, however the run ended.
struct FolderGuard {
  std::filesystem::path before = std::filesystem::current_path();
  ~FolderGuard() {
    std::error_code ignored;
    std::filesystem::current_path(before, ignored);
  }
};

// The events the bytes hold, as the terminal backend hands them on: the
// decoder fed everything, then its escape timeout; Ctrl-Z (which
// suspends the program) left out.
std::vector<plat::InputEvent> decode(const uint8_t* data, size_t size, plat::TermFamily family) {
  plat::KeyDecoder decoder(family);
  std::vector<plat::InputEvent> events;
  decoder.feed(data, size, events);
  decoder.timeout(events);
  std::vector<plat::InputEvent> kept;
  for (const plat::InputEvent& e : events) {
    if (kept.size() >= kByteRunMaxEvents) break;
    bool ctrl_z = e.kind == plat::InputEvent::kKey && (e.key & 0xFF) == KEY_CTRL_Z &&
                  ((e.key >> 8) == 0 || (e.key >> 8) == 0x2C) && (e.shift & plat::kCtrl);
    if (!ctrl_z && e.kind != plat::InputEvent::kUnshown) kept.push_back(e);
  }
  return kept;
}

}  // namespace

ByteRunOutcome RunDesignerOnBytes(const uint8_t* data, size_t size,
                                  const std::function<void(plat::Headless&)>& watch) {
  ByteRunOutcome out;
  if (size == 0) return out;
  const ByteRunStart& start = kByteRunStarts[data[0] % 4];
  const plat::TermFamily families[] = {plat::TermFamily::kXterm, plat::TermFamily::kRxvt,
                                       plat::TermFamily::kLinux};
  const std::vector<plat::InputEvent> events = decode(data + 1, size - 1, families[(data[0] / 4) % 3]);
  out.events = events.size();

  FolderGuard guard;
  lay_out_forms();
  std::filesystem::current_path(run_folder());
  ResetLibraryState();
  plat::Headless& h = plat::install_headless(start.rows);
  const uint32_t began = h.ticks();
  size_t start_keys = 0;
  int quit_tries = 0;
  bool insert_lock = false;
  h.set_feeder([&](plat::Headless& s) {
    if (watch) watch(s);
    if (start_keys < std::size(kDemoStartKeys)) {
      s.type_key(kDemoStartKeys[start_keys++]);
      return true;
    }
    if (out.delivered < events.size() && s.ticks() - began >= kByteRunMaxTicks) out.out_of_time = true;
    if (out.delivered < events.size() && !out.out_of_time) {
      const plat::InputEvent& e = events[out.delivered++];
      if (e.kind == plat::InputEvent::kMouse) {
        int row = e.mouse.y / 8, col = e.mouse.x / 8;
        if (row >= s.rows()) row = s.rows() - 1;  // the terminal keeps the pointer on the screen's rows
        s.queue_mouse(row, col, e.mouse.buttons, e.mouse.wheel);
        return true;
      }
      if (e.key == KEY_INS) insert_lock = !insert_lock;
      s.set_shift(static_cast<uint16_t>(e.shift | (insert_lock ? plat::kInsertLock : 0)));
      s.type_key(e.key);
      return true;
    }
    // Spent: out of whatever is open, then quit.
    if (++quit_tries > kByteRunQuitTries) return false;
    s.set_shift(0);
    // A subform in Test Form takes Esc as its next cell, one row after
    // another up to its maximum rows, and F10 goes on to the next field,
    // which may be another subform: the finish key ends the entry.
    s.type_key(KEY_CTRL_ENTER);
    for (int i = 0; i < 3; ++i) s.type_key(KEY_ESC);
    // With the graphic set in use Alt Q types a character: leave it first.
    if (gEditor.graphic_set && gEditor.mode == BKGRND) s.type_key(KEY_CTRL_F4);
    for (uint16_t k : {uint16_t(KEY_ALT_Q), uint16_t('Y'), uint16_t(KEY_ENTER)}) s.type_key(k);
    return true;
  });
  std::vector<const char*> argv{"radizo"};
  if (start.argument) argv.push_back(start.argument);
  try {
    RunDemoEdition(static_cast<int>(argv.size()), argv.data());
  } catch (const plat::Headless::Exited& e) {
    out.exit_status = e.status;
    out.quit_by_input = out.delivered < events.size() && !out.out_of_time && gLoop.quit_confirmed;
  } catch (const plat::Headless::InputExhausted&) {
    out.trapped = true;
    ReleaseDesigner();
  }
  ResetLibraryState();
  return out;
}
