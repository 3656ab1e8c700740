#include "designer/core/shown_name.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "platform/cp437.h"

namespace {

constexpr char kUnshown = '?';

// The length of a UTF-8 sequence that starts with `lead`, 0 when it is no
// lead byte.
size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The first `head` and last `tail` cells of `s` around the marker.
std::string cut(const std::string& s, size_t head, size_t tail) {
  return s.substr(0, head) + kShortenMarker + s.substr(s.size() - tail);
}

// The beginning, the stretch from where `s` first differs from the names
// it was confused with, and the end, each part between markers.
std::string cut_around(const std::string& s, size_t differs, size_t width) {
  if (width < 5) return ShortenedName(s, width);
  size_t head = (width - 2) / 4, tail = (width - 2) / 3;
  size_t middle = width - 2 - head - tail;
  size_t from = differs > 0 ? differs - 1 : 0;
  if (from < head) from = head;
  if (from + middle > s.size() - tail) from = s.size() - tail - middle;
  return s.substr(0, head) + kShortenMarker + s.substr(from, middle) + kShortenMarker + s.substr(s.size() - tail);
}

size_t common_prefix(const std::string& a, const std::string& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The name as cells; `spelt`, what the screen lacks is written by its
// bytes and a backslash doubled, so that no two names come out alike.
std::string shown_as(const std::string& name, bool spelt) {
  std::string out;
  auto spell = [&](size_t from, size_t n) {
    if (!spelt) {
      out += kUnshown;
      return;
    }
    for (size_t k = from; k < from + n; ++k) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(name[k]));
      out += hex;
    }
  };
  for (size_t i = 0; i < name.size();) {
    auto lead = static_cast<unsigned char>(name[i]);
    size_t n = sequence_length(lead);
    bool whole = n > 0 && i + n <= name.size();
    uint32_t cp = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    for (size_t k = 1; whole && k < n; ++k) {
      auto next = static_cast<unsigned char>(name[i + k]);
      if ((next & 0xC0) != 0x80) whole = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!whole) {
      spell(i, 1);
      ++i;
      continue;
    }
    int cell = cp < 0x20 || cp == 0x7F ? -1 : plat::cp437_from_unicode(cp);
    if (cell <= 0) spell(i, n);
    else if (spelt && cell == '\\') out += "\\\\";
    else out += static_cast<char>(cell);
    i += n;
  }
  return out;
}

}  // namespace

std::string ShownFileName(const std::string& name) { return shown_as(name, false); }

std::vector<std::string> ShownFileNames(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(ShownFileName(n));
  // Spelt names of different names differ, so a second round ends it: the
  // first spells the names alike on screen, the second a name that met a
  // spelt one.
  std::vector<bool> spelt(names.size(), false);
  for (bool again = true; again;) {
    again = false;
    std::map<std::string, std::set<std::string>> named;
    for (size_t i = 0; i < names.size(); ++i) named[out[i]].insert(names[i]);
    for (size_t i = 0; i < names.size(); ++i)
      if (named[out[i]].size() > 1 && !spelt[i]) {
        out[i] = shown_as(names[i], true);
        spelt[i] = again = true;
      }
  }
  return out;
}

std::string TypedFileName(const std::string& cells, const std::string& name) {
  if (cells == ShownFileName(name)) return name;
  std::string out;
  for (char c : cells) {
    auto cell = static_cast<unsigned char>(c);
    if (cell < 0x80) out += c;
    else out += plat::cp437_utf8(cell);
  }
  return out;
}

std::string ShortenedName(const std::string& shown, size_t width) {
  if (shown.size() <= width) return shown;
  if (width <= 1) return std::string(width, kShortenMarker);
  size_t head = (width - 1) / 2;
  return cut(shown, head, width - 1 - head);
}

std::vector<std::string> DistinctShortenedNames(const std::vector<std::string>& shown, size_t width) {
  std::vector<std::string> labels;
  labels.reserve(shown.size());
  for (const std::string& s : shown) labels.push_back(ShortenedName(s, width));
  if (width < 3) return labels;
  std::map<std::string, int> uses;
  for (const std::string& l : labels) ++uses[l];
  for (size_t i = 0; i < shown.size(); ++i) {
    if (uses[labels[i]] < 2 || shown[i].size() <= width) continue;
    // Another cut that no other label has, else the place where this name
    // differs from every name it was confused with.
    std::string better;
    for (size_t head = width - 2; head >= 1 && better.empty(); --head) {
      std::string candidate = cut(shown[i], head, width - 1 - head);
      if (!uses.count(candidate)) better = candidate;
    }
    if (better.empty()) {
      size_t differs = 0;
      for (size_t j = 0; j < shown.size(); ++j)
        if (j != i && labels[j] == labels[i] && shown[j] != shown[i])
          differs = std::max(differs, common_prefix(shown[i], shown[j]));
      better = cut_around(shown[i], differs, width);
    }
    if (--uses[labels[i]] == 0) uses.erase(labels[i]);
    labels[i] = better;
    ++uses[better];
  }
  return labels;
}

std::string FileNameLeaf(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  const char* other = std::strrchr(path, '/');
  if (other > slash) slash = other;
  return slash ? slash + 1 : path;
}

std::string ShownLeaf(const std::string& path, size_t width) {
  return ShortenedName(ShownFileName(FileNameLeaf(path.c_str())), width);
}
