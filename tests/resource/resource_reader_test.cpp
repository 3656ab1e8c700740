// Loading resource files: the check words, every stored length and value
// the reader must not trust, truncation anywhere, the object records and
// what they become, counters, attributes and the temporary file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "designer/shell/resource_reader.h"
#include "designer/core/subform_detail.h"
#include "designer/core/messages.h"
#include "lib/entry/stored_words.h"
#include "casement/input.h"
#include "casement/resource.h"
#include "casement/screen.h"
#include "tests/resource/resource_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sample_forms.h"

namespace {

// The recorded boxes are compared in squeezed form, so the expected messages go through Squeeze as
// well.
const std::string kCorrupt = Squeeze(kResourceCorruptedMessage);
const std::string kReadError = Squeeze(kReadErrorMessage);
const std::string kBadCheck = Squeeze(kBadChecksumMessage);

// What a refused load has to leave behind: no object list, counters at zero, and an edit window
// that still exists, so the slot can be edited or loaded into again.
bool empty_usable_form() {
  const FormSlot& s = CurrentSlot();
  const FormParameters& p = s.form;
  return s.objects == nullptr && vrecord(s.edit_window) != nullptr && p.next_field_number == 0 &&
         p.object_count == 0 && p.prompt_count == 0 && p.field_count == 0;
}

using ReaderTest = ResourceTest;

// One file holds every kind of object. The list must keep the file's order, with a prompt placed
// just before the field it belongs to.
TEST_F(ReaderTest, SampleLoadsEveryKindInFileOrderWithItsCounters) {
  ASSERT_EQ(LoadBytes(EveryKindForm().Build()), 0);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 7u);
  const int kinds[] = {PROMPT, FIELD, ATSAY, PROMPT, MEMO, TICKER, SUBFORM};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(objects[i]->kind, kinds[i]) << i;
  FormObject* f = objects[1];
  EXPECT_STREQ(f->name, "Customer");
  EXPECT_STREQ(f->type_name, "STRING");
  // Prompt and field are two objects sharing one field record, so a change made through either is
  // seen by both.
  EXPECT_EQ(objects[0]->field, f->field);
  EXPECT_TRUE(objects[0]->paired && f->paired);
  // "Customer:" is 9 characters from column 2, so it ends at column 10; column 11 is blank and the
  // ten X's start at column 12.
  EXPECT_EQ(objects[0]->width, 9);
  EXPECT_EQ(objects[0]->column, 2);
  EXPECT_EQ(Cells(2, 2, 20), "Customer: XXXXXXXXXX");
  EXPECT_EQ(Cells(0, 20, 7), "Heading");
  EXPECT_EQ(Cells(18, 0, 10), "Background");
  // The memo's window, its Zoom from bit 9.
  FormObject* memo = objects[4];
  ASSERT_TRUE(memo->field->memo);
  EXPECT_GT(memo->field->memo->window, 0);
  EXPECT_EQ(memo->field->memo->zoom, 1);
  EXPECT_EQ(vrecord(memo->field->memo->window)->log_width, 20);
  // The ticker keeps only its bits, its screen width and its picture.
  FormObject* ticker = objects[5];
  EXPECT_EQ(ticker->field->flags, 0x0787);
  EXPECT_EQ(ticker->field->screen_width, 10);
  EXPECT_EQ(Cells(6, 12, 11), "XXXXXXXXXX ");
  // The subform's number, place, name, frame and items.
  FormObject* sf = objects[6];
  EXPECT_EQ(sf->number, 3);
  EXPECT_EQ(sf->attribute, 3);
  ASSERT_TRUE(sf->subform);
  EXPECT_STREQ(sf->subform->name, "Lines");
  EXPECT_STREQ(sf->subform->frame_string, SINGLEFRAME);
  ASSERT_EQ(sf->subform->items.size(), 2u);
  EXPECT_STREQ(sf->subform->items[0].type_name, "INTEGER");
  EXPECT_EQ(sf->subform->items[1].title, "Item\nname");
  EXPECT_EQ(sf->subform->items[1].seed, "none");
  const FormParameters& p = CurrentSlot().form;
  // One past the subform's number 3.
  EXPECT_EQ(p.next_field_number, 4);
  EXPECT_EQ(p.prompt_count, 2);
  EXPECT_EQ(p.field_count, 3);
  EXPECT_EQ(p.memo_count, 1);
  EXPECT_EQ(p.atsay_count, 1);
  EXPECT_EQ(p.subform_count, 1);
  // Seven objects stand in the list but the two prompts are not counted here: 3 fields (field,
  // memo, ticker) + 1 atsay + 1 subform = 5.
  EXPECT_EQ(p.object_count, 5);
  EXPECT_EQ(CurrentSlot().window.titles[0], "Form");
  EXPECT_EQ(CurrentSlot().window.log_rows, 20);
  EXPECT_EQ(vrecord(EditWindow())->log_height, 20);
}

