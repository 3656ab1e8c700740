// Scenes 5 to 9: small live transactions on the introduction window that
// type their sample data by themselves: fields, a ticker, a memo, an atsay
// and a subform.
#include <cstring>
#include <string>

#include "designer/core/ticks.h"
#include "designer/demo/demo_keys.h"
#include "designer/demo/demo_pause.h"
#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_windows.h"
#include "casement/entry.h"
#include "casement/special_fields.h"
#include "casement/input.h"

namespace {

// The panel whose top-left cell is (row, col) emptied.
void blank_panel(int row, int col) {
  // One string as wide as a panel, so that writing it leaves the neighbouring panel's columns
  // alone.
  const std::string blanks(kPanelCols, ' ');
  for (int r = row; r < row + kPanelRows; ++r) vputs(gDemo.intro, r, col, -1, blanks.c_str());
}

// Runs a transaction on the introduction window with the script's keys,
// then frees it.
void run_entry(TransactionRecord* t) {
  // The transaction reads through the feeder, so the caller must have loaded its script with
  // PlayBytes or PlayWords before this.
  t->input = FeedDemoKey;
  vread(t, gDemo.intro, 0);
  // Drops whatever the entry left unread, so that no later reader gets it. A key the user pressed
  // meanwhile is not cleared here; it stays held for the next Pause.
  StopScript();
  SetTypingDelay(2);
}

// Kept at file level so that the template pointers handed to the fields and the ticker stay valid
// throughout a transaction.
const std::string kTemplate18(18, 'X');
const std::string kTemplate60(60, 'X');

}  // namespace

// Writes the text on the panel at column 50, slides the view there and lets the script fill three
// fields. The result of the entry is not looked at: an Esc pressed during the typing is held, and
// the closing Pause returns it.
int FieldsScene() {
  HWND w = gDemo.intro;
  if (!w) return Pause(10);
  for (int i = 0; i < 3; ++i) vputs(w, 2 + i, 52, -1, kFieldsLines[i]);
  SlideViewTo(w, 0, 50);
  if (Pause(14)) return kEscResult;
  vputs(w, 6, 52, -1, kFieldsLine4);
  vputs(w, 7, 56, -1, kFieldsLine5);
  if (Pause(20)) return kEscResult;
  // Each buffer has room for the 18 template characters and a terminating zero.
  char name[19] = {}, title[19] = {}, more[19] = {};
  if (TransactionRecord* t = NewTransaction(3, 0, nullptr, nullptr, nullptr, nullptr)) {
    const char* p = kTemplate18.c_str();
    DefineField(t, 0, STRING, 9, 54, kNamePrompt, 60, 18, p, name, 0);
    DefineField(t, 1, STRING, 10, 54, kTitlePrompt, 60, 18, p, title, 0);
    DefineField(t, 2, STRING, 11, 60, nullptr, 60, 18, p, more, 0);
    PlayBytes(kFieldsScript);
    run_entry(t);
    FreeTransaction(t);
  }
  return Pause(10);
}

// Ends without a pause, so an Esc pressed while the ticker is typed is not reported here; it stays
// held until the first Pause of the next scene takes it.
int TickerScene() {
  HWND w = gDemo.intro;
  if (!w) return 0;
  vputs(w, 16, 52, -1, kTickerLine1);
  vputs(w, 17, 55, -1, kTickerLine2);
  SlideViewTo(w, 15, 50);
  if (Pause(20)) return kEscResult;
  char text[61] = {};
  if (TransactionRecord* t = NewTransaction(1, 0, nullptr, nullptr, nullptr, nullptr)) {
    if (SubformRecord* ticker = NewTicker(t, 0, 22, 58, nullptr, 58, 16, kTemplate60.c_str(), text, 0)) {
      DrawSubform(ticker, w);
      PlayBytes(kTickerScript);
      run_entry(t);
      // The subform goes before the transaction it was created on; the transaction is freed even
      // when no ticker could be made.
      FreeSubform(ticker);
    }
    FreeTransaction(t);
  }
  return 0;
}

int MemoScene() {
  HWND w = gDemo.intro;
  if (!w) return 0;
  // This panel still shows the text of the fields scene, so it is emptied before the new line is
  // written.
  blank_panel(0, 50);
  vputs(w, 2, 52, -1, kMemoLine);
  SlideViewTo(w, 0, 50);
  if (Pause(20)) return kEscResult;
  HWND memo = vcreate(10, 20, 2, 0);
  if (memo <= 0) return 0;
  // Kept in the shared state, where CleanUpDemo looks for windows to drop.
  gDemo.memo = memo;
  vlocate(memo, 1, 1);
  vframe(memo, 2, SINGLEDOUBLEFRAME);
  vtitle(memo, TITLE_TOP, CENTERJUST, 2, kMemoTitle);
  vwordwrap(memo, 1);
  char first[2] = {};
  if (TransactionRecord* t = NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr)) {
    DefineField(t, 0, STRING, 5, 54, nullptr, 54, 1, nullptr, first, 0);
    // The memo field is given the window's record where the string fields are given a character
    // buffer, so the window must live until the transaction is freed.
    DefineField(t, 1, MEMO_FIELD, 3, 54, nullptr, 54, 0, kMemoMarker, vrecord(memo), 0);
    // The memo's text shows in attribute 8 while it is typed.
    EntryAttributes saved = kzentry.attributes;
    // These attributes are global to all entry, hence the copy taken before and put back after the
    // run; without it later transactions would show in attribute 8 too.
    kzentry.attributes.normal[EA_FIELD] = 8;
    kzentry.attributes.normal[EA_CURRENT] = 8;
    PlayBytes(kMemoScript);
    run_entry(t);
    kzentry.attributes = saved;
    FreeTransaction(t);
  }
  DropWindow(gDemo.memo);
  return 0;
}

