// The resource file loader: header and check words, expansion of a
// compressed body through a temporary file, the form's window record and
// titles, the parameter block, the object section and the window image.
#include "designer/dialogs/resource_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "designer/dialogs/file_pick.h"
#include "designer/dialogs/lzss_expand.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/resource_records.h"
#include "designer/dialogs/resource_texts.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/form_objects.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/messages.h"
#include "designer/shell/param_codecs.h"
#include "designer/shell/slots.h"
#include "lib/entry/stored_words.h"
#include "lib/entry/window_file.h"
#include "lib/entry/window_record.h"
#include "platform/files.h"

namespace {

constexpr size_t kHeaderSize = 30;
constexpr size_t kParameterBlockSize = 252;
constexpr int kFirstUserAttribute = 17;
constexpr uint8_t kCompressedFlag = 0x01;

// Indexed by the RES_ result codes, so the order must follow theirs; entry 0 stands for success
// and has no text.
const char* const kCodeMessages[] = {
    nullptr,           kReadErrorMessage,         kBadChecksumMessage,
    kResourceWindowErrorMessage, kOutOfMemoryMessage, kResourceCorruptedMessage,
};

// What one load holds while it runs; the destructor closes and deletes.
struct Load {
  ResourceInput in;
  int source = -1;        // the resource file itself
  std::string temp_name;  // the expanded copy, when the body is compressed
  // Set once the load starts to change the form; it tells fail() to empty the object list.
  bool objects_begun = false;

