#include "platform/terminal_description.h"

#include <optional>

#include "platform/key_decoder.h"

namespace plat {

namespace {

constexpr char kEsc = '\x1b';

// Keys whose capability says plainly which key they are.
struct KeyCap {
  const char* cap;
  NamedKey key;
  unsigned mods;
};
constexpr KeyCap kKeyCaps[] = {
    {"kcuu1", NamedKey::kUp, 0},       {"kcud1", NamedKey::kDown, 0},      {"kcub1", NamedKey::kLeft, 0},
    {"kcuf1", NamedKey::kRight, 0},    {"khome", NamedKey::kHome, 0},      {"kend", NamedKey::kEnd, 0},
    {"kpp", NamedKey::kPgUp, 0},       {"knp", NamedKey::kPgDn, 0},        {"kich1", NamedKey::kIns, 0},
    {"kdch1", NamedKey::kDel, 0},      {"kcbt", NamedKey::kTab, kModShift}, {"kent", NamedKey::kEnter, 0},
    {"kHOM", NamedKey::kHome, kModShift}, {"kEND", NamedKey::kEnd, kModShift}, {"kIC", NamedKey::kIns, kModShift},
    {"kDC", NamedKey::kDel, kModShift},   {"kLFT", NamedKey::kLeft, kModShift}, {"kRIT", NamedKey::kRight, kModShift},
    {"kPRV", NamedKey::kPgUp, kModShift}, {"kNXT", NamedKey::kPgDn, kModShift}, {"kUP", NamedKey::kUp, kModShift},
    {"kDN", NamedKey::kDown, kModShift},  {"kpADD", NamedKey::kPadPlus, 0},    {"kpMUL", NamedKey::kPadStar, 0},
};

// Keypad keys that type a character (the application keypad of PuTTY and
// xterm), and the Num Lock key, which PuTTY sends as a key of its own.
struct CharCap {
  const char* cap;
  uint8_t ch;
};
constexpr CharCap kCharCaps[] = {{"kpSUB", '-'}, {"kpDIV", '/'}, {"kpDOT", '.'}, {"kpCMA", ','}, {"kpNUM", 0}};

// The extended names of modified keys: "kDC5" is Ctrl-Del, the digit
// being xterm's modifier parameter (1 + Shift 1, Alt 2, Ctrl 4).
struct ModifiedBase {
  const char* base;
  NamedKey key;
};
constexpr ModifiedBase kModifiedBases[] = {
    {"kUP", NamedKey::kUp},     {"kDN", NamedKey::kDown}, {"kLFT", NamedKey::kLeft}, {"kRIT", NamedKey::kRight},
    {"kHOM", NamedKey::kHome},  {"kEND", NamedKey::kEnd}, {"kIC", NamedKey::kIns},   {"kDC", NamedKey::kDel},
    {"kPRV", NamedKey::kPgUp},  {"kNXT", NamedKey::kPgDn},
};
constexpr int kFirstModifier = 3, kLastModifier = 8;

// kf13 .. kf63 in the scheme of xterm and its followers: twelve keys per
// modifier, in this order.
constexpr unsigned kFunctionGroups[] = {0, kModShift, kModCtrl, kModCtrl | kModShift, kModAlt, kModAlt | kModShift};
constexpr int kFunctionKeys = 12;
constexpr int kHighestFunctionKey = 63;
// The older scheme: kf13 .. kf20 are the F13 .. F20 a shifted key sends
// (Shift F1 .. F8 on the Linux console, Shift F3 .. F10 in rxvt and PuTTY).
constexpr int kOldSchemeLast = 20;

NamedKey function_key(int n) { return static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 1); }

void add_key(const TermInfo& info, const std::string& cap, uint16_t code, unsigned mods, TerminalDescription& d) {
  const std::string* s = info.text(cap);
  // Only escape sequences: a single control byte (kbs, kspd) is read as
  // the control character it is.
  if (!s || s->size() < 2 || (*s)[0] != kEsc) return;
  for (const KeyString& k : d.keys)
    if (k.bytes == *s) return;  // the first capability that names a string keeps it
  d.keys.push_back(KeyString{*s, code, mods});
}

void add_named(const TermInfo& info, const std::string& cap, NamedKey key, unsigned mods, TerminalDescription& d) {
  add_key(info, cap, named_key_code(key, mods), mods, d);
}

void add_keys(const TermInfo& info, TermFamily family, TerminalDescription& d) {
  for (const KeyCap& k : kKeyCaps) add_named(info, k.cap, k.key, k.mods, d);
  for (const CharCap& c : kCharCaps) add_key(info, c.cap, c.ch, 0, d);
  for (int n = 1; n <= kFunctionKeys; ++n) add_named(info, "kf" + std::to_string(n), function_key(n), 0, d);
  for (const ModifiedBase& b : kModifiedBases)
    for (int m = kFirstModifier; m <= kLastModifier; ++m)
      add_named(info, b.base + std::to_string(m), b.key, static_cast<unsigned>(m - 1), d);
  const bool grouped = info.text("kf25") != nullptr;
  for (int n = kFunctionKeys + 1; n <= kHighestFunctionKey; ++n) {
    std::string cap = "kf" + std::to_string(n);
    if (grouped) {
      int group = (n - 1) / kFunctionKeys;
      if (group >= static_cast<int>(std::size(kFunctionGroups))) break;
      add_named(info, cap, function_key((n - 1) % kFunctionKeys + 1), kFunctionGroups[group], d);
    } else if (n <= kOldSchemeLast) {
      int base = family == TermFamily::kLinux ? n - 12 : n - 10;
      add_named(info, cap, function_key(base), kModShift, d);
    }
  }
}

// Longer mode strings are not a real terminal's: they are left out, so
// that the start and leave sequences always have room.
constexpr size_t kMaxModeString = 128;

std::string text_or_empty(const TermInfo& info, const char* cap) {
  const std::string* s = info.text(cap);
  if (!s || s->size() > kMaxModeString) return std::string();
  return without_padding(*s);
}

// The capabilities the renderer sends in xterm's form, where the entry has
// them in that form (padding aside).
TerminalCaps caps_of(const TermInfo& info) {
  auto is = [&info](const char* cap, std::string_view form) {
    const std::string* s = info.text(cap);
    return s && without_padding(*s) == form;
  };
  TerminalCaps caps;
  caps.bce = info.flag("bce");
  caps.ech = is("ech", "\x1b[%p1%dX");
  caps.hpa = is("hpa", "\x1b[%i%p1%dG");
  caps.vpa = is("vpa", "\x1b[%i%p1%dd");
  // An alternate screen entered with the saved cursor (ESC 7 or mode 1048)
  // keeps the shell's place there until it is left: a place the renderer
  // saved would bring the prompt back somewhere else.
  auto saves_cursor = [&info](const char* cap) {
    std::string s = text_or_empty(info, cap);
    return s.find("\x1b" "7") != std::string::npos || s.find("\x1b" "8") != std::string::npos ||
           s.find("\x1b[?1048") != std::string::npos;
  };
  caps.sc_rc = is("sc", "\x1b" "7") && is("rc", "\x1b" "8") && !saves_cursor("smcup") && !saves_cursor("rmcup");
  return caps;
}

}  // namespace