// The parameter block stores a compressed word of its own, which may disagree with the file. All
// four pairings are loaded, and the slot must end up with how the file was really stored, not with
// the stored word.
TEST_F(ReaderTest, CompressedFileLoadsTheSameAndSetsTheCompressedWord) {
  for (int stored : {0, 1}) {
    for (bool compressed : {false, true}) {
      FormFileSpec f = EveryKindForm();
      f.params.file_compressed = static_cast<int16_t>(stored);
      f.compressed = compressed;
      ASSERT_EQ(LoadBytes(f.Build()), 0) << compressed;
      EXPECT_EQ(Objects().size(), 7u);
      EXPECT_EQ(CurrentSlot().form.file_compressed, compressed ? 1 : 0);
      EXPECT_EQ(Cells(2, 2, 20), "Customer: XXXXXXXXXX");
      // The list is freed and its head cleared together, so the next round starts without objects
      // and without a pointer to freed ones.
      FreeObjectList(CurrentSlot().objects);
      CurrentSlot().objects = nullptr;
    }
  }
  EXPECT_TRUE(boxes.empty());
}

// A file is loaded first, so that a refusal can be seen to leave its objects alone: the header is
// judged before anything in the slot is replaced.
TEST_F(ReaderTest, HeaderCheckWordOffByOneIsRefusedBeforeAnyChange) {
  ASSERT_EQ(LoadBytes(EveryKindForm().Build()), 0);
  size_t before = Objects().size();
  for (size_t at : {4u, 6u, 8u, 10u}) {
    Bytes b = EveryKindForm().Build();
    // Words are stored low byte first, so this changes the low half of one header word. A byte of
    // 0xFF wraps to 0, which is still a different value.
    b[at] = static_cast<uint8_t>(b[at] + 1);
    boxes.clear();
    EXPECT_EQ(LoadBytes(b), -1);
    ASSERT_EQ(boxes.size(), 1u) << at;
    EXPECT_EQ(boxes[0], kBadCheck);
    EXPECT_EQ(Objects().size(), before);
  }
}

TEST_F(ReaderTest, WindowRecordCheckWordIsChecked) {
  for (bool compressed : {false, true}) {
    Bytes body = EveryKindForm().Build();
    // Flipping one bit always gives a different value. The damage is done before packing, so in
    // the compressed round it can only be found once the body has been expanded.
    body[30 + 6] ^= 1;  // the record check of the (expanded) body
    if (compressed) {
      Bytes rest(body.begin() + 30, body.end());
      Bytes packed = LzssCompress(rest);
      // The 30-byte header stays unpacked; byte 12 marks the body after it as compressed.
      body.resize(30);
      body[12] = 1;
      body.insert(body.end(), packed.begin(), packed.end());
    }
    boxes.clear();
    EXPECT_EQ(LoadBytes(body), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], kBadCheck);
  }
}

// Every proper prefix of the file is loaded, from 0 bytes to one byte short. Each must give a
// single read error, never a check or damage message. The assertions are fatal so that one broken
// cut does not repeat itself for all the later ones.
TEST_F(ReaderTest, TruncationAtEveryByteIsAReadErrorAndLeavesAnEmptyForm) {
  for (bool compressed : {false, true}) {
    FormFileSpec f = EveryKindForm();
    f.compressed = compressed;
    Bytes whole = f.Build();
    // A compressed file cut anywhere expands to a cut body.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      Bytes b(whole.begin(), whole.begin() + static_cast<long>(cut));
      boxes.clear();
      ASSERT_EQ(LoadBytes(b), -1) << "cut at " << cut;
      ASSERT_EQ(boxes.size(), 1u) << "cut at " << cut;
      ASSERT_EQ(boxes[0], kReadError) << "cut at " << cut;
      // The empty form is looked for only when the header and window record are whole. In a
      // compressed file the cut position says nothing about how far into the expanded body the
      // reader gets, so it is not tested there.
      if (!compressed && cut >= 30 + kWindowRecordSize) {
        ASSERT_TRUE(empty_usable_form()) << "cut at " << cut;
      }
    }
  }
}

TEST_F(ReaderTest, CompressedEmptyBodyFailsAtTheWindowRecord) {
  Bytes b = EveryKindForm().Build();
  b.resize(30);
  // The header is still accepted with this byte changed after Build: the load gets past it and
  // fails with a read error, not with the check message.
  b[12] = 1;
  EXPECT_EQ(LoadBytes(b), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], kReadError);
}

TEST_F(ReaderTest, FlagByteAtTheEndOfTheCompressedBodyEndsCleanly) {
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  Bytes b = f.Build();
  // A zero flag byte announces eight references, and none follow. Input ending there ends the
  // expansion normally, and the body expanded so far is complete.
  b.push_back(0x00);
  EXPECT_EQ(LoadBytes(b), 0);
  EXPECT_TRUE(boxes.empty());
}

