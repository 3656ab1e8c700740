// Reorder Fields: the user gives the form's data-entry objects new
// numbers, page by page, and the object list is rebuilt in that order.
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/message_box.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/dialogs/parameter_texts.h"
#include "designer/dialogs/run_dialog.h"
#include "casement/menu.h"

namespace {

constexpr int kReorderHelpTopic = 16;

bool is_partner_kind(int kind) { return kind == FIELD || kind == MEMO || kind == TICKER; }

// The object after `o` in a list, or null at its end.
FormObject* after(FormObject* o, FormObject* head) { return o->next && o->next != head ? o->next : nullptr; }

// The partner of a prompt: the next object, paired, with its number.
FormObject* partner_of(FormObject* prompt, FormObject* next) {
  if (!prompt || prompt->kind != PROMPT || !next || next == prompt) return nullptr;
  if (!is_partner_kind(next->kind) || !next->paired || next->number != prompt->number) return nullptr;
  return next;
}

void fill(ReorderRecord& r, int number, const char* type, const char* name, FormObject* o) {
  r.number = static_cast<int16_t>(number);
  std::snprintf(r.type, sizeof r.type, "%s", type);
  std::snprintf(r.name, sizeof r.name, "%s", name);
  r.object = o;
}

const char* kind_text(int kind) {
  switch (kind) {
    case FIELD: return "FIELD";
    case MEMO: return "MEMO";
    case TICKER: return "TICKER";
    default: return "SUBFORM";
  }
}

}  // namespace

// Walks the list once and files each object under its current number, so numbered[k] starts out
// with number k. A prompt and its partner share one record, which points to the prompt;
// ApplyReorder finds the partner again from there.
void BuildReorderList(ReorderRecord* numbered, int count, ReorderRecord* atsays, int atsay_count, FormObject* head) {
  int atsay = 0;
  for (FormObject* o = head; o;) {
    FormObject* next = after(o, head);
    const int k = o->number;
    const bool numbered_kind = o->kind == PROMPT || is_partner_kind(o->kind) || o->kind == SUBFORM;
    // A number from outside the array has no record to fill.
    if (numbered_kind && (k < 0 || k >= count)) {
      o = next;
      continue;
    }
    if (o->kind == PROMPT) {
      if (FormObject* p = partner_of(o, next)) {
        const char* type = p->kind == FIELD ? "PROMPT/FIELD" : p->kind == MEMO ? "PROMPT/MEMO" : "PROMPT/TICKER";
        fill(numbered[k], k, type, p->name, o);
        // Steps over the partner too: visited by itself it would overwrite numbered[k] with a
        // plain field record, and the prompt would be lost from the list.
        o = after(p, head);
        continue;
      }
      fill(numbered[k], k, "ORPHAN PROMPT", "*UNNAMED*", o);
    } else if (is_partner_kind(o->kind)) {
      fill(numbered[k], k, kind_text(o->kind), o->name, o);
    } else if (o->kind == SUBFORM) {
      fill(numbered[k], k, "SUBFORM", o->subform ? o->subform->name : "", o);
    } else if (o->kind == ATSAY && atsays && atsay < atsay_count) {
      fill(atsays[atsay], atsay, "", "", o);
      ++atsay;
    }
    o = next;
  }
}

