/*
 * Parses JSON text into a tree of Json values by recursive descent, and writes such a tree back in
 * one fixed layout. A Parser holds the text, a cursor and the first failure reason; its methods
 * start at the cursor, move it past what they accept and return false on trouble. The cursor is
 * left at or near the fault, because Run turns its final position into the line and column of the
 * message. The writer shares nothing with the parser but the tree, and recurses over it with the
 * current indent.
 */
#include "tools/scrivo_form/json.h"

#include <cstdio>

namespace formtext {

// A linear search that gives the first match. The pointer goes into `members`, so adding a member
// afterwards may leave it dangling.
const Json* Json::Find(std::string_view key) const {
  for (const auto& m : members)
    if (m.first == key) return &m.second;
  return nullptr;
}

namespace {

// Bounds the recursion of value, array and object, and with it the stack a text can use. The
// outermost value has depth 0, so depth 64 is still read and 65 is refused.
constexpr int kMaxDepth = 64;

void put_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class Parser {
 public:
  // Keeps a view, not a copy, so the text must outlive the parser.
  explicit Parser(std::string_view text) : s_(text) {}

  bool Run(Json& out, std::string& error) {
    blanks();
    if (!value(out, 0)) return report(error);
    blanks();
    if (pos_ != s_.size()) {
      fail("text after the value");
      return report(error);
    }
    return true;
  }

 private:
  // The first reason wins, as it is the most exact: with a bad digit in the second half of a
  // surrogate pair, hex4 names the digit and the caller's later message is dropped.
  bool fail(const char* why) {
    if (why_.empty()) why_ = why;
    return false;
  }
  // Both counts start at 1. Columns count characters, not bytes: UTF-8 continuation bytes
  // (10xxxxxx) are skipped, so the place after a two-byte letter at the start of a line is column
  // 2.
  bool report(std::string& error) const {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why_;
    return false;
  }
  void blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }
  // Does not look at what follows the word: in "truex" the caller meets the x and reports it. A
  // word cut off by the end of the text simply fails to match.
  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return fail("not a JSON value");
    pos_ += word.size();
    return true;
  }

  // Expects blanks to be skipped already. The string case sets just the kind and text, so `out`
  // must come in as a fresh Json, as ParseJson, array and object supply it.
  bool value(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    if (pos_ >= s_.size()) return fail("the text ends where a value should be");
    switch (s_[pos_]) {
      case '{': return object(out, depth);
      case '[': return array(out, depth);
      case '"': out.kind = Json::kString; return string(out.text);
      case 't': out = Json::Bool(true); return literal("true");
      case 'f': out = Json::Bool(false); return literal("false");
      case 'n': out = Json::Null(); return literal("null");
      default: return number(out);
    }
  }