  ~Load() {
    // For an uncompressed file the input and the source are the same handle, and the test keeps it
    // from being closed twice.
    if (in.file >= 0 && in.file != source) plat::file_close(in.file);
    if (source >= 0) plat::file_close(source);
    if (!temp_name.empty()) plat::file_delete(temp_name.c_str());
  }
};

bool header_sound(const uint8_t* h) {
  // The sum wraps at 16 bits: words 1, 2 and 3 at offsets 6, 8 and 10 require 206 at offset 4.
  uint16_t sum = static_cast<uint16_t>(200 + StoredWord(h, 6) + StoredWord(h, 8) + StoredWord(h, 10));
  return static_cast<uint16_t>(StoredWord(h, 4)) == sum;
}

// The rest of the source file after its header.
bool read_rest(int file, std::vector<uint8_t>& out) {
  uint8_t chunk[4096];
  for (;;) {
    // Reading starts after the header, which the caller has already consumed. A short read is not
    // the end; only 0 is.
    long got = plat::file_read(file, chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) return true;
    out.insert(out.end(), chunk, chunk + got);
  }
}

// Expands the body into a temporary file that then becomes the input,
// positioned after its copy of the header. Reports its own failures;
// false ends the load with the read-error message.
bool expand(Load& l, const uint8_t* header) {
  char* name = new (std::nothrow) char[4096];
  if (!name) {
    ShowMessageBox(kOutOfMemoryMessage);
    return false;
  }
  std::unique_ptr<char[]> hold(name);
  if (!TempFileName(name, 4096)) {
    ShowMessageBox(kTempCreateErrorMessage);
    return false;
  }
  // Recorded before the file is opened, so that the destructor deletes it whichever later step
  // fails.
  l.temp_name = name;
  int out = plat::file_open(name, plat::OpenMode::kWrite);
  if (out < 0) {
    ShowMessageBox(kTempOpenErrorMessage);
    return false;
  }
  // The header goes in front of the expanded body, so the body starts at the same offset as in an
  // uncompressed file and the rest of the loader need not tell them apart.
  if (plat::file_write(out, header, kHeaderSize) != static_cast<long>(kHeaderSize)) {
    plat::file_close(out);
    ShowMessageBox(kTempWriteErrorMessage);
    return false;
  }
  bool ok = false;
  try {
    std::vector<uint8_t> packed;
    if (read_rest(l.source, packed)) {
      std::vector<uint8_t> body = LzssExpand(packed.data(), packed.size());
      ok = plat::file_write(out, body.data(), body.size()) == static_cast<long>(body.size());
    }
  } catch (const std::bad_alloc&) {
    plat::file_close(out);
    ShowMessageBox(kExpandNoMemoryMessage);
    ShowMessageBox(kExpandErrorMessage);
    return false;
  }
  // A write error may show up only when the file is closed, so a failed close also counts as a
  // failed expansion.
  if (plat::file_close(out) < 0) ok = false;
  plat::file_close(l.source);
  l.source = -1;
  if (!ok) {
    ShowMessageBox(kExpandErrorMessage);
    return false;
  }
  l.in.file = plat::file_open(name, plat::OpenMode::kRead);
  if (l.in.file < 0 || plat::file_seek(l.in.file, kHeaderSize, plat::SeekFrom::kStart) != kHeaderSize) return false;
  return true;
}

// Values of the form's window record that sizes, reads and copies rely on.
bool window_record_sound(const StoredWindowRecord& r) {
  auto attr_ok = [](int a) { return a >= 0 && a <= 64; };
  if (r.top_title_length() < 0 || r.top_title_length() > kMaxStoredTitle) return false;
  for (int i = 1; i < 4; ++i)
    if (r.title_length[i] < 0 || r.title_length[i] > kMaxStoredTitle) return false;
  if (r.element_size < 0 || r.element_count < 0) return false;
  long cells = static_cast<long>(r.log_rows) * r.log_cols;
  // The image may need at most two bytes for each cell, character and attribute: a window of 10 by
  // 20 allows 400. read_image copies that many bytes into a buffer of the logical size.
  if (r.log_rows > 0 && r.log_cols > 0 && WindowImageBytes(r) > 2 * cells) return false;
  // The frame text must have its NUL within the stored field, because it is used as a string
  // later.
  if (!std::memchr(r.frame, 0, kMaxFrameChars + 1)) return false;
  if (!attr_ok(r.frame_attr) || !attr_ok(r.clear_attr) || !attr_ok(r.default_attr) || !attr_ok(r.shadow_attr))
    return false;
  for (int a : r.title_attr)
    if (a > 64) return false;
  switch (r.shadow_dir) {
    case 0: case 5: case 6: case 9: case 10: break;
    default: return false;
  }
  return true;
}

// Steps 7 and 8: the edit window at the stored size with the stored options.
int shape_edit_window(const StoredWindowRecord& r) {
  // A slot already in use keeps its form, and the load then replaces the contents; a new form is
  // made only for an empty slot.
  if (!CurrentSlot().in_use() && NewForm() < 0) return RES_WINDOW;
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return RES_WINDOW;
  // This has to precede the resize, which fills the new cells with the window's clear attribute.
  w->clear_attr = r.clear_attr;
  if (ResizeLogicalWindow(h, r.log_rows, r.log_cols, false, w->log_height, w->log_width) < 0) return RES_WINDOW;
  CurrentSlot().clear_attr = r.clear_attr;
  vusecursor(h, 1);
  if (r.char_wrap) w->options |= WO_WRAP;
  if (r.autoscroll) vautoscroll(h, 1);
  if (r.word_wrap) vwordwrap(h, 1);
  // The resize puts the cursor at 0, 0, so the stored position is set after it.
  vgoto(h, r.cursor_row, r.cursor_col);
  return 0;
}

// Step 10: the record into the form's WindowParameters and the window.
// The edit window keeps the designer's place, frame and titles; the
// form's own presentation is shown by Show Actual Form from the record.
void copy_window_record(const StoredWindowRecord& r) {
  WindowParameters& wp = CurrentSlot().window;
  wp.screen_col = r.screen_col;
  wp.screen_row = r.screen_row;
  wp.phys_cols = r.phys_cols;
  wp.phys_rows = r.phys_rows;
  wp.first_col = r.view_col;
  wp.first_row = r.view_row;
  wp.log_cols = r.log_cols;
  wp.log_rows = r.log_rows;
  wp.frame = r.frame_on ? 1 : 0;
  wp.shadow_direction = r.shadow_dir;
  wp.frame_attr = r.frame_attr;
  for (int i = 0; i < 4; ++i) {
    wp.title_attr[i] = r.title_attr[i];
    wp.title_just[i] = r.title_just[i];
  }
  // The mask removes a sign extension: a character stored as -37 becomes 219.
  wp.shadow_char = static_cast<int16_t>(r.shadow_char & 0xFF);
  wp.shadow_attr = r.shadow_attr;
  wp.clear_char = static_cast<int16_t>(r.clear_char & 0xFF);
  wp.clear_attr = r.clear_attr;
  if (r.frame_on) std::snprintf(wp.frame_string, sizeof wp.frame_string, "%s", FrameText(r).c_str());
  WindowRecord* w = vrecord(EditWindow());
  w->default_attr = r.default_attr;
  w->clear_attr = r.clear_attr;
  // The stored view goes into the form's record alone; the edit window starts at its first cell.
  w->view_col = 0;
  w->view_row = 0;
}

void read_titles(Load& l, const StoredWindowRecord& r) {
  WindowParameters& wp = CurrentSlot().window;
  for (int i = 0; i < 4; ++i) {
    int n = i == 0 ? r.top_title_length() : r.title_length[i];
    // A title of length 0 takes no bytes in the file, so nothing is read for it.
    if (n == 0) continue;
    std::vector<char> text(static_cast<size_t>(n));
    // The cast makes the thrown value an int, the type that LoadResourceFile catches; an
    // enumeration value would not match that handler.
    if (!l.in.Read(text.data(), text.size())) throw static_cast<int>(RES_READ);
    // The length includes a final byte that is never part of the text. Six bytes holding "Title"
    // and a NUL give five characters, and an earlier NUL ends the title sooner.
    wp.titles[i].assign(text.data(), strnlen(text.data(), text.size() - 1));
  }
}

void read_parameters(Load& l, bool compressed) {
  uint8_t block[kParameterBlockSize];
  if (!l.in.Read(block, sizeof block)) throw static_cast<int>(RES_READ);
  FormParameters& p = CurrentSlot().form;
  DecodeFormParameters(std::span<const uint8_t>(block, kFormParametersSize), p);
  // The flag follows how this file was really stored, whatever the decoded block says. The
  // counters are then zeroed, so the stored counts are not added to when the objects are read.
  p.file_compressed = compressed ? 1 : 0;
  p.next_field_number = p.prompt_count = p.field_count = p.atsay_count = 0;
  p.subform_count = p.memo_count = p.reserved_counter = p.object_count = 0;
  // Attributes below the first user one keep their present values. Attribute i is the word at
  // twice its index after the form parameters, so number 17 lies 34 bytes into that part.
  for (int i = kFirstUserAttribute; i <= kAttributeCount; ++i)
    vsetattr(i, static_cast<uint8_t>(StoredWord(block, kFormParametersSize + 2 * i)));
}

void read_objects(Load& l) {
  int16_t w = 0;
  if (!l.in.Word(w)) throw static_cast<int>(RES_READ);
  if (static_cast<uint16_t>(w) != TAG_OBJECTS) throw static_cast<int>(RES_CORRUPT);
  l.objects_begun = true;
  // The section is a run of tag words, each followed by its record, up to the end tag. Each reader
  // has to consume its record exactly, since the next word is taken as a tag; an unknown tag
  // cannot be skipped and ends the load.
  for (;;) {
    if (!l.in.Word(w)) throw static_cast<int>(RES_READ);
    int rc = 0;
    switch (static_cast<uint16_t>(w)) {
      case TAG_END: return;
      case TAG_FIELD: rc = ReadFieldRecord(l.in, FIELD); break;
      case TAG_ATSAY: rc = ReadAtsayRecord(l.in); break;
      case TAG_MEMO: rc = ReadFieldRecord(l.in, MEMO); break;
      case TAG_SUBFORM: rc = ReadSubformRecord(l.in); break;
      case TAG_TICKER: rc = ReadFieldRecord(l.in, TICKER); break;
      default: throw static_cast<int>(RES_CORRUPT);
    }
    // A reader's non-zero code travels as an int to the same handler as the codes thrown here.
    if (rc != 0) throw rc;
  }
}

void read_image(Load& l, const StoredWindowRecord& r) {
  WindowRecord* w = vrecord(EditWindow());
  size_t bytes = static_cast<size_t>(WindowImageBytes(r));
  std::vector<uint8_t> image(bytes);
  if (!l.in.Read(image.data(), bytes)) throw static_cast<int>(RES_READ);
  // Attributes are the odd bytes. All are checked before the copy, so an image with a bad one does
  // not reach the window.
  for (size_t i = 1; i < bytes; i += 2)
    if (image[i] > 64) throw static_cast<int>(RES_CORRUPT);
  std::memcpy(w->buffer.data(), image.data(), bytes);
}

// A failed load leaves an empty form: no objects, counters at zero.
void discard_objects() {
  FormSlot& s = CurrentSlot();
  // The selection, the list head and the typing pointer are cleared before the objects are freed,
  // so that none of them is left pointing at freed memory.
  gEditor.selection = nullptr;
  gEditor.selected_count = 0;
  FormObject* objects = s.objects;
  s.objects = nullptr;
  s.typing = nullptr;
  FreeObjectList(objects);
  FormParameters& p = s.form;
  p.next_field_number = p.prompt_count = p.field_count = p.atsay_count = 0;
  p.subform_count = p.memo_count = p.reserved_counter = p.object_count = 0;
}

// Always returns -1, so callers can report and leave in one statement. The titles are cleared even
// when the form had not been changed otherwise.
int fail(Load& l, int code, bool show = true) {
  for (std::string& t : CurrentSlot().window.titles) t.clear();
  if (l.objects_begun) discard_objects();
  if (show && code >= RES_READ && code <= RES_CORRUPT) ShowMessageBox(kCodeMessages[code]);
  return -1;
}

}  // namespace