namespace {

// The atsay takes every attribute from 2 to 16 in turn while the field
// waits for its key.
int cycle_atsay(TransactionRecord*) {
  // Fifteen attributes at 3 ticks each make 45 ticks, about two and a half seconds, during which
  // no scripted key is read.
  for (int attr = 2; attr <= 16; ++attr) {
    vputs(gDemo.intro, 8, 4, attr, kAtsayText);
    WaitTicks(3);
  }
  return 0;
}

}  // namespace

int AtsayScene() {
  HWND w = gDemo.intro;
  if (!w) return Pause(20);
  blank_panel(0, 0);
  for (int i = 0; i < 5; ++i) vputs(w, kAtsayLineRows[i], 2, -1, kAtsayLines[i]);
  SlideViewTo(w, 0, 0);
  if (Pause(80)) return kEscResult;
  char first[2] = {};
  if (TransactionRecord* t = NewTransaction(1, 1, nullptr, nullptr, nullptr, nullptr)) {
    DefineField(t, 0, STRING, 10, 4, nullptr, 4, 1, nullptr, first, 0);
    // The atsay itself stands at (4, 1); the callback writes its text again
    // lower down, in one attribute after the other.
    SetLabel(t, 0, 4, 1, 8, kAtsayText);
    // Must be set before run_entry, which does not return until the transaction has ended.
    t->field_entry_check = cycle_atsay;
    PlayBytes("\r");
    run_entry(t);
    FreeTransaction(t);
  }
  return Pause(20);
}

int SubformScene() {
  HWND w = gDemo.intro;
  if (!w) return Pause(10);
  blank_panel(kPanelRows, 0);
  for (int i = 0; i < 3; ++i) vputs(w, 15 + i, 2, -1, kSubformLines[i]);
  SlideViewTo(w, 15, 0);
  if (Pause(30)) return kEscResult;
  char first[2] = {};
  // Zero-filled and one byte longer than the strncpy limits below, so that a name cut at 10
  // characters or an average cut at 3 still ends in a zero.
  char names[14][11] = {}, averages[14][4] = {};
  int16_t home_runs[14] = {};
  // One pointer more than there are players: entries 0 to 13 are filled and the fifteenth stays
  // null. They point into the local arrays above, which therefore have to outlive the subform.
  const void* name_values[15] = {}, *average_values[15] = {}, *run_values[15] = {};
  for (int i = 0; i < 14; ++i) {
    std::strncpy(names[i], kPlayers[i].name, 10);
    std::strncpy(averages[i], kPlayers[i].average, 3);
    home_runs[i] = static_cast<int16_t>(kPlayers[i].home_runs);
    name_values[i] = names[i];
    average_values[i] = averages[i];
    run_values[i] = &home_runs[i];
  }
  if (TransactionRecord* t = NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr)) {
    DefineField(t, 0, STRING, 17, 40, nullptr, 40, 1, nullptr, first, 0);
    if (SubformRecord* s = NewSubform(t, 18, 7, 12, 14, 30, 1)) {
      SetSubformFrame(s, DOUBLEFRAME, 9);
      SetSubformTitle(s, 1, 0, 0, -1);
      SubformItem* player = AddSubformItem(STRING, -1, "XXXXXXXXXX", kPlayerTitle, s);
      SubformItem* average = AddSubformItem(STRING, -1, ".XXX", kAverageTitle, s);
      SubformItem* runs = AddSubformItem(INTEGER, -1, "99", kHomeRunsTitle, s);
      // With an item missing the entry is skipped, but the subform and the transaction are still
      // freed.
      if (player && average && runs) {
        SetItemValues(player, name_values);
        SetItemValues(average, average_values);
        SetItemValues(runs, run_values);
        DrawSubform(s, w);
        // Enter and Down have waits of their own in the feeder, so this delay applies only to the
        // closing Ctrl+Enter: 20 + 14 * 4 + 10 = 86 ticks for the whole script.
        SetTypingDelay(10);
        PlayWords({{KEY_ENTER}, {KEY_DOWN, 14}, {KEY_CTRL_ENTER}});
        run_entry(t);
      }
      FreeSubform(s);
    }
    FreeTransaction(t);
  }
  return Pause(10);
}
