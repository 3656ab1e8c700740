// Where the small definition dialogs read their keys.
#include "designer/core/loop_state.h"
#include "designer/core/test_form_hooks.h"
#include "designer/dialogs/dialog_support.h"

int ReadDialogKey(void* argument, TransactionRecord* t) {
  if (gLoop.demo_driven && gTestForm.demo_key_feeder) return gTestForm.demo_key_feeder(gTestForm.demo_key_argument, t);
  return StandardInput(argument, t);
}
