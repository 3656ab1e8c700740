// "Memo Field Default Parameters": what new memo windows of forms started
// afterwards are made from.
#include <cstdio>
#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/dialog.h"

namespace {

// Edits the program's default record for memo windows on a private copy and writes it back whole
// on OK. MemoDefaultsDialog copies the settings into a MemoDefaultsRun, whose members the dialog's
// entries and boxes point at, and RunDialog calls the build step to lay them out. The five
// attributes are driven by one table, so an attribute's index fixes its field numbers, label and
// title. The shape is checked when OK is pressed; any other ending leaves the settings as they
// were.
constexpr int kMemoDefaultsRows = 16, kMemoDefaultsCols = 56;
constexpr int kMemoDefaultsScreenRow = 2, kMemoDefaultsScreenCol = 10;
constexpr int kMemoDefaultsHelpTopic = 18;

// Fields 0 to 5 are the six number entries, added by literal number. Attribute i then takes field
// 6 + 2i for its entry and 7 + 2i for its button: the last, i = 4, takes 14 and 15, so the frame
// box starts at 16. Another attribute would shift every number after it.
enum : int {
  kFirstAttrField = 6,  // five entries, each followed by its Set button
  kMemoDefaultsFrameBoxField = 16,
  kMemoDefaultsFrameStringField = 17,
  kShadowCharField = 18,
  kMemoDefaultsClearCharField = 19,
  kMemoDefaultsOptionsField = 20,
  kMemoDefaultsButtonsField = 21,
  kMemoDefaultsFieldCount = 22,
};

// One attribute line: where its label stands, which member of the record it edits, and the title
// handed on when its button is pressed. The pointer to member lets one loop serve five different
// fields.
struct MemoDefaultsAttribute {
  const char* label;
  int row, col;
  int16_t MemoDefaults::*member;
  const char* title;
};
const MemoDefaultsAttribute kMemoDefaultsAttributes[5] = {
    {"Window Attr:", 10, 7, &MemoDefaults::window_attr, "Memo Field Def Window Attribute "},
    {"Clear Attr:", 11, 8, &MemoDefaults::clear_attr, " Memo Field Def Clear Attribute "},
    {"Frame Attr:", 12, 8, &MemoDefaults::frame_attr, " Memo Field Def Frame Attribute "},
    {"Title Attr:", 13, 8, &MemoDefaults::title_attr, " Memo Field Def Title Attribute "},
    {"Shadow Attr:", 14, 7, &MemoDefaults::shadow_attr, "Memo Field Def Shadow Attribute "},
};

const DialogLabel kMemoDefaultsLabels[] = {
    {0, 18, "Memo Field Default Parameters"},
    {2, 4, "Logical Window:"},
    {3, 14, "Rows:"},
    {4, 11, "Columns:"},
    {5, 4, "Physical Window:"},
    {6, 14, "Rows:"},
    {7, 11, "Columns:"},
    {8, 3, "Offset from Top:"},
    {9, 2, "Offset from Left:"},
    {3, 30, "Frame String:"},
    {4, 31, "Shadow Char:"},
    {5, 32, "Clear Char:"},
};
// Also the number of the first attribute label: the table fills labels 0 to 11 and the attributes
// take 12 to 16.
constexpr int kMemoDefaultsLabelCount = sizeof kMemoDefaultsLabels / sizeof kMemoDefaultsLabels[0];

// What the entries write into while the dialog runs, so it must outlive RunDialog. The frame
// string and the two characters have text buffers of their own, since string entries edit
// NUL-terminated text; they are carried back into values after OK.
struct MemoDefaultsRun {
  MemoDefaults values;
  char frame_string[12] = {};
  char shadow_char[2] = {};
  char clear_char[2] = {};
  TransactionRecord* t = nullptr;
};

MemoShape memo_defaults_shape_of(const MemoDefaults& m) {
  // The offsets go into the shape's top and left, the names the checks use.
  return MemoShape{m.log_rows, m.log_cols, m.phys_rows, m.phys_cols, m.offset_top, m.offset_left};
}

int memo_defaults_ok_check(const MemoDefaultsRun& run) {
  if (const char* m = MemoDefaultsProblem(memo_defaults_shape_of(run.values))) {
    // Returning 0 after the message refuses the OK, so the values can be corrected.
    ShowMessageBox(m);
    return 0;
  }
  return 1;
}

// The "( )Set" button of attribute i.
int memo_defaults_set_pressed(const MemoDefaultsRun& run, int i, Control* c) {
  // The same 6 + 2i as in the build: the Frame Attr button, i = 2, works on field 10. The value
  // passed last is the attribute as it stands now.
  return SetButtonPressed(c, run.t, kFirstAttrField + 2 * i, kMemoDefaultsAttributes[i].title,
                          run.values.*kMemoDefaultsAttributes[i].member);
}

int memo_defaults_read_key(void* argument, TransactionRecord* t) {
  int key = ReadDialogKey(argument, t);
  int f = t->current_field;
  // The translation is limited to the three fields that hold drawing characters; in the number
  // entries and on the buttons a key passes through unchanged.
  if (f != kMemoDefaultsFrameStringField && f != kShadowCharField && f != kMemoDefaultsClearCharField) return key;
  return GraphicKeyChar(key);
}

bool memo_defaults_build(MemoDefaultsRun& run, DialogParts& b) {
  MemoDefaults& v = run.values;
  int attr = settings().colour(ColourRole::DialogWindow);
  // Room for the table's labels and five more, which the attribute loop sets itself.
  b.t = NewTransaction(kMemoDefaultsFieldCount, kMemoDefaultsLabelCount + 5, nullptr, nullptr,
                       [&run](TransactionRecord*) { return memo_defaults_ok_check(run); }, up::DialogHelp);
  if (!b.t) return false;
  run.t = b.t;
  b.t->input = memo_defaults_read_key;
  // The entries point straight into run, so there is no separate step to collect the numbers
  // afterwards.
  const DialogEntry entries[] = {
      {0, INTEGER, 3, 21, 3, "999", &v.log_rows},
      {1, INTEGER, 4, 21, 3, "999", &v.log_cols},
      {2, INTEGER, 6, 21, 3, "999", &v.phys_rows},
      {3, INTEGER, 7, 21, 3, "999", &v.phys_cols},
      {4, INTEGER, 8, 21, 2, "99", &v.offset_top},
      {5, INTEGER, 9, 21, 2, "99", &v.offset_left},
      {kMemoDefaultsFrameStringField, STRING, 3, 44, 8, "!!!!!!!!", run.frame_string},
      {kShadowCharField, STRING, 4, 44, 1, nullptr, run.shadow_char},
      {kMemoDefaultsClearCharField, STRING, 5, 44, 1, nullptr, run.clear_char},
  };
  if (!AddEntries(b.t, entries, sizeof entries / sizeof entries[0])) return false;
  for (int i = 0; i < 5; ++i) {
    const MemoDefaultsAttribute& a = kMemoDefaultsAttributes[i];
    int f = kFirstAttrField + 2 * i;
    // A failed entry leaves the group null, so a single test covers both steps.
    ControlGroup* g = b.AttributeEntry(f, a.row, 21, nullptr, 21, &(v.*a.member)) ? b.Group(f + 1) : nullptr;
    if (!g) return false;
    if (!AddSetButton(g, a.row, 24, nullptr, [&run, i](Control* c) { return memo_defaults_set_pressed(run, i, c); }))
      return false;
    SetLabel(b.t, kMemoDefaultsLabelCount + i, a.row, a.col, attr, a.label);
  }
  AddLabels(b.t, 0, kMemoDefaultsLabels, kMemoDefaultsLabelCount, attr);
  // Each group is asked for only if the one before was made; a failure leaves buttons null and the
  // return below gives false.
  ControlGroup* frame = b.Group(kMemoDefaultsFrameBoxField);
  ControlGroup* options = frame ? b.Group(kMemoDefaultsOptionsField) : nullptr;
  ControlGroup* buttons = options ? b.Group(kMemoDefaultsButtonsField) : nullptr;
  return buttons && AddControl("Frame: [ ]", 'F', 8, CHECKBOX, 2, 30, nullptr, frame, &v.frame, nullptr) &&
         AddMemoOptions(options, 7, 32, &v.wordwrap, &v.zoom, &v.autoscroll) && AddOkCancel(buttons, 12, 33, 46);
}

}  // namespace

