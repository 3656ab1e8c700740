// Casement's resource files: one designed form (its window, titles,
// parameter block, objects and window image), the body after the header
// optionally LZSS-compressed.
//
// ReadResourceFile reads the file in its stored order and hands every part
// to the application's ResourceSink as soon as it is read and checked, so
// that the application builds its own form from plain records. Every
// length, count, type code and position is checked before it is used: a
// value that does not fit refuses the file as corrupted.
//
// EncodeResourceFile is its exact inverse: it encodes the same records in
// the same layout, and SaveFileSafely puts the bytes on the disk without
// ever damaging the file they replace. Window files and printouts of a
// window are written from the same stored window.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "routine.h"
#include "special_fields.h"
#include "window_record.h"
#include "screen.h"

// --- the LZSS expander (lzss_expand.cpp) -------------------------------------
// A 4096-byte ring, flag bytes read from bit 0 upward, literals on a 1 bit
// and (position, length 3..18) references on a 0 bit.
constexpr int kLzssRingSize = 4096;
constexpr int kLzssMaxMatch = 18;
constexpr int kLzssThreshold = 2;  // a reference copies more than this
constexpr int kLzssStart = kLzssRingSize - kLzssMaxMatch;  // first write position

// Expands a body piece by piece, as it is read: each piece's bytes go to
// the end of `out`; an item that a piece cuts off is finished by the next.
class LzssExpander {
 public:
  LzssExpander();
  void Feed(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

 private:
  void put(uint8_t c, std::vector<uint8_t>& out);
  std::array<uint8_t, kLzssRingSize> ring_;
  int r_ = kLzssStart;
  unsigned flags_ = 0;
  int items_left_ = 0;  // items the flag byte still describes
  int held_ = -1;       // a reference's first byte, its second still to come
};

// The expanded bytes. The end of the input ends the expansion wherever it
// falls (a flag byte with no items after it, half a reference): that is
// not an error. Throws std::bad_alloc when memory runs out.
std::vector<uint8_t> LzssExpand(const uint8_t* data, size_t size);

// --- the stored layout ---------------------------------------------------------
constexpr size_t kResourceHeaderSize = 30;
// The form's parameter block: the application's parameter record (122
// bytes), then the colours of logical attributes 0..64 as words.
constexpr size_t kParameterBlockSize = 252;

// The largest body, expanded, that a form can need: its own window and at
// most 253 memo windows (no more fit the library's window table), each a
// record, four titles and an image of at most 32,767 cells; the parameter
// block and the two section words; and at most one object per cell of the
// form (the reader keeps every object inside it), none of whose records
// needs 400 bytes beside the two bytes per cell of the text it shows. A
// body that expands past this (about 30 MB) is damaged; the expansion
// stops there.
constexpr size_t kMaxFormCells = 32767;
constexpr size_t kMaxStoredWindowBytes = kWindowRecordSize + 4 * kMaxStoredTitle + 2 * kMaxFormCells;
constexpr size_t kMaxMemoWindows = 253;
constexpr size_t kMaxRecordBytes = 400;
constexpr size_t kMaxExpandedBody = (1 + kMaxMemoWindows) * kMaxStoredWindowBytes + kParameterBlockSize + 4 +
                                    kMaxFormCells * (kMaxRecordBytes + 2 * 2);

// Longest stored strings, terminating NUL included.
constexpr int kMaxStoredName = 32;
constexpr int kMaxItemSeed = 80;
constexpr int kMaxItemTemplate = 80;
constexpr int kMaxItemTitle = 66;
constexpr int kMaxSubformFrame = 12;

// Object section tags and end words.
enum : uint16_t {
  TAG_OBJECTS = 0x0100,
  TAG_FIELD = 0x0200,
  TAG_ATSAY = 0x0300,
  TAG_MEMO = 0x0400,
  TAG_SUBFORM = 0x0500,
  TAG_ITEM = 0x0550,
  TAG_ITEM_END = 0x0559,
  TAG_SUBFORM_END = 0x0599,
  TAG_TICKER = 0x0600,
  TAG_END = 0x0999,
};

// --- what a running form takes of its stored records ------------------------
// Flag bits a transaction's field takes from a stored field, memo field
// and ticker (the others are data entry's own or the designer's).
constexpr uint16_t kRunFieldFlags = 0x2FB7;   // 0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13
constexpr uint16_t kRunMemoFlags = 0x0DA7;    // 0, 1, 2, 5, 7, 8, 10, 11
constexpr uint16_t kRunTickerFlags = 0x0787;  // 0, 1, 2, 7, 8, 9, 10
// Options a running subform takes from its stored header, and those its
// items take.
constexpr uint16_t kRunSubformOptions =
    SO_FRAME | SO_ROWNUMBERS | SO_AUTOSIZE | SO_SEPARATOR | SO_CURSORWRAP | SO_HIDETITLE;
constexpr uint16_t kRunItemOptions = 0x00F7;  // 0, 1, 2, 4, 5, 6, 7
// The Ghost value a stored subform keeps in its options: not 0 = drawn
// into the form before data entry reaches it.
inline int SubformGhostValue(uint16_t options) { return (options >> 10) & 0x3F; }
// The title justification SetSubformTitle takes for the stored title
// position bits.
inline int SubformTitleJustification(uint16_t options) {
  bool centre = options & SO_TITLE_CENTRE, right = options & SO_TITLE_RIGHT;
  return centre && right ? CENTERJUST : right ? RIGHTJUST : LEFTJUST;
}
// Gives a new subform what it takes of its stored header: the six
// attributes, the options above, the no-echo character, the row spaces,
// no item spacing, the frame (`frame`, which the subform keeps, or the
// single frame when it is shorter than 6 characters) and the title
// layout.
void TakeStoredSubform(SubformRecord* s, const StoredSubform& h, const char* frame);

// --- what a read yields --------------------------------------------------------
// Error codes of a read; the sink's routines return them too.
enum ResourceError : int {
  RES_OK = 0,
  RES_READ = 1,     // short read
  RES_CHECK = 2,    // check word
  RES_WINDOW = 3,   // window creation or resize
  RES_MEMORY = 4,   // out of memory
  RES_CORRUPT = 5,  // a tag, end word, length or value that cannot be
  RES_OPEN = 6,     // the file cannot be opened
};

// Where expanding a compressed body failed (the read then ends with
// RES_READ).
enum class ExpandFailure : int {
  kNone,
  kNoMemory,      // no room for the temporary file's name
  kTempCreate,    // no temporary name
  kTempOpen,      // the temporary file cannot be created
  kTempWrite,     // its header copy cannot be written
  kExpandMemory,  // memory ran out while expanding
  kExpand,        // the body could not be read, expanded or written
};

struct ResourceResult {
  int code = RES_OK;
  ExpandFailure expand = ExpandFailure::kNone;
};

// A field, memo field or ticker field record.
struct ResourceField {
  uint16_t tag = TAG_FIELD;  // TAG_FIELD, TAG_MEMO or TAG_TICKER
  int16_t number = 0;
  int16_t type = 0;          // 1..14 for TAG_FIELD
  int16_t row = 0;
  int16_t prompt_column = 0;
  int16_t column = 0;
  int16_t width = 0;
  std::string name, prompt, picture;
  bool has_name = false, has_prompt = false, has_picture = false;
  int16_t flags = 0;
  // A memo's own window, built hidden. The sink takes it by setting this to
  // 0; a window left here is deleted after the sink returns.
  HWND memo_window = 0;
};

struct ResourceAtsay {
  int16_t number = 0;
  int16_t row = 0, column = 0;
  int16_t attribute = 0;  // 0..64
  std::string text;       // never empty
};

struct ResourceItem {
  StoredSubformItem stored;  // type 1..14, column, width, options
  std::string seed, template_text, title;
};

struct ResourceSubform {
  StoredSubform header;
  std::string name, frame;
  std::vector<ResourceItem> items;  // in stored order
};

// The application's side of a read. Each routine returns RES_OK, or the
// error code that ends the read. A read that fails after Window was called
// leaves the application to discard what it built.
struct ResourceSink {
  virtual ~ResourceSink() = default;
  // The form's window record, checked for what sizes, reads and copies rely
  // on. Called before anything else of the form is read.
  virtual int Window(const StoredWindowRecord& r) = 0;
  // Its titles (top, right, bottom, left; empty when absent).
  virtual int Titles(const StoredWindowRecord& r, const std::string titles[4]) = 0;
  // The parameter block, kParameterBlockSize bytes, and whether the body
  // was stored compressed.
  virtual int Parameters(const uint8_t* block, bool compressed) = 0;
  virtual int Field(ResourceField& f) = 0;
  virtual int Atsay(const ResourceAtsay& a) = 0;
  virtual int Subform(ResourceSubform& s) = 0;
  // The window image, WindowImageBytes(r) bytes, attributes checked (0..64).
  virtual int Image(const std::vector<uint8_t>& image) = 0;
};

// A sink made of routines (routine.h), one per part of the file: a lambda
// holding what the application builds, or a C function with its context.
// A part whose routine is empty is read, checked and passed over.
struct ResourceRoutines final : ResourceSink {
  Routine<int(const StoredWindowRecord& r)> window;
  Routine<int(const StoredWindowRecord& r, const std::string* titles)> titles;  // four
  Routine<int(const uint8_t* block, bool compressed)> parameters;
  Routine<int(ResourceField& f)> field;
  Routine<int(const ResourceAtsay& a)> atsay;
  Routine<int(ResourceSubform& s)> subform;
  Routine<int(const std::vector<uint8_t>& image)> image;

