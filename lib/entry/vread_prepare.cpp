// vread's preparation of the fields and its undoing at the end: placement,
// pictures, backups, starting values, texts and the first display.
#include <cstring>
#include <new>

#include "lib/entry/conversions.h"
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"
#include "lib/entry/vread_internal.h"

namespace {

// A column of -1 means "derive it from the other". With the prompt "Name" and both at -1, the
// prompt goes to 0 and the field to 0 + 4 + 1 = 5; with only the field given, at 20, the prompt
// goes to 20 - 4 - 1 = 15. The case of both at -1 must come first, or the field would be reckoned
// from -1. A field at 2 would put that prompt at -3, which the clamps turn into 0.
void Place(FieldRecord& f) {
  const int plen = f.prompt ? static_cast<int>(std::strlen(f.prompt)) : 0;
  if (f.prompt_col == -1 && f.field_col == -1) f.prompt_col = 0;
  if (f.field_col == -1) f.field_col = static_cast<int16_t>(f.prompt ? f.prompt_col + plen + 1 : f.prompt_col);
  if (f.prompt_col == -1) f.prompt_col = static_cast<int16_t>(f.prompt ? f.field_col - plen - 1 : f.field_col);
  if (f.prompt_col < 0) f.prompt_col = 0;
  if (f.field_col < 0) f.field_col = 0;
  // Comes before the Select Enable test, so that a mandatory field is not marked FF_SKIP here and
  // the entry loop can bring the cursor to it.
  if (f.flags & FF_MANDATORY) f.flags |= FF_SELECT | FF_EDIT;
  if (!(f.flags & FF_SELECT)) {
    f.flags |= FF_SKIP;
    f.flags &= static_cast<uint16_t>(~FF_EDIT);
  }
}

// Gives the field a text of its own, `size` bytes, filled with `fill`.
void OwnText(FieldRecord& f, FieldWork& w, size_t size, char fill) {
  // The application's pointer is remembered just once. A field that kept its own text from an
  // earlier run would otherwise have that text recorded as the application's.
  if (!w.text_is_own) w.app_text = f.text;
  w.own_text.assign(size, 0);
  // Stops one short of the end, so the last byte stays the terminator: size 6 with a blank gives
  // five blanks and a 0.
  for (size_t i = 0; i + 1 < size; ++i) w.own_text[i] = fill;
  w.text_is_own = true;
  f.text = w.own_text.data();
}

void Backup(const FieldRecord& f, FieldWork& w, const PictureInfo& p) {
  // UndoPreparation restores the variable only when this flag says that something was saved.
  w.has_backup = SaveVariable(p, f.flags & FF_STRIP, FieldVariable(f), w.backup);
}

}  // namespace

// Analysed anew at each call from the field's present picture, type and FF_RIGHTJUST, so the
// picture must be set before the call.
PictureInfo FieldPictureInfo(const TransactionRecord* t, int index) {
  const FieldRecord& f = t->fields[index];
  return AnalysePicture(f.picture, f.type, (f.flags & FF_RIGHTJUST) != 0);
}

void DrawFieldText(TransactionRecord* t, int index, EntryRole role) {
  const FieldRecord& f = t->fields[index];
  if (!f.text) return;
  if (f.type == MEMO_FIELD) {
    // A memo's text ("<F9 for notes>") is its hint on the form; with Zoom
    // the memo itself stands there instead.
    if (!(f.flags & FF_ZOOM)) vputs(t->window, f.row, f.field_col, EntryAttribute(t, f, role), f.text);
    return;
  }
  // The remaining special kinds are drawn by their own routines from DisplayTransaction.
  if (IsSpecialField(f.type)) return;
  const PictureInfo p = FieldPictureInfo(t, index);
  // The text is cut at the picture's input positions, so a longer text kept by the application is
  // not shown beyond them.
  const std::string text(f.text, strnlen(f.text, p.inputs));
  const std::string shown = DisplayForm(p, text, f.flags & FF_NOECHO, static_cast<char>(t->no_echo));
  vputs(t->window, f.row, f.field_col, EntryAttribute(t, f, role), shown.c_str());
}

