// "Memo Window Parameters": the memo field's name and the shape, colours,
// frame and options of its window.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/graphic_map.h"
#include "designer/core/messages.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/resize_window.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/dialog.h"

namespace {

// Edits the window and the record of the memo field being defined, working partly on a copy and
// partly on the live window. MemoWindowDialog makes sure a window exists, takes its values and its
// titles and shadow, and runs the dialog on the copy. The title and shadow buttons change the
// window at once, so a cancel calls undress to put those back. Pressing OK runs
// memo_window_ok_check, which checks the shape and already applies size, view and clearing to the
// window; memo_window_apply then stores the name, frame and options.
constexpr int kMemoWindowRows = 22, kMemoWindowCols = 56;
constexpr int kMemoWindowScreenRow = 2, kMemoWindowScreenCol = 10;
constexpr int kMemoWindowHelpTopic = 18;

// The values the dialog edits, taken from the memo and its window.
struct MemoValues {
  // Holds the entry's 31 characters and the terminating NUL.
  char name[32] = {};
  int16_t log_rows = 0, log_cols = 0, phys_rows = 0, phys_cols = 0;
  int16_t top = 0, left = 0;
  int16_t window_attr = 0, frame_attr = 0;
  char clear_char[2] = {};
  int16_t frame = 0;
  char frame_string[12] = {};
  int16_t wordwrap = 0, zoom = 0, autoscroll = 0;
};

// The window's titles and shadow as the dialog found them: Cancel puts
// them back.
struct Dressing {
  // Tells a missing title from one whose text is empty.
  bool present[4] = {};
  std::string text[4];  // TI_ order
  int16_t just[4] = {}, attr[4] = {};
  uint16_t shadow_bits = 0;
  int16_t shadow_char = 0, shadow_attr = 0;
};

// Field numbers, in the order Tab visits them: the entries, then the two
// "( )Set" buttons as one group, the options, titles and shadow, OK and
// CANCEL; the two attribute numbers, which those buttons choose, come last.
enum : int {
  // Fields 0 to 6 are the name and the six numbers, added by literal number in memo_window_build.
  kMemoWindowClearCharField = 7,
  kMemoWindowFrameBoxField = 8,
  kMemoWindowFrameStringField = 9,
  kSetsField = 10,
  kMemoWindowOptionsField = 11,
  kDressField = 12,
  kMemoWindowButtonsField = 13,
  kWindowAttrField = 14,
  kFrameAttrField = 15,
  kMemoWindowFieldCount = 16,
};
constexpr int kGroupCount = 5;

struct MemoWindowRun {
  FormObject* memo = nullptr;
  HWND window = 0;  // the memo's window
  // The dialog edits now; before holds what the window currently has. memo_window_ok_check
  // compares the two and brings before up to date as it applies changes, so another OK does only
  // what is still outstanding.
  MemoValues before, now;
  Dressing dressing;
  TransactionRecord* t = nullptr;
  Control* window_set = nullptr;
  Control* frame_set = nullptr;
};

MemoShape memo_window_shape_of(const MemoValues& v) {
  return MemoShape{v.log_rows, v.log_cols, v.phys_rows, v.phys_cols, v.top, v.left};
}

int memo_window_ok_check(MemoWindowRun& run) {
  const MemoValues& v = run.now;
  // References, not copies: the updates to run.before further down show through b at once, so its
  // old values must be used before they are overwritten.
  const MemoValues& b = run.before;
  WindowRecord* form = vrecord(EditWindow());
  if (!form) return 0;
  // The check comes before any change, so a refused shape leaves the window alone. It needs the
  // form's logical size as well as the memo's position on the form.
  if (const char* m = MemoWindowProblem(memo_window_shape_of(v), v.frame != 0, run.memo->row, run.memo->column,
                                        form->log_height, form->log_width)) {
    ShowMessageBox(m);
    return 0;
  }
  if (v.log_rows != b.log_rows || v.log_cols != b.log_cols) {
    // Resizing must come before the view is set, because the view's size and offsets refer to the
    // new logical window. On failure the OK is refused and before keeps the old size, so the next
    // OK tries again.
    if (ResizeLogicalWindow(run.window, v.log_rows, v.log_cols, true, b.log_rows, b.log_cols) != 0) return 0;
    run.before.log_rows = v.log_rows;  // resized: a second OK does not resize again
    run.before.log_cols = v.log_cols;
  }
  if (vview(run.window, v.phys_rows, v.phys_cols, v.top, v.left) < 0) {
    ShowMessageBox(kMemoInvalidWindow);
    return 0;
  }
  // An empty entry counts as a space on both sides, so emptying one that held a space is no
  // change. The cast keeps codes above 127 positive, as 176 for 0xB0.
  int new_char = v.clear_char[0] ? static_cast<unsigned char>(v.clear_char[0]) : ' ';
  int old_char = b.clear_char[0] ? static_cast<unsigned char>(b.clear_char[0]) : ' ';
  if (new_char != old_char || v.window_attr != b.window_attr) {
    WindowRecord* w = vrecord(run.window);
    // The old character and attribute are passed along with the new ones, so this call has to come
    // before before is updated.
    RecolourClearedCells(w, old_char, b.window_attr, new_char, v.window_attr);
    vclearchar(run.window, new_char);
    w->clear_attr = v.window_attr;
    // The window now has this pair, and a later OK must start from it rather than from the values
    // the dialog opened with.
    run.before.clear_char[0] = static_cast<char>(new_char);
    run.before.window_attr = v.window_attr;
  }
  return 1;
}

MemoValues values_of(const FormObject* o, HWND h) {
  MemoValues v;
  // Neither the memo detail nor the window record is tested here; MemoWindowDialog calls this
  // after it has checked the one and ensure_window has provided the other.
  const MemoDetail& m = *o->field->memo;
  const WindowRecord& w = *vrecord(h);
  std::snprintf(v.name, sizeof v.name, "%s", o->name);
  // Shape, colours and frame are read from the live window, not from the memo record, so they show
  // its present state; wordwrap, zoom and autoscroll come from the record.
  v.log_rows = w.log_height;
  v.log_cols = w.log_width;
  v.phys_rows = w.phys_height;
  v.phys_cols = w.phys_width;
  v.top = w.view_row;
  v.left = w.view_col;
  v.window_attr = w.clear_attr;
  v.frame_attr = w.frame_attr;
  v.clear_char[0] = static_cast<char>(w.clear_char ? w.clear_char : ' ');
  v.frame = (w.options & WO_FRAMED) ? 1 : 0;
  // A window read from a file carries its own frame text.
  std::snprintf(v.frame_string, sizeof v.frame_string, "%s", w.frame ? w.frame : m.frame_string);
  v.wordwrap = m.wordwrap;
  v.zoom = m.zoom;
  v.autoscroll = m.autoscroll;
  return v;
}

const DialogLabel kMemoWindowLabels[] = {
    {0, 18, "Memo Window Parameters"}, {2, 2, "Memo Object Name (mandatory)"},
    {4, 4, "Logical Window:"},         {5, 14, "Rows:"},
    {6, 11, "Columns:"},               {7, 3, "Physical Window:"},
    {8, 14, "Rows:"},                  {9, 11, "Columns:"},
    {10, 3, "Offset from Top:"},       {11, 2, "Offset from Left:"},
    {12, 7, "Window Attr:"},           {13, 8, "Clear Char:"},
    {15, 6, "Frame String:"},          {16, 8, "Frame Attr:"},
};

// --- the buttons ----------------------------------------------------------------

int memo_window_set_pressed(const MemoWindowRun* run, Control* c) {
  // The two Set buttons share this handler and are told apart by pointer: whatever is not
  // window_set is taken as the frame's button.
  bool window = c == run->window_set;
  int16_t current = window ? run->now.window_attr : run->now.frame_attr;
  return SetButtonPressed(c, run->t, window ? kWindowAttrField : kFrameAttrField,
                          window ? "  Memo Field Window Attribute   " : "   Memo Field Frame Attribute   ", current);
}

// Ties one title's button to its place on the window. The side is the code vtitle takes, while the
// index selects the slot in the record's title arrays and the ownership bit.
struct TitleButton {
  const char* label;
  char accelerator;
  int side;      // position code of the title
  int index;     // its slot in the window record
  const char* dialog_label;
  int entry_col;
};
// title_pressed recognises a button by the address of its label, so the controls must be made with
// these very strings and not with copies.
const TitleButton kTitleButtons[4] = {
    {"  Top Title   ", 'T', TITLE_TOP, TI_TOP, "Top Title:", 12},
    {" Bottom Title ", 'B', TITLE_BOTTOM, TI_BOTTOM, "Bottom Title:", 15},
    {"  Left Title  ", 'L', TITLE_LEFT, TI_LEFT, "Left Title:", 13},
    {"  Right Title ", 'R', TITLE_RIGHT, TI_RIGHT, "Right Title:", 14},
};

// A title text of the window's own (the window frees it with itself).
void set_title(HWND h, const TitleButton& b, const char* text, int just, int attr) {
  char* own = nullptr;
  // Null and empty text both leave own null, and vtitle is then called without a text; undress
  // depends on this to take away a title that was added.
  if (text && *text) {
    own = new (std::nothrow) char[std::strlen(text) + 1];
    // When memory runs out the present title stays as it is.
    if (!own) {
      ShowMessageBox(kOutOfMemoryMessage);
      return;
    }
    std::strcpy(own, text);
  }
  vtitle(h, b.side, just, attr, own);
  // The bit is shifted by the slot, so slot 2 uses WS_OWNS_TITLE << 2. It is set just for text
  // allocated above, because it makes the window responsible for freeing it.
  if (own) vrecord(h)->state |= static_cast<uint16_t>(WS_OWNS_TITLE << b.index);
}

int title_pressed(const MemoWindowRun* run, Control* c) {
  c->state &= static_cast<uint8_t>(~CS_MARKED);
  for (const TitleButton& b : kTitleButtons) {
    // Compares pointers, not characters.
    if (c->label != b.label) continue;
    WindowRecord* w = vrecord(run->window);
    char* buffer = new (std::nothrow) char[kTitleBufferRoom];
    if (!buffer) {
      ShowMessageBox(kOutOfMemoryMessage);
      return 0;
    }
    std::memset(buffer, 0, kTitleBufferRoom);
    // The buffer was zeroed and at most kTitleBufferRoom - 2 characters are copied, so the text is
    // terminated even when a long title is cut.
    if (w->titles[b.index]) std::strncpy(buffer, w->titles[b.index], kTitleBufferRoom - 2);
    TitleShadowVariables v;
    v.justification = w->title_just[b.index];
    v.title_attr = w->title_attr[b.index];
    if (TitleDialog(b.dialog_label, b.entry_col, buffer, v) == 1) {
      buffer[kTitleBufferRoom - 1] = 0;
      // set_title makes its own copy, so the buffer can be deleted right after, whether or not the
      // title was changed.
      set_title(run->window, b, buffer, v.justification, v.title_attr);
    }
    delete[] buffer;
  }
  // The redraw shows the button without the mark cleared at the top.
  if (run->t && c->group) DrawControlGroup(c->group);
  return 0;
}

int shadow_pressed(const MemoWindowRun* run, Control* c) {
  c->state &= static_cast<uint8_t>(~CS_MARKED);
  WindowRecord* w = vrecord(run->window);
  TitleShadowVariables v;
  // The direction is kept in the option bits two places up: direction 5 is stored as 5 << 2 = 20
  // and read back as 20 >> 2 = 5.
  v.shadow_direction = static_cast<int16_t>((w->options & WO_SHADOW_MASK) >> 2);
  // A zero character is offered as 0xB0, the same value an emptied entry falls back to below.
  v.shadow_char[0] = static_cast<char>(w->shadow_char ? w->shadow_char : 0xB0);
  v.shadow_char[1] = 0;
  v.shadow_attr = w->shadow_attr;
  // An accepted shadow goes straight to the window and not into run.now, which is why its old
  // state is kept in the Dressing.
  if (ShadowDialog(v) == 1) {
    int dir = v.shadow_direction;
    int ch = static_cast<unsigned char>(v.shadow_char[0]);
    // Direction 0 means no shadow, whatever character and attribute were entered.
    if (dir == 0) vshadow(run->window, 0, 0, 0);
    else if (vshadow(run->window, v.shadow_attr, ch ? ch : 0xB0, dir) < 0) {
      // A hidden memo window keeps its shadow even where the screen could
      // not show it: data entry places the window.
      w->options = static_cast<uint16_t>((w->options & ~WO_SHADOW_MASK) | ((dir & 15) << 2));
      w->shadow_char = static_cast<int16_t>(ch ? ch : 0xB0);
      w->shadow_attr = v.shadow_attr;
    }
  }
  if (c->group) DrawControlGroup(c->group);
  return 0;
}

// Alt keys type their graphic characters into Clear Char and Frame String.
int memo_window_read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  if (t->current_field != kMemoWindowClearCharField && t->current_field != kMemoWindowFrameStringField) return key;
  return GraphicKeyChar(key);
}

