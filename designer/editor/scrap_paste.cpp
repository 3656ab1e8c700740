// Paste from Scrap: every scrap object is checked at its target before
// anything changes, then copies of them join the current form.
#include <cstdio>
#include <cstring>

#include "designer/core/editor_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/messages.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/scrap.h"
#include "designer/editor/scrap_texts.h"
#include "casement/menu.h"

namespace {

// The first failing check of one scrap object at (tr, tc), or null.
const char* refusal(const std::vector<FormObject*>& scrap, size_t i, int row, int col, const WindowRecord& w) {
  const FormObject* o = scrap[i];
  int tr = row + o->rel_row, tc = col + o->rel_column;
  // The last cell has to fit as well: on a form 80 columns wide an object of 10 cells may start at
  // column 70, ending at 79, but not at 71.
  if (tr < 0 || tr > w.log_height - 1 || tc < 0 || tc + ObjectCells(o) - 1 > w.log_width - 1)
    return kPasteOutsideMessage;
  if (o->kind == SUBFORM && !ObjectFitsAt(o, tr, tc, w.log_height, w.log_width)) return kPasteSubformOutsideMessage;
  if (o->kind == MEMO && o->field && o->field->memo) {
    const MemoDetail& m = *o->field->memo;
    int f = m.frame ? 2 : 0;
    if (row + m.rows + f > w.log_height - 1 || col + m.cols + f > w.log_width - 1) return kPasteMemoOutsideMessage;
  }
  if (o->kind == SUBFORM) return nullptr;
  if (Overlaps(o, tr, tc, true)) return kPasteOverlapMessage;
  // Objects gathered one by one all sit at offset 0: two of them would
  // land on the same cells.
  for (size_t j = 0; j < i; ++j) {
    // Only earlier scrap objects are looked at, since the caller runs i over the whole scrap and
    // so meets each pair once.
    const FormObject* p = scrap[j];
    if (p->kind == SUBFORM || row + p->rel_row != tr) continue;
    int pc = col + p->rel_column;
    if (RangesMeet(tc, tc + o->width - 1, pc, pc + p->width - 1)) return kPasteOverlapMessage;
  }
  return nullptr;
}

// Warns once about the first scrap name the form already uses.
void warn_duplicate_name(const std::vector<FormObject*>& scrap) {
  // Runs before any copy joins the form, so names are compared with the form's own objects, not
  // among the scrap's. Unnamed objects are skipped, as two empty names would compare equal. The
  // paste goes on after the warning.
  FormObject* head = CurrentSlot().objects;
  if (!head) return;
  for (const FormObject* s : scrap) {
    const char* name = ObjectName(s);
    if (!*name) continue;
    const FormObject* o = head;
    do {
      if (std::strcmp(ObjectName(o), name) == 0) {
        char text[96];
        std::snprintf(text, sizeof text, kDuplicateObjectNameWarning, name);
        ShowMessageBox(text);
        return;
      }
      o = o->next;
    } while (o != head);
  }
}

void lay_background(WindowRecord& w, int row, int col) {
  WindowRecord* s = vrecord(gEditor.scrap_window);
  if (!s) return;
  for (int r = 0; r < s->log_height; ++r)
    for (int c = 0; c < s->log_width; ++c) {
      int tr = row + r, tc = col + c;
      // Clipped cell by cell: unlike the objects, the saved background may hang over the form's
      // edge.
      if (tr < 0 || tr >= w.log_height || tc < 0 || tc >= w.log_width) continue;
      const uint8_t* from = s->cell(r, c);
      w.cell(tr, tc)[0] = from[0];
      w.cell(tr, tc)[1] = from[1];
    }
}

// A pasted object takes the current form's normal attribute for its kind, not the one it carried
// in the scrap; kinds without such a setting keep their own.
int form_attribute(const FormObject* o) {
  const FormParameters& p = CurrentSlot().form;
  switch (o->kind) {
    case PROMPT: return p.normal_prompt;
    case FIELD:
    case MEMO:
    case TICKER: return p.normal_field;
    case ATSAY: return p.atsay;
    default: return o->attribute;
  }
}

}  // namespace

int PasteFromScrapCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  std::vector<FormObject*> scrap = ScrapObjects();
  if (scrap.empty()) {
    ShowMessageBox(kScrapEmptyMessage);
    return 0;
  }
  HWND h = EditWindow();
  WindowRecord* w = vrecord(h);
  if (!w) return 0;
  int row, col;
  CursorAt(row, col);
  for (size_t i = 0; i < scrap.size(); ++i)
    if (const char* why = refusal(scrap, i, row, col, *w)) {
      ShowMessageBox(why);
      return 0;
    }
  warn_duplicate_name(scrap);
  // The background goes down before the objects are redrawn; laid later, it would cover their
  // cells.
  if (gEditor.scrap_window > 0) lay_background(*w, row, col);
  FormParameters& p = CurrentSlot().form;
  for (FormObject* src : scrap) {
    // A failed copy only stops the loop: the copies already made stay in the form, and the redraw
    // and the modified mark below still run for them.
    FormObject* copy = CopyObjectAt(src, row + src->rel_row, col + src->rel_column);
    if (!copy) {
      ShowMessageBox(kOutOfMemoryMessage);
      break;
    }
    copy->attribute = static_cast<int16_t>(form_attribute(copy));
    // The atsay record holds an attribute of its own, which has to follow the object's.
    if (copy->atsay) copy->atsay->attribute = copy->attribute;
    ++p.object_count;
  }
  RedrawObjects();
  MarkModified();
  PutCursor(row, col);
  vrefresh(h);
  return 0;
}
