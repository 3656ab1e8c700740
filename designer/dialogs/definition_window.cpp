/*
 * Opens a framed, shadowed window in the customised dialog colours, gives a control group matching
 * prompt and accelerator colours, and merges a yes/no choice into a flag word; colours are read
 * from the settings at each call, so a later customisation shows in the next window.
 */
#include "designer/dialogs/definition_window.h"

#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "lib/menus/dialog.h"

namespace {
constexpr int kShadowChar = 0xB0;
int colour(ColourRole r) { return settings().colour(r); }
}  // namespace

HWND OpenDefinitionWindow(int rows, int cols, int screen_row, int screen_col) {
  int attr = colour(ColourRole::DialogWindow);
  HWND w = vcreate(rows, cols, attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return w;
  }
  vclearchar(w, ' ');
  vclear(w);
  vframe(w, attr, DOUBLEFRAME);
  vlocate(w, screen_row, screen_col);
  vshadow(w, colour(ColourRole::DialogShadow), kShadowChar, SHADOW_BOTTOMRIGHT);
  vshow(w, 1, 0);
  return w;
}

void UseDefinitionColours(ControlGroup* g) {
  g->normal_attr = g->marked_attr = static_cast<int16_t>(colour(ColourRole::DialogPromptUnselected));
  g->accel_attr = static_cast<int16_t>(colour(ColourRole::DialogXcelerator));
}

uint16_t PutFlagBits(uint16_t flags, uint16_t bits, bool on) {
  // Clearing first makes the result independent of the old bits: 0x0013 with bits 0x0010 off gives
  // 0x0003.
  flags = static_cast<uint16_t>(flags & ~bits);
  return on ? static_cast<uint16_t>(flags | bits) : flags;
}