// The bad tag is put before the first, second and third field in turn, so 0, 1 or 2 good fields
// have been read when the load fails. Those must be dropped too.
TEST_F(ReaderTest, UnknownTagAnywhereIsCorruptAndLeavesNoObjects) {
  for (int position = 0; position < 3; ++position) {
    FormFileSpec f;
    for (int i = 0; i < 3; ++i) {
      if (i == position) PutWord(f.objects, 0x0700);
      f.AddField(FieldOf(i, i, 12, "F" + std::to_string(i), "XXX"));
    }
    boxes.clear();
    EXPECT_EQ(LoadBytes(f.Build()), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], kCorrupt);
    EXPECT_TRUE(empty_usable_form());
  }
}

// The field is the first record in the file, yet its prompt goes in ahead of it, so the slot's
// list head has to be the prompt.
TEST_F(ReaderTest, PromptOfTheFirstFieldBecomesTheListHead) {
  FormFileSpec f;
  f.AddField(Prompted(FieldOf(0, 3, 10, "A", "XXX"), 1, "Name:"));
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  FormObject* head = CurrentSlot().objects;
  ASSERT_TRUE(head);
  EXPECT_EQ(head->kind, PROMPT);
  EXPECT_EQ(head->next->kind, FIELD);
  // The list is a ring: with two objects, next and prev of the head both lead to the field, and
  // two steps lead back to the head.
  EXPECT_EQ(head->next->next, head);
  EXPECT_EQ(head->prev, head->next);
  // The shared field record counts both its objects, the prompt and the field; it may go only when
  // neither uses it.
  EXPECT_EQ(head->field->users, 2);
  EXPECT_STREQ(head->field->prompt_text, "Name:");
  EXPECT_EQ(head->number, head->next->number);
}

// Two pairs of fields clash, "Same" and "Other", but only the first clash found is reported. It is
// a warning: the load returns 0 and all six objects stay. The two "Twin" atsays play no part.
TEST_F(ReaderTest, DuplicateNamesWarnOnceAndTheLoadSucceeds) {
  FormFileSpec f;
  f.AddField(FieldOf(0, 1, 10, "Same", "XXX"));
  f.AddField(FieldOf(1, 2, 10, "Same", "XXX"));
  f.AddField(FieldOf(2, 3, 10, "Other", "XXX"));
  f.AddField(FieldOf(3, 4, 10, "Other", "XXX"));
  f.AddAtsay({0, 5, 1, 6, "Twin"});
  f.AddAtsay({1, 6, 1, 6, "Twin"});
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Warning-Duplicate object name 'Same'");
  EXPECT_EQ(Objects().size(), 6u);
}

