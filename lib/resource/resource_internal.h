// What the parts of a resource file read share: the open file (or its
// expanded copy), the form's logical size and the read's error code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "casement/resource.h"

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

// Each reader sets in.code to 1 at entry, reads and checks its record whole
// and hands it to the sink; it returns 0, or the code that ends the read.
int ReadFieldRecord(ResourceInput& in, uint16_t tag, ResourceSink& sink);  // field, memo or ticker
int ReadAtsayRecord(ResourceInput& in, ResourceSink& sink);
int ReadSubformRecord(ResourceInput& in, ResourceSink& sink);
