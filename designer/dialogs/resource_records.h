// The record readers of a resource file's object section, and the input
// they share with the loader. Every length, count, type code and position
// read from the file is checked before it is used: a value that does not
// fit refuses the file as corrupted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Error codes of a load, each with its message.
enum ResourceError : int {
  RES_READ = 1,       // short read
  RES_CHECK = 2,      // check word
  RES_WINDOW = 3,     // window creation or resize
  RES_MEMORY = 4,     // out of memory
  RES_CORRUPT = 5,    // a tag, end word, length or value that cannot be
};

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

// The open resource file (or its expanded copy) and the load's error code.
struct ResourceInput {
  int file = -1;
  int code = RES_READ;
  int log_rows = 0, log_cols = 0;  // the form's logical size, for positions

  // Exactly n bytes, or false (code 1).
  bool Read(void* buffer, size_t n);
  bool Word(int16_t& w);
  // A stored string of at most `limit` bytes (0: no limit but the word's):
  // its length word, then that many bytes. `present` is false for length
  // 0. False with code 5 for a negative or too long length, 1 when short.
  bool String(std::string& text, bool& present, int limit);
  bool Fail(int code_) {
    code = code_;
    return false;
  }
};

// Each reader sets in.code to 1 at entry and returns 0 when the record
// loaded, else the code it set. Objects it made stay in the form's list
// (consistent, so discarding the list frees them).
int ReadFieldRecord(ResourceInput& in, int kind);  // FIELD, MEMO or TICKER
int ReadAtsayRecord(ResourceInput& in);
int ReadSubformRecord(ResourceInput& in);

// The name of the first field, memo, ticker or subform whose nonempty name
// another of them shares; "" when there is none.
std::string FirstDuplicateName();
