/*
 * Frees form objects with their detail records, singly or as a whole circular list, counting the
 * users of a shared field record so that the last one out deletes it along with its memo and the
 * memo's window.
 */
#include "designer/editor/form_objects.h"

#include "lib/screen/screen.h"

namespace {

void release_field(FormObject* o) {
  FieldDetail* f = o->field;
  if (!f) return;
  o->field = nullptr;
  // A paired prompt and field share the record: each frees its own half.
  if (o->kind == PROMPT) {
    delete[] f->prompt_text;
    f->prompt_text = nullptr;
  } else {
    delete[] f->display_text;
    f->display_text = nullptr;
  }
  if (--f->users > 0) return;
  delete[] f->prompt_text;
  delete[] f->display_text;
  delete[] f->picture;
  if (f->memo) {
    if (f->memo->window > 0) vdelete(f->memo->window, 0);
    delete f->memo;
  }
  delete f;
}

}  // namespace

void FreeObject(FormObject* o) {
  if (!o) return;
  release_field(o);
  if (o->atsay) {
    delete[] o->atsay->text;
    delete o->atsay;
  }
  delete o;
}

void FreeObjectList(FormObject* head) {
  if (!head) return;
  FormObject* o = head;
  do {
    // Read before FreeObject, which deletes the node that holds the link.
    FormObject* next = o->next;
    FreeObject(o);
    o = next;
  } while (o && o != head);
}