bool memo_window_build(MemoWindowRun& run, DialogParts& b) {
  MemoValues& v = run.now;
  int attr = settings().colour(ColourRole::DialogWindow);
  constexpr int kLabelCount = sizeof kMemoWindowLabels / sizeof kMemoWindowLabels[0];
  b.t = NewTransaction(
      kMemoWindowFieldCount, kLabelCount, nullptr, nullptr,
      [&run](TransactionRecord*) { return memo_window_ok_check(run); }, up::DialogHelp);
  if (!b.t) return false;
  run.t = b.t;
  b.t->input = memo_window_read_key;
  // The entries write into run.now, so run must live until RunDialog returns; run.before is left
  // out of their reach for the comparison at OK.
  const DialogEntry entries[] = {
      {0, STRING, 3, 2, 31, nullptr, v.name},
      {1, INTEGER, 5, 21, 3, "999", &v.log_rows},
      {2, INTEGER, 6, 21, 3, "999", &v.log_cols},
      {3, INTEGER, 8, 21, 3, "999", &v.phys_rows},
      {4, INTEGER, 9, 21, 3, "999", &v.phys_cols},
      {5, INTEGER, 10, 21, 2, "99", &v.top},
      {6, INTEGER, 11, 21, 2, "99", &v.left},
      {kMemoWindowClearCharField, STRING, 13, 21, 1, nullptr, v.clear_char},
      {kMemoWindowFrameStringField, STRING, 15, 21, 8, "!!!!!!!!", v.frame_string},
  };
  if (!AddEntries(b.t, entries, sizeof entries / sizeof entries[0]) ||
      !b.AttributeEntry(kWindowAttrField, 12, 21, nullptr, 21, &v.window_attr) ||
      !b.AttributeEntry(kFrameAttrField, 16, 21, nullptr, 21, &v.frame_attr))
    return false;
  // Field 0 is the name. The flag is added to the field AddEntries has made, so it has to follow
  // that call.
  b.t->fields[0].flags |= FF_MANDATORY;
  AddLabels(b.t, 0, kMemoWindowLabels, kLabelCount, attr);
  ControlGroup* g[kGroupCount] = {};
  // The order here matches the names unpacked from g below; a group added or moved must change in
  // both places.
  const int group_fields[kGroupCount] = {kSetsField, kMemoWindowFrameBoxField, kMemoWindowOptionsField, kDressField,
                                         kMemoWindowButtonsField};
  for (int i = 0; i < kGroupCount; ++i)
    if (!(g[i] = b.Group(group_fields[i]))) return false;
  ControlGroup *sets = g[0], *frame_box = g[1], *options = g[2], *dressing = g[3], *buttons = g[4];
  ControlAction set_pressed_here = [&run](Control* c) { return memo_window_set_pressed(&run, c); };
  run.window_set = AddSetButton(sets, 12, 24, nullptr, set_pressed_here);
  if (!run.window_set) return false;
  // Naming window_set joins the two buttons into one set, although they stand on rows 12 and 16.
  run.frame_set = AddSetButton(sets, 16, 24, run.window_set, set_pressed_here);
  if (!run.frame_set) return false;
  if (!AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 14, 13, nullptr, frame_box, &v.frame, nullptr)) return false;
  if (!AddMemoOptions(options, 17, 10, &v.wordwrap, &v.zoom, &v.autoscroll)) return false;
  Control* dress = nullptr;
  int row = 2;
  for (const TitleButton& t : kTitleButtons) {
    Control* c = AddControl(t.label, t.accelerator, 1, PUSHBUTTON, row, 37, dress, dressing, nullptr,
                            [&run](Control* pressed) { return title_pressed(&run, pressed); });
    if (!c) return false;
    if (!dress) dress = c;
    // The four title buttons stand on rows 2, 5, 8 and 11, which leaves row 14 for Shadow.
    row += 3;
  }
  // Shadow joins the set begun by the first title button, so the five act as one column.
  return AddControl("    Shadow    ", 'S', 1, PUSHBUTTON, 14, 37, dress, dressing, nullptr,
                    [&run](Control* c) { return shadow_pressed(&run, c); }) &&
         AddOkCancel(buttons, 18, 33, 46);
}