// The order of the passes matters: pictures give the counts that the later passes use, copies and
// backups are taken before values change, and fresh texts come last. A failure returns at once
// with the work half done, and vread then calls UndoPreparation with `restore` set.
int PrepareFields(TransactionRecord* t) {
  const int n = t->last_field + 1;
  for (int i = 0; i < n; ++i) {
    // Cleared for every field before anything can fail, so that undoing a run that stopped early
    // does not restore copies it never took.
    t->work[i].has_backup = t->work[i].has_previous = false;
    Place(t->fields[i]);
  }
  try {
    for (int i = 0; i < n; ++i) {  // pictures and their counts
      FieldRecord& f = t->fields[i];
      FieldWork& w = t->work[i];
      if (!f.picture) {
        if (f.type == SUBFORM_FIELD || f.type == CONTROL_GROUP_FIELD) return KZ_NOMEMORY;
        w.own_picture = DefaultPicture(f.type, f.width);
        w.made_picture = true;
        // Points into the work record's string, which must stay unchanged until UndoPreparation
        // takes the pointer back.
        f.picture = w.own_picture.c_str();
      }
      // The width follows the picture, so "999.99" gives 6; a subform keeps the width it was
      // given.
      if (f.type != SUBFORM_FIELD) f.width = static_cast<int16_t>(std::strlen(f.picture));
      // Must precede the analysis below, which reads FF_RIGHTJUST.
      if (IsDecimalType(f.type) && std::strchr(f.picture, '.')) f.flags |= FF_RIGHTJUST;
      const PictureInfo p = FieldPictureInfo(t, i);
      w.picture_length = static_cast<int16_t>(p.length);
      w.input_positions = static_cast<int16_t>(p.inputs);
      w.integer_positions = static_cast<int16_t>(p.integers);
    }
    for (int i = 0; i < n; ++i) {  // Use Previous copies
      FieldRecord& f = t->fields[i];
      FieldWork& w = t->work[i];
      if ((f.flags & FF_USEPREVIOUS) && f.text && !IsSpecialField(f.type)) {
        w.previous.assign(f.text, f.text + strnlen(f.text, w.input_positions));
        // Padded with zeros to the full input positions, so a restore overwrites everything that
        // was typed and not just the length of the old text.
        w.previous.resize(w.input_positions, 0);
        w.has_previous = true;
      }
    }
    // A pass of its own: if two fields share a variable, the second backup would otherwise hold
    // the value already cleared or changed for the first.
    for (int i = 0; i < n; ++i) Backup(t->fields[i], t->work[i], FieldPictureInfo(t, i));
    for (int i = 0; i < n; ++i) {  // starting values
      FieldRecord& f = t->fields[i];
      FieldWork& w = t->work[i];
      if (IsSpecialField(f.type)) continue;
      const PictureInfo p = FieldPictureInfo(t, i);
      const bool strip = (f.flags & FF_STRIP) != 0;
      if (f.flags & FF_EXTERNAL) {
        // Makes the last pass keep the text built here instead of replacing it with a fresh one,
        // and makes UndoPreparation leave it with the field.
        f.flags |= FF_USEPREVIOUS;
        // Room for the larger of the two counts and the terminator: 4 input positions and a width
        // of 6 take 7 bytes.
        if (!f.text) OwnText(f, w, static_cast<size_t>(p.inputs > f.width ? p.inputs : f.width) + 1, 0);
        const BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
        const std::string text = VariableToText(p, strip, FieldVariable(f), booleans);
        std::memcpy(f.text, text.data(), text.size());
        f.text[text.size()] = 0;
      } else if ((f.flags & FF_USEPREVIOUS) && f.text && f.text[0]) {
        // The kept text is shown, so the variable holds what it shows even
        // when the field is not visited again.
        const BooleanChars booleans{kzentry.true_chars, kzentry.false_chars};
        std::string text(f.text, strnlen(f.text, p.inputs));
        text.resize(p.inputs, 0);
        FieldEditState s = StartEditing(p, text);
        NormaliseText(p, s.mode, text);
        ClearVariable(p, strip, FieldVariable(f));
        TextToVariable(p, strip, text, FieldVariable(f), booleans);
      } else {
        // A Use Previous field whose text is missing or empty also comes here and starts with a
        // cleared variable.
        ClearVariable(p, strip, FieldVariable(f));
      }
    }
    for (int i = 0; i < n; ++i) {  // fresh texts
      FieldRecord& f = t->fields[i];
      // A Use Previous field without a text still gets one; just those that already have a text
      // are passed over.
      if (IsSpecialField(f.type) || ((f.flags & FF_USEPREVIOUS) && f.text)) continue;
      OwnText(f, t->work[i], static_cast<size_t>(t->work[i].input_positions) + 1,
              (f.flags & FF_RIGHTJUST) ? ' ' : 0);
    }
  } catch (const std::bad_alloc&) {
    return KZ_NOMEMORY;
  }
  return KZSUCCESS;
}