  bool number(Json& out) {
    size_t start = pos_;
    bool negative = pos_ < s_.size() && s_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') {
      // Back to the minus sign, so that the message points at the start of the bad value.
      pos_ = start;
      return fail("not a JSON value");
    }
    if (s_[pos_] == '0' && pos_ + 1 < s_.size() && s_[pos_ + 1] >= '0' && s_[pos_ + 1] <= '9')
      return fail("a number may not start with 0");
    int64_t n = 0;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      // Tested before the multiplication, so `n` stays below about 10^13 and cannot overflow 64
      // bits.
      if (n > 1000000000000LL) return fail("number too large");
      n = n * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E'))
      return fail("only whole numbers are used");
    out = Json::Number(negative ? -n : n);
    return true;
  }

  bool hex4(uint32_t& v) {
    if (pos_ + 4 > s_.size()) return fail("\\u needs four hex digits");
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[pos_++];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return fail("\\u needs four hex digits");
      v = v * 16 + static_cast<uint32_t>(d);
    }
    return true;
  }

  // One UTF-8 character of the text, checked.
  bool utf8(std::string& out) {
    unsigned char c = static_cast<unsigned char>(s_[pos_]);
    // The lead byte gives the number of bytes to follow. Continuation bytes, C0, C1 and F5 upwards
    // cannot start a character and give -1.
    int extra = c >= 0xF5 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
    if (extra < 0 || pos_ + static_cast<size_t>(extra) >= s_.size()) return fail("not UTF-8");
    // The mask leaves the lead byte's payload: 1F for one following byte, 0F for two, 07 for
    // three.
    uint32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      unsigned char k = static_cast<unsigned char>(s_[pos_ + i]);
      if ((k & 0xC0) != 0x80) return fail("not UTF-8");
      cp = (cp << 6) | (k & 0x3F);
    }
    static const uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80, which decodes to 0 though three bytes must hold at
    // least 0x800, and also surrogates and values past U+10FFFF.
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail("not UTF-8");
    out.append(s_.data() + pos_, static_cast<size_t>(extra) + 1);
    pos_ += static_cast<size_t>(extra) + 1;
    return true;
  }

  bool string(std::string& out) {
    out.clear();
    ++pos_;  // the opening quote
    for (;;) {
      if (pos_ >= s_.size()) return fail("the text ends inside a string");
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return fail("a control character inside a string");
      if (c >= 0x80) {
        if (!utf8(out)) return false;
        continue;
      }
      ++pos_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (pos_ >= s_.size()) return fail("the text ends inside a string");
      char e = s_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t v = 0;
          if (!hex4(v)) return false;
          if (v >= 0xD800 && v <= 0xDBFF) {
            uint32_t low = 0;
            if (s_.substr(pos_, 2) != "\\u") return fail("half a surrogate pair");
            pos_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("half a surrogate pair");
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
          } else if (v >= 0xDC00 && v <= 0xDFFF) {
            return fail("half a surrogate pair");
          }
          put_utf8(out, v);
          break;
        }
        default: return fail("an unknown escape in a string");
      }
    }
  }

  bool array(Json& out, int depth) {
    out = Json::Array();
    ++pos_;
    blanks();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      Json item;
      blanks();
      if (!value(item, depth + 1)) return false;
      out.items.push_back(std::move(item));
      blanks();
      if (pos_ >= s_.size()) return fail("the text ends inside an array");
      char c = s_[pos_++];
      if (c == ']') return true;
      if (c != ',') {
        // Steps back so that the message points at the wrong character. A trailing comma is
        // refused too, since after ',' the loop demands another value.
        --pos_;
        return fail("',' or ']' expected");
      }
    }
  }

  bool object(Json& out, int depth) {
    out = Json::Object();
    ++pos_;
    blanks();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      blanks();
      if (pos_ >= s_.size() || s_[pos_] != '"') return fail("a member name in quotes expected");
      std::string key;
      size_t key_at = pos_;
      if (!string(key)) return false;
      if (out.Find(key)) {
        pos_ = key_at;
        return fail("a member named twice");
      }
      blanks();
      if (pos_ >= s_.size() || s_[pos_] != ':') return fail("':' expected");
      ++pos_;
      blanks();
      Json member;
      if (!value(member, depth + 1)) return false;
      out.members.push_back(JsonMember{std::move(key), std::move(member)});
      blanks();
      if (pos_ >= s_.size()) return fail("the text ends inside an object");
      char c = s_[pos_++];
      if (c == '}') return true;
      if (c != ',') {
        --pos_;
        return fail("',' or '}' expected");
      }
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
  std::string why_;
};

void write_string(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

// `indent` is that of the line the value starts on; the first line is not indented here, since the
// caller may already have written a member name on it.
void write(std::string& out, const Json& v, int indent) {
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  switch (v.kind) {
    case Json::kNull: out += "null"; break;
    case Json::kBool: out += v.boolean ? "true" : "false"; break;
    case Json::kNumber: out += std::to_string(v.number); break;
    case Json::kString: write_string(out, v.text); break;
    case Json::kArray: {
      // One item that is not a number puts the whole array on separate lines.
      bool numbers = true;
      for (const Json& i : v.items) numbers = numbers && i.kind == Json::kNumber;
      if (v.items.empty() || numbers) {
        out += '[';
        for (size_t i = 0; i < v.items.size(); ++i) {
          if (i) out += ", ";
          write(out, v.items[i], indent);
        }
        out += ']';
        break;
      }
      out += "[\n";
      for (size_t i = 0; i < v.items.size(); ++i) {
        out += inner;
        write(out, v.items[i], indent + 2);
        out += i + 1 < v.items.size() ? ",\n" : "\n";
      }
      out += std::string(static_cast<size_t>(indent), ' ') + "]";
      break;
    }
    case Json::kObject: {
      if (v.members.empty()) {
        out += "{}";
        break;
      }
      out += "{\n";
      for (size_t i = 0; i < v.members.size(); ++i) {
        out += inner;
        write_string(out, v.members[i].first);
        out += ": ";
        write(out, v.members[i].second, indent + 2);
        out += i + 1 < v.members.size() ? ",\n" : "\n";
      }
      out += std::string(static_cast<size_t>(indent), ' ') + "}";
      break;
    }
  }
}

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  // Clears what `out` held before. After a failure it may still hold the part read so far, so go
  // by the result.
  out = Json();
  return Parser(text).Run(out, error);
}

std::string WriteJson(const Json& value) {
  std::string out;
  write(out, value, 0);
  out += '\n';
  return out;
}

}  // namespace formtext
