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
#include "designer/dialogs/definition_window.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/message_box.h"
#include "lib/menus/dialog.h"

TickerWork& Ticker() {
  static TickerWork w;
  return w;
}

namespace {

constexpr int kRows = 14, kCols = 76;
constexpr int kScreenRow = 7, kScreenCol = 2;
constexpr int kHelpTopic = 19;
constexpr uint16_t kGhostBits = 0xC000;

struct TickerBox {
  const char* label;
  char accelerator;
  uint16_t bits;  // of the field's flag word
  int index;      // into the check-box values
  int row, col;
};
const TickerBox kBoxes[] = {
    {"[ ] Skip Field", 'S', 0x0001, 0, 9, 3},     {"[ ] Right Justify", 'R', 0x0002, 1, 10, 3},
    {"[ ] Mandatory", 'M', 0x0004, 2, 11, 3},     {"[ ] No Echo", 'N', 0x0080, 5, 12, 3},
    {"[ ] Use Previous", 'U', 0x0100, 6, 9, 23},  {"[ ] Strip Picture", 'S', 0x0200, 7, 10, 23},
    {"[ ] Use External", 'U', 0x0400, 8, 11, 23}, {"[ ] Ghost", 'G', kGhostBits, 12, 12, 23},
};

struct Dialog {
  char name[32] = {};
  int16_t checks[16] = {};
  int16_t mode = 0;  // the chosen picture definition mode
  TransactionRecord* t = nullptr;
  HWND window = 0;
};
Dialog* gDialog = nullptr;

constexpr int kMaxField = 2;

// A builder changed the maximum width: its entry shows the new value.
void show_max_width() {
  TickerWork& k = Ticker();
  if (!k.max_changed || !gDialog || !gDialog->t) return;
  k.max_changed = 0;
  StoreChosenValue(gDialog->t, kMaxField, k.max_width);
}

template <int (*Builder)()>
int build_picture(Control*) {
  Builder();
  show_max_width();
  return 0;
}

int ok_check(TransactionRecord*) {
  TickerWork& k = Ticker();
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
  o->width = k.screen_width;
  if (Overlaps(o, o->row, o->column, true)) {
    ShowMessageBox(kTickerOverlaps);
    return 0;
  }
  WindowRecord* w = vrecord(EditWindow());
  if (w && o->column + o->width > w->log_width) {
    ShowMessageBox(kTickerBeyondWindow);
    return 0;
  }
  if (k.screen_width > 76) {
    ShowMessageBox(kTickerOnscreenTooLargeManual);
    return 0;
  }
  return 1;
}

struct Built {
  TransactionRecord* t = nullptr;
  ControlGroup* groups[3] = {};
};

void free_built(Built& b) {
  for (ControlGroup* g : b.groups)
    if (g) FreeControlGroup(g);
  if (b.t) FreeTransaction(b.t);
  b = Built{};
}

bool build(Dialog& d, Built& b) {
  TickerWork& k = Ticker();
  int attr = settings().colour(ColourRole::DialogWindow);
  b.t = NewTransaction(6, 5, nullptr, nullptr, ok_check, up::DialogHelp);
  if (!b.t) return false;
  if (DefineField(b.t, 0, STRING, 2, 2, nullptr, 2, 31, nullptr, d.name, 0) < 0) return false;
  if (DefineField(b.t, 1, INTEGER, 4, 2, nullptr, 2, 5, "99999", &k.screen_width, 0) < 0) return false;
  if (DefineField(b.t, kMaxField, INTEGER, 6, 2, nullptr, 2, 5, "99999", &k.max_width, 0) < 0) return false;
  for (int i = 0; i < 3; ++i) b.t->fields[i].flags |= FF_EXTERNAL;
  if (!d.name[0]) b.t->fields[0].flags |= FF_MANDATORY;
  if (k.screen_width == 0) b.t->fields[1].flags |= FF_MANDATORY;
  if (k.max_width == 0) b.t->fields[kMaxField].flags |= FF_MANDATORY;
  SetLabel(b.t, 0, 1, 2, attr, "Ticker Object Name (Mandatory):");
  SetLabel(b.t, 1, 3, 2, attr, "Width of Ticker on Screen (Mandatory):");
  SetLabel(b.t, 2, 5, 2, attr, "Max Width of Ticker (Mandatory):");
  SetLabel(b.t, 3, 8, 1, attr, "Field Attributes:");
  SetLabel(b.t, 4, 1, 44, attr, "Picture Definition Mode");
  for (int i = 0; i < 3; ++i) {
    b.groups[i] = NewControlGroup(b.t, 3 + i);
    if (!b.groups[i]) return false;
    UseDefinitionColours(b.groups[i]);
  }
  // One set, so that every accelerator reaches its box from any of them.
  Control* set = nullptr;
  for (const TickerBox& box : kBoxes) {
    Control* c = AddControl(box.label, box.accelerator, 1, CHECKBOX, box.row, box.col, set, b.groups[0],
                            &d.checks[box.index], nullptr);
    if (!c) return false;
    if (!set) set = c;
  }
  Control* manual = AddControl("( ) Manual", 'M', 1, RADIOBUTTON, 2, 46, nullptr, b.groups[1], &d.mode,
                               build_picture<ManualPicture>);
  if (!manual) return false;
  if (!AddControl("( ) Repeated Character", 'C', 1, RADIOBUTTON, 3, 46, manual, b.groups[1], nullptr,
                  build_picture<RepeatedCharacterPicture>))
    return false;
  if (!AddControl("( ) Repeated Template", 'T', 1, RADIOBUTTON, 4, 46, manual, b.groups[1], nullptr,
                  build_picture<RepeatedTemplatePicture>))
    return false;
  manual->state |= CS_MARKED;
  b.groups[1]->current = manual;
  Control* ok = AddControl("   OK   ", 'O', 3, PUSHBUTTON, 10, 46, nullptr, b.groups[2], nullptr, AcceptButton);
  if (!ok) return false;
  if (!AddControl(" CANCEL ", 'C', 1, PUSHBUTTON, 10, 61, ok, b.groups[2], nullptr, CancelButton)) return false;
  ok->state |= CS_MARKED;
  b.groups[2]->current = ok;
  return true;
}

char* copy_text(const char* s, bool& ok) {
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
  TickerWork& k = Ticker();
  k = TickerWork{};
  k.ticker = o;
  Dialog d;
  // Cancel gives the ticker back the picture it had.
  bool ok = true;
  char* kept = copy_text(f->picture, ok);
  if (!ok) {
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  if (f->picture) {
    k.max_width = static_cast<int16_t>(std::strlen(f->picture));
  } else {
    k.max_width = 0;
  }
  if (mode == 3) {
    std::snprintf(d.name, sizeof d.name, "%s", o->name);
    k.screen_width = f->screen_width;
    for (const TickerBox& box : kBoxes) d.checks[box.index] = (f->flags & box.bits) != 0;
  } else {
    DefaultCheckValues(d.checks);
  }
  int16_t width_before = o->width;
  auto put_back = [&] {
    delete[] f->picture;
    f->picture = kept;
    o->width = width_before;
  };
  UseDialogColours(0);
  HWND w = OpenDefinitionWindow(kRows, kCols, kScreenRow, kScreenCol);
  if (w < 0) {
    UseDialogColours(1);
    put_back();
    return -1;
  }
  d.window = w;
  Built b;
  if (!build(d, b)) {
    int code = _kzerror;
    free_built(b);
    vdelete(w, 0);
    UseDialogColours(1);
    put_back();
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
    return -1;
  }
  d.t = b.t;
  int saved_topic = gEditor.help_topic;
  gEditor.help_topic = kHelpTopic;
  gDialog = &d;
  int rc = vread(b.t, w, 0);
  gDialog = nullptr;
  gEditor.help_topic = saved_topic;
  free_built(b);
  vdelete(w, 0);
  UseDialogColours(1);
  if (rc != KZSUCCESS) {
    put_back();
    return -1;
  }
  delete[] kept;
  uint16_t flags = f->flags;
  for (const TickerBox& box : kBoxes) {
    uint16_t bits = box.bits == kGhostBits ? 0x4000 : box.bits;
    flags = PutFlagBits(flags, box.bits, false);
    if (d.checks[box.index]) flags = static_cast<uint16_t>(flags | bits);
  }
  f->flags = flags;
  f->screen_width = k.screen_width;
  o->width = k.screen_width;
  std::snprintf(o->name, sizeof o->name, "%s", d.name);
  return 1;
}
