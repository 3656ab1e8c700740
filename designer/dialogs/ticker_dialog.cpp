// The ticker field definition dialog: name, both widths, options and the
// picture.
#include "designer/dialogs/ticker_dialog.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "designer/core/designer_hooks.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/dialog.h"

namespace {

constexpr int kTickerRows = 14, kTickerCols = 76;
constexpr int kTickerScreenRow = 7, kTickerScreenCol = 2;
constexpr int kTickerHelpTopic = 19;
// Ghost is read from either of the two top bits and stored in the lower;
// the library has no name for them. Its box keeps its value in Clear
// Window's place among the sixteen.
constexpr uint16_t kTickerGhostBits = 0xC000, kTickerGhostBit = 0x4000;
// Rows follow the same layout as kItemFlagBoxes, but the last one reads two bits and stores one,
// and brings its own label and accelerator.
const FlagBox kTickerBoxes[] = {
    {kSkipFieldFlag, FF_SKIP, FF_SKIP, 9, 3},
    {kRightJustifyFlag, FF_RIGHTJUST, FF_RIGHTJUST, 10, 3},
    {kMandatoryFlag, FF_MANDATORY, FF_MANDATORY, 11, 3},
    {kNoEchoFlag, FF_NOECHO, FF_NOECHO, 12, 3},
    {kUsePreviousFlag, FF_USEPREVIOUS, FF_USEPREVIOUS, 9, 23},
    {kStripPictureFlag, FF_STRIP, FF_STRIP, 10, 23},
    {kUseExternalFlag, FF_EXTERNAL, FF_EXTERNAL, 11, 23},
    {kClearWindowFlag, kTickerGhostBits, kTickerGhostBit, 12, 23, "[ ] Ghost", 'G'},
};
constexpr int kTickerBoxCount = sizeof kTickerBoxes / sizeof kTickerBoxes[0];

// Lives on the stack of DefineTickerDialog for one run; entries, boxes and button handlers all
// work on it directly.
struct Dialog {
  char name[32] = {};
  int16_t checks[16] = {};
  int16_t mode = 0;  // the chosen picture definition mode
  TransactionRecord* t = nullptr;
  TickerWork work;
};

// Used both to define the entry and to refresh it after a builder, so the two cannot drift apart.
constexpr int kMaxField = 2;

// A picture mode's button runs its builder; a builder that changed the
// maximum width shows the new value in its entry.
ControlAction picture_builder(Dialog& d, int (*builder)(TickerWork&)) {
  // The builder's result is not needed: a failed or cancelled builder leaves max_changed as it
  // was.
  return [&d, builder](Control*) {
    builder(d.work);
    TickerWork& k = d.work;
    if (k.max_changed && d.t) {
      // Reset at once, so that a later builder which keeps the width does not refresh the entry
      // again.
      k.max_changed = 0;
      StoreChosenValue(d.t, kMaxField, k.max_width);
    }
    return 0;
  };
}

// Runs on OK. The first test that fails shows its message and returns 0; 1 means that all of them
// passed.
int ticker_ok_check(Dialog& d) {
  TickerWork& k = d.work;
  FormObject* o = k.ticker;
  FieldDetail* f = o->field;
  if (k.screen_width > k.max_width) {
    ShowMessageBox(kTickerMaxLessThanScreen);
    return 0;
  }
  if (!f->picture || !f->picture[0]) {
    ShowMessageBox(kTickerPictureMissing);
    return 0;
  }
  // The width typed in the dialog is put on the object before the placement tests, as the window
  // test below reads it from there. It stays there after a refusal, and DefineTickerDialog puts
  // the old one back on cancel.
  o->width = k.screen_width;
  if (Overlaps(o, o->row, o->column, true)) {
    ShowMessageBox(kTickerOverlaps);
    return 0;
  }
  WindowRecord* w = vrecord(EditWindow());
  // At column 70 in a window 80 wide, a width of 10 still fits and 11 is refused. Without a window
  // record the test is skipped.
  if (w && o->column + o->width > w->log_width) {
    ShowMessageBox(kTickerBeyondWindow);
    return 0;
  }
  // The builders apply the same limit, but the width can be typed again after a picture was built.
  if (k.screen_width > 76) {
    ShowMessageBox(kTickerOnscreenTooLargeManual);
    return 0;
  }
  return 1;
}

bool ticker_build(Dialog& d, DialogParts& b) {
  TickerWork& k = d.work;
  int attr = settings().colour(ColourRole::DialogWindow);
  // Six fields and five labels: entries at 0 to 2, then the groups for the boxes, the picture
  // modes and the buttons at 3 to 5.
  b.t = d.t = NewTransaction(
      6, 5, nullptr, nullptr, [&d](TransactionRecord*) { return ticker_ok_check(d); }, up::DialogHelp);
  if (!b.t) return false;
  const DialogEntry entries[] = {
      {0, STRING, 2, 2, 31, nullptr, d.name},
      {1, INTEGER, 4, 2, 5, "99999", &k.screen_width},
      {kMaxField, INTEGER, 6, 2, 5, "99999", &k.max_width},
  };
  if (!AddEntries(b.t, entries, 3)) return false;
  // Values that are already there, as on a change, do not need the flag; it is set just for
  // entries that start out empty or zero.
  if (!d.name[0]) b.t->fields[0].flags |= FF_MANDATORY;
  if (k.screen_width == 0) b.t->fields[1].flags |= FF_MANDATORY;
  if (k.max_width == 0) b.t->fields[kMaxField].flags |= FF_MANDATORY;
  const DialogLabel labels[] = {
      {1, 2, "Ticker Object Name (Mandatory):"}, {3, 2, "Width of Ticker on Screen (Mandatory):"},
      {5, 2, "Max Width of Ticker (Mandatory):"}, {8, 1, "Field Attributes:"},
      {1, 44, "Picture Definition Mode"},
  };
  AddLabels(b.t, 0, labels, 5, attr);
  ControlGroup* boxes = b.Group(3);
  // Each group is asked for only if the one before it was made, so testing the last pointer covers
  // all three.
  ControlGroup* modes = boxes ? b.Group(4) : nullptr;
  ControlGroup* buttons = modes ? b.Group(5) : nullptr;
  if (!buttons || !AddFlagBoxes(boxes, kTickerBoxes, kTickerBoxCount, d.checks)) return false;
  Control* manual = AddControl("( ) Manual", 'M', 1, RADIOBUTTON, 2, 46, nullptr, modes, &d.mode,
                               picture_builder(d, ManualPicture));
  if (!manual) return false;
  if (!AddControl("( ) Repeated Character", 'C', 1, RADIOBUTTON, 3, 46, manual, modes, nullptr,
                  picture_builder(d, RepeatedCharacterPicture)))
    return false;
  if (!AddControl("( ) Repeated Template", 'T', 1, RADIOBUTTON, 4, 46, manual, modes, nullptr,
                  picture_builder(d, RepeatedTemplatePicture)))
    return false;
  // Manual starts out as the chosen mode, and the group starts on it.
  manual->state |= CS_MARKED;
  modes->current = manual;
  return AddOkCancel(buttons, 10, 46, 61);
}

// Null is returned both for a null source and for a failed allocation; ok turns false only in the
// second case. The caller owns the copy.
char* ticker_copy_text(const char* s, bool& ok) {
  if (!s) return nullptr;
  char* c = new (std::nothrow) char[std::strlen(s) + 1];
  if (!c) ok = false;
  else std::strcpy(c, s);
  return c;
}

}  // namespace

