// Test Current Form: the form's objects become a transaction of the
// library, run in a window built from the form's window parameters while
// the designer's own windows are hidden.
#include "designer/editor/test_form.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/test_form_internal.h"
#include "casement/menu.h"
#include "designer/core/loop_state.h"

namespace {

// The list may be circular, so the walk stops on reaching the head again as well as on null.
// Prompts and atsays do not count, as they take no input.
bool has_data_entry_object(const FormObject* head) {
  const FormObject* o = head;
  if (!o) return false;
  do {
    if (o->kind == FIELD || o->kind == MEMO || o->kind == TICKER || o->kind == SUBFORM) return true;
    o = o->next;
  } while (o && o != head);
  return false;
}

uint16_t transaction_options(const FormParameters& fp) {
  uint16_t o = 0;
  if (fp.print_fixed) o |= TO_PRINTFIXED;
  if (fp.print_fields) o |= TO_PRINTFIELDS;
  if (fp.clear_window) o |= TO_CLEARWINDOW;
  if (fp.auto_skip) o |= TO_AUTOSKIP;
  if (fp.scrollable) o |= TO_SCROLLABLE;
  return o;
}

// The form's ten attributes replace the library's around the run.
void run_entry(TestRun& run) {
  const FormParameters& fp = run.slot->form;
  // The attributes are global to the library, so they are copied whole and put back right after
  // vread, before any message box is shown.
  EntryAttributes saved = kzentry.attributes;
  EntryAttributes& a = kzentry.attributes;
  const int16_t normal[5] = {fp.normal_prompt, fp.selected_prompt, fp.normal_field, fp.selected_field,
                             fp.protected_field};
  const int16_t alternate[5] = {fp.alt_normal_prompt, fp.alt_selected_prompt, fp.alt_normal_field,
                                fp.alt_selected_field, fp.alt_protected_field};
  std::memcpy(a.normal, normal, sizeof normal);
  std::memcpy(a.alternate, alternate, sizeof alternate);
  int result = vread(run.transaction, run.window, 0);
  kzentry.attributes = saved;
  // Abandoning the entry is an ordinary way to end a test and brings no message.
  if (result == KZSUCCESS || result == KZ_ABANDON) return;
  if (result == KZ_NOMEMORY) {
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  char text[96];
  std::snprintf(text, sizeof text, kEntryRunError, result);
  ShowMessageBox(text);
}

// Releases the buffers marked as owned, then the two arrays. The pointers are cleared, so a second
// call does nothing.
void free_buffers(TestRun& run) {
  if (run.bindings && run.markers)
    for (int i = 0; i < run.numbers; ++i)
      if (run.markers[i] == kOwnedBuffer) ReleaseTestBuffer(run.bindings[i]);
  delete[] run.bindings;
  delete[] run.markers;
  run.bindings = nullptr;
  run.markers = nullptr;
}

// Serves each exit after the designer's screen was hidden, so every step copes with a run that is
// only partly built. The transaction goes before the buffers its fields point to, and the
// designer's screen returns last.
void clean_up(TestRun& run, const DesignerView& view) {
  if (run.transaction) FreeTransaction(run.transaction);
  run.transaction = nullptr;
  if (run.window > 0) vdelete(run.window, 0);
  run.window = 0;
  ReleaseTestObjects(run);
  free_buffers(run);
  RestoreDesignerScreen(view);
}

// A protected menu item does nothing. A null item is accepted and runs the test.
int test_form_command(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  TestCurrentForm();
  return 0;
}

}  // namespace


// Numeric types have a fixed size whatever the width. Text needs its width plus the terminator:
// width 10 gives 11 bytes, and a negative width gives 1. A TIME of width 5 still gets 9.
int FieldBufferBytes(int type, int width) {
  switch (type) {
    case INTEGER:
    case UNSIGNED:
    case BOOLEAN: return 2;
    case LONG:
    case COMMA:
    case DOLLAR:
    case ULONG: return 4;
    case DOUBLE:
    case DCOMMA:
    case DDOLLAR:
    case DDECIMAL: return 8;
    case TIME: return (width > 8 ? width : 8) + 1;  // a TIME picture is eight characters
    default: return (width > 0 ? width : 0) + 1;
  }
}

// The default path gives zeroed memory and asks for at least one byte, because calloc of zero
// bytes may return null, which callers take as out of memory.
void* AllocateTestBuffer(size_t bytes) {
  if (gTestForm.allocate) return gTestForm.allocate(bytes);
  return std::calloc(bytes ? bytes : 1, 1);
}

// A block must go back the way it came: the allocate and release hooks have to be set as a pair
// and stay unchanged while buffers are held.
void ReleaseTestBuffer(void* block) {
  if (gTestForm.release) gTestForm.release(block);
  else std::free(block);
}

void TestCurrentForm() {
  FormSlot& slot = CurrentSlot();
  if (!slot.in_use()) return;
  if (!has_data_entry_object(slot.objects)) {
    ShowMessageBox(kNoDataEntryFieldsMessage);
    return;
  }
  TestRun run;
  run.slot = &slot;
  // Nothing has been hidden or allocated by this function yet, so a failure here returns without
  // clean_up.
  if (CreateTestWindow(run) < 0) return;
  DesignerView view = HideDesignerScreen();
  const FormParameters& fp = slot.form;
  vbackchar(fp.screen_clear_char);
  vbackattr(fp.screen_clear_attr);
  vpop(run.window);

  // Must precede the two counts below: fp refers to the slot's own parameters, and the counts size
  // the arrays and the transaction.
  RenumberForm(slot);
  run.numbers = fp.next_field_number;
  run.atsays = fp.atsay_count;
  // Zeroed, so that only the numbers given a buffer below read as owned.
  run.bindings = new (std::nothrow) void*[run.numbers]();
  run.markers = new (std::nothrow) uint16_t[run.numbers]();
  if (!run.bindings || !run.markers) {
    ShowMessageBox(kOutOfMemoryMessage);
    clean_up(run, view);
    return;
  }
  run.transaction = NewTransaction(run.numbers, run.atsays, nullptr, nullptr, nullptr, nullptr);
  if (!run.transaction) {
    ReportDialogError();
    clean_up(run, view);
    return;
  }
  TransactionRecord* t = run.transaction;
  // DEMO HOOK: while the self-running demo plays, its key feeder types.
  if (gLoop.demo_driven && gTestForm.demo_key_feeder) {
    t->input = gTestForm.demo_key_feeder;
    t->input_argument = gTestForm.demo_key_argument;
  }
  t->options = transaction_options(fp);
  // Zero means the form sets no character of its own, and the transaction keeps the one it was
  // created with.
  if (fp.no_echo_char) t->no_echo = static_cast<uint8_t>(fp.no_echo_char);

  // A failed pairing check skips the run but still reaches clean_up.
  if (AddObjectsToTransaction(run) == 0) {
    vrefresh(run.window);
    run_entry(run);
  }
  clean_up(run, view);
}

TestFormCommand TestFormHandler() { return test_form_command; }
