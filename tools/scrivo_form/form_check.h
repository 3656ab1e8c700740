// What the library's reader says of a file, and the data-entry fields it
// reads from it: the tool refuses what the reader refuses, with the
// reader's message.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "casement/resource.h"

namespace formtext {

// One data-entry object in data-entry order (the order of the file).
struct FormEntry {
  uint16_t tag = TAG_FIELD;  // TAG_FIELD, TAG_MEMO, TAG_TICKER or TAG_SUBFORM
  ResourceField field;       // a field, memo field or ticker (its window not kept)
  std::string subform_name;  // a subform's
};

// Reads the file at `path` with the library's reader (the headless screen
// chosen first, for memo windows); "" when it takes the file, else its
// message naming the file as `shown_name`. The entries read go in
// `entries` when it is given.
std::string CheckWithReader(const char* path, const std::string& shown_name,
                            std::vector<FormEntry>* entries = nullptr);

// The same for bytes not yet on the disk: they are written to a
// temporary file of their own, read and removed.
std::string CheckBytesWithReader(const std::vector<uint8_t>& file, const std::string& shown_name);

}  // namespace formtext