// Works in two stages: the typed numbers are checked to be a permutation of 0 to count - 1, then
// the objects are unlinked in the new order and the ring is rebuilt. With objects A, B, C given
// the numbers 2, 0, 1, by_number points to B, C, A, and the new list runs the same way. Nothing is
// unlinked before the check has passed, so a refusal leaves the form as it was.
int ApplyReorder(ReorderRecord* numbered, int count, ReorderRecord* atsays, int atsay_count) {
  std::vector<ReorderRecord*> by_number(count, nullptr);
  for (int k = 0; k < count; ++k) {
    int found = 0;
    for (int i = 0; i < count; ++i)
      if (numbered[i].number == k) {
        ++found;
        by_number[k] = &numbered[i];
      }
    // The lowest bad number is the one reported: for 0, 2, 2 that is 1 missing, not 2 duplicated.
    if (found == 1) continue;
    char text[62];
    std::snprintf(text, sizeof text, found == 0 ? kMissingFieldNumberMessage : kDuplicateFieldNumberMessage, k);
    ShowMessageBox(text);
    return 0;
  }
  FormSlot& slot = CurrentSlot();
  std::vector<FormObject*> order;
  order.reserve(static_cast<size_t>(count) * 2 + atsay_count);
  auto take = [&](FormObject* o, int number) {
    UnlinkObject(o);
    o->number = static_cast<int16_t>(number);
    if (o->kind == SUBFORM && o->subform) o->subform->header.item_count = o->number;
    order.push_back(o);
  };
  for (int k = 0; k < count; ++k) {
    FormObject* o = by_number[k]->object;
    if (!o || !o->next) continue;  // not in the list (already taken)
    // The partner must be looked up before take, which unlinks the prompt and changes its number:
    // the test needs the old neighbour and the old number.
    FormObject* partner = partner_of(o, o->next);
    take(o, k);
    if (partner) {
      take(partner, k);
      o->paired = partner->paired = 1;
    }
  }
  for (int i = 0; atsays && i < atsay_count; ++i)
    if (atsays[i].object && atsays[i].object->next) {
      FormObject* o = atsays[i].object;
      UnlinkObject(o);
      order.push_back(o);
    }
  // Background objects, and anything the records did not reach, keep their
  // order after the rest: reordering never drops an object.
  while (FormObject* o = slot.objects) {
    // The loop relies on UnlinkObject to advance slot.objects and to leave it null once the list
    // is empty.
    UnlinkObject(o);
    order.push_back(o);
  }
  FormObject* head = nullptr;
  for (FormObject* o : order) {
    if (!head) {
      // The first object is linked to itself as a ring of one; from then on head->prev is the
      // tail, so each further object is appended at the end.
      head = o->prev = o->next = o;
    } else {
      LinkObjectAfter(o, head->prev);
    }
  }
  slot.objects = head;
  return 1;
}

namespace {

struct ShownRow {
  char name[33];
  char type[16];
};

}  // namespace

// Of the three columns only the number is bound to the caller's record, so what is typed on one
// page is still there when another page is shown. An impossible range returns -1, which
// ReorderFieldsCommand takes as Cancel.
int ReorderFieldsDialog(ReorderRecord* records, int first, int last, bool paging) {
  const int shown = last - first + 1;
  if (shown < 1 || shown > kReorderPage) return -1;
  // The fields are given pointers into rows, so it must outlive RunDialog and must not be resized
  // once they are defined.
  std::vector<ShownRow> rows(shown);
  // Which button ended the page: 0 OK, 2 PREV, 3 NEXT; Ctrl-Enter, accepted
  // without a button, the next page, or this one again.
  int ending = paging ? 3 : 1;
  int rc = RunDialog(
      kReorderHelpTopic, [] { return OpenDialogWindow(21, 70, 2, 3, "REORDER FIELDS", false); },
      [&](DialogParts& b, HWND) {
        // Three fields for each record and one for the button group: a full page of 14 makes 43,
        // with the buttons in field 42 and the records in rows 3 to 16, above the buttons' row 18.
        TransactionRecord* t = b.t = NewTransaction(shown * 3 + 1, 3, nullptr, nullptr, nullptr, up::DialogHelp);
        const int attr = DialogLabelAttribute();
        if (!t || SetLabel(t, 0, 1, 4, attr, "Name") < 0 || SetLabel(t, 1, 1, 38, attr, "Type") < 0 ||
            SetLabel(t, 2, 1, 53, attr, "FldNumber") < 0)
          return false;
        for (int i = 0; i < shown; ++i) {
          ReorderRecord& r = records[first + i];
          std::snprintf(rows[i].name, sizeof rows[i].name, "%s", r.name);
          std::snprintf(rows[i].type, sizeof rows[i].type, "%s", r.type);
          if (DefineField(t, i * 3, STRING, 3 + i, -1, nullptr, 2, 32, nullptr, rows[i].name, 0) < 0 ||
              DefineField(t, i * 3 + 1, STRING, 3 + i, -1, nullptr, 34, 15, nullptr, rows[i].type, 0) < 0 ||
              DefineField(t, i * 3 + 2, INTEGER, 3 + i, -1, nullptr, 53, 3, "999", &r.number, 0) < 0)
            return false;
          for (int f = 0; f < 3; ++f) t->fields[i * 3 + f].flags |= FF_EXTERNAL;
          // Name and type are shown only.
          for (int f = 0; f < 2; ++f) t->fields[i * 3 + f].flags &= static_cast<uint16_t>(~(FF_SELECT | FF_EDIT));
        }
        ControlGroup* buttons = b.Group(shown * 3);
        Control* ok = buttons ? AddOkCancel(buttons, 18, 20, 32, AcceptWith(ending, 0)) : nullptr;
        if (!ok) return false;
        if (paging &&
            (!AddControl("  PREV  ", 'P', 2, PUSHBUTTON, 18, 44, ok, buttons, nullptr, AcceptWith(ending, 2)) ||
             !AddControl("  NEXT  ", 'N', 2, PUSHBUTTON, 18, 56, ok, buttons, nullptr, AcceptWith(ending, 3))))
          return false;
        t->input = ReadDialogKey;
        return true;
      });
  if (rc != KZSUCCESS) return -1;
  return ending;
}

