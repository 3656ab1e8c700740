/*
 * Turns fixed-size binary records into JSON objects and back, guided by tables that give each
 * member's name, byte offset and kind. RecordJson and RecordBytes both go through walk, which
 * visits the members in offset order and also reports the runs of bytes between them, so unnamed
 * bytes are carried as hex rather than lost. Derived members are left out of the JSON and stay
 * zero in the bytes, for the caller to fill in. Text members pass through PcText and PcBytes,
 * which convert between code page 437 and UTF-8. A table must be sorted by offset without
 * overlaps, as walk keeps one running position.
 */
#include "tools/scrivo_form/record_layout.h"

#include <cstdio>
#include <cstring>

#include "platform/cp437.h"

namespace formtext {

namespace {

using S = Slot;


// `size` counts bytes for kText but words for kWords: the 65 attribute_colours take 130 bytes,
// from 122 to the record's end at 252. Plain and derived words both fall to the default.
size_t member_bytes(const Member& m) {
  switch (m.slot) {
    case S::kByte: return 1;
    case S::kText: return m.size;
    case S::kWords: return 2u * m.size;
    default: return 2;
  }
}

// The offset in hex names the run, so the name is part of the text format: adding a member to a
// table can rename or split a gap, and texts using the old name are then refused.
std::string gap_name(size_t offset) {
  char name[16];
  std::snprintf(name, sizeof name, "bytes_%02zx", offset);
  return name;
}

// Calls `gap(offset, size)` for each run of bytes no member covers, and
// `member(m)` for each member, in offset order.
template <typename G, typename M>
void walk(const Layout& l, G gap, M member) {
  // The first byte not yet accounted for. In HeaderLayout, check at 4 gives gap(0, 4); the members
  // then adjoin up to flags at 12, which leaves `at` = 13 and a last gap(13, 17) to fill the 30
  // bytes.
  size_t at = 0;
  for (const Member& m : l.members) {
    if (m.offset > at) gap(at, m.offset - at);
    member(m);
    at = m.offset + member_bytes(m);
  }
  if (at < l.size) gap(at, l.size - at);
}

// Compares the full 64-bit number, before any narrowing could wrap an oversized value into range.
bool in_range(const Json& v, int64_t low, int64_t high) {
  return v.kind == Json::kNumber && v.number >= low && v.number <= high;
}

}  // namespace

// Like the other layouts, built on the first call and kept for the rest of the program, so callers
// may hold the reference. FormFromJson fills in check after setting the compressed bit in flags.
const Layout& HeaderLayout() {
  static const Layout l{"header", 30,
                        {{"check", 4, S::kDerived}, {"word_06", 6, S::kWord}, {"word_08", 8, S::kWord},
                         {"word_0a", 10, S::kWord}, {"flags", 12, S::kByte}}};
  return l;
}

// The members cover all 106 bytes: the 22 of frame run from 0x3A to 0x50, where the title lengths
// go on. With no gap, a "bytes_.." member is refused here. The four title lengths and check are
// derived; window_bytes fills them in.
const Layout& WindowRecordLayout() {
  static const Layout l{"window record", 106,
                        {{"top_title_length", 0x00, S::kDerived}, {"check_word_1", 0x02, S::kWord},
                         {"check_word_2", 0x04, S::kWord},        {"check", 0x06, S::kDerived},
                         {"reserved_08", 0x08, S::kWord},         {"reserved_0a", 0x0A, S::kWord},
                         {"element_size", 0x0C, S::kWord},        {"element_count", 0x0E, S::kWord},
                         {"shown", 0x10, S::kWord},               {"frame_on", 0x12, S::kWord},
                         {"cursor_wanted", 0x14, S::kWord},       {"char_wrap", 0x16, S::kWord},
                         {"autoscroll", 0x18, S::kWord},          {"word_wrap", 0x1A, S::kWord},
                         {"cursor_col", 0x1C, S::kWord},          {"cursor_row", 0x1E, S::kWord},
                         {"screen_col", 0x20, S::kWord},          {"screen_row", 0x22, S::kWord},
                         {"phys_cols", 0x24, S::kWord},           {"phys_rows", 0x26, S::kWord},
                         {"view_col", 0x28, S::kWord},            {"view_row", 0x2A, S::kWord},
                         {"log_cols", 0x2C, S::kWord},            {"log_rows", 0x2E, S::kWord},
                         {"frame_attr", 0x30, S::kWord},          {"top_title_attr", 0x32, S::kWord},
                         {"clear_char", 0x34, S::kWord},          {"clear_attr", 0x36, S::kWord},
                         {"default_attr", 0x38, S::kWord},        {"frame", 0x3A, S::kText, 22},
                         {"right_title_length", 0x50, S::kDerived}, {"bottom_title_length", 0x52, S::kDerived},
                         {"left_title_length", 0x54, S::kDerived}, {"top_title_just", 0x56, S::kWord},
                         {"right_title_just", 0x58, S::kWord},    {"bottom_title_just", 0x5A, S::kWord},
                         {"left_title_just", 0x5C, S::kWord},     {"shadow_dir", 0x5E, S::kWord},
                         {"right_title_attr", 0x60, S::kWord},    {"bottom_title_attr", 0x62, S::kWord},
                         {"left_title_attr", 0x64, S::kWord},     {"shadow_char", 0x66, S::kWord},
                         {"shadow_attr", 0x68, S::kWord}}};
  return l;
}

// Has one gap, the 14 bytes from 108 to 122, which appear as "bytes_6c" when not all zero.
const Layout& ParameterLayout() {
  static const Layout l{
      "parameters", 252,
      {{"normal_prompt", 0, S::kWord},       {"selected_prompt", 2, S::kWord},
       {"normal_field", 4, S::kWord},        {"selected_field", 6, S::kWord},
       {"protected_field", 8, S::kWord},     {"alt_normal_prompt", 10, S::kWord},
       {"alt_selected_prompt", 12, S::kWord}, {"alt_normal_field", 14, S::kWord},
       {"alt_selected_field", 16, S::kWord}, {"alt_protected_field", 18, S::kWord},
       {"atsay", 20, S::kWord},              {"subform_attr", 22, S::kWord},
       {"word24", 24, S::kWord},             {"background", 26, S::kWord},
       {"title", 28, S::kWord},              {"line_draw", 30, S::kWord},
       {"current_background", 32, S::kWord}, {"current_line_draw", 34, S::kWord},
       {"current_atsay", 36, S::kWord},      {"screen_clear_char", 38, S::kWord},
       {"screen_clear_attr", 40, S::kWord},  {"no_echo_char", 42, S::kWord},
       {"word44", 44, S::kWord},             {"next_field_number", 46, S::kWord},
       {"prompt_count", 48, S::kWord},       {"field_count", 50, S::kWord},
       {"atsay_count", 52, S::kWord},        {"subform_count", 54, S::kWord},
       {"memo_count", 56, S::kWord},         {"reserved_counter", 58, S::kWord},
       {"object_count", 60, S::kWord},       {"line_draw_chars", 62, S::kText, 12},
       {"skip_field", 74, S::kWord},         {"right_justify", 76, S::kWord},
       {"mandatory", 78, S::kWord},          {"edit_enable", 80, S::kWord},
       {"select_enable", 82, S::kWord},      {"no_echo", 84, S::kWord},
       {"use_previous", 86, S::kWord},       {"strip_picture", 88, S::kWord},
       {"use_external", 90, S::kWord},       {"alt_attribute", 92, S::kWord},
       {"print_fixed", 94, S::kWord},        {"print_fields", 96, S::kWord},
       {"clear_window", 98, S::kWord},       {"auto_skip", 100, S::kWord},
       {"scrollable", 102, S::kWord},        {"refresh", 104, S::kWord},
       {"file_compressed", 106, S::kWord},   {"attribute_colours", 122, S::kWords, 65}}};
  return l;
}

// Three runs have no member: 32 bytes at 0x00, 4 at 0x40 and 52 at 0x4A, named "bytes_00",
// "bytes_40" and "bytes_4a".
const Layout& SubformHeaderLayout() {
  static const Layout l{"subform header", 126,
                        {{"row", 0x20, S::kWord},
                         {"column", 0x22, S::kWord},
                         {"screen_rows", 0x24, S::kWord},
                         {"max_rows", 0x26, S::kWord},
                         {"max_columns", 0x28, S::kWord},
                         {"item_spacing", 0x2A, S::kWord},
                         {"row_width", 0x2C, S::kWord},
                         {"number", 0x2E, S::kWord},
                         {"rows_in_use", 0x30, S::kWord},
                         {"first_shown_row", 0x32, S::kWord},
                         {"window_attr", 0x34, S::kWord},
                         {"frame_attr", 0x36, S::kWord},
                         {"normal_attr", 0x38, S::kWord},
                         {"selected_field_attr", 0x3A, S::kWord},
                         {"selected_line_attr", 0x3C, S::kWord},
                         {"protected_attr", 0x3E, S::kWord},
                         {"no_echo", 0x44, S::kByte},
                         {"separator", 0x45, S::kByte},
                         {"row_spaces", 0x46, S::kWord},
                         {"options", 0x48, S::kWord}}};
  return l;
}

// Its gaps are 20 bytes at 0x00 and 16 at 0x1C; options at 0x2C ends the 46 bytes exactly.
const Layout& SubformItemLayout() {
  static const Layout l{"subform item", 46,
                        {{"type", 0x14, S::kWord},
                         {"column", 0x16, S::kWord},
                         {"width", 0x18, S::kWord},
                         {"title_extra", 0x1A, S::kWord},
                         {"options", 0x2C, S::kWord}}};
  return l;
}

std::string PcText(const uint8_t* bytes, size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    uint8_t b = bytes[i];
    // A NUL is kept as itself and plain ASCII goes through unchanged; PcBytes likewise takes code
    // points below 0x80 straight back as bytes. The rest, 0x7F and the control codes among them,
    // use the code page's characters.
    if (b == 0)
      out += '\0';
    else if (b >= 0x20 && b < 0x7F)
      out += static_cast<char>(b);
    else
      out += plat::cp437_utf8(b);
  }
  return out;
}