std::string without_padding(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      size_t end = s.find('>', i + 2);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

TerminalDescription built_in_xterm_description() {
  TerminalDescription d;
  d.alt_screen_on = "\x1b[?1049h";
  d.alt_screen_off = "\x1b[?1049l";
  d.keypad_on = "\x1b[?1h\x1b=";
  d.keypad_off = "\x1b[?1l\x1b>";
  d.acs_on = "\x1b(0";
  d.acs_off = "\x1b(B";
  d.acs_chars = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  return d;  // xterm's keys are the decoder's own grammar
}

TerminalDescription describe_terminal(const TermInfo& info, TermFamily family) {
  TerminalDescription d;
  d.from_database = true;
  d.addressable = info.text("cup") != nullptr;
  d.caps = caps_of(info);
  d.mouse = info.text("kmous") != nullptr;
  int colours = info.number("colors");
  d.colours = colours > 0 ? colours : 0;
  d.direct_colour = info.flag("RGB") || info.flag("Tc") || info.number("RGB") > 0 || info.text("RGB");
  d.alt_screen_on = text_or_empty(info, "smcup");
  d.alt_screen_off = text_or_empty(info, "rmcup");
  d.keypad_on = text_or_empty(info, "smkx");
  d.keypad_off = text_or_empty(info, "rmkx");
  d.acs_on = text_or_empty(info, "smacs");
  d.acs_off = text_or_empty(info, "rmacs");
  d.acs_enable = text_or_empty(info, "enacs");
  d.acs_chars = text_or_empty(info, "acsc");
  add_keys(info, family, d);
  return d;
}

namespace {

// st in keypad transmit mode sends the keypad's arrows (Num Lock off) as
// the application keypad's 8, 2, 4 and 6, and its digits as digits; its
// description names neither. Elsewhere those codes are the digits.
void add_st_keypad_arrows(const char* term, TerminalDescription& d) {
  std::string_view t = term;
  if (t != "st" && t.substr(0, 3) != "st-") return;
  constexpr KeyCap kArrows[] = {{"\x1bOx", NamedKey::kUp, 0}, {"\x1bOr", NamedKey::kDown, 0},
                                {"\x1bOt", NamedKey::kLeft, 0}, {"\x1bOv", NamedKey::kRight, 0}};
  for (const KeyCap& k : kArrows) d.keys.push_back(KeyString{k.cap, named_key_code(k.key, 0), 0});
}

}  // namespace

TerminalDescription terminal_description(const char* term) {
  if (!term || !*term) return built_in_xterm_description();
  std::string bytes = read_terminfo_entry(term);
  std::optional<TermInfo> info = TermInfo::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  TerminalDescription d = info ? describe_terminal(*info, family_from_term(term)) : built_in_xterm_description();
  add_st_keypad_arrows(term, d);
  return d;
}

}  // namespace plat
