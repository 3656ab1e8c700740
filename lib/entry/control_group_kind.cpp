// The control-group kind as vread reaches it: through the routines the
// dialog manager registered. Without them no control group can exist, and
// the kind does nothing.
#include "lib/entry/field_kinds.h"

namespace {

const ControlGroupKind& kind() {
  static const ControlGroupKind none;
  return kzentry.control_groups ? *kzentry.control_groups : none;
}

}  // namespace

void RegisterControlGroupKind(const ControlGroupKind& k) { kzentry.control_groups = &k; }

int RunControlGroupField(TransactionRecord* t, int index) {
  return kind().run ? kind().run(t, index) : ABORT_FAILED;
}

int DrawControlGroupField(TransactionRecord* t, int index) { return kind().draw ? kind().draw(t, index) : 0; }

int HitControlGroupField(TransactionRecord* t, int index, int row, int col, int* key) {
  return kind().hit ? kind().hit(t, index, row, col, key) : 0;
}

void RestoreControlGroupFields(TransactionRecord* t) {
  if (kind().restore) kind().restore(t);
}
