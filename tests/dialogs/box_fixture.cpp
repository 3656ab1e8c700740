#include "tests/dialogs/box_fixture.h"

#include "designer/dialogs/message_box.h"
#include "designer/core/settings.h"
#include "casement/transaction.h"
#include "casement/input.h"

namespace {

plat::Headless* snapshot_screen = nullptr;

// A control-group routine of the first hook key: it sees the box fully
// drawn, while it waits for the user.
int TakeSnapshot(TransactionRecord*, int) {
  BoxTest::Snapshot s;
  for (int row = 0; row < 25; ++row) {
    // A NUL cell shows as a blank.
    std::string text = snapshot_screen->row_text(row);
    for (char& c : text)
      if (c == '\0') c = ' ';
    s.chars.push_back(text);
    std::vector<uint8_t> colours;
    for (int col = 0; col < 80; ++col) colours.push_back(snapshot_screen->colour_at(row, col));
    s.colours.push_back(colours);
  }
  s.cursor_row = snapshot_screen->cursor_row();
  s.cursor_col = snapshot_screen->cursor_col();
  BoxTest::snapshots().push_back(s);
  return 0;
}

}  // namespace

std::vector<BoxTest::Snapshot>& BoxTest::snapshots() {
  static std::vector<Snapshot> all;
  return all;
}

void BoxTest::SetUp() {
  HeadlessTest::SetUp();
  // Each test starts with fresh input: no button held from the last one.
  kzinput = InputState{};
  kzentry.events_ready = false;
  ResetEntryState();
  LoadDefaults(true, 25);
  snapshots().clear();
  snapshot_screen = screen;
  kzentry.hooks[0].control_group = TakeSnapshot;
  ASSERT_GT(CreateMessageWindow(), 0);
  screen->set_starve_limit(2000);
}

void BoxTest::TearDown() {
  ResetEntryState();
  HeadlessTest::TearDown();
  ForgetMessageWindow();
}

void BoxTest::Type(const std::vector<int>& keys) {
  for (int k : keys) screen->type_key(static_cast<uint16_t>(k));
}

void BoxTest::ClickAt(int row, int col) {
  screen->queue_mouse(row, col, MB_LEFT);
  screen->queue_mouse(row, col, 0);
}
