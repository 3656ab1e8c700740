/*
 * Builds a dialog's pieces on its window, reads it with vread and takes everything down again,
 * whatever the outcome. RunDialog calls the window maker, then the builder, which fills a
 * DialogParts with the transaction, groups, long entries and release functions. The builder must
 * set the transaction before it asks for groups or entries, since those refuse without one. Nested
 * scopes fix the order of the cleanup, and the error code is carried out of them for the report.
 */
#include "designer/dialogs/run_dialog.h"

#include "designer/core/loop_state.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"

// The releases run in the order they were handed over. They run in the destructor's body, while
// long_entries_ still exists, because a long entry's release reads its ticker and mask there.
DialogParts::~DialogParts() {
  for (ControlGroup* g : groups_) FreeControlGroup(g);
  if (t) FreeTransaction(t);
  for (const std::function<void()>& release : releases_) release();
}

ControlGroup* DialogParts::Group(int index) {
  ControlGroup* g = t ? NewControlGroup(t, index) : nullptr;
  if (!g) return nullptr;
  groups_.push_back(g);
  StyleGroup(g);
  return g;
}

namespace {

std::string trimmed_entry(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

bool DialogParts::LongEntry(int index, int row, int prompt_col, const char* prompt, int col, int width, size_t room,
                            std::string& text) {
  // Only a room greater than the width gets a ticker: room 30 in a width of 40 returns false and
  // leaves nothing to free.
  if (!t || room <= static_cast<size_t>(width)) return false;
  auto mask = std::make_unique<std::string>(room, 'X');
  // Text beyond the room is cut and the rest is filled with NULs, so the buffer has room + 1 bytes
  // and ends in a NUL.
  auto buffer = std::make_unique<std::string>(text.substr(0, room));
  buffer->resize(room + 1, '\0');
  SubformRecord* ticker = NewTicker(t, index, row, prompt_col, prompt, col, width, mask->c_str(), buffer->data(), 0);
  if (!ticker) return false;
  // Esc leaves a ticker like any key that ends it; in a dialog it cancels,
  // as it does from an ordinary entry.
  ticker->cell_escape = t->escape;
  long_entries_.push_back({index, ticker, std::move(mask), std::move(buffer)});
  // The caller's string is held by reference, so it must outlive the parts. It is written back
  // after a cancel too. The text has to be read before the ticker is freed.
  AlsoFree([this, index, &text] {
    for (Long& e : long_entries_) {
      if (e.index != index || !e.ticker) continue;
      text = LongEntryText(index);
      FreeSubform(e.ticker);
      e.ticker = nullptr;
    }
  });
  return true;
}

std::string DialogParts::LongEntryText(int index) const {
  for (const Long& e : long_entries_) {
    if (e.index != index || !e.ticker) continue;
    std::string b(e.mask->size() + 1, '\0');
    GetTickerText(e.ticker, b.data(), b.size());
    return trimmed_entry(b.c_str());
  }
  return "";
}

void DialogParts::DrawLongEntries(HWND w) const {
  for (const Long& e : long_entries_)
    if (e.ticker) DrawSubform(e.ticker, w);
}

void DialogParts::AlsoFree(std::function<void()> release) { releases_.push_back(std::move(release)); }

bool DialogParts::AttributeEntry(int index, int row, int prompt_col, const char* prompt, int entry_col,
                                 int16_t* variable) {
  if (!t || DefineField(t, index, INTEGER, row, prompt_col, prompt, entry_col, 2, "99", variable, 0) < 0) return false;
  t->fields[index].flags |= FF_EXTERNAL;
  attribute_entries_.push_back(index);
  return true;
}

bool DialogParts::IsAttributeEntry(int index) const {
  for (int f : attribute_entries_)
    if (f == index) return true;
  return false;
}

namespace {

// Runs the built dialog, its attribute entries checked while it runs.
int read_dialog(DialogParts& parts, HWND w) {
  parts.DrawLongEntries(w);
  if (!parts.HasAttributeEntries()) return vread(parts.t, w, 0);
  // The dialog's own validation is set aside and called from the replacement, which holds it by
  // reference; both are used only until vread returns. A refused attribute number returns 0 before
  // the dialog's own check is asked.
  const TransactionRoutine own_validation = parts.t->field_validation;
  parts.t->field_validation = [&parts, &own_validation](TransactionRecord* t) {
    if (parts.IsAttributeEntry(t->current_field) && !AttributeEntryCheck(t)) return 0;
    return own_validation ? own_validation(t) : 1;
  };
  int rc = vread(parts.t, w, 0);
  parts.t->field_validation = own_validation;
  return rc;
}

}  // namespace

int RunDialog(int help_topic, const DialogWindowMaker& make_window, const DialogBuilder& build) {
  int rc = kDialogNotMade;
  int code = KZSUCCESS;
  bool built = false;
  {
    DialogColours colours;
    HWND w = make_window();
    if (w < 0) return kDialogNotMade;
    {
      // This inner scope ends before vdelete, so the parts are freed while their window still
      // exists.
      DialogParts parts;
      built = build(parts, w);
      if (built) {
        ScopedValue<int> topic(gLoop.help_topic, help_topic);
        rc = read_dialog(parts, w);
      } else {
        // Kept here because freeing the parts and deleting the window may change _kzerror before
        // the report needs it.
        code = _kzerror;
      }
    }
    vdelete(w, 0);
  }
  if (!built) {
    // The dialog leaves the screen before the report takes its place.
    _kzerror = static_cast<int16_t>(code);
    ReportDialogError();
  }
  return rc;
}
