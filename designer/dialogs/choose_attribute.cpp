/*
 * Runs the shared attribute grid under its own help topic and, for a pressed button, stores the
 * chosen number in an entry of the running dialog.
 */
#include "designer/dialogs/choose_attribute.h"

#include "designer/core/loop_state.h"
#include "designer/core/scoped_value.h"
#include "designer/core/settings.h"
#include "designer/dialogs/attribute_grid.h"
#include "designer/dialogs/dialog_support.h"

namespace {
constexpr int kChooseHelpTopic = 28;
}

int ChooseAttribute(const char* title, int current_attribute) {
  ScopedValue<int> topic(gLoop.help_topic, kChooseHelpTopic);
  // A value outside 0..kAttributeCount, such as -1, starts the grid at 0.
  int attr = current_attribute >= 0 && current_attribute <= kAttributeCount ? current_attribute : 0;
  return AttributeGrid(GRID_ALL, attr, title);
}

int SetButtonPressed(Control* button, TransactionRecord* t, int field, const char* title, int current_attribute) {
  UnmarkSetButton(button);
  int chosen = ChooseAttribute(title, current_attribute);
  // Leaving the grid without a choice keeps the entry's old value.
  if (chosen >= 0) StoreChosenValue(t, field, static_cast<int16_t>(chosen));
  return 0;
}
