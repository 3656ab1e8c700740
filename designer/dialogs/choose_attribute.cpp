#include "designer/dialogs/choose_attribute.h"

#include "designer/core/editor_state.h"
#include "designer/dialogs/attribute_grid.h"

namespace {
constexpr int kHelpTopic = 28;
}

int ChooseAttribute(const char* title, int current_attribute) {
  int saved_topic = gEditor.help_topic;
  gEditor.help_topic = kHelpTopic;
  int attr = current_attribute >= 0 && current_attribute <= kAttributeCount ? current_attribute : 0;
  int chosen = AttributeGrid(GRID_ALL, attr, title);
  gEditor.help_topic = saved_topic;
  return chosen;
}
