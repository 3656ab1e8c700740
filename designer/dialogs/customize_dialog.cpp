// CUSTOMIZE SCRIVO: every entry, check box and "( )Set" button is bound
// straight to its setting, so the dialog is its tables and two checks.
#include "designer/dialogs/customize_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/form_name.h"
#include "designer/core/loop_state.h"
#include "designer/core/messages.h"
#include "designer/core/scoped_value.h"
#include "designer/core/settings.h"
#include "designer/core/shown_name.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "platform/files.h"

namespace {

using R = ColourRole;

constexpr int kCustomizeRows = 22, kCustomizeCols = 78, kCustomizeScreenRow = 2, kCustomizeScreenCol = 1;
constexpr int kCustomizeHelpTopic = 10;
constexpr char kCustomizeTitle[] = "CUSTOMIZE SCRIVO";

// The two blocks of attribute rows: label, two-digit entry, "( )Set".
struct Block {
  int label, entry, set;
};
constexpr Block kCustomizeLeft{6, 23, 26}, kCustomizeRight{43, 62, 65};

struct CustomizeAttributeRow {
  int row;
  bool right;
  ColourRole role;    // its label is the role's customisation label
  const char* title;  // ChooseAttribute's
};
// In the order of the roles, which is the order of the fields.
const CustomizeAttributeRow kCustomizeAttributeRows[kColourRoleCount] = {
    {1, false, R::MenuTopBar, "            Menu Bar            "},
    {2, false, R::MenuWindow, "           Menu Frame           "},
    {3, false, R::MenuUnselectedItem, "     Unselected Menu Items      "},
    {4, false, R::MenuSelectedItem, "      Selected Menu Items       "},
    {5, false, R::MenuProtectedItem, "      Protected Menu Items      "},
    {6, false, R::MenuDescription, "       Menu Descriptions        "},
    {7, false, R::MenuXcelerator, "    Menu Accelerator Chars     "},
    {8, false, R::MenuShadow, "          Menu Shadow           "},
    {10, false, R::ToolWindow, "      Tool Pallette Window      "},
    {11, false, R::ToolFrame, "      Tool Pallette Frame       "},
    {12, false, R::ToolSubtoolWindow, "         Subtool Window         "},
    {13, false, R::ToolHeaderText, "        Tool Header Text        "},
    {14, false, R::EditWindowFrame, "       Edit Window Frame        "},
    {1, true, R::DialogWindow, "       Dialog Box Window        "},
    {2, true, R::DialogShadow, "       Dialog Box Shadow        "},
    {3, true, R::DialogPromptSelected, "   Dialog Box Selected Prompt   "},
    {4, true, R::DialogPromptUnselected, "  Dialog Box Unselected Prompt  "},
    {5, true, R::DialogFieldSelected, "   Dialog Box Selected Field    "},
    {6, true, R::DialogFieldUnselected, "  Dialog Box Unselected Field   "},
    {7, true, R::DialogXcelerator, "   Dialog Box Xcelerator Keys   "},
    {9, true, R::MessageWindow, "       Message Box Window       "},
    {10, true, R::MessageShadow, "       Message Box Shadow       "},
    {12, true, R::StatusWindow, "       Status Line Window       "},
    {13, true, R::StatusText, "        Status Line Text        "},
    {14, true, R::StatusSubformDefBar, "        Subform Def Bar         "},
};

const DialogLabel kHeadings[] = {
    {0, 4, "Menu Attributes:"},         {9, 4, "Tool Palette Attributes:"},
    {0, 41, "Dialog Box Attributes:"},  {8, 41, "Message Box Attributes:"},
    {11, 41, "Status Bar Attributes:"},
};
constexpr int kHeadingCount = static_cast<int>(sizeof kHeadings / sizeof kHeadings[0]);

// Fields: each attribute row's entry and its button's group, then these.
constexpr int kDirectoryField = 2 * kColourRoleCount;
constexpr int kResourceExtField = kDirectoryField + 1;
constexpr int kPrintExtField = kDirectoryField + 2;
constexpr int kCustomizeOptionsField = kDirectoryField + 3;
constexpr int kKeyBindingsField = kDirectoryField + 4;
constexpr int kCustomizeButtonsField = kDirectoryField + 5;
constexpr int kCustomizeFieldCount = kCustomizeButtonsField + 1;

// The default directory's entry: 32 cells over a path of any length the
// platform takes, typed as it is (a path is case-sensitive).
constexpr int kDirectoryRow = 15, kDirectoryWidth = 32;
constexpr char kDirectoryLabel[] = "Default Directory";

struct TextEntry {
  int index, row;
  const char* label;
  char* (*buffer)(Settings& s);
  const char* mask;
};
const TextEntry kTextEntries[] = {
    {kResourceExtField, 16, "Resource File Ext", [](Settings& s) { return s.resource_extension; }, "XXX"},
    {kPrintExtField, 17, "Print File Ext   ", [](Settings& s) { return s.print_extension; }, "XXX"},
};

// `variable` returns the address of the setting's own 16-bit word, which build hands to the check
// box without a copy in between.
struct Option {
  int row, col;
  const char* label;
  char accelerator;
  int16_t* (*variable)(Settings& s);
};
const Option kOptions[] = {
    {16, 29, "[ ] Auto Field after Prompt", 'F', [](Settings& s) { return &s.auto_field_after_prompt; }},
    {17, 29, "[ ] Auto Prompt after Field", 'P', [](Settings& s) { return &s.auto_prompt_after_field; }},
    {16, 58, "[ ] Subform Outline", 'S', [](Settings& s) { return &s.subform_outline; }},
    // The compressed word of the default parameters: forms started
    // afterwards are saved compressed.
    {17, 58, "[ ] File Compressed", 'F', [](Settings& s) { return &s.form_parameters.file_compressed; }},
};

constexpr char kKeyBindingsLabel[] = "  Set Key Bindings  ";

// The running dialog, for the buttons' actions and the check of OK. The
// keys set through Set Key Bindings wait here for the dialog's OK.
struct CustomizeRun {
  TransactionRecord* t = nullptr;
  DialogParts* parts = nullptr;
  std::string directory;  // the entry's text once the dialog is over
  uint16_t keys[kCommandCount] = {};
  bool keys_changed = false;
};

// The full edition changes the key bindings; the demonstration edition
// says it cannot. Back in the dialog either way.
int key_bindings_pressed(CustomizeRun& run, Control* c) {
  c->state &= static_cast<uint8_t>(~CS_MARKED);
  if (gLoop.full_edition) {
    if (up::EditKeyBindings(run.keys)) run.keys_changed = true;
  } else {
    ShowMessageBox(kNotInDemoMessage);
  }
  DrawControlGroup(c->group);
  return 0;
}

// An extension is refused as it is left, before anything reads it (the
// attribute entries are checked as every dialog's are).
int check_entry(TransactionRecord* t) {
  // A result of 1 accepts the field and 0 refuses it. Fields other than the two extensions pass at
  // once; for those two the text is read from the buffer the field is bound to.
  const int f = t->current_field;
  if (f != kResourceExtField && f != kPrintExtField) return 1;
  const char* refusal = ExtensionRefusal(static_cast<const char*>(t->fields[f].data));
  if (!refusal) return 1;
  ShowMessageBox(refusal);
  return 0;
}

// OK with a folder that does not exist is refused; the dialog stays.
int check_directory(const CustomizeRun& run) {
  if (!run.parts) return 1;
  std::string typed =
      HomeExpanded(TypedFileName(run.parts->LongEntryText(kDirectoryField), settings().default_directory));
  if (!typed.empty() && plat::is_directory(typed.c_str())) return 1;
  ShowMessageBox(kNoSuchDefaultDirectoryMessage);
  return 0;
}

// The offset of the accelerator letter in a label, where the cursor rests on the button: 'K' in
// the key bindings label follows two blanks, "Set" and a blank, which gives 6. A letter the label
// lacks gives 0.
int cursor_at(const char* label, char accelerator) {
  const char* at = std::strchr(label, accelerator);
  return at ? static_cast<int>(at - label) : 0;
}

bool customize_build(CustomizeRun& run, DialogParts& parts) {
  Settings& s = settings();
  TransactionRecord* t = parts.t = run.t =
      NewTransaction(kCustomizeFieldCount, kHeadingCount, nullptr, check_entry,
                     [&run](TransactionRecord*) { return check_directory(run); }, up::DialogHelp);
  if (!t) return false;
  run.parts = &parts;
  AddLabels(t, 0, kHeadings, kHeadingCount, DialogLabelAttribute());
  for (int i = 0; i < kColourRoleCount; ++i) {
    const CustomizeAttributeRow& a = kCustomizeAttributeRows[i];
    const Block& b = a.right ? kCustomizeRight : kCustomizeLeft;
    const char* label = kColourRoleDefaults[static_cast<int>(a.role)].label;
    if (!parts.AttributeEntry(2 * i, a.row, b.label, label, b.entry, &s.colour(a.role))) return false;
    ControlGroup* g = parts.Group(2 * i + 1);
    if (!g || !AddSetButton(g, a.row, b.set, nullptr, [&run, i](Control* c) {
          const CustomizeAttributeRow& pressed = kCustomizeAttributeRows[i];
          return SetButtonPressed(c, run.t, 2 * i, pressed.title, settings().colour(pressed.role));
        }))
      return false;
  }
  run.directory = ShownFileName(s.default_directory);  // cells, as typed
  if (!parts.LongEntry(kDirectoryField, kDirectoryRow, 6, kDirectoryLabel, 25, kDirectoryWidth,
                       plat::max_path_length(), run.directory))
    return false;
  for (const TextEntry& e : kTextEntries) {
    if (DefineField(t, e.index, STRING, e.row, 6, e.label, 25, static_cast<int>(std::strlen(e.mask)), e.mask,
                    e.buffer(s), 0) < 0)
      return false;
    t->fields[e.index].flags |= FF_EXTERNAL;
  }
  ControlGroup* options = parts.Group(kCustomizeOptionsField);
  if (!options) return false;
  Control* set = nullptr;
  for (const Option& o : kOptions) {
    Control* c = AddControl(o.label, o.accelerator, 1, CHECKBOX, o.row, o.col, set, options, o.variable(s), nullptr);
    if (!c) return false;
    if (!set) set = c;
  }
  ControlGroup* keys = parts.Group(kKeyBindingsField);
  if (!keys || !AddControl(kKeyBindingsLabel, 'K', cursor_at(kKeyBindingsLabel, 'K'), PUSHBUTTON, 20, 6, nullptr,
                           keys, nullptr, [&run](Control* c) { return key_bindings_pressed(run, c); }))
    return false;
  ControlGroup* buttons = parts.Group(kCustomizeButtonsField);
  if (!buttons || !AddOkCancel(buttons, 20, 48, 64)) return false;
  t->input = ReadDialogKey;
  return true;
}

// Signs an extension may hold besides letters and digits: some that DOS
// names take, none that a search pattern or a path gives a meaning.
constexpr char kExtensionSigns[] = "_-$#!~";

}  // namespace