int DefineTickerDialog(int mode) {
  FormObject* o = CurrentSlot().typing;
  if (!o || o->kind != TICKER || !o->field) return -1;
  FieldDetail* f = o->field;
  Dialog d;
  TickerWork& k = d.work;
  k.ticker = o;
  // Cancel gives the ticker back the picture it had.
  bool ok = true;
  // A copy is needed, not just the pointer, because a builder deletes the ticker's picture and
  // puts a new one in its place while the dialog is still open.
  char* kept = ticker_copy_text(f->picture, ok);
  if (!ok) {
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  // The maximum width is not read from a field of its own: it is the length of the picture, so a
  // six-character picture gives 6.
  if (f->picture) {
    k.max_width = static_cast<int16_t>(std::strlen(f->picture));
  } else {
    k.max_width = 0;
  }
  // For any other mode the name stays empty and the screen width 0, which makes ticker_build mark
  // both as mandatory.
  if (mode == 3) {
    std::snprintf(d.name, sizeof d.name, "%s", o->name);
    k.screen_width = f->screen_width;
    ReadFlagBoxes(kTickerBoxes, kTickerBoxCount, f->flags, d.checks);
  } else {
    DefaultCheckValues(d.checks);
  }
  // Saved because ticker_ok_check writes to the width before the dialog is confirmed.
  int16_t width_before = o->width;
  int rc = RunDialog(
      kTickerHelpTopic,
      [] { return OpenDefinitionWindow(kTickerRows, kTickerCols, kTickerScreenRow, kTickerScreenCol); },
      [&](DialogParts& b, HWND) { return ticker_build(d, b); });
  // Whichever picture the ticker holds now is freed, and the saved copy becomes its own; kept must
  // not be freed on this path.
  if (rc != KZSUCCESS) {
    delete[] f->picture;
    f->picture = kept;
    o->width = width_before;
    return -1;
  }
  delete[] kept;
  f->flags = WriteFlagBoxes(kTickerBoxes, kTickerBoxCount, f->flags, d.checks);
  f->screen_width = k.screen_width;
  o->width = k.screen_width;
  std::snprintf(o->name, sizeof o->name, "%s", d.name);
  return 1;
}