int DisplayTransaction(TransactionRecord* t) {
  const uint16_t all = TO_PRINTFIXED | TO_PRINTFIELDS | TO_CLEARWINDOW;
  // The window is cleared only when all three options are set, since clearing without redrawing
  // both labels and fields would leave part of the form blank.
  if ((t->options & all) == all) vclear(t->window);
  if (t->options & TO_PRINTFIXED) {
    for (int i = 0; i <= t->last_label; ++i) {
      const LabelRecord& l = t->labels[i];
      if (l.text) vputs(t->window, l.row, l.col, l.attr, l.text);
    }
    for (int i = 0; i <= t->last_field; ++i) ShowFieldPrompt(t, i, false);
  }
  if (t->options & TO_PRINTFIELDS)
    for (int i = 0; i <= t->last_field; ++i) DrawFieldText(t, i, RestingRole(t->fields[i]));
  // Runs whatever the print options are, because subforms need setting up even when nothing is
  // printed. KZ_NOMEMORY alone stops the display; other results are passed over.
  for (int i = 0; i <= t->last_field; ++i) {
    const FieldRecord& f = t->fields[i];
    int r = 0;
    if (f.type == SUBFORM_FIELD) r = SetUpSubformField(t, i);
    else if (f.type == MEMO_FIELD && (f.flags & FF_ZOOM)) r = DrawMemoField(t, i);
    else if (f.type == CONTROL_GROUP_FIELD) r = DrawControlGroupField(t, i);
    if (r == KZ_NOMEMORY) return r;
  }
  return KZSUCCESS;
}

void UndoPreparation(TransactionRecord* t, bool restore) {
  // Check boxes and radio buttons go back with every other variable.
  if (restore) RestoreControlGroupFields(t);
  for (int i = t->last_field; i >= 0; --i) {
    FieldRecord& f = t->fields[i];
    FieldWork& w = t->work[i];
    if (restore) {
      // Must come before the made picture is released below, as the analysis reads it.
      if (w.has_backup) RestoreVariable(FieldPictureInfo(t, i), FieldVariable(f), w.backup);
      // Written through f.text while it still points to the text used in the run; further down the
      // pointer may go back to the application's.
      if (w.has_previous && f.text) {
        std::memcpy(f.text, w.previous.data(), w.previous.size());
        f.text[w.previous.size()] = 0;
      }
    }
    w.has_backup = w.has_previous = false;
    w.backup.clear();
    w.previous.clear();
    if (w.made_picture) {
      f.picture = nullptr;
      w.own_picture.clear();
      w.made_picture = false;
    }
    // A Use Previous field keeps the text made for it, so that the next run can start from what
    // was entered.
    if (!(f.flags & FF_USEPREVIOUS) && w.text_is_own) {
      f.text = w.app_text;
      w.own_text.clear();
      w.own_text.shrink_to_fit();
      w.text_is_own = false;
    }
  }
}

void ScrollToField(TransactionRecord* t, int index) {
  if (!(t->options & TO_SCROLLABLE)) return;
  const FieldRecord& f = t->fields[index];
  if (IsSpecialField(f.type)) return;
  WindowRecord* w = vrecord(t->window);
  if (!w) return;
  int vr = w->view_row, vc = w->view_col;
  const int ph = w->phys_height, pw = w->phys_width;
  // A row outside the view is brought to its middle, then held within the window. With 10 rows in
  // view and 32 logical rows, row 30 gives 30 - 5 = 25, cut to 32 - 10 = 22, so rows 22 to 31
  // show. The test against 0 comes last, for a view taller than the window.
  if (f.row < vr || f.row > vr + ph - 1) {
    vr = f.row - ph / 2;
    if (vr > w->log_height - ph) vr = w->log_height - ph;
    if (vr < 0) vr = 0;
  }
  const int plen = FieldPictureInfo(t, index).length;
  if (f.prompt_col < vc || f.field_col + plen > vc + pw) {
    // Centres the stretch from the prompt's start to the field's end. Prompt at 40, field at 46
    // and length 7 have their middle at (40 + 46 + 6) / 2 = 46, so a view 20 wide starts at 36.
    vc = (f.prompt_col + f.field_col + plen - 1) / 2 - pw / 2;
    if (vc > w->log_width - pw) vc = w->log_width - pw;
    if (vc < 0) vc = 0;
  }
  // A prompt and field wider than the view fail the test above every time but give the same column
  // again, so the view is not moved needlessly.
  if (vr != w->view_row || vc != w->view_col) vviewat(t->window, vr, vc);
}
