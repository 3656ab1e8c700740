// Where the small definition dialogs read their keys.
#include "designer/dialogs/dialog_support.h"
#include "designer/editor/test_form.h"
#include "designer/shell/editor_state.h"

int ReadDialogKey(void* argument, TransactionRecord* t) {
  if (gEditor.demo_driven && gTestForm.demo_key_feeder) return gTestForm.demo_key_feeder(gTestForm.demo_key_argument, t);
  return StandardInput(argument, t);
}