// Expects well-formed UTF-8, as ParseJson delivers it: the sequence length is checked here, the
// continuation bytes are not. On failure `out` holds what was converted before the bad character.
bool PcBytes(const std::string& text, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // A sequence must end inside the text: a lead byte C3 as the last byte needs one more and
    // fails.
    if (i + static_cast<size_t>(extra) >= text.size()) {
      error = "not UTF-8";
      return false;
    }
    // The same masks as in the JSON reader: C3 A9 gives 3 from the lead byte, then 3 << 6 | 0x29 =
    // U+00E9.
    uint32_t cp = extra ? c & (0x3F >> extra) : c;
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    int b = cp < 0x80 ? static_cast<int>(cp) : plat::cp437_from_unicode(cp);
    // A negative result means the code page has no such character; the euro sign, for one, is
    // refused as U+20AC.
    if (b < 0) {
      char what[64];
      std::snprintf(what, sizeof what, "U+%04X is not a character of the PC's code page", cp);
      error = what;
      return false;
    }
    out.push_back(static_cast<uint8_t>(b));
  }
  return true;
}

std::string Hex(const uint8_t* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Takes either case, though Hex writes lower case. Empty text succeeds with no bytes, and an odd
// number of digits fails. After a failure `out` may hold the bytes before the bad digit.
bool Unhex(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  if (text.size() % 2) return false;
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

Json RecordJson(const Layout& l, const uint8_t* b) {
  Json o = Json::Object();
  walk(
      l,
      [&](size_t at, size_t n) {
        // A gap is written whole as soon as one of its bytes is not zero, and otherwise left out.
        // RecordBytes starts from zeros, so an absent gap comes back the same.
        for (size_t i = 0; i < n; ++i)
          if (b[at + i]) {
            o.Set(gap_name(at), Json::String(Hex(b + at, n)));
            return;
          }
      },
      [&](const Member& m) {
        switch (m.slot) {
          case S::kDerived: break;
          case S::kWord: o.Set(m.name, Json::Number(WordAt(b, m.offset))); break;
          case S::kByte: o.Set(m.name, Json::Number(b[m.offset])); break;
          case S::kText: {
            // Trailing zeros are dropped as padding and come back from the zeroed record in
            // RecordBytes. A NUL with other bytes after it stays in the text.
            size_t n = m.size;
            while (n > 0 && b[m.offset + n - 1] == 0) --n;
            o.Set(m.name, Json::String(PcText(b + m.offset, n)));
            break;
          }
          case S::kWords: {
            Json a = Json::Array();
            for (size_t i = 0; i < m.size; ++i) a.Add(Json::Number(WordAt(b, m.offset + 2 * i)));
            o.Set(m.name, std::move(a));
            break;
          }
        }
      });
  return o;
}

// `out` must have room for l.size bytes, which are zeroed even when the object is then refused. It
// reports the first fault found and returns false; on success the derived members are still zero.
bool RecordBytes(const Layout& l, const Json& o, const std::string& where, uint8_t* out, TextErrors& errors) {
  std::memset(out, 0, l.size);
  if (o.kind != Json::kObject) return errors.Fail(where, std::string("the ") + l.what + " must be an object");
  std::vector<std::string> known;
  // walk cannot be broken off, so after a failure the callbacks see `ok` false and return without
  // reporting more.
  bool ok = true;
  walk(
      l,
      [&](size_t at, size_t n) {
        std::string name = gap_name(at);
        // Noted as known before the lookup, as a gap may be given or left out; left out, it stays
        // zero. If given, it must have exactly the gap's length.
        known.push_back(name);
        const Json* v = o.Find(name);
        if (!v || !ok) return;
        std::vector<uint8_t> bytes;
        if (v->kind != Json::kString || !Unhex(v->text, bytes) || bytes.size() != n) {
          ok = errors.Fail(where + "." + name, "must be " + std::to_string(n) + " bytes in hex");
          return;
        }
        std::memcpy(out + at, bytes.data(), n);
      },
      [&](const Member& m) {
        // A derived member is not added to `known`, so a text that supplies one, such as "check",
        // is refused at the end instead of being silently overridden.
        if (m.slot == S::kDerived || !ok) return;
        known.push_back(m.name);
        const Json* v = o.Find(m.name);
        std::string at = where + "." + m.name;
        if (!v) {
          ok = errors.Fail(at, "missing");
          return;
        }
        switch (m.slot) {
          case S::kWord:
            if (!in_range(*v, -32768, 65535)) ok = errors.Fail(at, "must be a number from -32768 to 65535");
            else PutWordAt(out, m.offset, v->number);
            break;
          case S::kByte:
            if (!in_range(*v, 0, 255)) ok = errors.Fail(at, "must be a number from 0 to 255");
            else out[m.offset] = static_cast<uint8_t>(v->number);
            break;
          case S::kText: {
            std::vector<uint8_t> bytes;
            std::string why;
            if (v->kind != Json::kString) {
              ok = errors.Fail(at, "must be a string");
            } else if (!PcBytes(v->text, bytes, why)) {
              ok = errors.Fail(at, why);
            } else if (bytes.size() > m.size) {
              ok = errors.Fail(at, "is longer than its " + std::to_string(m.size) + " bytes");
            } else {
              std::memcpy(out + m.offset, bytes.data(), bytes.size());
            }
            break;
          }
          case S::kWords:
            if (v->kind != Json::kArray || v->items.size() != m.size) {
              ok = errors.Fail(at, "must be " + std::to_string(m.size) + " numbers");
              break;
            }
            // Stops at the first bad number; the array's length was checked above, so indexing by
            // m.size stays in bounds.
            for (size_t i = 0; i < m.size && ok; ++i) {
              if (!in_range(v->items[i], -32768, 65535))
                ok = errors.Fail(at, "must be numbers from -32768 to 65535");
              else
                PutWordAt(out, m.offset + 2 * i, v->items[i].number);
            }
            break;
          case S::kDerived: break;
        }
      });
  // Must come before the search for unknown members: after a failure `known` is incomplete, and
  // good members would be reported as strangers.
  if (!ok) return false;
  for (const auto& m : o.members) {
    bool found = false;
    for (const std::string& k : known) found = found || k == m.first;
    if (!found) return errors.Fail(where + "." + m.first, std::string("is not a member of the ") + l.what);
  }
  return true;
}

}  // namespace formtext
