#include "designer/shell/help_file.h"

#include <new>

#include "casement/screen.h"
#include "platform/files.h"

namespace {

// The file's bytes as text mode delivers them, with one character of
// look-ahead.
class TextMode {
 public:
  explicit TextMode(const HelpByteSource& raw) : raw_(raw) {}

  int get() {
    int c = peeked_ ? peek_ : next();
    peeked_ = false;
    if (c < 0) hit_end_ = true;
    return c;
  }
  int peek() {
    if (!peeked_) {
      peek_ = next();
      peeked_ = true;
    }
    return peek_;
  }
  // A read has met the end of the file (looking ahead does not count).
  bool hit_end() const { return hit_end_; }

 private:
  int next() {
    int c = raw();
    if (c != '\r') return c;
    int d = raw();
    if (d != '\n') raw_back_ = d;
    return '\n';
  }
  int raw() {
    if (raw_back_ != kNone) {
      int c = raw_back_;
      raw_back_ = kNone;
      return c;
    }
    if (ended_) return -1;
    int c = raw_();
    // Ctrl-Z is the end of a text file.
    if (c < 0 || c == 0x1A) {
      ended_ = true;
      return -1;
    }
    return c & 0xFF;
  }

  static constexpr int kNone = -2;
  const HelpByteSource& raw_;
  int raw_back_ = kNone;
  int peek_ = -1;
  bool peeked_ = false;
  bool ended_ = false;
  bool hit_end_ = false;
};

// A topic-name line: at most kHelpNameRoom characters; a line end right
// after them still belongs to the line.
std::string read_name(TextMode& in) {
  std::string name;
  while (name.size() < kHelpNameRoom) {
    int c = in.get();
    if (c < 0 || c == '\n') return name;
    name += static_cast<char>(c);
  }
  if (in.peek() == '\n') in.get();
  return name;
}

// The text up to an empty line, the end of the file, or kHelpTextRoom.
std::string read_text(TextMode& in) {
  std::string text;
  size_t line = 0;
  while (text.size() < kHelpTextRoom) {
    int c = in.get();
    if (c < 0) break;
    if (c == '\n') {
      if (line == 0) break;
      line = 0;
    } else {
      ++line;
    }
    text += static_cast<char>(c);
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

HelpLookup FindHelpTopic(const HelpByteSource& next_byte, std::string_view topic) {
  TextMode in(next_byte);
  HelpLookup result;
  // Each record takes at least one character or meets the end, so the
  // loop ends with the file. As with a C stream, the end counts once a read
  // has met it: a file that ends with the empty line closing a record is
  // followed by one empty record.
  for (;;) {
    std::string name = read_name(in);
    result.text = read_text(in);
    if (!topic.empty() && name == topic) {
      result.found = true;
      break;
    }
    if (in.hit_end()) break;
  }
  return result;
}

HelpLookup FindHelpTopicIn(std::string_view file, std::string_view topic) {
  size_t at = 0;
  HelpByteSource source = [&]() -> int {
    return at < file.size() ? static_cast<unsigned char>(file[at++]) : -1;
  };
  return FindHelpTopic(source, topic);
}

bool ReadHelpTopic(const char* path, std::string_view topic, HelpLookup& out) {
  int handle = path && *path ? plat::file_open(path, plat::OpenMode::kRead) : -1;
  if (handle < 0) {
    _kzerror = KZ_FILE;
    return false;
  }
  unsigned char buffer[512];
  long have = 0, at = 0;
  size_t total = 0;
  bool failed = false;
  HelpByteSource source = [&]() -> int {
    if (at == have) {
      // A help file is a few dozen kilobytes; reading stops well beyond
      // that, so that an endless device in its place cannot hang help.
      if (total >= kHelpFileLimit) return -1;
      have = plat::file_read(handle, buffer, sizeof buffer);
      at = 0;
      if (have <= 0) {
        failed = have < 0;
        have = 0;
        return -1;
      }
      total += static_cast<size_t>(have);
    }
    return buffer[at++];
  };
  bool ok = true;
  try {
    out = FindHelpTopic(source, topic);
  } catch (const std::bad_alloc&) {
    _kzerror = KZ_NOMEMORY;
    ok = false;
  }
  plat::file_close(handle);
  if (ok && failed) {
    _kzerror = KZ_FILE;
    ok = false;
  }
  return ok;
}