// Must run before the dialog opens, as its buttons change the window directly. The texts are
// copied into strings so that they outlast the titles being replaced.
Dressing dressing_of(HWND h) {
  Dressing d;
  const WindowRecord& w = *vrecord(h);
  for (int i = 0; i < 4; ++i) {
    d.present[i] = w.titles[i] != nullptr;
    if (w.titles[i]) d.text[i] = w.titles[i];
    d.just[i] = w.title_just[i];
    d.attr[i] = w.title_attr[i];
  }
  d.shadow_bits = static_cast<uint16_t>(w.options & WO_SHADOW_MASK);
  d.shadow_char = w.shadow_char;
  d.shadow_attr = w.shadow_attr;
  return d;
}

// Cancel: titles that changed get their old text back, titles added go,
// and the shadow is as it was.
void undress(const MemoWindowRun& run) {
  HWND h = run.window;
  const Dressing& d = run.dressing;
  WindowRecord* w = vrecord(h);
  for (const TitleButton& b : kTitleButtons) {
    int i = b.index;
    const char* now = w->titles[i];
    // Present before: the same if a title is still there with equal text. Absent before: the same
    // if there is still none. An unchanged title is not set again, so its text and ownership stay
    // untouched.
    bool same = d.present[i] ? (now && d.text[i] == now) : now == nullptr;
    if (!same) set_title(h, b, d.present[i] ? d.text[i].c_str() : nullptr, d.just[i], d.attr[i]);
    w = vrecord(h);
    // Written for unchanged texts as well, since TitleDialog may have altered just the
    // justification or the attribute.
    w->title_just[i] = d.just[i];
    w->title_attr[i] = d.attr[i];
  }
  // The mask confines the change to the shadow bits; the window's other options keep their present
  // values.
  w->options = static_cast<uint16_t>((w->options & ~WO_SHADOW_MASK) | d.shadow_bits);
  w->shadow_char = d.shadow_char;
  w->shadow_attr = d.shadow_attr;
}

