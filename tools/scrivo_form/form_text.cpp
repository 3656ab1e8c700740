#include "tools/scrivo_form/form_text.h"

#include <cstring>

#include "casement/resource.h"
#include "casement/transaction.h"
#include "tools/scrivo_form/record_layout.h"

namespace formtext {

namespace {

constexpr size_t kHeaderBytes = 30;
constexpr size_t kHeaderFlags = 12;
constexpr uint8_t kCompressedBit = 0x01;
constexpr size_t kFieldHeadWords = 6;
const char* const kTitleNames[4] = {"top", "right", "bottom", "left"};  // the record's order
const char* const kHeadNames[kFieldHeadWords] = {"number", "type", "row", "prompt_column", "column", "width"};
const char* const kAtsayWords[4] = {"number", "row", "column", "attribute"};
const char* const kItemStrings[3] = {"seed", "template", "title"};

// Offsets in a window record that the text derives.
constexpr size_t kTopTitleLength = 0x00, kRecordCheck = 0x06, kElementSize = 0x0C, kElementCount = 0x0E,
                 kLogCols = 0x2C, kOtherTitleLengths = 0x50;

void put_word(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// The header's check word, from the three words after it.
constexpr size_t kHeaderCheck = 4;
int16_t header_check(const uint8_t* h) {
  return static_cast<int16_t>(200 + WordAt(h, 6) + WordAt(h, 8) + WordAt(h, 10));
}

// A window record's check word, from the three words before it.
int16_t record_check(const uint8_t* r) {
  return static_cast<int16_t>(WordAt(r, 0) + WordAt(r, 2) + WordAt(r, 4));
}

int16_t title_length(const uint8_t* record, int i) {
  return WordAt(record, i == 0 ? kTopTitleLength : kOtherTitleLengths + 2 * static_cast<size_t>(i - 1));
}
size_t image_bytes(const uint8_t* record) {
  long n = static_cast<long>(WordAt(record, kElementSize)) * WordAt(record, kElementCount);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

const char* kind_name(uint16_t tag) {
  switch (tag) {
    case TAG_FIELD: return "field";
    case TAG_MEMO: return "memo";
    case TAG_TICKER: return "ticker";
    case TAG_ATSAY: return "atsay";
    default: return "subform";
  }
}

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

// --- bytes to text ------------------------------------------------------------------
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

// --- text to bytes ------------------------------------------------------------------
// The members of one JSON object as they are taken, so that a member the
// object should not have is found.
class Members {
 public:
  Members(const Json* o, std::string where, TextErrors& e) : o_(o), where_(std::move(where)), e_(e) {}
  bool Ok() const {
    return o_ && o_->kind == Json::kObject ? true : e_.Fail(where_, "must be an object");
  }
  const Json* Get(const char* name) {
    taken_.push_back(name);
    const Json* v = o_->Find(name);
    if (!v) e_.Fail(At(name), "missing");
    return v;
  }
  std::string At(const char* name) const { return where_ + "." + name; }
  bool Word(const char* name, std::vector<uint8_t>& out) {
    const Json* v = Get(name);
    if (!v) return false;
    if (v->kind != Json::kNumber || v->number < -32768 || v->number > 65535)
      return e_.Fail(At(name), "must be a number from -32768 to 65535");
    put_word(out, static_cast<int>(v->number));
    return true;
  }
  // A stored string: its length word and bytes.
  bool String(const char* name, std::vector<uint8_t>& out) {
    const Json* v = Get(name);
    std::vector<uint8_t> bytes;
    if (!v || !StringBytes(*v, At(name), bytes, e_)) return false;
    put_word(out, static_cast<int>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Done() const {
    for (const auto& m : o_->members) {
      bool known = false;
      for (const char* t : taken_) known = known || m.first == t;
      if (!known) return e_.Fail(where_ + "." + m.first, "is not a member here");
    }
    return true;
  }

  // A string's stored bytes, its NUL included (none for null).
  static bool StringBytes(const Json& v, const std::string& where, std::vector<uint8_t>& out, TextErrors& e) {
    out.clear();
    if (v.kind == Json::kNull) return true;
    const Json* text = &v;
    bool terminated = true;
    if (v.kind == Json::kObject && v.members.size() == 1 && v.Find("unterminated")) {
      text = v.Find("unterminated");
      terminated = false;
    }
    std::string why;
    if (text->kind != Json::kString) return e.Fail(where, "must be a string or null");
    if (!PcBytes(text->text, out, why)) return e.Fail(where, why);
    if (terminated) out.push_back(0);
    if (out.empty()) return e.Fail(where, "an unterminated string needs a character");
    if (out.size() > 32767) return e.Fail(where, "is too long");
    return true;
  }

 private:
  const Json* o_;
  std::string where_;
  TextErrors& e_;
  std::vector<const char*> taken_;
};

bool image_bytes_of(const Json* image, const std::string& where, size_t want, std::vector<uint8_t>& out,
                    TextErrors& e) {
  Members m(image, where, e);
  if (!m.Ok()) return false;
  const Json* text = m.Get("text");
  const Json* attrs = m.Get("attributes");
  if (!text || !attrs || !m.Done()) return false;
  if (text->kind != Json::kArray || attrs->kind != Json::kArray || text->items.size() != attrs->items.size())
    return e.Fail(where, "text and attributes must be arrays of as many rows");
  std::vector<uint8_t> chars, colours;
  for (size_t r = 0; r < text->items.size(); ++r) {
    std::vector<uint8_t> row_chars, row_colours;
    std::string why;
    const Json& t = text->items[r];
    const Json& a = attrs->items[r];
    if (t.kind != Json::kString || !PcBytes(t.text, row_chars, why))
      return e.Fail(where + ".text[" + std::to_string(r) + "]", why.empty() ? "must be a string" : why);
    if (a.kind != Json::kString || !Unhex(a.text, row_colours))
      return e.Fail(where + ".attributes[" + std::to_string(r) + "]", "must be hex");
    chars.insert(chars.end(), row_chars.begin(), row_chars.end());
    colours.insert(colours.end(), row_colours.begin(), row_colours.end());
  }
  if (colours.size() != chars.size() && colours.size() + 1 != chars.size())
    return e.Fail(where, "every character needs its attribute");
  out.clear();
  for (size_t i = 0; i < chars.size(); ++i) {
    out.push_back(chars[i]);
    if (i < colours.size()) out.push_back(colours[i]);
  }
  if (out.size() != want)
    return e.Fail(where, "holds " + std::to_string(out.size()) + " bytes, the record's element size x count " +
                             std::to_string(want));
  return true;
}

// A window record with its titles (derived lengths and check filled in);
// its image goes in `image`.
bool window_bytes(const Json* w, const std::string& where, std::vector<uint8_t>& out, std::vector<uint8_t>& image,
                  TextErrors& e) {
  Members m(w, where, e);
  if (!m.Ok()) return false;
  const Json* record = m.Get("record");
  const Json* titles = m.Get("titles");
  const Json* picture = m.Get("image");
  if (!record || !titles || !picture || !m.Done()) return false;
  uint8_t r[kWindowRecordSize];
  if (!RecordBytes(WindowRecordLayout(), *record, where + ".record", r, e)) return false;
  Members t(titles, where + ".titles", e);
  if (!t.Ok()) return false;
  std::vector<uint8_t> texts;
  for (int i = 0; i < 4; ++i) {
    const Json* v = t.Get(kTitleNames[i]);
    std::vector<uint8_t> bytes;
    if (!v || !Members::StringBytes(*v, t.At(kTitleNames[i]), bytes, e)) return false;
    PutWordAt(r, i == 0 ? kTopTitleLength : kOtherTitleLengths + 2 * static_cast<size_t>(i - 1),
                static_cast<int>(bytes.size()));
    texts.insert(texts.end(), bytes.begin(), bytes.end());
  }
  if (!t.Done()) return false;
  PutWordAt(r, kRecordCheck, record_check(r));
  out.insert(out.end(), r, r + kWindowRecordSize);
  out.insert(out.end(), texts.begin(), texts.end());
  return image_bytes_of(picture, where + ".image", image_bytes(r), image, e);
}

bool field_bytes(Members& m, uint16_t tag, const std::string& where, std::vector<uint8_t>& out, TextErrors& e) {
  for (const char* name : kHeadNames) {
    const Json* v = m.Get(name);
    if (!v) return false;
    if (v->kind == Json::kString && std::strcmp(name, "type") == 0) {
      int code = 0;
      for (int t = 1; t <= 14; ++t)
        if (v->text == FieldTypeName(t)) code = t;
      if (!code) return e.Fail(m.At(name), "is not a field type (INTEGER .. BOOLEAN)");
      put_word(out, code);
    } else if (!m.Word(name, out)) {
      return false;
    }
  }
  if (!m.String("name", out) || !m.String("prompt", out) || !m.String("picture", out) || !m.Word("flags", out))
    return false;
  if (tag == TAG_MEMO) {
    std::vector<uint8_t> image;
    if (!window_bytes(m.Get("window"), where + ".window", out, image, e)) return false;
    out.insert(out.end(), image.begin(), image.end());
  }
  put_word(out, tag + 0x0099);
  return true;
}

bool subform_bytes(Members& m, const std::string& where, std::vector<uint8_t>& out, TextErrors& e) {
  const Json* header = m.Get("header");
  uint8_t h[kSubformRecordSize];
  if (!header || !RecordBytes(SubformHeaderLayout(), *header, where + ".header", h, e)) return false;
  out.insert(out.end(), h, h + kSubformRecordSize);
  if (!m.String("name", out) || !m.String("frame", out)) return false;
  const Json* items = m.Get("items");
  if (!items) return false;
  if (items->kind != Json::kArray) return e.Fail(m.At("items"), "must be an array");
  for (size_t i = 0; i < items->items.size(); ++i) {
    std::string at = where + ".items[" + std::to_string(i) + "]";
    Members item(&items->items[i], at, e);
    if (!item.Ok()) return false;
    const Json* record = item.Get("record");
    uint8_t r[kSubformItemSize];
    if (!record || !RecordBytes(SubformItemLayout(), *record, at + ".record", r, e)) return false;
    put_word(out, TAG_ITEM);
    out.insert(out.end(), r, r + kSubformItemSize);
    for (const char* s : kItemStrings)
      if (!item.String(s, out)) return false;
    if (!item.Done()) return false;
    put_word(out, TAG_ITEM_END);
  }
  put_word(out, TAG_SUBFORM_END);
  return true;
}

bool object_bytes(const Json& o, const std::string& where, std::vector<uint8_t>& out, TextErrors& e) {
  Members m(&o, where, e);
  if (!m.Ok()) return false;
  const Json* kind = m.Get("kind");
  if (!kind) return false;
  uint16_t tag = 0;
  for (uint16_t t : {TAG_FIELD, TAG_MEMO, TAG_TICKER, TAG_ATSAY, TAG_SUBFORM})
    if (kind->kind == Json::kString && kind->text == kind_name(t)) tag = t;
  if (!tag) return e.Fail(m.At("kind"), "must be field, memo, ticker, atsay or subform");
  put_word(out, tag);
  bool ok = false;
  switch (tag) {
    case TAG_ATSAY:
      ok = true;
      for (const char* name : kAtsayWords) ok = ok && m.Word(name, out);
      ok = ok && m.String("text", out);
      if (ok) put_word(out, 0x0399);
      break;
    case TAG_SUBFORM: ok = subform_bytes(m, where, out, e); break;
    default: ok = field_bytes(m, tag, where, out, e); break;
  }
  return ok && m.Done();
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

bool FormFromJson(const Json& text, std::vector<uint8_t>& file, std::string& error) {
  TextErrors e;
  Members m(&text, "form", e);
  std::vector<uint8_t> body, image;
  uint8_t header[kHeaderBytes];
  auto fail = [&] {
    error = e.message;
    return false;
  };
  if (!m.Ok()) return fail();
  const Json* format = m.Get("format");
  if (!format) return fail();
  if (format->kind != Json::kString || format->text != kFormTextFormat)
    return e.Fail(m.At("format"), std::string("must be \"") + kFormTextFormat + "\""), fail();
  const Json* compressed = m.Get("compressed");
  if (!compressed) return fail();
  if (compressed->kind != Json::kBool) return e.Fail(m.At("compressed"), "must be true or false"), fail();
  const Json* h = m.Get("header");
  if (!h || !RecordBytes(HeaderLayout(), *h, "form.header", header, e)) return fail();
  header[kHeaderFlags] = static_cast<uint8_t>((header[kHeaderFlags] & ~kCompressedBit) |
                                              (compressed->boolean ? kCompressedBit : 0));
  PutWordAt(header, kHeaderCheck, header_check(header));

  if (!window_bytes(m.Get("window"), "form.window", body, image, e)) return fail();
  const Json* params = m.Get("parameters");
  uint8_t block[kParameterBlockSize];
  if (!params || !RecordBytes(ParameterLayout(), *params, "form.parameters", block, e)) return fail();
  body.insert(body.end(), block, block + kParameterBlockSize);
  put_word(body, TAG_OBJECTS);
  const Json* objects = m.Get("objects");
  if (!objects) return fail();
  if (objects->kind != Json::kArray) return e.Fail("form.objects", "must be an array"), fail();
  for (size_t i = 0; i < objects->items.size(); ++i)
    if (!object_bytes(objects->items[i], "form.objects[" + std::to_string(i) + "]", body, e)) return fail();
  put_word(body, TAG_END);
  body.insert(body.end(), image.begin(), image.end());

  // Bytes after the image, and the packed body as it was stored: both
  // optional, in hex.
  std::vector<uint8_t> trailing, packed;
  bool has_packed = text.Find("packed") != nullptr;
  for (auto [name, bytes] : {std::pair{"trailing", &trailing}, std::pair{"packed", &packed}}) {
    const Json* v = text.Find(name);
    if (!v) continue;
    m.Get(name);
    if (v->kind != Json::kString || !Unhex(v->text, *bytes)) return e.Fail(m.At(name), "must be hex"), fail();
  }
  if (!m.Done()) return fail();
  body.insert(body.end(), trailing.begin(), trailing.end());

  file.assign(header, header + kHeaderBytes);
  if (!compressed->boolean) {
    file.insert(file.end(), body.begin(), body.end());
    return true;
  }
  // The packed bytes the text kept, while they still expand to its records.
  if (has_packed && LzssExpand(packed.data(), packed.size()) == body) {
    file.insert(file.end(), packed.begin(), packed.end());
  } else {
    std::vector<uint8_t> p = LzssPack(body.data(), body.size());
    file.insert(file.end(), p.begin(), p.end());
  }
  return true;
}

}  // namespace formtext