TEST_F(ReaderTest, AtsaysAndEmptyNamesNeverClash) {
  FormFileSpec f;
  f.AddField(FieldOf(0, 1, 10, "", "XXX"));
  f.AddField(FieldOf(1, 2, 10, "", "XXX"));
  f.AddAtsay({0, 5, 1, 6, "Twin"});
  f.AddAtsay({1, 6, 1, 6, "Twin"});
  // Named apart, the two subforms do not clash; the second is also moved to row 15, away from the
  // first.
  SubformSpec a = SampleSubform(2), b = SampleSubform(3);
  b.header.row = 15;
  b.name = "Lines2";
  f.AddSubform(a);
  f.AddSubform(b);
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_TRUE(boxes.empty());
  // Subforms take part by the name in their record.
  FormFileSpec g;
  g.AddSubform(SampleSubform(0));
  g.AddField(FieldOf(1, 2, 10, "Lines", "XXX"));
  ASSERT_EQ(LoadBytes(g.Build()), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Warning-Duplicate object name 'Lines'");
}

TEST_F(ReaderTest, TickerWithoutPromptStillCounts) {
  FormFileSpec f;
  // The picture has 20 characters but the ticker is 5 wide on the form, so the width comes from
  // the record and not from the picture's length.
  FieldSpec t = FieldOf(0, 1, 10, "T", "XXXXXXXXXXXXXXXXXXXX");
  t.kind = 3;
  t.width = 5;
  f.AddField(t);
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  // Numbering and the field counter advance for a ticker with no prompt, just as for a field.
  EXPECT_EQ(CurrentSlot().form.next_field_number, 1);
  EXPECT_EQ(CurrentSlot().form.field_count, 1);
  EXPECT_EQ(CurrentSlot().form.prompt_count, 0);
  EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(ReaderTest, TickerWithoutPictureHasNone) {
  FormFileSpec f;
  FieldSpec t = FieldOf(0, 1, 10, "T", "");
  t.kind = 3;
  t.width = 5;
  // An absent picture is stored differently from a picture of no characters, and it must arrive as
  // a null pointer.
  t.has_picture = false;
  f.AddField(t);
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_EQ(Objects()[0]->field->picture, nullptr);
}

// The colour map belongs to the running screen, not to the slot. Entries 0 to 16 are the standard
// ones and must survive a load; 17 to 64 are taken from the file.
TEST_F(ReaderTest, UserAttributesGoIntoTheRunningMapAndStandardOnesDoNot) {
  FormFileSpec f;
  // Each entry gets a value of its own, so a shifted copy would show: entry 17 becomes 0x51 and
  // entry 64 becomes 0x80.
  for (int i = 0; i <= 64; ++i) f.colours[i] = static_cast<uint8_t>(0x40 + i);
  int16_t before[17];
  for (int i = 0; i <= 16; ++i) before[i] = kzscreen.attr_map[i];
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(kzscreen.attr_map[i], before[i]) << i;
  for (int i = 17; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], 0x40 + i) << i;
}

TEST_F(ReaderTest, AnImageOfNoElementsLeavesTheFormBlank) {
  FormFileSpec f;
  f.window.element_size = 0;
  f.image.clear();
  f.AddAtsay({0, 1, 1, 6, "Here"});
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  // The text starts at column 1 and takes columns 1 to 4, which leaves a blank on either side.
  EXPECT_EQ(Cells(1, 0, 6), " Here ");
  EXPECT_EQ(Cells(5, 0, 3), "   ");
}

// The stored counters 40, 99 and 7 are replaced by what the single field really gives: 1, 1 and 0.
// Nothing later may depend on the file's own counts.
TEST_F(ReaderTest, StoredCountersAreRecounted) {
  FormFileSpec f;
  f.params.next_field_number = 40;
  f.params.object_count = 99;
  f.params.reserved_counter = 7;
  f.AddField(FieldOf(0, 1, 10, "A", "XXX"));
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_EQ(CurrentSlot().form.next_field_number, 1);
  EXPECT_EQ(CurrentSlot().form.object_count, 1);
  EXPECT_EQ(CurrentSlot().form.reserved_counter, 0);
}

// --- values the reader must not trust -----------------------------------------

struct BadSpec {
  const char* what;
  // Works on the spec before Build, so the check words fit the damaged values and the refusal has
  // to come from judging the value itself.
  void (*damage)(FormFileSpec&);
};

// Stored string lengths count the terminating zero, so a name of 32 characters is 33 bytes, and a
// title of 299 is 300. Positions sit just outside the form: row 20 is one past the last row, and
// four X's from column 58 run to column 61.
const BadSpec kBadFiles[] = {
    {"name of 33 bytes", [](FormFileSpec& f) { f.AddField(FieldOf(0, 1, 1, std::string(32, 'n'), "X")); }},
    {"type code 0",
     [](FormFileSpec& f) {
       FieldSpec s = FieldOf(0, 1, 1, "A", "X");
       s.type = 0;
       f.AddField(s);
     }},
    {"type code 15",
     [](FormFileSpec& f) {
       FieldSpec s = FieldOf(0, 1, 1, "A", "X");
       s.type = 15;
       f.AddField(s);
     }},
    {"field beyond the last row", [](FormFileSpec& f) { f.AddField(FieldOf(0, 20, 1, "A", "X")); }},
    {"field past the right edge", [](FormFileSpec& f) { f.AddField(FieldOf(0, 1, 58, "A", "XXXX")); }},
    {"negative column", [](FormFileSpec& f) { f.AddField(FieldOf(0, 1, -1, "A", "X")); }},
    {"prompt past the right edge",
     [](FormFileSpec& f) { f.AddField(Prompted(FieldOf(0, 1, 1, "A", "X"), 55, "Too long:")); }},
    {"negative string length",
     [](FormFileSpec& f) {
       // Written by hand as the tag and six head words, so that the -2 stands where the length of
       // the name is read.
       PutWord(f.objects, 0x0200);
       for (int w : {0, 11, 1, 0, 1, 1}) PutWord(f.objects, w);
       PutWord(f.objects, -2);
     }},
    {"wrong field end word",
     [](FormFileSpec& f) {
       f.AddField(FieldOf(0, 1, 1, "A", "X"));
       // The second byte from the end is the low half of the field's end word, since this field
       // was added last. The record before it is sound, so only the end word can give the damage
       // away.
       f.objects[f.objects.size() - 2] = 0x98;
     }},
    {"atsay without text",
     [](FormFileSpec& f) {
       // Tag, head words and end word are all in order; the absent text alone makes this record
       // unacceptable.
       PutWord(f.objects, 0x0300);
       for (int w : {0, 1, 1, 6}) PutWord(f.objects, w);
       PutAbsent(f.objects);
       PutWord(f.objects, 0x0399);
     }},
    {"atsay attribute 65", [](FormFileSpec& f) { f.AddAtsay({0, 1, 1, 65, "x"}); }},
    {"item seed of 81 bytes",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.items[0].seed = std::string(80, 's');
       f.AddSubform(s);
     }},
    {"item template of 81 bytes",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.items[0].template_text = std::string(80, 't');
       f.AddSubform(s);
     }},
    {"item title of 67 bytes",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.items[0].title = std::string(66, 'T');
       f.AddSubform(s);
     }},
    {"item type code 15",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.items[1].type = 15;
       f.AddSubform(s);
     }},
    {"subform name of 33 bytes",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.name = std::string(32, 'n');
       f.AddSubform(s);
     }},
    {"subform frame of 12 characters",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       s.frame = "123456789012";
       f.AddSubform(s);
     }},
    {"unknown tag inside a subform",
     [](FormFileSpec& f) {
       SubformSpec s = SampleSubform(0);
       // Without items the subform's record is at its shortest, and its last two bytes are still
       // the end word to be changed.
       s.items.clear();
       f.AddSubform(s);
       f.objects[f.objects.size() - 2] = 0x51;  // 0x0551 instead of 0x0599
       f.objects[f.objects.size() - 1] = 0x05;
     }},
    {"window frame string of 12 characters",
     [](FormFileSpec& f) { std::memcpy(f.window.frame, "123456789012", 12); }},
    {"window image larger than the window",
     [](FormFileSpec& f) {
       // Count and image grow together by one element, a character and its attribute. The file is
       // therefore not short of data; it simply holds one cell more than the window has.
       f.window.element_count = static_cast<int16_t>(f.window.element_count + 1);
       f.image.push_back(' ');
       f.image.push_back(1);
     }},
    {"negative image element count", [](FormFileSpec& f) { f.window.element_count = -1; }},
    {"image attribute 65", [](FormFileSpec& f) { f.image[1] = 65; }},
    {"title length of 300 bytes", [](FormFileSpec& f) { f.titles[1] = std::string(299, 't'); }},
    {"shadow direction 3", [](FormFileSpec& f) { f.window.shadow_dir = 3; }},
    {"frame attribute 65", [](FormFileSpec& f) { f.window.frame_attr = 65; }},
    {"wrong object section start",
     [](FormFileSpec& f) {
       // The section word is written by Build; damage it through a leading
       // end word of the wrong kind instead.
       PutWord(f.objects, 0x0599);
     }},
};

