#include "platform/size_notice.h"

#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// Joins the parts of a size, so that wrapping never splits one.
constexpr char kHardBlank = '\x01';

// The sentences, longest first; each names the needed and the present size.
constexpr const char* kForms[] = {
    "Please enlarge the terminal to at least %d\x01x\x01%d (it is %d\x01x\x01%d now).",
    "Enlarge the terminal to %d\x01x\x01%d (now %d\x01x\x01%d).",
    "Need %d\x01x\x01%d, have %d\x01x\x01%d",
    "%dx%d>%dx%d",
};

// The way out, on a line of its own under the sentence where there is room.
constexpr const char* kWayOut[] = {"Ctrl-C ends the program.", "Ctrl-C quits."};

// Greedy wrap at blanks; a word longer than a line is cut where the line ends.
std::vector<std::string> wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  for (std::string& l : lines)
    for (char& c : l)
      if (c == kHardBlank) c = ' ';
  return lines;
}

}  // namespace

std::vector<std::string> size_notice_lines(int need_cols, int need_rows, int cols, int rows) {
  if (cols < 1 || rows < 1) return {};
  std::vector<std::string> lines;
  for (const char* form : kForms) {
    char text[160];
    std::snprintf(text, sizeof text, form, need_cols, need_rows, cols, rows);
    lines = wrap(text, static_cast<size_t>(cols));
    if (lines.size() > static_cast<size_t>(rows)) continue;
    for (const char* way : kWayOut) {
      if (lines.size() < static_cast<size_t>(rows) && std::strlen(way) <= static_cast<size_t>(cols)) {
        lines.push_back(way);
        break;
      }
    }
    return lines;
  }
  lines.resize(static_cast<size_t>(rows));
  return lines;
}

std::string size_notice_bytes(int need_cols, int need_rows, int cols, int rows) {
  std::string out = "\x1b[m\x1b[?25l\x1b[H\x1b[2J";
  std::vector<std::string> lines = size_notice_lines(need_cols, need_rows, cols, rows);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\x1b[" + std::to_string(i + 1) + "H";
    out += lines[i];
  }
  return out;
}

}  // namespace plat
