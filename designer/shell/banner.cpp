/*
 * Shows a framed two-line title, worded by gLoop.full_edition, until 40 ticks pass or a key comes,
 * then deletes it; without a window it returns at once.
 */
#include "designer/core/loop_state.h"
#include "designer/shell/shell_texts.h"
#include "designer/shell/startup.h"
#include "designer/core/ticks.h"
#include "casement/screen.h"

void ShowBanner() {

  HWND w = vcreate(2, 72, 0x0F, 0);
  if (w < 0) return;
  vlocate(w, 10, 4);
  vframe(w, 0x0F, DOUBLEFRAME);
  vshadow(w, 0x07, 0xB1, SHADOW_BOTTOMRIGHT);
  vputs(w, 0, 3, -1, gLoop.full_edition ? kFullBannerTitle : kBannerTitle);
  vputs(w, 1, 3, -1, gLoop.full_edition ? kFullBannerNotice : kBannerNotice);
  vshow(w, 1, 0);
  WaitTicksOrKey(40);
  vdelete(w, 0);
}