// Each entry is tried plain and compressed, and both must end in the same message. The titles are
// checked as well, since a refused file may not leave its window settings in the slot.
TEST_F(ReaderTest, UntrustworthyValuesRefuseTheFileAsCorrupted) {
  for (const BadSpec& bad : kBadFiles) {
    for (bool compressed : {false, true}) {
      FormFileSpec f;
      // A good prompted field comes first, so damage in the object records is met when there are
      // already objects to free.
      f.AddField(Prompted(FieldOf(0, 8, 12, "Before", "XX"), 2, "Before:"));
      bad.damage(f);
      f.compressed = compressed;
      boxes.clear();
      EXPECT_EQ(LoadBytes(f.Build()), -1) << bad.what;
      ASSERT_FALSE(boxes.empty()) << bad.what;
      EXPECT_EQ(boxes.back(), kCorrupt) << bad.what;
      EXPECT_TRUE(empty_usable_form()) << bad.what;
      EXPECT_TRUE(CurrentSlot().window.titles[0].empty()) << bad.what;
    }
  }
}

// 200 by 200 is 40000 cells, more than the window can be made with. The image is left out so that
// its size cannot be what fails. The form's own message comes second, after another box.
TEST_F(ReaderTest, OversizedLogicalWindowIsAWindowError) {
  FormFileSpec f;
  f.window.log_rows = 200;
  f.window.log_cols = 200;
  f.window.element_count = 0;
  f.image.clear();
  EXPECT_EQ(LoadBytes(f.Build()), -1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], Squeeze(kResourceWindowErrorMessage));
  EXPECT_TRUE(empty_usable_form());
}

TEST_F(ReaderTest, MissingFileSaysSo) {
  EXPECT_EQ(LoadResourceFile((dir + "/NONE.FRM").c_str()), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Error opening file for read.");
}

// Counts the entries directly in the folder whose extension is exactly ".TMP"; the fixture's own
// FORM.FRM is not among them.
int TempFilesIn(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".TMP") ++n;
  return n;
}

// Covers three ways out of a compressed load: success, a bad tag found after the whole body was
// expanded, and a body cut in half.
TEST_F(ReaderTest, TemporaryFileIsAlwaysDeleted) {
  auto temp_files = [&] { return TempFilesIn(dir); };
  FormFileSpec good = EveryKindForm();
  good.compressed = true;
  EXPECT_EQ(LoadBytes(good.Build()), 0);
  EXPECT_EQ(temp_files(), 0);
  FormFileSpec bad = EveryKindForm();
  PutWord(bad.objects, 0x0700);
  bad.compressed = true;
  EXPECT_EQ(LoadBytes(bad.Build()), -1);
  EXPECT_EQ(temp_files(), 0);
  Bytes cut = good.Build();
  cut.resize(cut.size() / 2);
  EXPECT_EQ(LoadBytes(cut), -1);
  EXPECT_EQ(temp_files(), 0);
}

}  // namespace

