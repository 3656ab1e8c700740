/*
 * Replaces the shared records whole; gScreen's handles are dropped, not closed.
 */
#include "designer/core/screen_state.h"

#include "designer/core/loop_state.h"

DesignerScreen gScreen;

void ResetDesignerRecords() {
  gEditor = EditorState{};
  gScreen = DesignerScreen{};
  gLoop = MainLoop{};
}
