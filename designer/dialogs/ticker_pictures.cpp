// The three ways of building a ticker's picture: typed in full, one
// character repeated, or a template repeated.
#include <cstring>
#include <new>
#include <string>

#include "designer/core/designer_hooks.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/settings.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/field_kind_texts.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/run_dialog.h"
#include "designer/dialogs/ticker_dialog.h"
#include "casement/special_fields.h"
#include "casement/dialog.h"

// The order decides which message wins: a missing width comes before a bad one. A screen width of
// 76 passes and 77 does not; 20 on screen with a maximum of 10 is reported as wider than the
// maximum.
const char* TickerWidthProblem(int max_width, int screen_width, bool manual) {
  if (max_width == 0 || screen_width == 0) return manual ? kTickerWidthsMissingManual : kTickerWidthsMissingRepeat;
  if (max_width < 0) return kTickerWidthInvalid;
  if (screen_width > 76) return manual ? kTickerOnscreenTooLargeManual : kTickerOnscreenTooLargeRepeat;
  if (max_width < screen_width) return kTickerScreenWiderThanMaximum;
  return nullptr;
}

// "ab*" at width 6 gives "ab****", and "abcd" at width 2 gives "ab".
std::string RepeatedCharacterText(const char* typed, int max_width) {
  std::string taken;
  for (const char* p = typed; p && *p && *p != ' '; ++p) taken += *p;
  if (taken.empty() || max_width <= 0) return {};
  // Cutting first keeps the count in the append below from going negative, which would turn into a
  // huge unsigned number.
  if (static_cast<int>(taken.size()) > max_width) taken.resize(max_width);
  taken.append(max_width - taken.size(), taken.back());
  return taken;
}

// "AB-" at width 8 gives "AB-AB-AB" with truncated set, since 8 % 3 is 2; at width 9 three whole
// copies fit and it is false.
std::string RepeatedTemplateText(const char* tmpl, int max_width, bool* truncated) {
  std::string t = tmpl ? tmpl : "";
  // Blanks after the template are the entry's padding, not the template.
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // The test for an empty template comes first, so the remainder is never taken by zero.
  if (truncated) *truncated = !t.empty() && max_width % static_cast<int>(t.size()) != 0;
  std::string out;
  if (t.empty() || max_width <= 0) return out;
  while (static_cast<int>(out.size()) < max_width) out += t;
  out.resize(max_width);
  return out;
}