int MemoDefaultsDialog() {
  MemoDefaults& target = settings().memo;
  MemoDefaultsRun run;
  run.values = target;
  std::snprintf(run.frame_string, sizeof run.frame_string, "%s", target.frame_string);
  // A stored zero is shown as a space, because a zero here would be an empty string. After OK it
  // is stored as a space too.
  run.shadow_char[0] = static_cast<char>(target.shadow_char ? target.shadow_char : ' ');
  run.clear_char[0] = static_cast<char>(target.clear_char ? target.clear_char : ' ');
  int rc = RunDialog(
      kMemoDefaultsHelpTopic,
      [] {
        return OpenDefinitionWindow(kMemoDefaultsRows, kMemoDefaultsCols, kMemoDefaultsScreenRow,
                                    kMemoDefaultsScreenCol);
      },
      [&](DialogParts& b, HWND) { return memo_defaults_build(run, b); });
  if (rc != KZSUCCESS) return -1;
  MemoDefaults& m = run.values;
  // An edited frame string is the entry's eight characters; one left
  // alone keeps all of its own.
  std::snprintf(m.frame_string, sizeof m.frame_string, "%s", run.frame_string);
  // The cast to unsigned char keeps codes above 127 positive: 0xB0 comes back as 176, not as -80
  // where char is signed. An emptied entry counts as a space.
  m.shadow_char = static_cast<unsigned char>(run.shadow_char[0] ? run.shadow_char[0] : ' ');
  m.clear_char = static_cast<unsigned char>(run.clear_char[0] ? run.clear_char[0] : ' ');
  // The one write to the settings, made after everything has been accepted and converted.
  target = m;
  return 1;
}
