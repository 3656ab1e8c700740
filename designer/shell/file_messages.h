// Messages about a file: its name as it is on disk, shortened to fit a row
// of the message box, and the platform's reason for a failure.
#pragma once
#include <cstddef>
#include <string>

// The widest name a message shows: the box's 36 columns less the indent
// and " --".
inline constexpr size_t kMessageNameWidth = 30;

// The file at `path` as messages name it.
std::string ShownFileOfMessage(const std::string& path);

// `text` with the file's name for its first %s and `more` for its second.
std::string MessageAboutFile(const char* text, const std::string& path, const std::string& more = "");

// The platform's reason as the message box words it: "permission denied".
std::string WordedReason(std::string reason);

// `text` about the file at `path` that did not open for reading: its name
// and the platform's reason.
std::string MessageAboutUnopenedFile(const char* text, const std::string& path);