  int Window(const StoredWindowRecord& r) override { return window ? window(r) : RES_OK; }
  int Titles(const StoredWindowRecord& r, const std::string t[4]) override { return titles ? titles(r, t) : RES_OK; }
  int Parameters(const uint8_t* b, bool c) override { return parameters ? parameters(b, c) : RES_OK; }
  int Field(ResourceField& f) override { return field ? field(f) : RES_OK; }
  int Atsay(const ResourceAtsay& a) override { return atsay ? atsay(a) : RES_OK; }
  int Subform(ResourceSubform& s) override { return subform ? subform(s) : RES_OK; }
  int Image(const std::vector<uint8_t>& i) override { return image ? image(i) : RES_OK; }
};

// The extension resource files have when their name gives none.
inline constexpr char kResourceExtension[] = "FRM";
// The path a form's name opens: the name as given, with "." and the
// extension added when its last part (after the last "/" or backslash) holds
// no "." (a point in a folder's name does not count). Empty when the
// result is longer than the platform opens.
std::string ResourceFileName(const char* name, const char* extension = kResourceExtension);

// Reads the file named `name` into the sink. Files it opens are closed on
// every way out; the expanded copy of a compressed body has no name from
// the moment it is made, so nothing is left of it whatever ends the
// program. A body that would expand past kMaxExpandedBody ends the read
// with RES_CORRUPT as soon as it does.
ResourceResult ReadResourceFile(const char* name, ResourceSink& sink);

// What a read that failed tells its user, the file's name in it: "Resource
// file demo.FRM is damaged", "Error opening resource file demo.FRM for
// read", ... ("" for RES_OK).
std::string ResourceReadMessage(const ResourceResult& result, const char* name);

// --- writing (resource_writer.cpp, lzss_pack.cpp) -----------------------------
// A window with what follows its record: the titles and the image (the
// cells row by row, character then logical attribute).
struct ResourceWindow {
  StoredWindowRecord record;  // title lengths, check and element words are derived
  StoredWindowTexts titles;
  std::vector<uint8_t> image;
};

// One record of the object section; `tag` says which member is used
// (TAG_FIELD, TAG_MEMO, TAG_TICKER: `field`, whose own tag is not looked
// at and whose memo_window is the memo's live window; TAG_ATSAY;
// TAG_SUBFORM).
struct ResourceObject {
  uint16_t tag = TAG_FIELD;
  ResourceField field;
  ResourceAtsay atsay;
  ResourceSubform subform;
};

// One form as the file stores it.
struct ResourceForm {
  bool compressed = false;  // the body after the header is LZSS-packed
  ResourceWindow window;    // the form's window; its image is the background
  std::array<uint8_t, kParameterBlockSize> parameters{};
  std::vector<ResourceObject> objects;  // in file order
};

// The whole file: the header (its check word sealed, bit 0 of byte 12 set
// for a packed body), the window record and titles, the parameter block,
// the object section and the image, LZSS-packed when `form.compressed`
// says so. A string is stored absent when it is empty and its has_ flag
// is clear. Throws std::bad_alloc when memory runs out.
std::vector<uint8_t> EncodeResourceFile(const ResourceForm& form);

// A window file: the window record in a 256-byte description, the titles
// and the image.
std::vector<uint8_t> EncodeWindowFile(const ResourceWindow& window);

// A live window's record (place, sizes, view, cursor, options,
// attributes, frame string, title codes, shadow), titles and cells, as
// BuildStoredWindow takes them back. Check words 1 and 2 are 0.
ResourceWindow StoredWindowOf(const WindowRecord& w);

// The packed bytes, which LzssExpand turns back into exactly `data`:
// greedy longest matches within the ring, which may reach the primed
// blanks and copy what they have just written, as the expander does.
std::vector<uint8_t> LzssPack(const uint8_t* data, size_t size);

// --- a window as a printout (window_text.cpp) --------------------------------
// The whole logical window as UTF-8 text, one line per row ended by "\n",
// inside its frame with the titles along the frame's edges as the screen
// places them. CP437 characters become their look-alikes (00h a blank).
// Without a frame, blanks at the end of a line are left out.
std::string WindowAsText(const ResourceWindow& window);

// --- saving safely (safe_save.cpp) --------------------------------------------
// Why a save failed; the file of that name is as it was in every case.
enum SaveResult : int {
  SAVE_DONE = 0,
  SAVE_NAME = -1,       // the name is too long, or names a folder, FIFO, device or socket
  SAVE_FOLDER = -2,     // the folder is missing or takes no new files
  SAVE_FULL = -3,       // the disk is full, or the file would pass the size limit
  SAVE_WRITE = -4,      // writing, flushing or renaming failed otherwise
  SAVE_READ_ONLY = -5,  // the file exists and this process may not write it
};

// One state of a file: a file rewritten, replaced or grown since it was
// stamped has another stamp.
struct FileStamp {
  bool exists = false;
  uint64_t device = 0, inode = 0;
  int64_t size = 0, modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file `name` names now (links followed).
FileStamp StampOfFile(const char* name);

// What a save to `name` would meet, for the questions asked before it.
struct SaveTarget {
  bool exists = false;
  bool read_only = false;      // this process may not write it: the save is refused
  bool no_write_bits = false;  // it may, but its permission bits allow no writing
  bool changed = false;        // it is no longer the file `since` stamped
};
// `since`: the file's stamp when it was loaded or last saved, or null.
SaveTarget LookAtSaveTarget(const char* name, const FileStamp* since);

// The file services a save goes through: the platform's, unless a test
// puts a failing one in their place (routines, routine.h).
struct SaveServices {
  // A new file for the bytes in `folder`, the owner's alone; `temp_name`
  // is its name, "" while it has none.
  Routine<int(const std::string& folder, std::string& temp_name)> create_temp;
  Routine<long(int handle, const void* data, size_t size)> write;
  Routine<int(int handle)> sync;
  // Gives the complete file the target's name in one step.
  Routine<int(int handle, const std::string& temp_name, const std::string& target)> publish;
};
const SaveServices& PlatformSaveServices();

// Puts the bytes on the disk under `name` so that a failure at any step
// leaves the old file as it was and nothing else behind:
// - a symbolic link is followed: the file it points to is replaced;
// - a FIFO, device or socket is never replaced by a file (SAVE_NAME);
// - a file this process may not write is refused (SAVE_READ_ONLY);
// - otherwise the bytes go to a new file beside the target that has no
//   name until it is complete (else a name of this process's own),
//   flushed, given the old file's owner, group and permissions (or the
//   user's default for a new name) and renamed over the target;
// - a file with more than one hard link, whose owner the new file cannot
//   be given, or whose folder takes no new file from this process, is
//   written in place, after its old contents are kept in a backup beside
//   it (or where temporaries are kept) that is removed once the new
//   contents are complete and flushed (and put back should the write
//   fail).
// `reason`, when given, receives the platform's words for a failure.
int SaveFileSafely(const char* name, const uint8_t* data, size_t size,
                   const SaveServices& files = PlatformSaveServices(), std::string* reason = nullptr);
