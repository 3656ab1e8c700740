// vreadwindow: window files (and plain text files) into windows.
#include "casement/window_file.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "casement/window_record.h"
#include "platform/files.h"

namespace {

// The description takes this much of the file, and the first title follows directly after it.
constexpr size_t kDescriptionSize = 256;

// Takes an error code or a window handle: a negative value is recorded as the error, anything else
// records success, and the value is passed on either way.
int result(int code) {
  SetError(code < 0 ? code : KZSUCCESS, nullptr);
  return code;
}

// A file the reader cannot use, and what is wrong with it.
int refused(const char* kind, const char* path, const char* what) {
  const std::string detail = std::string(kind) + " " + path + " " + what;
  return SetError(KZ_FILE, detail.c_str());
}

// Closes the file whatever way the reader leaves.
struct OpenFile {
  int handle = -1;
  // A null path is not opened and leaves the handle at -1, which ok() reports as a failure.
  explicit OpenFile(const char* path) : handle(path ? plat::file_open(path, plat::OpenMode::kRead) : -1) {}
  ~OpenFile() { plat::file_close(handle); }
  bool ok() const { return handle >= 0; }
  bool read_exactly(void* buffer, size_t size) {
    // A short read counts as a failure, just as an error does.
    return plat::file_read(handle, buffer, size) == static_cast<long>(size);
  }
};

// Mode 1: every character through the window's teletype output; line ends
// on the last logical row are dropped. CR LF pairs count as one line end,
// as a text-mode read gives them.
int read_text(HWND window, OpenFile& file, const char* path) {
  WindowRecord* w = vrecord(window);
  std::vector<uint8_t> chunk(512);
  // Kept outside the loop, so that a CR at the end of one chunk still pairs with an LF at the
  // start of the next.
  bool pending_cr = false;
  auto put = [&](char c) {
    // The cursor row is looked at anew for each character, as output moves it. In a window of 25
    // rows, line ends are dropped once the cursor is on row 24, while other characters still go
    // out.
    if ((c == '\r' || c == '\n') && w->cursor_row >= w->log_height - 1) return;
    char text[2] = {c, 0};
    vteletype(window, text);
  };
  for (;;) {
    long n = plat::file_read(file.handle, chunk.data(), chunk.size());
    if (n < 0) return refused("Text file", path, "cannot be read");
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      char c = static_cast<char>(chunk[static_cast<size_t>(i)]);
      // A CR is held until the next character is known: "A", CR, LF, "B" gives one LF between the
      // letters, and "A", CR, "B" gives the CR.
      if (pending_cr) {
        pending_cr = false;
        if (c != '\n') put('\r');
      }
      // A zero byte would be an empty string to vteletype.
      if (c == 0) continue;
      if (c == '\r') {
        pending_cr = true;
        continue;
      }
      put(c);
    }
  }
  // A CR that ends the file has no next character to release it.
  if (pending_cr) put('\r');
  return result(window);
}

struct StoredWindow {
  StoredWindowRecord record;
  StoredWindowTexts titles;
  std::vector<uint8_t> image;
};

// Reads description, titles and image; nothing is built yet.
int read_stored(OpenFile& file, StoredWindow& out) {
  uint8_t description[kDescriptionSize];
  if (!file.read_exactly(description, sizeof description)) return KZ_FILE;
  if (!DecodeWindowRecord(description, sizeof description, out.record)) return KZ_FILE;
  // Must come before the lengths are used: it bounds the titles and ties the image to the logical
  // size, at most 2 * 32767 bytes, so a damaged file cannot ask for a huge or negative size.
  if (CheckWindowRecord(out.record, kzscreen.rows, kzscreen.columns) < 0) return KZ_FILE;
  for (int i = 0; i < 4; ++i) {
    int len = out.record.title_length[i];
    if (len == 0) continue;
    std::vector<char> text(static_cast<size_t>(len));
    if (!file.read_exactly(text.data(), text.size())) return KZ_FILE;
    // The stored length counts this last byte, so a length of 5 gives at most 4 characters.
    text.back() = 0;  // always terminated, whatever the file holds
    out.titles.present[i] = true;
    out.titles.text[i] = text.data();
  }
  out.image.resize(static_cast<size_t>(WindowImageBytes(out.record)));
  if (!file.read_exactly(out.image.data(), out.image.size())) return KZ_FILE;
  // Checked here as well as in the builder, because copying into an existing window does not go
  // through the builder.
  for (size_t i = 1; i < out.image.size(); i += 2)
    if (out.image[i] > 64) return KZ_FILE;
  return KZSUCCESS;
}

// Mode 2: the cells both windows have, characters and attributes.
void copy_cells(const StoredWindow& s, WindowRecord* target) {
  // The upper left part common to both: 25 by 80 stored cells copied to a window of 10 by 40 give
  // 10 rows of 80 bytes. The source still advances by its own full row.
  int rows = std::min<int>(s.record.log_rows, target->log_height);
  int cols = std::min<int>(s.record.log_cols, target->log_width);
  for (int row = 0; row < rows; ++row)
    std::memcpy(target->cell(row, 0), s.image.data() + static_cast<size_t>(row) * s.record.log_cols * 2,
                static_cast<size_t>(cols) * 2);
  if (target->options & WO_SHOWN) vrefresh(target->handle);
}

int read_window(HWND window, int mode, const char* path) {
  WindowRecord* target = nullptr;
  // The modes that write into an existing window look it up before the file is opened, so a bad
  // handle is reported ahead of a bad path.
  if (mode == WF_TEXT || mode == WF_COPY) {
    target = vrecord(window);
    if (!target) return result(_kzerror < 0 ? static_cast<int>(_kzerror) : static_cast<int>(KZ_BADHANDLE));
  }
  OpenFile file(path);
  const char* kind = mode == WF_TEXT ? "Text file" : "Window file";
  if (!file.ok()) return path ? refused(kind, path, "cannot be opened") : result(KZ_FILE);
  // This mode tests only that the file can be opened; nothing is read, and the caller's handle
  // comes back.
  if (mode == WF_CHECK) return result(window);
  if (mode == WF_TEXT) return read_text(window, file, path);
  StoredWindow stored;
  int rc = read_stored(file, stored);
  // Covers a short file, failed checks and also a window that does not fit the present screen.
  if (rc == KZ_FILE) return refused(kind, path, "is damaged");
  if (rc < 0) return result(rc);
  if (mode == WF_COPY) {
    copy_cells(stored, target);
    return result(window);
  }
  int h = BuildStoredWindow(stored.record, stored.titles, stored.image.data(), stored.image.size());
  if (h < 0) return result(h);
  // Otherwise the new window is left hidden, even if it was showing when it was saved.
  if (mode == WF_AS_SAVED && stored.record.shown) vshow(static_cast<HWND>(h), 1, 0);
  return result(h);
}

}  // namespace

int vreadwindow(HWND window, int mode, const char* path) {
  if (mode < WF_CHECK || mode > WF_AS_SAVED) return result(KZ_BADARG);
  // Buffers and strings here may throw; the file is closed by OpenFile as the exception passes.
  try {
    return read_window(window, mode, path);
  } catch (const std::bad_alloc&) {
    return result(KZ_NOMEMORY);
  }
}