namespace {

// The expanded copy has no name while the load runs: a signal that ends
// the program while a message shows (a read error here) leaves nothing.
TEST_F(ReaderTest, TemporaryFileHasNoNameEvenWhileAMessageShows) {
  std::vector<int> seen;
  // The feeder runs while a message waits for a key, which is the moment to look into the folder.
  // It then answers with Enter, and after 50 calls it stops asking for more, so a box that never
  // closes cannot go on for ever.
  screen->set_feeder([&](plat::Headless& h) {
    seen.push_back(TempFilesIn(dir));
    h.type_key(KEY_ENTER);
    return seen.size() < 50;
  });
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  Bytes cut = f.Build();
  cut.resize(cut.size() / 2);
  EXPECT_EQ(LoadBytes(cut), -1);
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(seen.empty());
  for (int n : seen) EXPECT_EQ(n, 0);
}

// A compressed body that expands past what any form can hold is damaged:
// the load stops as soon as the expansion passes that size, with the
// damaged-file message alone (it used to expand all of it, here more than
// 30 MB, and then fail on the check word).
TEST_F(ReaderTest, ABodyExpandingPastAnyFormIsDamaged) {
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  Bytes file = f.Build();
  // Only the header of a proper compressed file is kept, so the load gets as far as expanding the
  // body built here.
  file.resize(kResourceHeaderSize);
  // Flag bytes of eight references, each copying 18 blanks of the ring.
  const size_t groups = kMaxExpandedBody / (8 * 18) + 16;
  for (size_t g = 0; g < groups; ++g) {
    file.push_back(0x00);
    for (int k = 0; k < 8; ++k) {
      file.push_back(0x00);
      file.push_back(0x0F);
    }
  }
  EXPECT_EQ(LoadBytes(file), -1);
  EXPECT_EQ(boxes, std::vector<std::string>{kCorrupt});
  EXPECT_TRUE(empty_usable_form());
}

// A window image of no elements: the form loads with its cells untouched.
TEST_F(ReaderTest, AnImageOfNoElementsLoads) {
  FormFileSpec f = EveryKindForm();
  // Here only the count is zero, while the element size keeps its value, and the body is
  // compressed as well.
  f.window.element_count = 0;
  f.image.clear();
  f.compressed = true;
  EXPECT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_EQ(boxes, std::vector<std::string>{});
  // These cells read "Background" when the sample is loaded with its image, so blanks show that
  // nothing was painted.
  EXPECT_EQ(Cells(18, 0, 10), std::string(10, ' '));
}

// The expansion's scratch file has no name and lies where the system keeps
// temporaries: every temporary name of the current folder taken stops
// nothing, and no file there is touched.
TEST_F(ReaderTest, TakenTemporaryNamesInTheFolderDoNotStopAnExpansion) {
  // Each file holds a single byte, so one that had been written over would show by its size.
  for (int n = 0; n <= 9999; ++n) {
    char leaf[16];
    std::snprintf(leaf, sizeof leaf, "/XQ%04d.TMP", n);
    WriteBytes(dir + leaf, Bytes{'k'});
  }
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  EXPECT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_EQ(boxes, std::vector<std::string>{});
  EXPECT_EQ(Objects().size(), 7u);
  int kept = 0, files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    ++files;
    if (e.path().extension() == ".TMP" && std::filesystem::file_size(e.path()) == 1) ++kept;
  }
  EXPECT_EQ(kept, 10000);
  // The 10000 files made above and FORM.FRM: nothing was removed and nothing was left behind.
  EXPECT_EQ(files, 10001);
}

// A file-size limit met while the body is expanded (ulimit -f) is what a
// full disk is: the expansion fails with its message, nothing is killed.
TEST_F(ReaderTest, AFileSizeLimitDuringTheExpansionIsAFullDisk) {
  FormFileSpec f = EveryKindForm();
  f.compressed = true;
  // Written before the limit is set, as the fixture file itself could run into it.
  WriteBytes(path, f.Build());
  {
    // The limit lasts only to the end of this block, so the rest of the test runs without it.
    FileSizeLimit limit(512);
    ASSERT_TRUE(limit.ok());
    EXPECT_EQ(LoadResourceFile(path.c_str()), -1);
  }
  // The expansion reports its own failure first, and the load then adds the read error.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], Squeeze(kExpandErrorMessage));
  EXPECT_EQ(boxes[1], kReadError);
}

}  // namespace

