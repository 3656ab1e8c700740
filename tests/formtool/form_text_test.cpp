// A resource file as JSON text and back: every sound form of the reader's
// tests and data/demo.frm, plain and compressed, comes back byte for byte
// (file -> text -> file) and gives the same text again (text -> file ->
// text); so do the bytes the reader never looks at, a body packed by
// another packer and bytes after the image. An edited text makes the
// edited form, and a wrong one is refused with the member that is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "casement/resource.h"
#include "tests/support/sample_forms.h"
#include "tests/support/source_tree.h"
#include "tools/scrivo_form/form_text.h"
#include "tools/scrivo_form/record_layout.h"

namespace {

using formtext::Json;

std::vector<uint8_t> demo_file() {
  std::ifstream in(SourceTree() / "data" / "demo.frm", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string text_of(const std::vector<uint8_t>& file) {
  Json j;
  std::string error;
  EXPECT_TRUE(formtext::FormToJson(file, j, error)) << error;
  return formtext::WriteJson(j);
}

// The file a text makes, or the message that refuses it.
std::vector<uint8_t> file_of(const std::string& text, std::string* error = nullptr) {
  Json j;
  std::string why;
  std::vector<uint8_t> file;
  bool ok = formtext::ParseJson(text, j, why) && formtext::FormFromJson(j, file, why);
  if (error) *error = ok ? std::string() : why;
  else EXPECT_TRUE(ok) << why;
  return file;
}

void expect_round_trips(const std::vector<uint8_t>& file) {
  std::string text = text_of(file);
  std::vector<uint8_t> again = file_of(text);
  EXPECT_EQ(again, file) << text;
  EXPECT_EQ(text_of(again), text);
}

// A packer of literals only: what the reader expands, but not what the
// library's packer makes.
std::vector<uint8_t> literal_body(const std::vector<uint8_t>& body) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < body.size(); i += 8) {
    out.push_back(0xFF);
    for (size_t k = i; k < i + 8 && k < body.size(); ++k) out.push_back(body[k]);
  }
  return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(FormText, EverySoundFormComesBackByteForBytePlainAndCompressed) {
  for (NamedForm& f : SoundForms()) {
    for (bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(f.what) + (compressed ? ", compressed" : ", plain"));
      f.form.compressed = compressed;
      expect_round_trips(f.form.Build());
    }
  }
}

TEST(FormText, TheDemoFormComesBackByteForByte) {
  std::vector<uint8_t> demo = demo_file();
  ASSERT_GT(demo.size(), 30u);
  expect_round_trips(demo);
  // Its text names the records and their members as the reader reads them.
  std::string text = text_of(demo);
  for (const char* part : {"\"kind\": \"memo\"", "\"name\": \"CustName\"", "\"type\": \"STRING\"",
                           "\"top\": \" Customer Registration \"", "\"frame\": \"═║╔╗╝╚╦╣╩╠╬\""})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(FormText, BytesTheReaderIgnoresAndOtherPackingsAreKept) {
  FormFileSpec spec = EveryKindForm();
  std::vector<uint8_t> plain = spec.Build();
  // The header's free bytes and flag bits, a window record's reserved
  // words, and bytes after the image.
  std::vector<uint8_t> odd = plain;
  for (size_t i : {0u, 3u, 13u, 29u}) odd[i] = 0xA5;
  odd[12] |= 0xF0;
  odd[30 + 0x08] = 0x12;
  odd[30 + 0x0B] = 0x34;
  odd.insert(odd.end(), {1, 2, 3});
  expect_round_trips(odd);

  // A compressed body packed otherwise than the library packs it.
  std::vector<uint8_t> packed(plain.begin(), plain.begin() + 30);
  packed[12] |= 1;
  std::vector<uint8_t> body = literal_body(std::vector<uint8_t>(plain.begin() + 30, plain.end()));
  packed.insert(packed.end(), body.begin(), body.end());
  ASSERT_NE(LzssPack(plain.data() + 30, plain.size() - 30), body);
  expect_round_trips(packed);
  EXPECT_NE(text_of(packed).find("\"packed\":"), std::string::npos);
}

TEST(FormText, AnEditedTextMakesTheEditedForm) {
  std::string text = text_of(demo_file());
  ASSERT_NE(text.find("\"packed\""), std::string::npos) << "the demo form's own packing is kept";
  std::string edited = replaced(text, "\"name\": \"CustName\"", "\"name\": \"Customer\"");
  std::vector<uint8_t> file = file_of(edited);
  ASSERT_GT(file.size(), 30u);
  EXPECT_EQ(file[12] & 1, 1);
  // The kept packing no longer fits: the body is packed again, and it
  // holds the new name.
  std::vector<uint8_t> body = LzssExpand(file.data() + 30, file.size() - 30);
  std::string bytes(body.begin(), body.end());
  EXPECT_NE(bytes.find(std::string("Customer\0", 9)), std::string::npos);
  EXPECT_EQ(bytes.find("CustName"), std::string::npos);
  EXPECT_EQ(text_of(file), replaced(edited, edited.substr(edited.find("  \"packed\"") - 2), "\n}\n"));

  // The same text stored plain.
  std::vector<uint8_t> plain = file_of(replaced(text, "\"compressed\": true", "\"compressed\": false"));
  EXPECT_EQ(plain[12] & 1, 0);
  EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 30, plain.end()), LzssExpand(demo_file().data() + 30, demo_file().size() - 30));
}

