/*
 * Builds a dialog with one entry field, check boxes, radio buttons and two push buttons, then
 * drives it from a script. SetUp creates the window and the transaction first, since the control
 * groups are made on that transaction. Run queues a whole script before its single vread call, so
 * the dialog meets input that is already waiting. The groups, the transaction and the bound
 * variables are shared with the tests through the fixture's members.
 */
#include "tests/dialogs/sample_dialog.h"

#include "casement/entry.h"
#include "casement/input.h"

void SampleDialog::SetUp() {
  HeadlessTest::SetUp();
  // Each test starts with fresh input: no button held from the last one.
  kzinput = InputState{};
  kzentry.events_ready = false;
  ResetEntryState();
  window = vcreate(11, 36, 1, 0);
  ASSERT_GT(window, 0);
  vlocate(window, 3, 10);
  vframe(window, 1, DOUBLEFRAME);
  vshow(window, 1, 0);
  t = NewTransaction(4, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(DefineField(t, 0, STRING, 1, 2, "Name:", 8, 10, nullptr, name, 0), 0);
  t->fields[0].flags |= FF_EXTERNAL;

  checks = NewControlGroup(t, 1);
  ASSERT_NE(checks, nullptr);
  Control* a = AddControl("[ ] Alpha", 'A', 1, CHECKBOX, 3, kCheckCol, nullptr, checks, &alpha, nullptr);
  ASSERT_NE(AddControl("[ ] Beta", 'B', 1, CHECKBOX, 4, kCheckCol, a, checks, &beta, nullptr), nullptr);
  // No accelerator: keys without a character must never press it.
  ASSERT_NE(AddControl("[ ] Gamma", 0, 1, CHECKBOX, 5, kCheckCol, a, checks, &gamma, nullptr), nullptr);

  radios = NewControlGroup(t, 2);
  ASSERT_NE(radios, nullptr);
  Control* r = AddControl("( ) Red", 'R', 1, RADIOBUTTON, 3, kRadioCol, nullptr, radios, &red, nullptr);
  ASSERT_NE(AddControl("( ) Green", 'G', 1, RADIOBUTTON, 4, kRadioCol, r, radios, &green, nullptr), nullptr);
  // Blue has the same accelerator as Beta in the check box group, so the letter alone does not
  // tell the two apart.
  ASSERT_NE(AddControl("( ) Blue", 'B', 1, RADIOBUTTON, 5, kRadioCol, r, radios, &blue, nullptr), nullptr);

  buttons = NewControlGroup(t, 3);
  ASSERT_NE(buttons, nullptr);
  ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, kButtonRow, kOkCol, nullptr, buttons, nullptr, AcceptButton);
  cancel = AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, kButtonRow, kCancelCol, ok, buttons, nullptr, CancelButton);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  // Must stay below the two asserts, which stop SetUp before a null ok is dereferenced.
  ok->state |= CS_MARKED;
}

void SampleDialog::TearDown() {
  // A failed assert in SetUp still leads here, with the later pointers null, hence the checks. The
  // groups go before the transaction they were made on.
  if (checks) FreeControlGroup(checks);
  if (radios) FreeControlGroup(radios);
  if (buttons) FreeControlGroup(buttons);
  if (t) FreeTransaction(t);
  HeadlessTest::TearDown();
}

int SampleDialog::Run(const std::vector<DialogStep>& script) {
  WindowRecord* r = vrecord(window);
  for (const DialogStep& s : script) {
    // Key() leaves row at -1, so row 0 still counts as a click.
    if (s.row < 0) {
      screen->type_key(static_cast<uint16_t>(s.key));
    } else {
      // Script cells count from the window's origin, so the origin is added to get screen cells.
      screen->queue_mouse(r->screen_row + s.row, r->screen_col + s.col, MB_LEFT);
      screen->queue_mouse(r->screen_row + s.row, r->screen_col + s.col, 0);
    }
  }
  screen->set_starve_limit(2000);
  return vread(t, window, 0);
}
