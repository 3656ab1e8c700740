// Building a window from its stored record, titles and image.
#include <cstring>
#include <new>

#include "casement/window_record.h"

namespace {

// In the order of the record's title arrays, so that one index serves side, text, attribute and
// justification.
constexpr int kSide[4] = {TITLE_TOP, TITLE_RIGHT, TITLE_BOTTOM, TITLE_LEFT};

// Cells are pairs of character and attribute, so the attributes are the odd bytes.
bool image_attributes_ok(const uint8_t* image, size_t size) {
  for (size_t i = 1; i < size; i += 2)
    if (image[i] > 64) return false;
  return true;
}

// `bytes` counts the terminator and must be at least 1; a longer string is cut to fit. The caller
// owns the array until a window takes it over.
char* owned_copy(const std::string& s, size_t bytes) {
  char* p = new char[bytes];
  std::memset(p, 0, bytes);
  std::memcpy(p, s.data(), std::min(s.size(), bytes - 1));
  return p;
}

// Deletes the half-built window, if there is one, and sets the error afterwards, so that the
// reason for giving up is what remains in _kzerror.
int give_up(HWND h, int code) {
  if (h > 0) vdelete(h, 0);
  _kzerror = static_cast<int16_t>(code);
  return code;
}

// The handle comes back through `h` as soon as the window exists, so that build_checked can delete
// it when an allocation throws halfway.
int build(const StoredWindowRecord& r, const StoredWindowTexts& titles, const uint8_t* image, HWND& h) {
  h = vcreate(r.log_rows, r.log_cols, r.clear_attr, 0);
  if (h <= 0) return h < 0 ? static_cast<int>(h) : static_cast<int>(KZ_FILE);
  WindowRecord* w = vrecord(h);
  if (!w) return give_up(h, KZ_FILE);
  if (r.cursor_wanted) vusecursor(h, 1);
  if (r.char_wrap) w->options |= WO_WRAP;
  if (r.autoscroll) vautoscroll(h, 1);
  if (r.word_wrap) vwordwrap(h, 1);
  if (vgoto(h, r.cursor_row, r.cursor_col) < 0) return give_up(h, KZ_FILE);
  w->frame_attr = r.frame_attr;
  for (int i = 0; i < 4; ++i) {
    w->title_attr[i] = r.title_attr[i];
    w->title_just[i] = r.title_just[i];
  }
  w->clear_char = static_cast<int16_t>(r.clear_char & 0xFF);
  w->default_attr = r.default_attr;
  // Frame and shadow go on while the hidden window is one cell at a place
  // where both fit whatever their direction; the stored place, size and
  // view follow (checked by the caller).
  if (vview(h, 1, 1, 0, 0) < 0 || vlocate(h, 2, 2) < 0) return give_up(h, KZ_FILE);
  if (r.frame_on) {
    char* frame = owned_copy(FrameText(r), kMaxFrameChars + 1);
    int rc = vframe(h, r.frame_attr, frame);
    if (rc < 0) {
      delete[] frame;
      return give_up(h, KZ_FILE);
    }
    // Set only once vframe has accepted the copy. Until then the copy belongs to this function,
    // which deletes it on failure; the titles below follow the same rule.
    w->state |= WS_OWNS_FRAME;
  }
  for (int i = 0; i < 4; ++i) {
    if (!titles.present[i] || titles.text[i].empty()) continue;
    char* text = owned_copy(titles.text[i], titles.text[i].size() + 1);
    int rc = vtitle(h, kSide[i], r.title_just[i], r.title_attr[i], text);
    if (rc < 0) {
      delete[] text;
      return give_up(h, KZ_FILE);
    }
    // One bit for each side, counted up from WS_OWNS_TITLE in the order of kSide.
    w->state |= static_cast<uint16_t>(WS_OWNS_TITLE << i);
  }
  if (r.shadow_dir != 0 && (r.shadow_char & 0xFF) != 0) {
    if (vshadow(h, r.shadow_attr, r.shadow_char & 0xFF, r.shadow_dir) < 0) return give_up(h, KZ_FILE);
  }
  w = vrecord(h);
  // Stored values the window does not use without a shadow are kept, so
  // that the window writes back what was read.
  if (!(w->options & WO_SHADOW_MASK)) {
    w->shadow_char = static_cast<int16_t>(r.shadow_char & 0xFF);
    w->shadow_attr = r.shadow_attr;
  }
  // Written straight into the record, without the checks of vlocate and vview.
  w->screen_col = r.screen_col;
  w->screen_row = r.screen_row;
  w->phys_width = r.phys_cols;
  w->phys_height = r.phys_rows;
  w->view_col = r.view_col;
  w->view_row = r.view_row;
  // Row by row, two bytes a cell: with 80 columns, row 3 starts at byte 3 * 80 * 2 = 480 of the
  // image.
  for (int row = 0; row < r.log_rows; ++row)
    std::memcpy(w->cell(row, 0), image + static_cast<size_t>(row) * r.log_cols * 2,
                static_cast<size_t>(r.log_cols) * 2);
  _kzerror = KZSUCCESS;
  return h;
}

int build_checked(bool checked, const StoredWindowRecord& r, const StoredWindowTexts& titles, const uint8_t* image,
                  size_t image_size) {
  // The exact size matters: the shape check has tied the record's image size to two bytes for each
  // logical cell, so the copying in build stays within the image.
  if (!checked || !image || image_size != static_cast<size_t>(WindowImageBytes(r)) ||
      !image_attributes_ok(image, image_size))
    return give_up(0, KZ_FILE);
  HWND h = 0;
  try {
    return build(r, titles, image, h);
  } catch (const std::bad_alloc&) {
    return give_up(h, KZ_NOMEMORY);
  }
}

}  // namespace

int BuildStoredWindow(const StoredWindowRecord& r, const StoredWindowTexts& titles,
                      const uint8_t* image, size_t image_size) {
  // Place and physical size must also suit the present screen, with frame and shadow counted in.
  return build_checked(CheckWindowRecord(r, kzscreen.rows, kzscreen.columns) == KZSUCCESS, r, titles, image,
                       image_size);
}

int BuildUnplacedWindow(const StoredWindowRecord& r, const StoredWindowTexts& titles,
                        const uint8_t* image, size_t image_size) {
  // Checks the shape alone, so a window whose stored place or size does not suit this screen is
  // still built, with those values kept in its record.
  return build_checked(CheckWindowShape(r) == KZSUCCESS, r, titles, image, image_size);
}
