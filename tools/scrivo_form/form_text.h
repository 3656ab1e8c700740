// A resource file as JSON text and back, exactly: every record with its
// members by name (bytes no member names kept as hex), the titles and
// strings as text in the PC's characters, the window images as rows of
// text and of attributes. Text -> file -> text and file -> text -> file
// give the same bytes, plain and compressed: a compressed body that the
// library's packer would pack otherwise keeps its packed bytes too, used
// again as long as the records still expand from them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/scrivo_form/json.h"

namespace formtext {

// What the text's "format" member says, so that a later text can change.
inline constexpr char kFormTextFormat[] = "scrivo-form 1";

// The file's bytes as JSON. False with a message when the bytes do not
// hold a whole form (the library's reader says why first; see
// CheckWithReader in form_check.h).
bool FormToJson(const std::vector<uint8_t>& file, Json& out, std::string& error);

// The file's bytes from the JSON. False with a message naming the member
// that is missing or wrong ("objects[2].name: ...").
bool FormFromJson(const Json& text, std::vector<uint8_t>& file, std::string& error);

}  // namespace formtext
