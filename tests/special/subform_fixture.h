// Common set-up for subform, ticker and memo tests: a transaction of one
// or more fields in a shown window over the headless screen.
#pragma once
#include <string>

#include "casement/entry.h"
#include "lib/entry/subform_internal.h"
#include "tests/support/headless_fixture.h"

class SpecialFieldTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetEntryState();
    window = vcreate(20, 70, 1, 0);
    vlocate(window, 2, 4);
    vshow(window, 1, 1);
    t = NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    if (s) FreeSubform(s);
    if (t) FreeTransaction(t);
    HeadlessTest::TearDown();
  }
  // A subform with items of width 5 (three STRING items by default).
  SubformRecord* MakeSubform(int screen_rows, int max_rows, int items = 3, uint16_t options = 0,
                             bool replace = true) {
    s = NewSubform(t, 1, 2, screen_rows, max_rows, 40, 0);
    if (!s) return nullptr;
    if (replace) s->options = options;
    for (int i = 0; i < items; ++i) AddSubformItem(STRING, -1, "XXXXX", nullptr, s);
    return s;
  }
  // Item number (0 = first) and data row of the current cell.
  std::pair<int, int> Where() const {
    const SubformCell* c = s->current_cell;
    int n = 0;
    for (const SubformItem* i = s->first_item; i != c->item; i = i->next) ++n;
    return {n, sub::data_row(s, c)};
  }
  void SetCurrent(int item, int row) {
    SubformCell* c = s->first_item->first_cell;
    for (int i = 0; i < item; ++i) c = c->right;
    for (int r = 0; r < row; ++r) c = c->below;
    s->current_cell = c;
  }
  static std::string CellText(const SubformCell* c) { return static_cast<const char*>(c->value); }

  HWND window = 0;
  TransactionRecord* t = nullptr;
  SubformRecord* s = nullptr;
};
