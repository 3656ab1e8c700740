/*
 * Builds messages that name a file, shortening the resolved name to the width a message has room
 * for.
 */
#include "designer/shell/file_messages.h"

#include <cctype>
#include <cstdio>

#include "designer/core/shown_name.h"
#include "platform/files.h"

std::string ShownFileOfMessage(const std::string& path) {
  return ShownLeaf(plat::resolve_name(path.c_str()), kMessageNameWidth);
}

std::string MessageAboutFile(const char* text, const std::string& path, const std::string& more) {
  char out[256];
  // `text` is a format that takes the name first and `more` second; a result over 255 characters
  // is cut off.
  std::snprintf(out, sizeof out, text, ShownFileOfMessage(path).c_str(), more.c_str());
  return out;
}

std::string WordedReason(std::string reason) {
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

std::string MessageAboutUnopenedFile(const char* text, const std::string& path) {
  return MessageAboutFile(text, path, WordedReason(plat::open_failure_reason(path.c_str())));
}
