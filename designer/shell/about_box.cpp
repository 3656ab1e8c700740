// The About box: a small credits window shown until a key or a click.
#include "designer/core/editor_state.h"
#include "designer/core/ticks.h"
#include "designer/shell/help.h"
#include "designer/shell/help_texts.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "casement/screen.h"

namespace {

constexpr int kRows = 8, kCols = 30;
constexpr int kAboutShadowChar = 0xB1;

}  // namespace

// Returns 0 on every path, also when the item is protected or the window cannot be built.
int AboutHandler(MenuItem* item) {
  if (item && (item->flags & MI_PROTECTED)) return 0;
  int colour = settings().colour(ColourRole::DialogWindow);
  int shadow = settings().colour(ColourRole::DialogShadow);
  HWND w = vcreate(kRows, kCols, colour, 0);
  if (w <= 0) return 0;
  // A nonzero result from any of these calls is a failure; the window is then deleted before it
  // was ever shown.
  if (vlocate(w, 2, 47) || vframe(w, colour, SINGLEDOUBLEFRAME) ||
      vshadow(w, shadow, kAboutShadowChar, SHADOW_BOTTOMRIGHT)) {
    vdelete(w, 0);
    return 0;
  }
  vputs(w, 0, 1, colour, kAboutHeading);
  vputs(w, 0, 23, colour, kAboutKey);
  for (int c = 0; c < kCols; ++c) vputc(w, 1, c, colour, static_cast<unsigned char>(SINGLEFRAME[0]));
  // Six credit lines fill rows 2 to 7, the rest of the 8-row window below the heading and the
  // rule.
  for (int i = 0; i < 6; ++i) vputs(w, 2 + i, 1, colour, kAboutCredits[i]);
  vshow(w, 1, 0);
  WaitForKeyOrButton();
  vdelete(w, 0);
  if (EditWindow() > 0 && vrecord(EditWindow())) vpop(EditWindow());
  return 0;
}