namespace {

constexpr int kLabelRow = 0;
constexpr int kManualHelpTopic = 20, kCharacterHelpTopic = 21, kTemplateHelpTopic = 22;

FieldDetail* field(const TickerWork& k) { return k.ticker ? k.ticker->field : nullptr; }

// Shared by the builders so that no box opens on widths that cannot give a picture; the message is
// shown here and the caller just returns.
bool widths_ok(const TickerWork& k, bool manual) {
  if (const char* m = TickerWidthProblem(k.max_width, k.screen_width, manual)) {
    ShowMessageBox(m);
    return false;
  }
  return true;
}

bool add_buttons(DialogParts& b, int index) {
  ControlGroup* g = b.Group(index);
  return g && AddOkCancel(g, 6, 36, 50);
}

// The manual builder's run: its new picture and the entry's ticker.
struct Manual {
  // Belongs to ManualPicture until the dialog is confirmed, then passes to the ticker's field.
  char* picture = nullptr;
  char* text = nullptr;  // the entry's buffer
  // Stays null when the picture fits on screen and an ordinary entry is used; entry_text chooses
  // its source by this.
  SubformRecord* ticker = nullptr;
  // Goes in as the size the buffers are made for and comes out as the length of the accepted
  // picture.
  int max_width = 0;
  int screen_width = 0;
};

// A ticker's text is fetched from the library, an ordinary entry's is read from its buffer.
// Trailing blanks are dropped either way, so a picture cannot end in blanks.
std::string entry_text(const Manual& m) {
  std::string s;
  if (m.ticker) {
    std::string b(m.max_width + 1, '\0');
    GetTickerText(m.ticker, b.data(), b.size());
    s = b.c_str();
  } else {
    s = m.text;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int manual_accept(Manual& m) {
  std::string s = entry_text(m);
  // The copy is made before the tests. After a refusal the next OK overwrites it, and a cancel
  // frees it; the ticker's own picture is not touched here.
  std::memcpy(m.picture, s.c_str(), s.size() + 1);
  if (s.empty()) {
    ShowMessageBox(kNoPictureMessage);
    return 0;
  }
  int n = static_cast<int>(s.size());
  // Being shorter than the maximum is just a warning. With a maximum of 20 and a screen width of
  // 10, 15 characters are accepted after the warning, while 8 bring the warning and then the
  // error.
  if (n < m.max_width) ShowMessageBox(kPictureTruncatedWarning);
  if (n < m.screen_width) {
    ShowMessageBox(kTickerScreenWiderThanPictureError);
    return 0;
  }
  // The width follows the text: 15 characters typed for a maximum of 20 make the maximum 15.
  m.max_width = n;
  return 1;
}

}  // namespace

int ManualPicture(TickerWork& k) {
  FieldDetail* f = field(k);
  if (!f || !widths_ok(k, true)) return -1;
  Manual m;
  m.max_width = k.max_width;
  m.screen_width = k.screen_width;
  // One mask character for each position of the picture.
  std::string mask(m.max_width, '!');
  m.picture = new (std::nothrow) char[m.max_width + 1];
  m.text = new (std::nothrow) char[m.max_width + 1];
  // Either allocation may have failed; deleting the null one does nothing.
  if (!m.picture || !m.text) {
    delete[] m.picture;
    delete[] m.text;
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  // Zeroing the extra byte as well keeps the text terminated, since strncpy adds no terminator
  // when the old picture fills or exceeds the width.
  std::memset(m.picture, 0, m.max_width + 1);
  if (f->picture) std::strncpy(m.picture, f->picture, m.max_width);
  std::memcpy(m.text, m.picture, m.max_width + 1);
  int rc = RunDialog(
      kManualHelpTopic, [] { return OpenDefinitionWindow(8, 78, 14, 1); },
      [&](DialogParts& b, HWND) {
        int attr = settings().colour(ColourRole::DialogWindow);
        TransactionRecord* t = b.t = NewTransaction(
            2, 2, nullptr, nullptr, [&m](TransactionRecord*) { return manual_accept(m); }, up::DialogHelp);
        if (!t) return false;
        // The library's ticker wants a picture wider than its place; a
        // picture no wider than the screen width is an ordinary entry.
        if (m.max_width > k.screen_width) {
          m.ticker = NewTicker(t, 0, 3, 2, nullptr, 2, k.screen_width, mask.c_str(), m.text, 0);
          if (!m.ticker) return false;
          // Esc leaves a ticker like any key that ends it; here it cancels
          // the box, as it does from an ordinary entry.
          m.ticker->cell_escape = t->escape;
          // The ticker is freed along with the dialog's parts. The handler refers to m, which
          // outlives the run.
          b.AlsoFree([&m] { FreeSubform(m.ticker); });
        } else if (DefineField(t, 0, STRING, 3, 2, nullptr, 2, m.max_width, mask.c_str(), m.text, 0) < 0) {
          return false;
        } else {
          t->fields[0].flags |= FF_EXTERNAL;
        }
        SetLabel(t, 0, kLabelRow, 16, attr, "Manual Picture Input");
        SetLabel(t, 1, 1, 2, attr, "Input Ticker Field Picture:");
        return add_buttons(b, 1);
      });
  // Freed only after the run, as the entry works in this buffer and manual_accept reads it.
  delete[] m.text;
  if (rc != KZSUCCESS) {
    delete[] m.picture;
    return -1;
  }
  // The old picture goes only once the new one is accepted, so a cancel leaves the ticker as it
  // was.
  delete[] f->picture;
  f->picture = m.picture;
  // Compared before the new width is stored. The flag tells the ticker dialog to refresh its
  // maximum width entry.
  if (k.max_width != m.max_width) k.max_changed = 1;
  k.max_width = static_cast<int16_t>(m.max_width);
  return 1;
}

namespace {

// The repeated-character and repeated-template builders differ only in
// their texts, the entry's row and what they make of the typed text.
int repeated(const TickerWork& k, bool character) {
  FieldDetail* f = field(k);
  if (!f || !widths_ok(k, false)) return -1;
  // The entry takes at most ten characters, and fewer when the maximum width is smaller; typed has
  // one more place for the terminator.
  int n = k.max_width < 10 ? k.max_width : 10;
  std::string mask(n, '!');
  char typed[11] = {};
  int rc = RunDialog(
      character ? kCharacterHelpTopic : kTemplateHelpTopic, [] { return OpenDefinitionWindow(8, 60, 14, 2); },
      [&](DialogParts& b, HWND) {
        int attr = settings().colour(ColourRole::DialogWindow);
        // No OK check is given, so the typed text is judged after the dialog has closed.
        TransactionRecord* t = b.t = NewTransaction(2, 3, nullptr, nullptr, nullptr, up::DialogHelp);
        if (!t || DefineField(t, 0, STRING, character ? 4 : 3, 2, nullptr, 2, n, mask.c_str(), typed, 0) < 0)
          return false;
        t->fields[0].flags |= FF_MANDATORY;
        if (character) {
          SetLabel(t, 0, 0, 14, attr, "Repeated Character Input");
          SetLabel(t, 1, 1, 2, attr, "Input Ticker Field Picture:");
          SetLabel(t, 2, 2, 3, attr, "(last character used to fill to end of string)");
        } else {
          SetLabel(t, 0, 0, 14, attr, "Repeated Template Input");
          SetLabel(t, 1, 1, 2, attr, "Input Ticker Field Picture:");
        }
        return add_buttons(b, 1);
      });
  if (rc != KZSUCCESS) return -1;
  bool truncated = false;
  std::string text = character ? RepeatedCharacterText(typed, k.max_width)
                               : RepeatedTemplateText(typed, k.max_width, &truncated);
  // A text that starts with a blank takes no character: nothing to build.
  if (text.empty()) return -1;
  // The new picture is allocated before the old one is deleted, so running out of memory leaves
  // the ticker's picture in place.
  char* p = new (std::nothrow) char[k.max_width + 1];
  if (!p) {
    ShowMessageBox(kOutOfMemoryMessage);
    return -1;
  }
  // A cut last copy is only warned about; the picture is stored all the same.
  if (truncated) ShowMessageBox(kTickerTemplateWarning);
  // Both text functions fill exactly to the maximum width, so text and terminator fit the
  // allocation and the width needs no update.
  std::memcpy(p, text.c_str(), text.size() + 1);
  delete[] f->picture;
  f->picture = p;
  return 1;
}

}  // namespace

int RepeatedCharacterPicture(TickerWork& k) { return repeated(k, true); }
int RepeatedTemplatePicture(TickerWork& k) { return repeated(k, false); }