// Trailing blanks are dropped before the test, so "TX " passes as "TX", while "T X" is refused for
// its inner blank. Null counts as empty. The limit of three characters comes from the mask of the
// entries, not from here.
const char* ExtensionRefusal(const char* extension) {
  std::string e = extension ? extension : "";
  while (!e.empty() && e.back() == ' ') e.pop_back();
  if (e.empty()) return kExtensionMissingMessage;
  for (char ch : e) {
    unsigned char u = static_cast<unsigned char>(ch);
    bool letter_or_digit = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
    // strchr would also find the terminating null of the signs, but `ch` is never null because the
    // string was built from a null-terminated one.
    if (!letter_or_digit && !std::strchr(kExtensionSigns, ch)) return kExtensionInvalidMessage;
  }
  return nullptr;
}

int CustomizeDialog() {
  CustomizeRun run;
  std::copy(settings().keys, settings().keys + kCommandCount, run.keys);
  int rc = RunDialog(
      kCustomizeHelpTopic,
      [] {
        return OpenDialogWindow(kCustomizeRows, kCustomizeCols, kCustomizeScreenRow, kCustomizeScreenCol,
                                kCustomizeTitle, false);
      },
      [&](DialogParts& parts, HWND) { return customize_build(run, parts); });
  if (rc != KZSUCCESS) return -1;
  // As the system names it: "~" expanded, no "/" at the end.
  std::string folder = HomeExpanded(TypedFileName(run.directory, settings().default_directory));
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  settings().default_directory = folder;
  if (run.keys_changed) up::ApplyKeyBindings(run.keys);
  return 1;
}
