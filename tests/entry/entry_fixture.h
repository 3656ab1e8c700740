// A transaction window over the headless screen, and a log of the fields
// the cursor visits (kept by a field entry check).
#pragma once
#include <string>
#include <vector>

#include "casement/entry.h"
#include "tests/support/headless_fixture.h"

class EntryTest : public HeadlessTest {
 public:
  static std::vector<int> visits;
  static std::vector<std::string> calls;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown window of `rows` x `cols` logical cells, `prow` x `pcol` seen,
  // at screen row 2, column 5.
  HWND MakeWindow(int rows = 12, int cols = 60, int prow = 0, int pcol = 0);
  TransactionRecord* Make(int fields, int labels = 0);
  // vread with the visit log; throws Headless::InputExhausted when the
  // typed keys run out.
  int Read(TransactionRecord* t, int release = 0);
  void Keys(std::initializer_list<int> keys);
  void Text(const std::string& s) { screen->type_text(s); }
  // Screen text of the window's logical row, from its column.
  std::string Shown(int row, int col, int len);
  // Reads the typed keys as the standard input routine does, counting in
  // `messages` those read while `text` is on the screen: each a message
  // box the user answered.
  void CountMessages(const std::string& text);
  int messages = 0;

  HWND window = 0;
  TransactionRecord* tr = nullptr;
};
