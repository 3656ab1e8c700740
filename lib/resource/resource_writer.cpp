// Encoding a form into a resource file, record by record in the order and
// layout the reader takes them.
#include "casement/resource.h"

#include <cstring>

#include "lib/entry/stored_words.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kWindowDescriptionSize = 256;
constexpr uint8_t kPackedFlag = 0x01;
// Bytes 0 to 3 and the words at 6, 8 and 10 are the writer's own: a mark
// that names the format and the edition's version 2.0.
constexpr uint8_t kMark[4] = {'S', 'Z', 'F', 0};
constexpr int kHeaderWords[3] = {2, 0, 1};

constexpr uint16_t kEndOfRecord = 0x0099;  // field 0x0299, atsay 0x0399, ...

void put_word(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void put_bytes(Bytes& out, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + size);
}

// A stored string: its length word (the text and its NUL), then the bytes;
// an absent string is the length 0 alone.
void put_string(Bytes& out, const std::string& text, bool present) {
  if (!present) {
    put_word(out, 0);
    return;
  }
  put_word(out, static_cast<int>(text.size()) + 1);
  put_bytes(out, text.c_str(), text.size() + 1);
}

void put_string(Bytes& out, const std::string& text) { put_string(out, text, !text.empty()); }

// The record with the words derived from the titles and the image.
StoredWindowRecord sealed(const ResourceWindow& w) {
  StoredWindowRecord r = w.record;
  for (int i = 0; i < 4; ++i)
    r.title_length[i] = static_cast<int16_t>(w.titles.present[i] ? w.titles.text[i].size() + 1 : 0);
  // The image is two elements, characters and attributes of every cell.
  r.element_size = static_cast<int16_t>(w.image.size() / 2);
  r.element_count = w.image.empty() ? 0 : 2;
  SealWindowRecord(r);
  return r;
}

// Each present title with its NUL, in the order top, right, bottom, left.
void put_titles(Bytes& out, const StoredWindowTexts& t) {
  for (int i = 0; i < 4; ++i)
    if (t.present[i]) put_bytes(out, t.text[i].c_str(), t.text[i].size() + 1);
}

// The record and the titles; the image follows at once for a memo's
// window and after the object section for the form's.
void put_window_head(Bytes& out, const ResourceWindow& w) {
  uint8_t record[kWindowRecordSize];
  EncodeWindowRecord(sealed(w), record);
  put_bytes(out, record, sizeof record);
  put_titles(out, w.titles);
}

// Fields, memo fields and ticker fields: the object head, name, prompt,
// picture and flags, a memo's window, the end word.
void put_field(Bytes& out, uint16_t tag, const ResourceField& f) {
  put_word(out, tag);
  for (int w : {f.number, f.type, f.row, f.prompt_column, f.column, f.width}) put_word(out, w);
  put_string(out, f.name, f.has_name || !f.name.empty());
  put_string(out, f.prompt, f.has_prompt);
  put_string(out, f.picture, f.has_picture);
  put_word(out, f.flags);
  if (tag == TAG_MEMO) {
    WindowRecord* w = vrecord(f.memo_window);
    ResourceWindow memo = w ? StoredWindowOf(*w) : ResourceWindow{};
    put_window_head(out, memo);
    put_bytes(out, memo.image.data(), memo.image.size());
  }
  put_word(out, tag | kEndOfRecord);
}

void put_atsay(Bytes& out, const ResourceAtsay& a) {
  put_word(out, TAG_ATSAY);
  for (int w : {a.number, a.row, a.column, a.attribute}) put_word(out, w);
  put_string(out, a.text, true);
  put_word(out, TAG_ATSAY | kEndOfRecord);
}

void put_subform(Bytes& out, const ResourceSubform& s) {
  put_word(out, TAG_SUBFORM);
  uint8_t header[kSubformRecordSize];
  EncodeSubformRecord(s.header, header);
  put_bytes(out, header, sizeof header);
  put_string(out, s.name);
  put_string(out, s.frame);
  for (const ResourceItem& item : s.items) {
    put_word(out, TAG_ITEM);
    uint8_t record[kSubformItemSize];
    EncodeSubformItem(item.stored, record);
    put_bytes(out, record, sizeof record);
    put_string(out, item.seed);
    put_string(out, item.template_text);
    put_string(out, item.title);
    put_word(out, TAG_ITEM_END);
  }
  put_word(out, TAG_SUBFORM_END);
}

Bytes body_of(const ResourceForm& form) {
  Bytes out;
  const ResourceWindow& w = form.window;
  put_window_head(out, w);
  put_bytes(out, form.parameters.data(), form.parameters.size());
  put_word(out, TAG_OBJECTS);
  for (const ResourceObject& o : form.objects) {
    switch (o.tag) {
      case TAG_FIELD: case TAG_MEMO: case TAG_TICKER: put_field(out, o.tag, o.field); break;
      case TAG_ATSAY: put_atsay(out, o.atsay); break;
      case TAG_SUBFORM: put_subform(out, o.subform); break;
      default: break;  // no record of that kind exists
    }
  }
  put_word(out, TAG_END);
  // The form's image comes last, after the objects drawn over it.
  put_bytes(out, w.image.data(), w.image.size());
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeResourceFile(const ResourceForm& form) {
  Bytes out(kResourceHeaderSize, 0);
  std::memcpy(out.data(), kMark, sizeof kMark);
  int sum = 200;
  for (int i = 0; i < 3; ++i) {
    PutStoredWord(out.data(), 6 + 2 * static_cast<size_t>(i), kHeaderWords[i]);
    sum += kHeaderWords[i];
  }
  PutStoredWord(out.data(), 4, sum & 0xFFFF);
  out[12] = form.compressed ? kPackedFlag : 0;
  Bytes body = body_of(form);
  if (form.compressed) body = LzssPack(body.data(), body.size());
  put_bytes(out, body.data(), body.size());
  return out;
}

std::vector<uint8_t> EncodeWindowFile(const ResourceWindow& window) {
  Bytes out(kWindowDescriptionSize, 0);
  EncodeWindowRecord(sealed(window), out.data());
  put_titles(out, window.titles);
  put_bytes(out, window.image.data(), window.image.size());
  return out;
}