TEST(FormText, AWrongTextIsRefusedNamingWhatIsWrong) {
  const std::string text = text_of(demo_file());
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"\"format\": \"scrivo-form 1\"", "\"format\": \"other\"", "form.format: must be \"scrivo-form 1\""},
      {"\"log_rows\": 17,", "", "form.window.record.log_rows: missing"},
      {"\"shown\": 0,", "\"shown\": 0, \"colour\": 1,", "form.window.record.colour: is not a member of the window record"},
      {"\"type\": \"STRING\"", "\"type\": \"TEXT\"", "form.objects[0].type: is not a field type (INTEGER .. BOOLEAN)"},
      {"\"number\": 0,", "\"number\": 70000,", "form.objects[0].number: must be a number from -32768 to 65535"},
      {"\"name\": \"CustName\"", "\"name\": \"Cust€\"", "form.objects[0].name: U+20AC is not a character of the PC's code page"},
      {"\"kind\": \"memo\"", "\"kind\": \"note\"", "kind: must be field, memo, ticker, atsay or subform"},
      {"\"element_count\": 1020", "\"element_count\": 1019", "form.window.image: holds 2040 bytes, the record's element size x count 2038"},
      {"\"attributes\": [\n        \"01", "\"attributes\": [\n        \"0x", "form.window.image.attributes[0]: must be hex"},
      {"\"compressed\": true", "\"compressed\": 1", "form.compressed: must be true or false"},
      {"\"packed\": \"", "\"packed\": \"z", "form.packed: must be hex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string error;
    file_of(replaced(text, c.from, c.to), &error);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(FormText, EveryByteIsOneCharacterOfItsOwn) {
  std::vector<uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<uint8_t>(b));
  std::string text = formtext::PcText(all.data(), all.size());
  std::vector<uint8_t> back;
  std::string error;
  ASSERT_TRUE(formtext::PcBytes(text, back, error)) << error;
  EXPECT_EQ(back, all);
  // In a JSON string too, where 00h is written \u0000.
  Json parsed;
  ASSERT_TRUE(formtext::ParseJson(formtext::WriteJson(Json::String(text)), parsed, error)) << error;
  EXPECT_EQ(parsed.text, text);
}

TEST(FormText, TheJsonReaderRefusesWhatIsNotJson) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "line 1, column 1: the text ends where a value should be"},
      {"{\"a\": 1,}", "line 1, column 9: a member name in quotes expected"},
      {"{\"a\": 1}\n x", "line 2, column 2: text after the value"},
      {"{\"a\": 1, \"a\": 2}", "line 1, column 10: a member named twice"},
      {"[1.5]", "only whole numbers are used"},
      {"[01]", "a number may not start with 0"},
      {"\"\\ud800\"", "half a surrogate pair"},
      {"\"a\nb\"", "a control character inside a string"},
      {"\"\xC3\"", "not UTF-8"},
      {"[1 2]", "',' or ']' expected"},
      {"tru", "not a JSON value"},
      {"[99999999999999999999]", "number too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Json j;
    std::string error;
    EXPECT_FALSE(formtext::ParseJson(c.text, j, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  Json j;
  std::string error;
  EXPECT_FALSE(formtext::ParseJson(std::string(100, '[') + std::string(100, ']'), j, error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
  ASSERT_TRUE(formtext::ParseJson(" {\"a\": [1, -2, \"\\u00e9\\\"\"], \"b\": {}} ", j, error)) << error;
  EXPECT_EQ(formtext::WriteJson(j), "{\n  \"a\": [\n    1,\n    -2,\n    \"é\\\"\"\n  ],\n  \"b\": {}\n}\n");
}

}  // namespace