namespace {

// The memo's window record: its own check word (code 2) and its values.
TEST_F(ReaderTest, MemoWindowRecordIsCheckedLikeAWindowFile) {
  // Builds a form with one memo and lets the caller change bytes of the memo's window record,
  // after its check word was written by AddField and before the file is built around it.
  auto memo_file = [](void (*damage)(Bytes&, size_t)) {
    FormFileSpec f;
    FieldSpec m = FieldOf(0, 2, 12, "Notes", "<notes>");
    m.kind = 2;
    size_t at = f.objects.size();
    f.AddField(m);
    // Tag, six head words, name, absent prompt, picture, flags.
    size_t record = at + 2 + 12 + (2 + 6) + 2 + (2 + 8) + 2;
    damage(f.objects, record);
    return f.Build();
  };
  // The undamaged file must load first; otherwise the two refusals below could have some other
  // cause.
  ASSERT_EQ(LoadBytes(memo_file([](Bytes&, size_t) {})), 0);
  boxes.clear();
  EXPECT_EQ(LoadBytes(memo_file([](Bytes& b, size_t r) { b[r + 6] ^= 1; })), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], kBadCheck);
  EXPECT_TRUE(empty_usable_form());
  boxes.clear();
  // Logical rows 0 (word 0x2E), check word untouched.
  EXPECT_EQ(LoadBytes(memo_file([](Bytes& b, size_t r) { b[r + 0x2E] = 0; })), -1);
  // The damage message, not the check message: a record whose check word is accepted still has its
  // values judged one by one.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], kCorrupt);
  EXPECT_TRUE(empty_usable_form());
}

}  // namespace

namespace {

// A load that fails keeps the form's window as it was: its size, shadow,
// titles, cells and colours, and its parameters; before the file's objects
// it keeps the objects the form already had, while a failure from the
// object section on leaves the form without objects.
struct KeepCase {
  const char* name;
  // A negative count cuts before the object section, in the window record, titles or parameters.
  int from_objects;  // cut this many bytes after the start of the object section...
  bool from_end;     // ...or this many before the end of the file
  // Whether the form must still have its earlier objects after the failed load.
  bool kept;
};

class FailedLoadKeeps : public ResourceTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(FailedLoadKeeps, TheFormsObjectsOnlyBeforeTheObjectSection) {
  // The first form differs from the damaged file in everything checked below: size, shadow, title,
  // normal field and colour 40. A value that leaked in from the failed load would show.
  FormFileSpec first;
  first.Resize(30, 70);
  first.window.shadow_dir = 0;
  first.titles[0] = "Mine";
  first.params.normal_field = 9;
  first.colours[40] = 0x4E;
  first.AddAtsay({0, 1, 1, 6, "Typed"});
  ASSERT_EQ(LoadBytes(first.Build()), 0);
  // Copies, not references, because the slot is what the second load may change.
  const WindowParameters window = CurrentSlot().window;
  const FormParameters form = CurrentSlot().form;
  FormFileSpec f = EveryKindForm();
  f.window.shadow_dir = 6;
  f.window.shadow_char = 0xB1;
  f.window.shadow_attr = 7;
  f.titles[0] = "Damaged";
  f.params.normal_field = 12;
  f.colours[40] = 0x1F;
  Bytes whole = f.Build();
  const long image = 2L * 20 * 60;
  // Counted back from the end: the image (2 * 20 * 60 = 2400 bytes), the closing word, the object
  // records and the section's start word. The result is the offset of that start word.
  const long objects_at = static_cast<long>(whole.size()) - image - 2 - static_cast<long>(f.objects.size()) - 2;
  const KeepCase& c = GetParam();
  long cut = c.from_end ? static_cast<long>(whole.size()) - c.from_objects : objects_at + c.from_objects;
  boxes.clear();
  ASSERT_EQ(LoadBytes(Bytes(whole.begin(), whole.begin() + cut)), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], kReadError);
  WindowRecord* w = vrecord(EditWindow());
  ASSERT_NE(w, nullptr);
  // Still 30 by 70; the damaged file asks for 20 by 60.
  EXPECT_EQ(w->log_height, 30);
  EXPECT_EQ(w->log_width, 70);
  const WindowParameters& now = CurrentSlot().window;
  EXPECT_EQ(now.log_rows, window.log_rows);
  EXPECT_EQ(now.log_cols, window.log_cols);
  EXPECT_EQ(now.shadow_direction, 0);
  EXPECT_EQ(now.titles[0], "Mine");
  EXPECT_EQ(CurrentSlot().form.normal_field, 9);
  // Entry 40 is one of the user's colours, which a successful load copies into the running map. A
  // failed one may not get that far.
  EXPECT_EQ(kzscreen.attr_map[40], 0x4E);
  if (c.kept) {
    EXPECT_EQ(CurrentSlot().form.atsay_count, form.atsay_count);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Cells(1, 1, 5), "Typed");
    EXPECT_EQ(CurrentSlot().form.atsay_count, 1);
  } else {
    EXPECT_TRUE(empty_usable_form());
  }
}

