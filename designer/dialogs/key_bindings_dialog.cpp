// KEY BINDINGS: the list of commands and their keys, a page at a time in
// the manner of REORDER FIELDS; each row is pressed like a "( )Set" button
// and takes the next key.
#include "designer/dialogs/key_bindings_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "designer/core/designer_hooks.h"
#include "designer/core/messages.h"
#include "designer/core/scoped_value.h"
#include "designer/core/settings.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/input.h"

namespace {

// Lets the user rebind commands one page of rows at a time. KeyBindingsDialog copies the caller's
// key table into a working copy, then builds and runs one dialog per page until OK or a cancel. A
// pressed row waits for a key, puts it to KeyBindingRefusal and, if it is accepted, changes the
// working copy and the row's label. PREV and NEXT end the current dialog as accepted and the loop
// opens the neighbouring page, so changes carry over between pages and reach the caller's table
// only on OK.
constexpr int kKeyBindingsRows = 21, kKeyBindingsCols = 60, kKeyBindingsScreenRow = 2, kKeyBindingsScreenCol = 9;
constexpr int kKeyBindingsHelpTopic = 11;
constexpr char kKeyBindingsTitle[] = "KEY BINDINGS";
constexpr int kPageRows = 15, kFirstRow = 2, kPromptRow = 17, kKeyBindingsButtonRow = 19;
constexpr int kRowCol = 2, kNameWidth = 38, kKeyWidth = 12;
// "( ) " takes 4 characters, then come the name, a space, the key and the terminating NUL: 4 + 38
// + 1 + 12 + 1 = 56.
constexpr int kLabelRoom = 4 + kNameWidth + 1 + kKeyWidth + 1;
constexpr char kPrompt[] = "Press the new key (Esc leaves the old one)";

// A key as the library names it ("Alt O", "Ctrl F2"); "" for none. The
// library names no key that types a character: such a key, which may only
// come up to be refused, is named here after the library's names.
std::string key_name(uint16_t key) {
  // Zero stands for a command without a key and must leave before the cases for typed characters,
  // which would make a one-character name of it.
  if (!key) return "";
  char* name = vkeyname(key);
  std::string s = name ? name : "";
  // vkeyname hands over a C string that the caller frees; its text is already copied into s.
  std::free(name);
  if (!s.empty() || key > 0xFF) return s;
  // The named keys come before the control-letter range below, so one whose code also lies in 0x01
  // to 0x1A gets its own name and not "Ctrl" and a letter.
  switch (key) {
    case KEY_ENTER: return "Enter";
    case KEY_ESC: return "Esc";
    case KEY_TAB: return "Tab";
    case KEY_BACKSPACE: return "Back Sp";
    case KEY_CTRL_ENTER: return "Ctrl Enter";
    default: break;
  }
  // Codes 1 to 26 map to letters: 3 gives 'A' + 3 - 1 = 'C', so "Ctrl C".
  if (key >= 0x01 && key <= 0x1A) return std::string("Ctrl ") + static_cast<char>('A' + key - 1);
  return std::string(1, static_cast<char>(key));
}

// How a page ended: OK, or the page before or after it.
enum class Ending { kOk, kPrevious, kNext };

// State that outlives a single page: keys and first carry over from dialog to dialog, while the
// window, controls, labels and title are filled again by each build. On a short last page,
// controls beyond shown are left from the page before, so searches must stop at shown.
struct KeyBindingsRun {
  const std::vector<KeyBindingRow>* rows = nullptr;
  std::vector<uint16_t> keys;  // the working copy, indexed by command
  int first = 0, shown = 0;    // the page's first row and its number of rows
  Ending ending = Ending::kOk;
  TransactionRecord* t = nullptr;
  HWND window = 0;
  Control* controls[kPageRows] = {};
  char labels[kPageRows][kLabelRoom] = {};
  char page_title[32] = {};  // the window keeps the text, not a copy
};
void make_label(KeyBindingsRun& r, int i) {
  const KeyBindingRow& row = (*r.rows)[r.first + i];
  // Width and precision are equal, so a short text is padded and a long one cut, which keeps the
  // key column straight and the label within kLabelRoom.
  std::snprintf(r.labels[i], kLabelRoom, "( ) %-*.*s %-*.*s", kNameWidth, kNameWidth, row.name.c_str(), kKeyWidth,
                kKeyWidth, key_name(r.keys[row.command]).c_str());
}

// The row's command takes the next key pressed.
int row_pressed(KeyBindingsRun* r, Control* c) {
  UnmarkSetButton(c);
  int i = 0;
  while (i < r->shown && r->controls[i] != c) ++i;
  // The control is found by its pointer; the index gives both its label and, added to first, its
  // row in the list.
  if (i == r->shown) return 0;
  const int attr = DialogLabelAttribute();
  vputs(r->window, kPromptRow, kRowCol, attr, kPrompt);
  int key;
  // Negative results are not taken as keys, so reading goes on until a real one arrives.
  do key = ReadDialogKey(nullptr, r->t);
  while (key < 0);
  vputs(r->window, kPromptRow, kRowCol, attr, std::string(std::strlen(kPrompt), ' ').c_str());
  // Esc is tested before the refusal check, which would otherwise report it as a reserved key.
  if (key != KEY_ESC) {
    std::string why = KeyBindingRefusal(*r->rows, r->keys.data(), r->first + i, static_cast<uint16_t>(key));
    if (!why.empty()) {
      ShowMessageBox(why.c_str());
    } else {
      r->keys[(*r->rows)[r->first + i].command] = static_cast<uint16_t>(key);
      // The label is rewritten in place, and the redraw of the group below shows the new key.
      make_label(*r, i);
    }
  }
  DrawControlGroup(c->group);
  return 0;
}

bool key_bindings_build(KeyBindingsRun& r, DialogParts& b, HWND w) {
  r.window = w;
  TransactionRecord* t = b.t = r.t = NewTransaction(2, 2, nullptr, nullptr, nullptr, up::DialogHelp);
  const int attr = DialogLabelAttribute();
  if (!t || SetLabel(t, 0, 0, kRowCol + 4, attr, "Command") < 0 ||
      SetLabel(t, 1, 0, kRowCol + 5 + kNameWidth, attr, "Key") < 0)
    return false;
  // Rounds up: 32 commands give (32 + 14) / 15 = 3 pages, and the page starting at row 15 is
  // titled "Page 2 of 3".
  const int pages = (static_cast<int>(r.rows->size()) + kPageRows - 1) / kPageRows;
  std::snprintf(r.page_title, sizeof r.page_title, " Page %d of %d ", r.first / kPageRows + 1, pages);
  vtitle(w, TITLE_BOTTOM, -3, settings().colour(ColourRole::DialogWindow), r.page_title);
  ControlGroup* list = b.Group(0);
  if (!list) return false;
  Control* set = nullptr;
  for (int i = 0; i < r.shown; ++i) {
    make_label(r, i);
    r.controls[i] = AddControl(r.labels[i], 0, 1, CHECKBOX, kFirstRow + i, kRowCol, set, list, nullptr,
                               [&r](Control* c) { return row_pressed(&r, c); });
    if (!r.controls[i]) return false;
    // The first row is added with a null set and the later rows name it, which joins them into one
    // set.
    if (!set) set = r.controls[i];
  }
  ControlGroup* buttons = b.Group(1);
  Control* ok =
      buttons ? AddOkCancel(buttons, kKeyBindingsButtonRow, 6, 18, AcceptWith(r.ending, Ending::kOk)) : nullptr;
  if (!ok ||
      !AddControl("  PREV  ", 'P', 2, PUSHBUTTON, kKeyBindingsButtonRow, 34, ok, buttons, nullptr,
                  AcceptWith(r.ending, Ending::kPrevious)) ||
      !AddControl("  NEXT  ", 'N', 2, PUSHBUTTON, kKeyBindingsButtonRow, 46, ok, buttons, nullptr,
                  AcceptWith(r.ending, Ending::kNext)))
    return false;
  t->input = ReadDialogKey;
  return true;
}

}  // namespace

