// The help file reader as tables: good records and each malformation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "designer/shell/help_file.h"

namespace {

// A record is a name line, its text and an empty line. `text` is also compared when `found` is
// false, since a failed search still returns the text it read last.
struct ReadCase {
  const char* name;
  std::string file;
  std::string topic;
  bool found;
  std::string text;
};

class Reader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reader, FindsTheRecord) {
  const ReadCase& c = GetParam();
  HelpLookup r = FindHelpTopicIn(c.file, c.topic);
  EXPECT_EQ(r.found, c.found);
  EXPECT_EQ(r.text, c.text);
}

const std::string kTwo = "First\nT1\nline a\nline b\n\nSecond\nT2\nonly\n\n";

// CR, LF and the pair each count as one line end. A line with a single blank is not empty, so
// "A\nx\n \nB\ny\n\n" is one record, A, and B is not found. A missing topic gives the last
// record's text, "y", but a closing empty line leads to one more, empty read and gives "". The
// Ctrl-Z literal is split because the B after it would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Reader,
    ::testing::Values(
        ReadCase{"first_record", kTwo, "First", true, "T1\nline a\nline b"},
        ReadCase{"second_record", kTwo, "Second", true, "T2\nonly"},
        ReadCase{"crlf_line_ends", "A\r\nx\r\ny\r\n\r\nB\r\nz\r\n\r\n", "B", true, "z"},
        ReadCase{"lone_cr_is_a_line_end", "A\rx\r\rB\rz\r", "B", true, "z"},
        ReadCase{"no_end_marker", "A\nx\nB\ny", "A", true, "x\nB\ny"},
        ReadCase{"last_record_without_final_newline", "A\nx\n\nB\ny", "B", true, "y"},
        ReadCase{"absent_topic_gives_last_text_not_found", "A\nx\n\nB\ny\n", "C", false, "y"},
        ReadCase{"absent_topic_after_closing_empty_line", "A\nx\n\nB\ny\n\n", "C", false, ""},
        ReadCase{"empty_file", "", "A", false, ""},
        ReadCase{"only_line_ends", "\n\n\n\n", "A", false, ""},
        ReadCase{"blank_line_does_not_separate", "A\nx\n \nB\ny\n\n", "B", false, ""},
        ReadCase{"blank_line_stays_in_text", "A\nx\n \nB\ny\n\n", "A", true, "x\n \nB\ny"},
        ReadCase{"trailing_blank_in_name_does_not_match", "A \nx\n", "A", false, "x"},
        ReadCase{"case_counts", "edit\nx\n\n", "Edit", false, ""},
        ReadCase{"record_without_text", "A\n\nB\ny\n\n", "A", true, ""},
        ReadCase{"ctrl_z_ends_the_file", "A\nx\n\x1A" "B\ny\n", "B", false, "x"},
        ReadCase{"nul_bytes_kept_in_text", std::string("A\nx\0y\n\n", 7), "A", true, std::string("x\0y", 3)}));

// Names longer than 81 characters: the rest of the line begins the text.
TEST(ReaderLongName, RestOfTheNameLineStartsTheText) {
  // The name takes its full 81 characters and leaves "tail" unread, so that becomes the first line
  // of the text.
  std::string name(81, 'N');
  HelpLookup r = FindHelpTopicIn(name + "tail\nmore\n\n", name);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.text, "tail\nmore");
}

TEST(ReaderLongName, ExactlyEightyOneCharactersKeepTheirLineEnd) {
  std::string name(81, 'N');
  // A name of just 81 characters must still take its line end with it; left unread, it would look
  // like the empty line that closes the record.
  HelpLookup r = FindHelpTopicIn(name + "\ntext\n\n", name);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.text, "text");
}

TEST(ReaderLongName, EightyTwoCharactersNeverMatch) {
  std::string name(82, 'N');
  // Only 81 characters are read as the name, so it can never equal a topic of 82.
  EXPECT_FALSE(FindHelpTopicIn(name + "\ntext\n\n", name).found);
}

// A text of more than 1024 characters is cut after its 1024th; the rest of
// the file is read from there as the next record.
TEST(ReaderLimit, LongTextIsCutAndTheRestIsTheNextRecord) {
  std::string body(1024, 'x');
  // No line end stands between the last x and B. The cut alone makes "B" the next name, and
  // reading falls back into step from there.
  std::string file = "A\n" + body + "B\nafter\n\nC\nc\n\n";
  HelpLookup a = FindHelpTopicIn(file, "A");
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.text.size(), 1024u);
  EXPECT_EQ(a.text, body);
  HelpLookup b = FindHelpTopicIn(file, "B");
  EXPECT_TRUE(b.found);
  EXPECT_EQ(b.text, "after");
  EXPECT_EQ(FindHelpTopicIn(file, "C").text, "c");
}

TEST(ReaderLimit, LineEndsCountTowardsTheLimit) {
  // The body is 367 lines of "ab", 1101 characters with line ends but only 734 letters. A limit
  // that counted letters alone would let it all through.
  std::string body;
  while (body.size() < 1100) body += "ab\n";
  HelpLookup r = FindHelpTopicIn("A\n" + body + "\n", "A");
  EXPECT_LE(r.text.size(), 1024u);
  EXPECT_GE(r.text.size(), 1023u);
}

TEST(ReaderLimit, HugeFileWithoutLineEndsEnds) {
  // Names and texts both fill up here without meeting a line end, so each read has to move forward
  // for the search to reach the end of the file.
  std::string file(200000, 'q');
  HelpLookup r = FindHelpTopicIn(file, "A");
  EXPECT_FALSE(r.found);
  EXPECT_LE(r.text.size(), 1024u);
}

// The file itself: missing, and present.
TEST(ReaderFile, MissingFileIsAFileError) {
  HelpLookup r;
  // The return value tells whether the file could be read, and `found` whether it holds the topic.
  // An empty or null path counts as a missing file.
  EXPECT_FALSE(ReadHelpTopic("/nonexistent-dir-for-help/qx.hlp", "A", r));
  EXPECT_FALSE(ReadHelpTopic("", "A", r));
  EXPECT_FALSE(ReadHelpTopic(nullptr, "A", r));
}

// An endless device, a FIFO nobody writes to or a directory in place of
// the help file: no help file, at once (neither an endless read nor a
// wait in open).
TEST(ReaderFile, OnlyARegularFileIsAHelpFile) {
  std::string fifo = ::testing::TempDir() + "help_reader_fifo.hlp";
  // A FIFO left by an earlier run would make mkfifo fail.
  std::remove(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {std::string("/dev/zero"), std::string("/dev/null"), fifo,
                                  ::testing::TempDir()}) {
    HelpLookup r;
    EXPECT_FALSE(ReadHelpTopic(name.c_str(), "A", r)) << name;
  }
  std::remove(fifo.c_str());
}

TEST(ReaderFile, ReadsFromDisk) {
  std::string path = ::testing::TempDir() + "help_reader_test.hlp";
  {
    // The inner block closes the stream, so the file is complete on disk before it is read.
    std::ofstream f(path, std::ios::binary);
    // Big's text takes 1020 z's after its "Big" line. The next record takes 81 as its name and
    // 1024 as text, and the last takes 81 and 794, up to the empty line, so A is still found as a
    // name.
    std::string big(3000, 'z');
    f << "Big\nBig\n" << big << "\n\nA\nT\nhello\n\n";
  }
  HelpLookup r;
  ASSERT_TRUE(ReadHelpTopic(path.c_str(), "A", r));
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.text, "T\nhello");
  std::remove(path.c_str());
}

}  // namespace
