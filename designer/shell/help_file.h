// The help file: a text file of topic records, each a topic-name line and
// the topic's text, ended by an empty line or by the end of the file.
//
// The reader is pure: bytes in, one topic's text out. The file is read in
// text mode: CR LF and a lone CR are one line end, Ctrl-Z ends the file.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A topic's text holds at most this many characters, line ends included;
// a topic-name line takes part with at most kHelpNameRoom characters.
constexpr size_t kHelpTextRoom = 1024;
constexpr size_t kHelpNameRoom = 81;
// ReadHelpTopic reads no further into a file than this.
constexpr size_t kHelpFileLimit = size_t(4) << 20;

struct HelpLookup {
  bool found = false;  // a record had the topic name asked for
  // The text of the matching record, or of the last record read when none
  // matched: its lines joined by line feeds, without the final line end.
  std::string text;
};

// Next byte of the file, or -1 at its end.
using HelpByteSource = std::function<int()>;

// Reads records until one has the topic name (compared exactly: case and
// blanks count) or the file ends. A text that reaches kHelpTextRoom stops
// there and what follows is read as the next record.
HelpLookup FindHelpTopic(const HelpByteSource& next_byte, std::string_view topic);
HelpLookup FindHelpTopicIn(std::string_view file, std::string_view topic);

// Opens the help file and looks the topic up. False when the file cannot be
// opened (_kzerror -107) or memory runs out (-103); the file is closed on
// every way out.
bool ReadHelpTopic(const char* path, std::string_view topic, HelpLookup& out);
