/*
 * Turns a topic's text into the rows the help window prints. HelpTextRows walks the text line by
 * line and passes each line after the second through clean_line, then wrap_line, which appends to
 * the shared row list up to the limit. Tabs must be expanded first, because wrapping counts one
 * column per character.
 */
#include "designer/shell/help.h"

namespace {

// One line of the file with tabs expanded and control characters blanked.
std::string clean_line(const std::string& line) {
  std::string out;
  for (char ch : line) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\t') {
      do out += ' ';
      while (out.size() % 8 != 0);
    } else {
      out += c < 0x20 || c == 0x7F ? ' ' : ch;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Cuts one line into rows; an empty line stays one empty row.
void wrap_line(const std::string& line, size_t width, std::vector<std::string>& rows, size_t limit) {
  size_t at = 0;
  do {
    if (rows.size() >= limit) return;
    size_t rest = line.size() - at;
    if (rest <= width) {
      rows.push_back(line.substr(at));
      return;
    }
    // The search starts one past the row's last column, so a word that just fits stays whole: at
    // width 5, "hello world" is cut at 5.
    size_t cut = line.rfind(' ', at + width);
    // With no blank beyond the row's start the word itself is cut, which also moves at forward on
    // each round.
    if (cut == std::string::npos || cut <= at) cut = at + width;
    std::string row = line.substr(at, cut - at);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
    at = cut;
    while (at < line.size() && line[at] == ' ') ++at;
  } while (at < line.size());
}

}  // namespace

std::vector<std::string> HelpTextRows(const std::string& text, int width, int rows) {
  std::vector<std::string> out;
  if (width <= 0 || rows <= 0) return out;
  size_t limit = static_cast<size_t>(rows);
  size_t start = 0;
  for (int line = 0; start <= text.size() && out.size() < limit; ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (line >= 2) wrap_line(clean_line(text.substr(start, end - start)), static_cast<size_t>(width), out, limit);
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}
