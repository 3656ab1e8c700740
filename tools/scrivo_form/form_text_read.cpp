// A form's file as its text: every record read in the file's order.
#include <cstring>

#include "casement/resource.h"
#include "casement/transaction.h"
#include "tools/scrivo_form/form_text.h"
#include "tools/scrivo_form/form_text_parts.h"

namespace formtext {

namespace {

// A stored string's n bytes: null when absent, the text before its NUL,
// or {"unterminated": text} when the last byte is not the NUL.
Json string_json(const uint8_t* p, size_t n) {
  if (n == 0) return Json::Null();
  if (p[n - 1] == 0) return Json::String(PcText(p, n - 1));
  return Json::Object().Set("unterminated", Json::String(PcText(p, n)));
}

// The window image as rows of the logical window's width: the characters,
// and the attributes in hex (a last odd byte is a character alone).
Json image_json(const uint8_t* p, size_t n, int columns) {
  size_t width = columns > 0 ? static_cast<size_t>(columns) : (n + 1) / 2;
  Json text = Json::Array(), attrs = Json::Array();
  size_t cells = (n + 1) / 2;
  for (size_t first = 0; first < cells; first += width) {
    std::vector<uint8_t> chars, colours;
    for (size_t c = first; c < first + width && c < cells; ++c) {
      chars.push_back(p[2 * c]);
      if (2 * c + 1 < n) colours.push_back(p[2 * c + 1]);
    }
    text.Add(Json::String(PcText(chars.data(), chars.size())));
    attrs.Add(Json::String(Hex(colours.data(), colours.size())));
  }
  return Json::Object().Set("text", std::move(text)).Set("attributes", std::move(attrs));
}

struct Cursor {
  const uint8_t* p;
  size_t size;
  size_t at = 0;
  std::string error;

