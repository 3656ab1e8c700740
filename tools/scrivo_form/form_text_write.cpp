// A form's text as its file: every member checked as it is taken.
#include <cstring>

#include "casement/resource.h"
#include "casement/transaction.h"
#include "tools/scrivo_form/form_text.h"
#include "tools/scrivo_form/form_text_parts.h"

namespace formtext {

namespace {

// The members of one JSON object as they are taken, so that a member the
// object should not have is found.
class Members {
 public:
  // Checks nothing itself: `o` may be null, as when Get found no member, and Ok turns that into an
  // error. Call Ok before Get or Done, since both dereference `o_`. The object and the error sink
  // must outlive this.
  Members(const Json* o, std::string where, TextErrors& e) : o_(o), where_(std::move(where)), e_(e) {}
  bool Ok() const {
    return o_ && o_->kind == Json::kObject ? true : e_.Fail(where_, "must be an object");
  }
  // Notes the name before looking it up, so Done knows what was asked for. The name's pointer is
  // kept, not its characters, so pass a literal or a table entry. The result points into the
  // object and is null after a failure.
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
    // The range joins signed and unsigned 16-bit words, so a member may be given as -1 or as
    // 65535.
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
    // The length counts the NUL: "OK" is stored with length 3, {"unterminated": "OK"} with length
    // 2, null with length 0 and no bytes. StringBytes stops at 32767, so the length fits its word.
    put_word(out, static_cast<int>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
  }
  // Compares the object's members with the names taken so far, so it belongs after the last Get;
  // called sooner, it would refuse members still to be read.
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
    // Happens only for {"unterminated": ""}, whose length would be 0, the same as null's.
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

// Joins the rows, then interleaves characters and attribute bytes: text ["AB"] with attributes
// ["0708"] gives 41 07 42 08. Row breaks leave no mark in the bytes, and lengths are compared over
// the whole image, not row by row.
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
  // The last character may lack its attribute, which is how an image of odd size is expressed: 3
  // characters and 2 attributes make 5 bytes.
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
    // The top title's length has its own place; the other three lie in consecutive words, 0, 2 and
    // 4 bytes from kOtherTitleLengths for i = 1, 2 and 3.
    PutWordAt(r, i == 0 ? kTopTitleLength : kOtherTitleLengths + 2 * static_cast<size_t>(i - 1),
                static_cast<int>(bytes.size()));
    texts.insert(texts.end(), bytes.begin(), bytes.end());
  }
  if (!t.Done()) return false;
  // Must follow the loop above, so that the check is computed from a record already holding its
  // title lengths.
  PutWordAt(r, kRecordCheck, record_check(r));
  out.insert(out.end(), r, r + kWindowRecordSize);
  out.insert(out.end(), texts.begin(), texts.end());
  // The image is kept apart from `out` because its place differs: a memo puts it right after the
  // titles, the form's own window after the objects and TAG_END.
  return image_bytes_of(picture, where + ".image", image_bytes(r), image, e);
}

// Writes what follows the tag of a field, memo or ticker. The order of the calls is the order of
// the bytes in the file, so they cannot be regrouped.
bool field_bytes(Members& m, uint16_t tag, const std::string& where, std::vector<uint8_t>& out, TextErrors& e) {
  for (const char* name : kHeadNames) {
    const Json* v = m.Get(name);
    if (!v) return false;
    // A type may be given by name or as a number: a string is looked up among codes 1 to 14,
    // anything else goes to Word, which checks just the 16-bit range.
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
  // The closing word is worked out from the opening tag, so `tag` must be the one object_bytes
  // wrote.
  put_word(out, tag + 0x0099);
  return true;
}

// No item count is written: items stand between TAG_ITEM and TAG_ITEM_END, and TAG_SUBFORM_END
// closes the list. An empty array puts that closing tag right after the frame string.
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
  // `tag` stays 0 when the kind is unknown or not a string.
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
  // subform_bytes and field_bytes took their members through this same `m`, so Done has to wait
  // until here. It refuses a member of another kind, such as "window" on a plain field.
  return ok && m.Done();
}
}  // namespace

// Gathers what follows the header in `body` and touches `file` only once the whole text has
// passed, so a failure leaves `file` as it was.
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
  // The comma runs Fail first, to record the message, and then fail(), which copies it to `error`
  // and gives the false returned.
  if (format->kind != Json::kString || format->text != kFormTextFormat)
    return e.Fail(m.At("format"), std::string("must be \"") + kFormTextFormat + "\""), fail();
  const Json* compressed = m.Get("compressed");
  if (!compressed) return fail();
  if (compressed->kind != Json::kBool) return e.Fail(m.At("compressed"), "must be true or false"), fail();
  const Json* h = m.Get("header");
  if (!h || !RecordBytes(HeaderLayout(), *h, "form.header", header, e)) return fail();
  // "compressed" decides this bit, whatever header.flags says. It must be set before the check,
  // which is computed from the header bytes.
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
    // Looked up with Find first, as Get would report an absent member as missing; Get then marks
    // it taken so that Done accepts it.
    const Json* v = text.Find(name);
    if (!v) continue;
    m.Get(name);
    if (v->kind != Json::kString || !Unhex(v->text, *bytes)) return e.Fail(m.At(name), "must be hex"), fail();
  }
  if (!m.Done()) return fail();
  // Trailing bytes join the body before packing, so in a compressed file they lie inside the
  // packed data.
  body.insert(body.end(), trailing.begin(), trailing.end());

  file.assign(header, header + kHeaderBytes);
  if (!compressed->boolean) {
    file.insert(file.end(), body.begin(), body.end());
    return true;
  }
  // The packed bytes the text kept, while they still expand to its records.
  if (has_packed && LzssExpand(packed.data(), packed.size()) == body) {
    // Gives an unedited form its stored bytes back, where packing anew might choose another
    // encoding. After an edit the expansion differs from `body` and the branch below packs afresh.
    file.insert(file.end(), packed.begin(), packed.end());
  } else {
    std::vector<uint8_t> p = LzssPack(body.data(), body.size());
    file.insert(file.end(), p.begin(), p.end());
  }
  return true;
}

}  // namespace formtext
