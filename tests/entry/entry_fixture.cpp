/*
 * Sets up an entry test: a window on the headless screen, a transaction over it and the keys to
 * type. Make opens a default window if there is none and installs LogVisit, whose static log
 * outlives each test and so is emptied in SetUp. Read then runs vread on what was built.
 */
#include "tests/entry/entry_fixture.h"

#include "tests/support/designer_run.h"

std::vector<int> EntryTest::visits;
std::vector<std::string> EntryTest::calls;

namespace {

int LogVisit(TransactionRecord* t) {
  EntryTest::visits.push_back(t->current_field);
  return 0;
}

}  // namespace

void EntryTest::SetUp() {
  HeadlessTest::SetUp();
  screen->set_starve_limit(200);
  ResetEntryState();
  visits.clear();
  calls.clear();
}

void EntryTest::TearDown() {
  if (tr) FreeTransaction(tr);
  tr = nullptr;
  HeadlessTest::TearDown();
}

HWND EntryTest::MakeWindow(int rows, int cols, int prow, int pcol) {
  window = vcreate(rows, cols, 7, 1);
  if (prow > 0) vview(window, prow, pcol, 0, 0);
  vlocate(window, 2, 5);
  vshow(window, 1, 1);
  return window;
}

TransactionRecord* EntryTest::Make(int fields, int labels) {
  if (!window) MakeWindow();
  tr = NewTransaction(fields, labels, nullptr, nullptr, nullptr, nullptr);
  tr->field_entry_check = LogVisit;
  return tr;
}

int EntryTest::Read(TransactionRecord* t, int release) {
  int r = vread(t, window, release);
  // With release set, tr is dropped here so that TearDown does not free it again.
  if (release) tr = nullptr;
  return r;
}

void EntryTest::Keys(std::initializer_list<int> keys) {
  for (int k : keys) screen->type_key(static_cast<uint16_t>(k));
}

std::string EntryTest::Shown(int row, int col, int len) {
  WindowRecord* w = vrecord(window);
  // With the window at screen row 2 and view_row 25, logical row 30 is read from screen row 2 + 30
  // - 25 = 7.
  std::string s = screen->text(w->screen_row + row - w->view_row, w->screen_col + col - w->view_col, len);
  for (char& c : s)
    if (c == 0) c = ' ';  // a cleared cell holds the window's clear character 0
  return s;
}

void EntryTest::CountMessages(const std::string& text) {
  tr->input = [this, text](void* argument, TransactionRecord* t) {
    if (ScreenContains(*screen, text)) ++messages;
    return StandardInput(argument, t);
  };
}