int LoadResourceFile(const char* name) {
  Load l;
  l.source = plat::file_open(name, plat::OpenMode::kRead);
  if (l.source < 0) {
    ShowMessageBox(kOpenForReadErrorMessage);
    return -1;
  }
  l.in.file = l.source;
  uint8_t header[kHeaderSize];
  if (!l.in.Read(header, sizeof header)) return fail(l, RES_READ);
  if (!header_sound(header)) return fail(l, RES_CHECK);
  bool compressed = header[12] & kCompressedFlag;
  if (compressed && !expand(l, header)) return fail(l, RES_READ);

  uint8_t bytes[kWindowRecordSize];
  if (!l.in.Read(bytes, sizeof bytes)) return fail(l, RES_READ);
  StoredWindowRecord r;
  DecodeWindowRecord(bytes, sizeof bytes, r);
  for (std::string& t : CurrentSlot().window.titles) t.clear();
  // The sum is cut to a signed 16-bit value before comparing: 30000, 30000 and 10 give 60010,
  // which matches a stored check of -5526.
  if (static_cast<int16_t>(r.check_words[0] + r.check_words[1] + r.check_words[2]) != r.check)
    return fail(l, RES_CHECK);
  if (!window_record_sound(r)) return fail(l, RES_CORRUPT);
  // From here on the form changes: whatever fails leaves it empty.
  l.objects_begun = true;
  if (int rc = shape_edit_window(r)) return fail(l, rc);
  // The reads must keep this order, because the sections follow one another in the file and each
  // starts where the last one stopped. The logical size is set in the input before the object
  // readers receive it.
  try {
    read_titles(l, r);
    copy_window_record(r);
    l.in.log_rows = r.log_rows;
    l.in.log_cols = r.log_cols;
    read_parameters(l, compressed);
    read_objects(l);
    read_image(l, r);
  } catch (int code) {
    return fail(l, code);
  } catch (const std::bad_alloc&) {
    return fail(l, RES_MEMORY);
  }
  RedrawObjects();
  // A duplicate name is only a warning; the form stays loaded and the result is still 0.
  std::string duplicate = FirstDuplicateName();
  if (!duplicate.empty()) {
    char text[160];
    std::snprintf(text, sizeof text, kDuplicateObjectNameWarning, duplicate.c_str());
    ShowMessageBox(text);
  }
  vgoto(EditWindow(), 0, 0);
  return 0;
}

void LoadNamedResource(const char* name) {
  PlaceEditView(false);
  // The slot takes its file name only after a complete load, and the fresh form counts as
  // unmodified. Any failure closes the current form, even when the file could not be opened.
  if (LoadResourceFile(name) == 0) {
    std::snprintf(CurrentSlot().file_name, kFileNameRoom, "%s", DisplayFileName(FileNameLeaf(name)).c_str());
    ClearModified();
  } else {
    CloseForm();
  }
  WriteSlotName();
  PlaceEditView(true);
  SelectMode(gEditor.mode);
  RefreshSlotLabels();
}
