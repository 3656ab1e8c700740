// Reading a form for an application: every part of the resource file is
// kept as the reader hands it over, and nothing is built until the whole
// file has been read and checked.
#include <new>

#include "lib/entry/stored_words.h"
#include "lib/forms/forms_internal.h"

namespace forms {

namespace {

// Offsets in the form's parameter record.
constexpr size_t kNormalAttributes = 0;      // five words: prompt .. protected
constexpr size_t kAlternateAttributes = 10;  // the five alternates
constexpr size_t kTitleAttribute = 28;
constexpr size_t kScreenClearChar = 38;
constexpr size_t kScreenClearAttr = 40;
constexpr size_t kNoEchoChar = 42;
constexpr size_t kPrintFixed = 94;  // then Print Fields, Clear Window, Auto Skip, Scrollable
constexpr size_t kColourTable = 122;
constexpr uint16_t kOptionBits[5] = {TO_PRINTFIXED, TO_PRINTFIELDS, TO_CLEARWINDOW, TO_AUTOSKIP, TO_SCROLLABLE};

struct FormReader : ResourceSink {
  FormContents& form;
  explicit FormReader(FormContents& f) : form(f) {}

  int Window(const StoredWindowRecord& r) override {
    form.window = r;
    return RES_OK;
  }
  int Titles(const StoredWindowRecord&, const std::string titles[4]) override {
    for (int i = 0; i < 4; ++i) form.titles[i] = titles[i];
    return RES_OK;
  }
  int Parameters(const uint8_t* block, bool) override {
    return DecodeFormLook(block, form.look) ? RES_OK : RES_CORRUPT;
  }
  int Field(ResourceField& f) override {
    FormEntry e;
    e.tag = f.tag;
    e.field = f;
    form.entries.push_back(std::move(e));
    f.memo_window = 0;  // the form holds it now
    return RES_OK;
  }
  int Atsay(const ResourceAtsay& a) override {
    form.atsays.push_back(a);
    return RES_OK;
  }
  int Subform(ResourceSubform& s) override {
    FormEntry e;
    e.tag = TAG_SUBFORM;
    e.subform = std::move(s);
    form.entries.push_back(std::move(e));
    return RES_OK;
  }
  int Image(const std::vector<uint8_t>& image) override {
    form.image = image;
    return RES_OK;
  }
};

}  // namespace

bool DecodeFormLook(const uint8_t* block, FormLook& look) {
  for (int i = 0; i < 5; ++i) {
    look.attributes.normal[i] = StoredWord(block, kNormalAttributes + 2 * i);
    look.attributes.alternate[i] = StoredWord(block, kAlternateAttributes + 2 * i);
    if (!StoredAttributeOk(look.attributes.normal[i]) || !StoredAttributeOk(look.attributes.alternate[i])) return false;
  }
  look.title_attr = StoredWord(block, kTitleAttribute);
  look.screen_char = static_cast<int16_t>(StoredWord(block, kScreenClearChar) & 0xFF);
  look.screen_attr = StoredWord(block, kScreenClearAttr);
  look.no_echo = static_cast<int16_t>(StoredWord(block, kNoEchoChar) & 0xFF);
  if (!StoredAttributeOk(look.title_attr) || !StoredAttributeOk(look.screen_attr)) return false;
  look.options = 0;
  for (int i = 0; i < 5; ++i)
    if (StoredWord(block, kPrintFixed + 2 * i)) look.options |= kOptionBits[i];
  for (int i = 0; i <= 64; ++i) look.colours[i] = static_cast<uint8_t>(StoredWord(block, kColourTable + 2 * i));
  return true;
}

FormContents::~FormContents() {
  for (FormEntry& e : entries)
    if (e.field.memo_window > 0) vdelete(e.field.memo_window, 0);
}

ResourceResult ReadForm(const char* path, FormContents& form) {
  FormReader reader(form);
  try {
    return ReadResourceFile(path, reader);
  } catch (const std::bad_alloc&) {
    return ResourceResult{RES_MEMORY, ExpandFailure::kNone};
  }
}

}  // namespace forms