  bool Fail(const char* what) {
    if (error.empty()) error = std::string("the file ends or is damaged in ") + what;
    return false;
  }
  bool Take(size_t n, const uint8_t*& out, const char* what) {
    if (n > size - at) return Fail(what);
    out = p + at;
    at += n;
    return true;
  }
  bool Word(int16_t& w, const char* what) {
    const uint8_t* b = nullptr;
    if (!Take(2, b, what)) return false;
    w = WordAt(b, 0);
    return true;
  }
  bool String(Json& out, const char* what) {
    int16_t n = 0;
    const uint8_t* b = nullptr;
    if (!Word(n, what) || n < 0 || !Take(static_cast<size_t>(n), b, what)) return Fail(what);
    out = string_json(b, static_cast<size_t>(n));
    return true;
  }
};

// A window record and its titles; the image follows at once for a memo's
// window, after the objects for the form's.
bool window_json(Cursor& c, Json& out, const uint8_t*& record) {
  if (!c.Take(kWindowRecordSize, record, "a window record")) return false;
  // The text leaves the check word out: it must be what the file computes.
  if (WordAt(record, kRecordCheck) != record_check(record))
    return c.Fail("a window record's check word");
  out = Json::Object().Set("record", RecordJson(WindowRecordLayout(), record));
  Json titles = Json::Object();
  for (int i = 0; i < 4; ++i) {
    int16_t n = title_length(record, i);
    const uint8_t* t = nullptr;
    if (n < 0 || !c.Take(static_cast<size_t>(n), t, "a window title")) return c.Fail("a window title");
    titles.Set(kTitleNames[i], string_json(t, static_cast<size_t>(n)));
  }
  out.Set("titles", std::move(titles));
  return true;
}

bool image_of(Cursor& c, const uint8_t* record, Json& window) {
  const uint8_t* image = nullptr;
  size_t n = image_bytes(record);
  if (!c.Take(n, image, "a window image")) return false;
  window.Set("image", image_json(image, n, WordAt(record, kLogCols)));
  return true;
}

bool end_word(Cursor& c, uint16_t expected, const char* what) {
  int16_t w = 0;
  return c.Word(w, what) && (static_cast<uint16_t>(w) == expected || c.Fail(what));
}

bool field_json(Cursor& c, uint16_t tag, Json& o) {
  int16_t head[kFieldHeadWords];
  for (int16_t& w : head)
    if (!c.Word(w, "a field record")) return false;
  for (size_t i = 0; i < kFieldHeadWords; ++i) {
    const char* type = i == 1 ? FieldTypeName(head[i]) : "";
    o.Set(kHeadNames[i], *type ? Json::String(type) : Json::Number(head[i]));
  }
  for (const char* s : {"name", "prompt", "picture"}) {
    Json v;
    if (!c.String(v, "a field record")) return false;
    o.Set(s, std::move(v));
  }
  int16_t flags = 0;
  if (!c.Word(flags, "a field record")) return false;
  o.Set("flags", Json::Number(flags));
  if (tag == TAG_MEMO) {
    Json w;
    const uint8_t* record = nullptr;
    if (!window_json(c, w, record) || !image_of(c, record, w)) return false;
    o.Set("window", std::move(w));
  }
  return end_word(c, static_cast<uint16_t>(tag + 0x0099), "a field record");
}

bool atsay_json(Cursor& c, Json& o) {
  for (const char* name : kAtsayWords) {
    int16_t w = 0;
    if (!c.Word(w, "an atsay record")) return false;
    o.Set(name, Json::Number(w));
  }
  Json text;
  if (!c.String(text, "an atsay record")) return false;
  o.Set("text", std::move(text));
  return end_word(c, 0x0399, "an atsay record");
}

bool subform_json(Cursor& c, Json& o) {
  const uint8_t* header = nullptr;
  if (!c.Take(kSubformRecordSize, header, "a subform record")) return false;
  o.Set("header", RecordJson(SubformHeaderLayout(), header));
  for (const char* s : {"name", "frame"}) {
    Json v;
    if (!c.String(v, "a subform record")) return false;
    o.Set(s, std::move(v));
  }
  Json items = Json::Array();
  for (;;) {
    int16_t tag = 0;
    if (!c.Word(tag, "a subform record")) return false;
    if (static_cast<uint16_t>(tag) == TAG_SUBFORM_END) break;
    if (static_cast<uint16_t>(tag) != TAG_ITEM) return c.Fail("a subform record");
    const uint8_t* record = nullptr;
    if (!c.Take(kSubformItemSize, record, "a subform item")) return false;
    Json item = Json::Object().Set("record", RecordJson(SubformItemLayout(), record));
    for (const char* s : kItemStrings) {
      Json v;
      if (!c.String(v, "a subform item")) return false;
      item.Set(s, std::move(v));
    }
    if (!end_word(c, TAG_ITEM_END, "a subform item")) return false;
    items.Add(std::move(item));
  }
  o.Set("items", std::move(items));
  return true;
}

bool objects_json(Cursor& c, Json& objects) {
  if (!end_word(c, TAG_OBJECTS, "the start of the objects")) return false;
  for (;;) {
    int16_t w = 0;
    if (!c.Word(w, "the objects")) return false;
    uint16_t tag = static_cast<uint16_t>(w);
    if (tag == TAG_END) return true;
    Json o = Json::Object().Set("kind", Json::String(kind_name(tag)));
    bool ok = false;
    switch (tag) {
      case TAG_FIELD: case TAG_MEMO: case TAG_TICKER: ok = field_json(c, tag, o); break;
      case TAG_ATSAY: ok = atsay_json(c, o); break;
      case TAG_SUBFORM: ok = subform_json(c, o); break;
      default: return c.Fail("the objects");
    }
    if (!ok) return false;
    objects.Add(std::move(o));
  }
}

}  // namespace

bool FormToJson(const std::vector<uint8_t>& file, Json& out, std::string& error) {
  if (file.size() < kHeaderBytes) {
    error = "the file is shorter than a resource file's header";
    return false;
  }
  uint8_t header[kHeaderBytes];
  std::memcpy(header, file.data(), kHeaderBytes);
  if (WordAt(header, kHeaderCheck) != header_check(header)) {
    error = "the header's check word is wrong";
    return false;
  }
  const bool compressed = header[kHeaderFlags] & kCompressedBit;
  header[kHeaderFlags] &= static_cast<uint8_t>(~kCompressedBit);
  const uint8_t* stored = file.data() + kHeaderBytes;
  const size_t stored_size = file.size() - kHeaderBytes;
  std::vector<uint8_t> expanded;
  if (compressed) expanded = LzssExpand(stored, stored_size);
  Cursor c{compressed ? expanded.data() : stored, compressed ? expanded.size() : stored_size, 0, {}};

  out = Json::Object();
  out.Set("format", Json::String(kFormTextFormat));
  out.Set("compressed", Json::Bool(compressed));
  out.Set("header", RecordJson(HeaderLayout(), header));
  Json window, objects = Json::Array();
  const uint8_t* record = nullptr;
  const uint8_t* block = nullptr;
  bool ok = window_json(c, window, record) && c.Take(kParameterBlockSize, block, "the parameter block") &&
            objects_json(c, objects) && image_of(c, record, window);
  if (!ok) {
    error = c.error;
    return false;
  }
  out.Set("window", std::move(window));
  out.Set("parameters", RecordJson(ParameterLayout(), block));
  out.Set("objects", std::move(objects));
  if (c.at < c.size) out.Set("trailing", Json::String(Hex(c.p + c.at, c.size - c.at)));
  if (compressed && LzssPack(expanded.data(), expanded.size()) != std::vector<uint8_t>(stored, stored + stored_size))
    out.Set("packed", Json::String(Hex(stored, stored_size)));
  return true;
}

}  // namespace formtext