// A cut 1 byte into the section splits its start word and already costs the form its objects. At 9
// bytes the start word and 7 bytes of the first object are there. Cut 10 bytes before the end, all
// the objects have been read and only the image is short, yet they are dropped too.
const KeepCase kKeepCases[] = {
    {"CutInTheWindowRecord", -252 - 5 - 10, false, true},
    {"CutInTheTitle", -252 - 2, false, true},
    {"CutInsideTheParameterBlock", -100, false, true},
    {"CutAtTheObjectSection", 1, false, false},
    {"CutInsideAnObject", 9, false, false},
    {"CutInTheImage", 10, true, false},
};
INSTANTIATE_TEST_SUITE_P(Reader, FailedLoadKeeps, ::testing::ValuesIn(kKeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The form's window keeping its size, objects outside the damaged file's
// smaller window stay too.
TEST_F(ReaderTest, KeptObjectsOutsideTheFilesWindowStay) {
  FormFileSpec first;
  first.Resize(40, 60);
  // Row 30 exists in this form of 40 rows but not in the sample's window of 20.
  first.AddAtsay({0, 30, 1, 6, "Typed"});
  ASSERT_EQ(LoadBytes(first.Build()), 0);
  ASSERT_EQ(Objects().size(), 1u);
  Bytes whole = EveryKindForm().Build();
  boxes.clear();
  // Cut two bytes after the window record, so the smaller size has been read by the time the load
  // fails.
  ASSERT_EQ(LoadBytes(Bytes(whole.begin(), whole.begin() + 30 + kWindowRecordSize + 2)), -1);
  ASSERT_EQ(Objects().size(), 1u);
  EXPECT_EQ(Cells(30, 1, 5), "Typed");
  EXPECT_EQ(vrecord(EditWindow())->log_height, 40);
}

}  // namespace

namespace {

// A memo's window is checked against its own sizes and the form, never
// against the terminal: these load on a 25-row screen.
struct MemoPlaceCase {
  const char* name;
  int form_rows;
  int row, col;                 // the memo field
  int window_row, window_col;   // its window's stored place
  int window_rows;              // its window's rows
  // False when the file must be refused as corrupted.
  bool loads;
};

class MemoPlace : public ResourceTest, public ::testing::WithParamInterface<MemoPlaceCase> {};

TEST_P(MemoPlace, IsCheckedAgainstTheForm) {
  const MemoPlaceCase& c = GetParam();
  FormFileSpec f;
  f.Resize(c.form_rows, 60);
  FieldSpec m = FieldOf(0, c.row, c.col, "Notes", "<notes>");
  m.kind = 2;
  m.memo_rows = c.window_rows;
  m.memo_screen_row = c.window_row;
  m.memo_screen_col = c.window_col;
  f.AddField(m);
  // Several cases rely on this: row 30 and a window of 30 rows are beyond the screen and must be
  // accepted all the same.
  ASSERT_EQ(kzscreen.rows, 25);
  if (!c.loads) {
    EXPECT_EQ(LoadBytes(f.Build()), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], kCorrupt);
    return;
  }
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  EXPECT_TRUE(boxes.empty());
  auto objects = Objects();
  ASSERT_EQ(objects.size(), 1u);
  ASSERT_TRUE(objects[0]->field && objects[0]->field->memo);
  WindowRecord* w = vrecord(objects[0]->field->memo->window);
  ASSERT_NE(w, nullptr);
  // The stored place is kept as it is, not moved to fit the screen.
  EXPECT_EQ(w->screen_row, c.window_row);
  EXPECT_EQ(w->screen_col, c.window_col);
  EXPECT_EQ(w->phys_height, c.window_rows);
  EXPECT_TRUE(w->options & WO_FRAMED);
  // Loading makes the memo's window but does not show it.
  EXPECT_FALSE(w->options & WO_SHOWN);
}

// The refused cases are the first values outside a form of 20 by 60: row 20, column 60 and a
// height of 21. A window of 30 rows passes because its form has 40.
const MemoPlaceCase kMemoPlaces[] = {
    {"AtRow30OfA40RowForm", 40, 30, 2, 30, 2, 4, true},
    {"AtColumn0WithAFrame", 20, 2, 0, 2, 0, 4, true},
    {"TallerThanTheScreenInATallForm", 40, 1, 2, 1, 2, 30, true},
    {"PlacedBelowTheForm", 20, 2, 2, 20, 2, 4, false},
    {"PlacedRightOfTheForm", 20, 2, 2, 2, 60, 4, false},
    {"TallerThanTheForm", 20, 2, 2, 2, 2, 21, false},
};
INSTANTIATE_TEST_SUITE_P(Reader, MemoPlace, ::testing::ValuesIn(kMemoPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
