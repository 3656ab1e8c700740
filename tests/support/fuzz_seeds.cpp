/*
 * Builds the starting inputs for the fuzz programs, as named byte strings grouped by target.
 * Resource forms come first, since several targets reuse them with their leading bytes changed or
 * converted to text. The other groups follow the input layout of their own program, often one or
 * two choice bytes and then the data. Designer scripts are composed from small helpers that spell
 * out terminal sequences, and get a head byte in front. Nothing is written to disk here, and seeds
 * that rest on shipped or system files are left out when those are absent.
 */
#include "tests/support/fuzz_seeds.h"

#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "designer/core/param_codecs.h"
#include "platform/terminfo.h"
#include "designer/core/settings.h"
#include "casement/transaction.h"
#include "tests/support/sample_forms.h"
#include "tests/support/terminfo_writer.h"
#include "tests/support/window_writer.h"
#include "tests/support/source_tree.h"
#include "tools/scrivo_form/form_text.h"

namespace {

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

template <size_t N>
Bytes bytes_of(const std::array<uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

// --- resource files ------------------------------------------------------------

// A field of every field type, each with the default picture of its type.
FormFileSpec every_field_type_form() {
  // One field goes on each row from row 1 down, named after its type number, with a prompt in
  // column 2 and the picture in column 20.
  FormFileSpec f;
  DefaultPictures pictures = DefaultDefaultPictures();
  for (int i = 0; i < kPictureRoomCount; ++i) {
    PictureRoom room = PictureRoomAt(pictures, i);
    std::string picture = room.text;
    // A type without a default picture still needs one here, so it gets a single character.
    if (picture.empty()) picture = "X";
    FieldSpec field = FieldOf(i, i + 1, 20, "Type" + std::to_string(room.field_type), picture);
    // From column 20, 38 cells reach column 57, which stays inside the 60 columns of a default
    // form.
    if (field.width > 38) field.width = 38;
    field.type = room.field_type;
    f.AddField(Prompted(field, 2, "Type " + std::to_string(room.field_type) + ":"));
  }
  // The fields took the numbers 0 to kPictureRoomCount - 1, so this is the first free one.
  f.params.next_field_number = kPictureRoomCount;
  return f;
}

// --- window files --------------------------------------------------------------

std::vector<FuzzSeed> window_seeds() {
  std::vector<FuzzSeed> out;
  auto add = [&](const std::string& name, const WindowFixture& w) { out.push_back({name + ".win", w.bytes()}); };
  add("framed_two_titles_shadow", WindowFixture());
  WindowFixture every;
  const char* kTitles[4] = {"Top", "Right", "Bottom", "Left"};
  for (int i = 0; i < 4; ++i) {
    every.titles[i] = kTitles[i];
    every.record.title_attr[i] = static_cast<int16_t>(3 + i);
    // Titles 0 and 2 are right-justified and 1 and 3 left-justified, while their attributes run
    // from 3 to 6, so that a mix-up between titles shows.
    every.record.title_just[i] = static_cast<int16_t>(i % 2 ? LEFTJUST : RIGHTJUST);
  }
  add("every_title", every);
  for (int dir : {SHADOW_TOPLEFT, SHADOW_TOPRIGHT, SHADOW_BOTTOMLEFT}) {
    WindowFixture shadow;
    shadow.record.shadow_dir = static_cast<int16_t>(dir);
    shadow.record.shadow_char = 0xB2;
    add("shadow_" + std::to_string(dir), shadow);
  }
  WindowFixture bare;
  bare.record.frame_on = 0;
  bare.record.shadow_dir = 0;
  bare.record.shown = 0;
  for (std::string& t : bare.titles) t.clear();
  add("unframed_hidden_untitled", bare);
  WindowFixture view;
  // The window holds 20 x 60 cells, of which the view shows rows 5 to 12 and columns 10 to 39.
  view.resize(20, 60);
  view.record.phys_rows = 8;
  view.record.phys_cols = 30;
  view.record.view_row = 5;
  view.record.view_col = 10;
  view.record.cursor_wanted = 1;
  view.record.cursor_row = 7;
  view.record.cursor_col = 12;
  view.record.char_wrap = view.record.autoscroll = view.record.word_wrap = 1;
  add("view_inside_a_larger_window", view);
  WindowFixture largest;
  // 32767 is the largest value of a signed 16-bit word, so a single row of that many cells takes
  // both the column count and the cell count to their limit.
  largest.resize(1, 32767);
  largest.record.phys_rows = 1;
  largest.record.phys_cols = 60;
  add("largest_window", largest);
  WindowFixture one;
  one.resize(1, 1);
  one.record.frame_on = 0;
  add("one_cell", one);
  std::string none[4];
  StoredWindowRecord memo = MemoWindowRecord(6, 40);
  Bytes memo_image;
  // Each cell is a character byte and an attribute byte, so 240 cells make 480 bytes. The letters
  // repeat after 26 cells, which differs from the row length of 40, so neighbouring rows do not
  // look alike.
  for (int i = 0; i < 6 * 40; ++i) {
    memo_image.push_back(static_cast<uint8_t>('a' + i % 26));
    memo_image.push_back(1);
  }
  out.push_back({"memo_window.win", WindowFileBytes(memo, none, memo_image)});
  // Text for the mode that pours a text file into a window.
  out.push_back({"text_lines.txt", bytes_of("First line\r\nSecond line\n\tTabbed\n\n" + std::string(200, 'w') + "\n")});
  // A small box in code page 437 line characters, closed by 0x1A, the end-of-file mark of DOS text
  // files.
  out.push_back({"text_cp437.txt", bytes_of("\xC9\xCD\xCD\xBB\n\xBA  \xBA\n\xC8\xCD\xCD\xBC\x1A")});
  return out;
}

// --- the key decoder ------------------------------------------------------------

struct KeyGroup {
  const char* name;
  int family;  // 0 xterm, 1 rxvt, 2 Linux console
  std::string bytes;
};

std::vector<KeyGroup> key_groups() {
  const std::string e = "\x1b";
  std::string mods;
  // The modifier parameter of xterm is one more than a bit sum of Shift 1, Alt 2 and Ctrl 4. Thus
  // 2 is Shift alone, 5 is Ctrl alone and 8 is all three together.
  for (int m = 2; m <= 8; ++m) {
    std::string n = std::to_string(m);
    mods += e + "[1;" + n + "A" + e + "[1;" + n + "D" + e + "[1;" + n + "H" + e + "[1;" + n + "P" + e + "[15;" + n +
            "~" + e + "[3;" + n + "~";
  }
  std::string tilde;
  // The numbering has gaps at 9, 10, 16, 22, 27 and 30, which are left out here. The list is
  // shared by the rxvt and console groups below.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34})
    tilde += e + "[" + std::to_string(n) + "~";
  std::string ctrl;
  // Esc is left out because it would join the byte after it into a sequence; DEL is added after
  // the loop.
  for (int c = 0; c < 0x20; ++c)
    if (c != 0x1B) ctrl += static_cast<char>(c);
  ctrl += "\x7f";
  // Well-formed sequences stand beside ones that are cut short or malformed. Alt as the eighth bit
  // is the letter plus 0x80, so 'a' (0x61) becomes 0xE1. The old mouse form adds 32 to each value,
  // so "[M !!" is button 0 at column 1, row 1. The UTF-8 group ends with a surrogate and an
  // overlong form, and the runaway group has a parameter of 60 digits.
  return {
      {"xterm_cursor_and_editing", 0, e + "[A" + e + "[B" + e + "[C" + e + "[D" + e + "[H" + e + "[F" + e + "OA" + e +
                                          "OH" + e + "[2~" + e + "[3~" + e + "[5~" + e + "[6~" + e + "[Z\r\t"},
      {"xterm_function_keys", 0, e + "OP" + e + "OQ" + e + "OR" + e + "OS" + e + "[15~" + e + "[17~" + e + "[18~" + e +
                                     "[19~" + e + "[20~" + e + "[21~" + e + "[23~" + e + "[24~" + e + "O2P"},
      {"xterm_modifiers", 0, mods},
      {"xterm_keypad", 0, e + "OM" + e + "Oj" + e + "Ok" + e + "Om" + e + "Oo" + e + "Ol" + e + "On" + e + "OX" + e +
                              "Op" + e + "Oy" + e + "[E"},
      {"alt_as_escape", 0, e + "a" + e + "Q" + e + "1" + e + "-" + e + e + "[A" + e + e + "OP" + e + "\x7f" + e + "\xc3\xa9" + e + e},
      {"alt_as_eighth_bit", 0, "\xe1\xf1\xb1\xc1"},
      {"control_characters", 0, ctrl},
      {"utf8_text", 0, "plain \xc3\xa9\xc3\xbc \xe2\x94\x80\xe2\x95\x90 \xe2\x96\x91 \xf0\x9f\x98\x80 \xed\xa0\x80 \xc0\xaf"},
      {"kitty_keys", 0, e + "[97;5u" + e + "[9;5u" + e + "[27u" + e + "[13;3u" + e + "[57399u" + e + "[57417;5u" + e +
                            "[97;1:3u" + e + "[97:65;2u" + e + "[57361u" + e + "[57441u"},
      {"modify_other_keys", 0, e + "[27;5;9~" + e + "[27;3;97~" + e + "[27;6;65~" + e + "[27;5;13~"},
      {"sgr_mouse", 0, e + "[<0;10;5M" + e + "[<0;10;5m" + e + "[<2;40;12M" + e + "[<2;40;12m" + e + "[<1;1;1M" + e +
                           "[<32;11;6M" + e + "[<35;12;6M" + e + "[<4;3;3M" + e + "[<16;3;3m" + e + "[<0;5000;5000M"},
      {"sgr_wheel", 0, e + "[<64;20;10M" + e + "[<65;20;10M" + e + "[<68;20;10M" + e + "[<81;20;10M" + e +
                           "[<66;20;10M" + e + "[<64;20;10m" + e + "[<128;1;1M"},
      {"x10_mouse", 0, e + "[M !!" + e + "[M#!!" + e + "[M`**" + e + "[Ma**" + e + "[M@++"},
      {"bracketed_paste", 0, e + "[200~Pasted\r\nline two\rthree\n" + e + "[A\x03\x7f\xc3\xa9" + e + "[201~after"},
      {"paste_cut_in_its_end_marker", 0, e + "[200~text" + e + "[20"},
      {"focus_and_runaway", 0, e + "[I" + e + "[O" + e + "[" + std::string(60, '1') + "~" + e + "[?1;2c" + e +
                                   "[>1;2;3x" + e + "P1$r" + e + "]0;title\x07x"},
      {"rxvt_keys", 1, e + "[2$" + e + "[3$" + e + "[5^" + e + "[11^" + e + "[23$" + e + "[23@" + e + "[a" + e + "[b" +
                           e + "[c" + e + "[d" + e + "Oa" + e + "Ob" + e + "Oc" + e + "Od" + e + "[7~" + e + "[8~" + tilde},
      {"linux_console_keys", 2, e + "[[A" + e + "[[B" + e + "[[C" + e + "[[D" + e + "[[E" + e + "[[Z" + tilde},
  };
}

std::vector<FuzzSeed> key_decoder_seeds() {
  std::vector<FuzzSeed> out;
  int known = 0;
  for (const KeyGroup& g : key_groups()) {
    // The input starts with the terminal family and then the running number of the group, so the
    // third group, xterm_modifiers, starts with the bytes 0 and 2. The number keeps counting
    // across families.
    Bytes b{static_cast<uint8_t>(g.family), static_cast<uint8_t>(known++)};
    b.insert(b.end(), g.bytes.begin(), g.bytes.end());
    out.push_back({g.name, b});
  }
  return out;
}

// --- terminal descriptions ---------------------------------------------------------

// Entries of both number formats with every kind of capability, one without
// extended capabilities, and the descriptions the system has of the
// terminals the program knows best.
std::vector<FuzzSeed> terminfo_seeds() {
  std::vector<FuzzSeed> out = {{"sample_legacy", TerminfoEntryBytes(SampleTerminfoLayout(false))},
                               {"sample_wide", TerminfoEntryBytes(SampleTerminfoLayout(true))}};
  // All four extended lists have to be emptied together, or the entry would still carry an
  // extended section.
  TerminfoLayout plain = SampleTerminfoLayout(false);
  plain.ext_flags.clear();
  plain.ext_numbers.clear();
  plain.ext_texts.clear();
  plain.ext_cancelled.clear();
  out.push_back({"sample_standard_only", TerminfoEntryBytes(plain)});
  for (const char* term : {"xterm-256color", "linux", "st-256color", "rxvt-unicode-256color", "putty-256color",
                           "kitty", "vt220"}) {
    // A description that is not found comes back empty and is skipped, so the number of seeds
    // depends on the machine.
    std::string bytes = plat::read_terminfo_entry(term, plat::terminfo_folders(nullptr, nullptr, nullptr));
    if (!bytes.empty()) out.push_back({term, bytes_of(bytes)});
  }
  return out;
}

// --- the help file -------------------------------------------------------------

std::vector<FuzzSeed> help_file_seeds() {
  std::vector<FuzzSeed> out;
  Bytes shipped = ShippedDataFile("qx.hlp");
  if (!shipped.empty()) out.push_back({"qx.hlp", shipped});
  // Topics from the shipped file, each alone and named first, so that the
  // reader's search finds a topic on the first line of the input.
  std::string text(shipped.begin(), shipped.end());
  int taken = 0;
  // Cuts the text after each blank line. For "A\nT\n\nB" the separator is found at 3, the record
  // is the first 5 characters, and the next one starts at 5. At most six topics are kept.
  for (size_t at = 0; at < text.size() && taken < 6;) {
    size_t end = text.find("\n\n", at);
    std::string record = text.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    // A record of two characters or fewer, such as the bare separator left by four newlines in a
    // row, is passed over without using up a number.
    if (record.size() > 2) out.push_back({"topic_" + std::to_string(taken++), bytes_of(record)});
    // The last record may lack a separator and then runs to the end of the text. Leaving here
    // matters, since npos + 2 would wrap round to 1 and start the scan again near the top.
    if (end == std::string::npos) break;
    at = end + 2;
  }
  out.push_back({"long_name_and_text", bytes_of(std::string(81, 'N') + "\nT\nrule\n" + std::string(5000, 'x') + "\n\n")});
  out.push_back({"control_bytes", bytes_of("A\nTitle\n---\n\x01\x1b[2J\t\x7f\xff ok\r\n\n")});
  return out;
}

// --- the picture editor ----------------------------------------------------------

// The editor's input: type, flags, picture length, the picture as
// indexes into its characters, then keys (below 16: an edit action).
Bytes picture_input(int type, int flags, const std::string& picture, const std::string& keys) {
  static const char kPictureChars[] = "XA!#9$.,/:-() ";
  Bytes b{static_cast<uint8_t>(type - 1), static_cast<uint8_t>(flags), static_cast<uint8_t>(picture.size())};
  // Every picture character must occur in kPictureChars, as strchr's result is used directly.
  // "$9,999.99" becomes 5 4 7 4 4 4 6 4 4. The length byte before it limits a picture to 255
  // characters.
  for (char c : picture) b.push_back(static_cast<uint8_t>(std::strchr(kPictureChars, c) - kPictureChars));
  b.insert(b.end(), keys.begin(), keys.end());
  return b;
}

std::vector<FuzzSeed> picture_editor_seeds() {
  struct P {
    const char* name;
    int type, flags;
    const char* picture;
    std::string keys;
  };
  // Built from a list of characters because the first is a zero byte, at which a string literal
  // would end.
  const std::string kActions = {0, 1, 2, 3, 4, 5, 6, 7};
  // Where a digit follows an escape, as in "\x04" "9", the literal is split, since a hex escape
  // swallows every hex digit after it.
  const P kPictures[] = {
      {"integer", INTEGER, 1, "99999", "-12" + kActions + "34"},
      {"long", LONG, 0, "999999999", "1234567890"},
      {"comma", COMMA, 1, "9,999,999", "1234567"},
      {"dollar", DOLLAR, 1, "$9,999.99", "123456\x04\x04" "9"},
      {"unsigned", UNSIGNED, 0, "99999", "65535"},
      {"ulong", ULONG, 0, "9999999999", "4294967295"},
      {"double", DOUBLE, 1, "9999.99", "-3.14159"},
      {"dcomma", DCOMMA, 1, "999,999.99", "1234.5"},
      {"ddollar", DDOLLAR, 3, "$99,999.99", "99.5"},
      {"ddecimal", DDECIMAL, 0, "999.9999", ".5"},
      {"string", STRING, 2, "XXXXXXXXXX", "Hello\x07\x02world\x01\x03!"},
      {"string_mixed", STRING, 0, "!!-AAA-###(X)", "ab-cde-123(z)"},
      {"date", DATE, 0, "99/99/99", "123199"},
      {"time", TIME, 0, "99:99:99", "235959"},
      {"boolean", BOOLEAN, 0, "!", "Y\x06N"},
  };
  std::vector<FuzzSeed> out;
  for (const P& p : kPictures) out.push_back({p.name, picture_input(p.type, p.flags, p.picture, p.keys)});
  return out;
}

// --- the parameter records --------------------------------------------------------

std::vector<FuzzSeed> param_codec_seeds() {
  // The window record is filled in by hand, while the other four seeds encode the defaults of
  // their records.
  WindowParameters w;
  w.screen_col = 10;
  w.screen_row = 2;
  w.phys_cols = w.log_cols = 60;
  w.phys_rows = 18;
  w.log_rows = 20;
  w.frame = 1;
  w.shadow_direction = 6;
  w.frame_attr = 2;
  for (int i = 0; i < 4; ++i) {
    // The third title gets attribute -1 and the justifications run 0, -1, -2, -3, so the encoder
    // also has to write negative words.
    w.title_attr[i] = static_cast<int16_t>(i == 2 ? -1 : 3);
    w.title_just[i] = static_cast<int16_t>(-i);
  }
  w.shadow_char = 0xB1;
  w.shadow_attr = 7;
  w.clear_char = ' ';
  w.clear_attr = 1;
  std::memcpy(w.frame_string, SINGLEFRAME, std::strlen(SINGLEFRAME));
  return {
      {"form_parameters", bytes_of(EncodeFormParameters(DefaultFormParameters()))},
      {"window_parameters", bytes_of(EncodeWindowParameters(w))},
      {"default_pictures", bytes_of(EncodeDefaultPictures(DefaultDefaultPictures()))},
      {"memo_defaults", bytes_of(EncodeMemoDefaults(DefaultMemoDefaults()))},
      {"subform_defaults", bytes_of(EncodeSubformDefaults(DefaultSubformDefaults()))},
  };
}

// --- the whole designer ------------------------------------------------------------

// What an xterm sends for the designer's keys.
namespace xt {
const std::string kEsc = "\x1b[27u";  // the Esc key itself, told from a sequence's start
// These strings are built when the program starts, so a static initialiser in another source file
// must not call code that uses them.
std::string alt(char c) { return std::string("\x1b") + c; }
std::string f(int n) {
  // The empty first entry lets `n` index the table directly; `n` must lie between 1 and 10.
  static const char* const kF[] = {"", "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~",
                                   "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
  return kF[n];
}
// F1..F10 with a modifier (5 Ctrl, 3 Alt).
std::string f(int n, int mod) {
  static const char* const kLetters = "PQRS";
  static const int kNumbers[] = {0, 0, 0, 0, 0, 15, 17, 18, 19, 20, 21};
  std::string m = std::to_string(mod);
  // F1 to F4 carry the modifier before a final letter, the later keys after their number. Ctrl-F4
  // is "\x1b[1;5S" and Ctrl-F10 is "\x1b[21;5~".
  if (n <= 4) return "\x1b[1;" + m + kLetters[n - 1];
  return "\x1b[" + std::to_string(kNumbers[n]) + ";" + m + "~";
}
const std::string kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D";
const std::string kTab = "\t", kBackTab = "\x1b[Z", kEnter = "\r";
const std::string kCtrlDel = "\x1b[3;5~", kCtrlIns = "\x1b[2;5~", kCtrlTab = "\x1b[9;5u";
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
std::string click(int row, int col) {
  // Callers count rows and columns from 0, row first, but the terminal reports them from 1, column
  // first. click(3, 78) sends 79;4, once with M for the press and once with m for the release.
  std::string at = std::to_string(col + 1) + ";" + std::to_string(row + 1);
  return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}
std::string wheel(int row, int col, bool down) {
  // A wheel step is button 64 for up or 65 for down, and has no release report.
  return "\x1b[<" + std::string(down ? "65;" : "64;") + std::to_string(col + 1) + ";" + std::to_string(row + 1) + "M";
}
std::string paste(const std::string& text) { return "\x1b[200~" + text + "\x1b[201~"; }
}  // namespace xt

std::vector<FuzzSeed> designer_seeds() {
  std::vector<FuzzSeed> out;
  for (const DesignerScript& s : DesignerScripts()) {
    // Family 0 is the xterm, which is what the scripts are written for. The text in `shows` is not
    // part of the input.
    Bytes b{DesignerInputHead(s.start, 0)};
    b.insert(b.end(), s.bytes.begin(), s.bytes.end());
    out.push_back({s.name, b});
  }
  return out;
}

std::string seed_file_name(const std::string& name) {
  std::string out;
  // Replaces characters one for one, so "a field of every type" becomes "a_field_of_every_type".
  // Names that differ only in replaced characters would end up the same, so the descriptions must
  // differ in more than that.
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
  return out;
}

}  // namespace

Bytes ShippedDataFile(const char* name) {
  std::ifstream in(SourceTree() / "data" / name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<FuzzSeed> ResourceFileSeeds() {
  std::vector<NamedForm> forms = SoundForms();
  forms.push_back({"a field of every type", every_field_type_form()});
  FormFileSpec no_image = EveryKindForm();
  // The cell count in the window record and the image are emptied together, so that the two still
  // agree.
  no_image.window.element_count = 0;
  no_image.image.clear();
  forms.push_back({"an image of no elements", no_image});
  std::vector<FuzzSeed> out;
  for (NamedForm& f : forms) {
    for (bool compressed : {false, true}) {
      // The same form is built twice, and only this flag differs between the two. The two forms
      // added above mean that the result is never empty, which AllFuzzSeeds relies on when it
      // takes the first seed.
      f.form.compressed = compressed;
      out.push_back({seed_file_name(f.what) + (compressed ? "_compressed" : "_plain") + ".frm", f.form.Build()});
    }
  }
  Bytes shipped = ShippedDataFile("demo.frm");
  if (!shipped.empty()) out.push_back({"shipped_demo.frm", shipped});
  return out;
}

std::vector<FuzzSeed> WindowFileSeeds() { return window_seeds(); }

// The start takes the remainder modulo 4 and the family the multiples of 4, so start 3 on family 2
// gives 11. A start of 4 or more would be read as another family.
uint8_t DesignerInputHead(int start, int family) { return static_cast<uint8_t>(start + 4 * family); }

std::vector<DesignerScript> DesignerScripts() {
  using namespace xt;
  // A subform of two items defined and typed on the definition bar, the
  // cursor `down` rows below where it stands.
  auto subform = [](int down, const std::string& name) {
    // The literals are split after "\x0b" and "\x0a" so that the digits following them stay
    // separate keys.
    return alt('5') + times(kDown, down) + kEnter + name + kTab + "\x0b" "4" + kTab + kTab + "\x0b" "30" +
           "\x0a" "999" + kEnter + kEnter + times(kTab, 3) + "Qty\x0a" + kRight + kRight + "XXXXXXXXXX" + kEnter +
           kEnter + "\x0a" + kEnter;
  };
  // Each row gives the name, the start, the keys and the text to look for. The text only has to
  // appear at some point, as with the quit script, whose question is gone by the end. The raw
  // sequences in the mouse script make a drag: a press, a move with 32 added to the button, and a
  // release.
  return {
      {"field_dialog", 0, alt('2') + "XXXXXXXX" + kEnter + times(kTab, 3) + "Name" + kTab + kEnter + kEnter,
       "Field Attributes:"},
      {"form_parameters", 0, alt('g') + times(kTab, 4) + "7" + kBackTab + kEsc, "FORM PARAMETERS"},
      {"memo_and_ticker_dialogs", 0,
       alt('3') + "<memo>" + kEnter + times(kTab, 2) + kEsc + kDown + kDown + alt('4') + "XXXXXXXXXX" + kEnter + kEsc,
       "Memo Window Parameters"},
      {"titles_and_shadow", 0,
       alt('e') + times(kDown, 6) + kEnter + kEnter + "Top title" + kEsc + alt('e') + times(kDown, 7) + kEnter +
           kDown + kEnter,
       "Top title"},
      {"test_form", 1, alt('t') + "Jane Doe" + kTab + "1 Main St" + kTab + kTab + "Springfield" + kDown + kDown +
                           "123" + f(9) + "notes" + kEsc + kEsc,
       "Jane Doe"},
      // One object, then a block: each to the scrap and back.
      {"scrap", 2, kDown + kDown + kRight + kRight + alt('a') + kCtrlTab + times(kRight, 28) + kCtrlIns + kEnter +
                       "\x1b[H" + kUp + kUp + kUp + kUp + alt('a') + times(kDown, 8) + times(kRight, 30) + alt('a') +
                       kCtrlDel + kCtrlIns + kEnter,
       "XXXXXXXXXX        Customer:"},
      // A subform defined, its items typed on the definition bar, then run.
      {"subform", 0, subform(3, "Orders") + alt('t') + "12" + kTab + "widgets" + f(10), "widgets"},
      // Test Form left inside one of two subforms: Esc moves on to the
      // next cell there and F10 to the other subform.
      {"two_subforms", 0, subform(3, "Orders") + subform(10, "Returns") + alt('t') + "12" + kTab + "widgets", "widgets"},
      {"background_typing", 0, alt('7') + "Hello world" + kEnter + "second row" + f(5, 5) + kRight + kRight + kDown +
                                   kDown + f(5, 5) + f(4, 5) + "abc" + f(4, 5) + paste("pasted\nlines\n"),
       "Hello world"},
      {"menus_and_help", 0, f(2) + kRight + kRight + kDown + f(1) + kEsc + kEsc + alt('h') + kEnter + kEsc + f(1) + kEsc,
       "Scrivo Help"},
      {"load_a_form", 0, alt('o') + kDown + kEnter + alt('0') + kEsc, "Form1 every.frm"},
      {"mouse", 0, click(0, 2) + click(0, 2) + click(10, 40) + wheel(10, 40, true) + wheel(10, 40, false) +
                       click(3, 78) + "\x1b[<0;30;8M\x1b[<32;40;12M\x1b[<0;40;12m",
       "Create New Form"},
      {"quit_confirmed_by_its_keys", 0, alt('q') + "y" + "more keys after the end", "Are you sure you want to quit?"},
      {"fifty_rows", 3, alt('2') + "999" + kEnter + kEsc + f(1) + kEsc + f(10, 5), "FIELD DIALOG"},
  };
}

std::vector<FuzzTargetSeeds> AllFuzzSeeds() {
  std::vector<FuzzTargetSeeds> out;
  std::vector<FuzzSeed> resources = ResourceFileSeeds();
  out.push_back({"resource_reader_fuzz", resources});
  // The read-write-read program patches its own form on an odd first byte
  // (bit 1: compressed) and takes the input as the file on an even one;
  // the reader looks at no byte before the check words.
  std::vector<FuzzSeed> round_trip = {{"built_in_plain", {1}}, {"built_in_compressed", {3}}};
  for (FuzzSeed s : resources) {
    // A built file starts with 'S' (0x53), which is odd and would select the built-in form. 'R'
    // (0x52) is even, so the seed is read as a file.
    s.bytes[0] = 'R';
    round_trip.push_back(s);
  }
  out.push_back({"resource_writer_fuzz", round_trip});
  // ReadTransaction's program leaves the field list short on an odd first
  // byte and takes its flags (load all, window from the file, shown) from
  // the second: each form with a full list and every flag, and as it is.
  std::vector<FuzzSeed> transactions = resources;
  for (const FuzzSeed& r : resources) {
    FuzzSeed s = r;
    // The prefix keeps the name apart from that of the unchanged seed in the same target.
    s.name = "full_list_" + s.name;
    s.bytes[0] = 'R';
    s.bytes[1] = 0x07;
    transactions.push_back(s);
  }
  // Runs through the flag values 0 to 6 on one form; 7, with all three set, is covered by the loop
  // above.
  for (uint8_t flags = 0; flags < 7; ++flags) {
    FuzzSeed s = resources.front();
    s.name = "flags_" + std::to_string(flags) + "_" + s.name;
    s.bytes[0] = 'R';
    s.bytes[1] = flags;
    transactions.push_back(s);
  }
  out.push_back({"read_transaction_fuzz", transactions});
  out.push_back({"window_file_fuzz", WindowFileSeeds()});
  out.push_back({"key_decoder_fuzz", key_decoder_seeds()});
  out.push_back({"terminfo_fuzz", terminfo_seeds()});
  out.push_back({"help_file_fuzz", help_file_seeds()});
  out.push_back({"picture_editor_fuzz", picture_editor_seeds()});
  out.push_back({"param_codecs_fuzz", param_codec_seeds()});
  out.push_back({"designer_fuzz", designer_seeds()});
  // A buffer's size, then text: UTF-8 of one to four bytes, code-page
  // bytes, broken UTF-8, and a buffer that cuts a character.
  auto text = [](uint8_t room, const std::string& t) {
    Bytes b{room};
    b.insert(b.end(), t.begin(), t.end());
    return b;
  };
  // The broken text has a lead byte without its continuation, a cut sequence, a surrogate, an
  // overlong form and a byte that UTF-8 does not use. In the last seed each 0x81 is a u with
  // umlaut in code page 437, two bytes in UTF-8, so three of them need six bytes and the buffer
  // has four.
  out.push_back({"code_page_text_fuzz",
                 {{"utf8", text(64, "Grüße ╔═╗ ßπ° €✓ \xF0\x9F\x98\x80")},
                  {"code_page", text(64, "M\x81ller \xC9\xCD\xBB \xE1\xE3\xF8")},
                  {"broken_utf8", text(16, "\xC3(\xE2\x82\xED\xA0\x80\xC0\xAF\xF5")},
                  {"cut", text(4, "\x81\x81\x81")}}});
  // The form tool's program takes a file, and on a first byte '{' a text:
  // every resource seed both ways.
  std::vector<FuzzSeed> texts = resources;
  for (const FuzzSeed& r : resources) {
    formtext::Json j;
    std::string error;
    // A form that cannot be converted adds no text seed, but its file seed stays in the list.
    if (!formtext::FormToJson(r.bytes, j, error)) continue;
    std::string text = formtext::WriteJson(j);
    // Only the part after the last dot is replaced, so "shipped_demo.frm" gives
    // "shipped_demo.json".
    texts.push_back({r.name.substr(0, r.name.rfind('.')) + ".json", Bytes(text.begin(), text.end())});
  }
  out.push_back({"form_text_fuzz", texts});
  return out;
}
