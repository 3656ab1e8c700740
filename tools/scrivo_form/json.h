// A small JSON value with a strict reader and a writer whose output is the
// one canonical text of a value: the same value always gives the same
// bytes, so a form's text diffs line by line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace formtext {

struct JsonMember;

struct Json {
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = kNull;
  bool boolean = false;
  int64_t number = 0;  // integers only: every number of a form is one
  std::string text;    // UTF-8
  std::vector<Json> items;
  std::vector<JsonMember> members;  // in the order written

  explicit Json(Kind k = kNull);

  static Json Null();
  static Json Bool(bool b);
  static Json Number(int64_t n);
  static Json String(std::string s);
  static Json Array();
  static Json Object();
  // Adds a member (objects) or an item (arrays) and returns this value.
  Json& Set(std::string key, Json value);
  Json& Add(Json value);
  // The member of that name, or null.
  const Json* Find(std::string_view key) const;
};

struct JsonMember {
  std::string first;  // the name
  Json second;
};

// Defined here, where a member is a whole type.
inline Json::Json(Kind k) : kind(k) {}
inline Json Json::Null() { return Json(); }
inline Json Json::Bool(bool b) {
  Json j(kBool);
  j.boolean = b;
  return j;
}
inline Json Json::Number(int64_t n) {
  Json j(kNumber);
  j.number = n;
  return j;
}
inline Json Json::String(std::string s) {
  Json j(kString);
  j.text = std::move(s);
  return j;
}
inline Json Json::Array() { return Json(kArray); }
inline Json Json::Object() { return Json(kObject); }
inline Json& Json::Add(Json value) {
  items.push_back(std::move(value));
  return *this;
}
inline Json& Json::Set(std::string key, Json value) {
  members.push_back(JsonMember{std::move(key), std::move(value)});
  return *this;
}

// Reads one JSON value filling the whole text (blanks around it allowed).
// Numbers must be integers; strings are checked UTF-8. Nesting deeper than
// 64 levels, a repeated member name or anything else wrong gives false
// and a message naming the line and column ("line 3, column 7: ...").
bool ParseJson(std::string_view text, Json& out, std::string& error);

// The canonical text: members one per line, indented by two blanks per
// level; an array of numbers on one line, any other array one item per
// line; strings with only '"', '\\' and controls escaped. Ends with "\n".
std::string WriteJson(const Json& value);

}  // namespace formtext