// The numbers are edited in a temporary array and the order of the form's list changes only
// through ApplyReorder, so Cancel just frees the records.
int ReorderFieldsCommand(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  FormSlot& slot = CurrentSlot();
  if (!slot.in_use()) return 0;
  // Renumbering comes first because the counts read next give the arrays their size, and
  // BuildReorderList uses the objects' numbers as indexes into them.
  RenumberForm(slot);
  const int n = slot.form.next_field_number;
  const int atsay_count = slot.form.atsay_count;
  if (n == 0 || !slot.objects) {
    ShowMessageBox(kNoObjectsInFormMessage);
    return 0;
  }
  ReorderRecord* numbered = new (std::nothrow) ReorderRecord[n];
  ReorderRecord* atsays = atsay_count > 0 ? new (std::nothrow) ReorderRecord[atsay_count] : nullptr;
  if (!numbered || (atsay_count > 0 && !atsays)) {
    delete[] numbered;
    delete[] atsays;
    ShowMessageBox(kOutOfMemoryMessage);
    return 0;
  }
  BuildReorderList(numbered, n, atsays, atsay_count, slot.objects);
  const int last = n - 1;
  const bool paging = n > kReorderPage;
  int first = 0, shown_last = last < kReorderPage - 1 ? last : kReorderPage - 1;
  for (;;) {
    // A result of 1, or an OK that ApplyReorder refused, changes neither first nor shown_last, so
    // the same page comes up again with the typed numbers.
    int rc = ReorderFieldsDialog(numbered, first, shown_last, paging);
    if (rc == -1) break;
    if (rc == 0) {
      if (ApplyReorder(numbered, n, atsays, atsay_count)) {
        MarkModified();
        break;
      }
    } else if (rc == 2) {
      // PREV wraps from the first page to the last 14 records. With n = 20 that is 6 to 19; PREV
      // again gives shown_last 5 and first -8, raised to 0, so a short page 0 to 5 follows.
      if (first == 0) {
        shown_last = last;
        first = last - (kReorderPage - 1);
      } else {
        shown_last = first - 1;
        first = shown_last - (kReorderPage - 1);
      }
      if (first < 0) first = 0;
    } else if (rc == 3) {
      // NEXT wraps from the last page to the first. With n = 20, page 0 to 13 is followed by 14 to
      // 27, cut to 19 below.
      if (shown_last == last) {
        first = 0;
        shown_last = kReorderPage - 1;
      } else {
        first = shown_last + 1;
        shown_last = first + kReorderPage - 1;
      }
      if (shown_last > last) shown_last = last;
    }
  }
  delete[] numbered;
  delete[] atsays;
  return 0;
}
