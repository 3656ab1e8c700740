// The headless screen for a program's own use: the platform's in-memory
// backend, chosen before the window system starts, fed with keys and
// read back as text and colours.
#include "casement/headless.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lib/screen/screen_internal.h"
#include "platform/cp437.h"
#include "platform/headless.h"

namespace {

constexpr int kMonoMode = 7, kColourMode = 3;

// The headless screen in use, or null with _kzerror KZ_BADSTATE.
plat::Headless* headless_chosen() {
  // On null the error is already recorded, so callers just return KZ_BADSTATE.
  plat::Headless* h = plat::headless_in_use();
  if (!h) scr::fail(KZ_BADSTATE);
  return h;
}

bool cell_on_headless(plat::Headless& h, int row, int col) {
  return row >= 0 && row < h.rows() && col >= 0 && col < h.columns();
}

int headless_done() {
  _kzerror = KZSUCCESS;
  return KZSUCCESS;
}

}  // namespace

int UseHeadlessScreen(int rows, int colour) {
  // The backend must be installed before start-up: an existing window table or a video mode
  // already set refuses the call.
  if (kzscreen.window_table || kzscreen.video_mode != -1) return scr::fail(KZ_BADSTATE);
  if (rows != 25 && rows != 43 && rows != 50) return scr::fail(KZ_BADARG);
  plat::Headless& h = plat::install_headless(rows, colour ? kColourMode : kMonoMode);
  h.set_max_lines(rows);
  h.set_standalone(true);
  return headless_done();
}

int HeadlessKey(int key) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  // Zero is refused here and ends the list in HeadlessKeys. The upper limit keeps the cast from
  // changing the key: 70000 would become 4464.
  if (key <= 0 || key > 0xFFFF) return scr::fail(KZ_BADARG);
  h->type_key(static_cast<uint16_t>(key));
  return headless_done();
}

int HeadlessKeys(const uint16_t* keys) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  if (!keys) return scr::fail(KZ_BADARG);
  for (; *keys; ++keys) h->type_key(*keys);
  return headless_done();
}

int HeadlessType(const char* text) {
  // Checked before the screen is, so null text gives KZ_BADARG even when no headless screen is in
  // use. Text ends at its first NUL; HeadlessTypeBytes can carry NULs.
  if (!text) return scr::fail(KZ_BADARG);
  return HeadlessTypeBytes(text, std::strlen(text));
}

int HeadlessTypeBytes(const void* bytes, size_t size) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  if (!bytes && size) return scr::fail(KZ_BADARG);
  h->type_bytes(std::string(static_cast<const char*>(bytes), size));
  return headless_done();
}

int HeadlessMouse(int row, int col, int buttons, int wheel) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  // Everything is checked before queueing, so a refused event leaves nothing in the queue.
  if (!cell_on_headless(*h, row, col) || buttons < 0 || buttons > 7 || wheel < -1 || wheel > 1)
    return scr::fail(KZ_BADARG);
  h->queue_mouse(row, col, buttons, wheel);
  return headless_done();
}

int HeadlessKeysLeft() {
  plat::Headless* h = headless_chosen();
  // Success does not reset _kzerror, so an earlier failure may still stand there after a good
  // count.
  return h ? static_cast<int>(h->keys_left()) : KZ_BADSTATE;
}

int HeadlessSetFeeder(HeadlessFeeder feeder, void* context) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  // The lambda holds copies of both pointers, so whatever `context` points to must last as long as
  // the feeder is installed. A null feeder removes the present one.
  if (feeder) h->set_feeder([feeder, context](plat::Headless&) { return feeder(context) != 0; });
  else h->set_feeder(nullptr);
  return headless_done();
}

int HeadlessRow(int row, char* buffer, size_t size) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  if (!cell_on_headless(*h, row, 0) || (!buffer && size)) return scr::fail(KZ_BADARG);
  size_t length = 0, kept = 0;
  bool cut = false;
  for (int col = 0; col < h->columns(); ++col) {
    std::string_view glyph = plat::cp437_utf8(h->char_at(row, col));
    // The strict comparison leaves room for the NUL. With size 4 and two glyphs of 3 bytes, the
    // first fits (3 < 4) and the second does not (6). After the first misfit nothing more is
    // copied, so the buffer holds an unbroken start of the row, while `length` goes on to count
    // all of it.
    if (!cut && kept + glyph.size() < size) {
      std::memcpy(buffer + kept, glyph.data(), glyph.size());
      kept += glyph.size();
    } else {
      cut = true;
    }
    length += glyph.size();
  }
  if (size) buffer[kept] = '\0';
  _kzerror = KZSUCCESS;
  return static_cast<int>(length);
}

// `row` and `col` give the starting cell and receive the match; they stay unchanged when nothing
// is found. The starting cell is included, so a caller must move past a match to find the next.
// Text that runs over the end of a row is not found.
int HeadlessFind(const char* text, int* row, int* col) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  if (!text || !*text || !row || !col || !cell_on_headless(*h, *row, *col)) return scr::fail(KZ_BADARG);
  _kzerror = KZSUCCESS;
  for (int r = *row; r < h->rows(); ++r) {
    // The row as UTF-8, and the cell where each of its bytes starts.
    std::string line;
    std::vector<int> cell_of;
    for (int c = 0; c < h->columns(); ++c) {
      std::string_view glyph = plat::cp437_utf8(h->char_at(r, c));
      line += glyph;
      // A glyph of 3 bytes in column 5 adds 5, 5, 5, which lets a byte offset be turned back into
      // a column.
      cell_of.insert(cell_of.end(), glyph.size(), c);
    }
    size_t from = 0;
    // Only the first row is entered partway; later rows are searched from column 0.
    if (r == *row) {
      while (from < cell_of.size() && cell_of[from] < *col) ++from;
    }
    for (size_t at = line.find(text, from); at != std::string::npos; at = line.find(text, at + 1)) {
      // Two neighbouring bytes with the same column belong to one glyph, so this match starts in
      // its middle.
      if (at > 0 && cell_of[at - 1] == cell_of[at]) continue;  // inside a character
      *row = r;
      *col = cell_of[at];
      return 1;
    }
  }
  return 0;
}

int HeadlessColour(int row, int col) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  if (!cell_on_headless(*h, row, col)) return scr::fail(KZ_BADARG);
  _kzerror = KZSUCCESS;
  return h->colour_at(row, col);
}

int HeadlessCursor(int* row, int* col) {
  plat::Headless* h = headless_chosen();
  if (!h) return KZ_BADSTATE;
  // Either pointer may be null, and the position is given even when the cursor is hidden.
  if (row) *row = h->cursor_row();
  if (col) *col = h->cursor_col();
  _kzerror = KZSUCCESS;
  return h->cursor_visible() ? 1 : 0;
}

int HeadlessBeeps() {
  plat::Headless* h = headless_chosen();
  // As in HeadlessKeysLeft, success leaves _kzerror alone.
  return h ? h->beeps() : KZ_BADSTATE;
}