bool DesignerOwnKey(uint16_t key) {
  // Zero falls in this range too, so "no key" is refused as a binding.
  if (key < 0x100) return true;
  switch (key) {
    case KEY_F1:
    case KEY_F2:
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_UP:
    case KEY_DOWN:
    case KEY_DEL: return true;
    default: return false;
  }
}

std::string KeyBindingRefusal(const std::vector<KeyBindingRow>& rows, const uint16_t* keys, int row, uint16_t key) {
  char text[160];
  const std::string name = key_name(key);
  // Reserved keys go first. As zero is among them, the search below never compares it, and
  // commands without a key do not clash with each other.
  if (DesignerOwnKey(key)) {
    std::snprintf(text, sizeof text, kKeyReservedMessage, name.c_str());
    return text;
  }
  const int command = rows[row].command;
  for (const KeyBindingRow& other : rows) {
    // The command's own row is skipped, so pressing the key it already has is accepted.
    if (other.command == command || keys[other.command] != key) continue;
    std::snprintf(text, sizeof text, kKeyTakenMessage, name.c_str(), other.name.c_str());
    return text;
  }
  return "";
}

int KeyBindingsDialog(const std::vector<KeyBindingRow>& rows, uint16_t* keys) {
  if (rows.empty()) return -1;
  KeyBindingsRun r;
  r.rows = &rows;
  r.keys.assign(keys, keys + kCommandCount);
  const int count = static_cast<int>(rows.size());
  for (;;) {
    // With 32 commands the pages start at 0, 15 and 30 and show 15, 15 and 2 rows.
    r.shown = count - r.first < kPageRows ? count - r.first : kPageRows;
    // Ctrl-Enter, accepted without a button, is OK.
    r.ending = Ending::kOk;
    int rc = RunDialog(
        kKeyBindingsHelpTopic,
        [] {
          return OpenDialogWindow(kKeyBindingsRows, kKeyBindingsCols, kKeyBindingsScreenRow, kKeyBindingsScreenCol,
                                  kKeyBindingsTitle, false);
        },
        [&](DialogParts& b, HWND w) { return key_bindings_build(r, b, w); });
    // Changes made on earlier pages are dropped as well, since they exist only in the working
    // copy.
    if (rc != KZSUCCESS) return -1;
    if (r.ending == Ending::kOk) break;
    // The count less one keeps a full last page from being followed by an empty one: 30 commands
    // give 29 / 15 * 15 = 15, and 32 give 30. NEXT from there wraps to 0, and PREV from 0 wraps
    // back.
    const int last_page = (count - 1) / kPageRows * kPageRows;
    if (r.ending == Ending::kNext) r.first = r.first == last_page ? 0 : r.first + kPageRows;
    else r.first = r.first == 0 ? last_page : r.first - kPageRows;
  }
  std::copy(r.keys.begin(), r.keys.end(), keys);
  return 1;
}