// The memo's window, made from the form's defaults when it has none yet.
bool ensure_window(FormObject* o) {
  MemoDetail& m = *o->field->memo;
  // A handle alone is not enough: it must still have a window record, otherwise a new window is
  // made.
  if (m.window > 0 && vrecord(m.window)) return true;
  const MemoDefaults& d = CurrentSlot().memo;
  // The memo gets its own copy of the default frame string, and the window is created from that
  // copy. The last byte is forced to NUL in case the copied bytes hold none.
  std::memcpy(m.frame_string, d.frame_string, sizeof m.frame_string);
  m.frame_string[sizeof m.frame_string - 1] = 0;
  HWND w = CreateMemoWindow(d, m.frame_string, o->row, o->column);
  if (w < 0) {
    // Zero marks the memo as having no window, so the next call tries again.
    m.window = 0;
    ReportWindowError(w);
    return false;
  }
  m.window = w;
  // The memo's rows and columns are the physical size, not the logical one; memo_window_apply
  // keeps to the same rule.
  m.rows = d.phys_rows;
  m.cols = d.phys_cols;
  m.frame = d.frame;
  return true;
}

// OK: the window and the memo record take the dialog's values.
void memo_window_apply(MemoWindowRun& run) {
  // Size, view, clear character and window attribute are missing here because memo_window_ok_check
  // has already given them to the window.
  const MemoValues& v = run.now;
  FormObject* o = run.memo;
  MemoDetail& m = *o->field->memo;
  HWND h = run.window;
  std::snprintf(o->name, sizeof o->name, "%s", v.name);
  std::memcpy(m.frame_string, v.frame_string, sizeof m.frame_string);
  m.frame_string[sizeof m.frame_string - 1] = 0;
  vrecord(h)->frame_attr = v.frame_attr;
  // A frame string too short to draw keeps the window unframed.
  if (v.frame && std::strlen(m.frame_string) >= 6) vframe(h, v.frame_attr, m.frame_string);
  else vframe(h, 0, nullptr);
  // Read back from the window instead of copied from the box: with the box ticked and a string of
  // 5 characters the window stays unframed, and the memo records 0.
  m.frame = (vrecord(h)->options & WO_FRAMED) ? 1 : 0;
  m.rows = v.phys_rows;
  m.cols = v.phys_cols;
  m.wordwrap = v.wordwrap;
  m.zoom = v.zoom;
  m.autoscroll = v.autoscroll;
  vwordwrap(h, v.wordwrap);
  vautoscroll(h, v.autoscroll);
  // The zoom setting has already been stored above; the message does not undo it.
  if (v.zoom) ShowMessageBox(kMemoZoomNotShown);
}

}  // namespace

int MemoWindowDialog() {
  FormObject* o = CurrentSlot().typing;
  // The helpers follow o->field->memo without testing it, so these checks must stay ahead of them.
  if (!o || o->kind != MEMO || !o->field || !o->field->memo) return -1;
  if (!ensure_window(o)) return -1;
  MemoWindowRun run;
  run.memo = o;
  run.window = o->field->memo->window;
  // Taken after ensure_window, so a window just made from the defaults is what the dialog shows.
  // Both copies start equal, so an OK without edits neither resizes nor recolours.
  run.before = run.now = values_of(o, run.window);
  run.dressing = dressing_of(run.window);
  int rc = RunDialog(
      kMemoWindowHelpTopic,
      [] { return OpenDefinitionWindow(kMemoWindowRows, kMemoWindowCols, kMemoWindowScreenRow, kMemoWindowScreenCol); },
      [&](DialogParts& b, HWND) { return memo_window_build(run, b); });
  if (rc != KZSUCCESS) {
    // Puts back titles and shadow, which the buttons changed directly; the edited values in
    // run.now are simply dropped.
    undress(run);
    return -1;
  }
  memo_window_apply(run);
  return 1;
}
