/*
 * Puts up the demonstration's logo, its welcome window and its closing screen, and waits on the
 * last two with Pause. The opening leaves two handles in gDemo: the logo, which RemoveLogo drops,
 * and a Pause window, filled here but not shown, which the closing screen deletes unless Esc ended
 * it. The welcome and closing windows are known only to their own functions. A window that cannot
 * be made costs just its own display.
 */
#include "designer/demo/demo_screens.h"

#include "designer/core/editor_state.h"
#include "designer/core/ticks.h"
#include "designer/demo/demo_texts.h"
#include "designer/demo/demo_windows.h"
#include "designer/shell/designer_screen.h"
#include "casement/input.h"

namespace {

constexpr int kEsc = kEscResult;

}  // namespace

void ShowOpeningScreen() {
  HWND p = vcreate(1, 10, 5, 0);
  if (p > 0) {
    vlocate(p, 2, 3);
    vframe(p, 5, SINGLEFRAME);
    vputs(p, 0, 2, -1, kPausedText);
    gDemo.pause_window = p;
  }
  HWND logo = vcreate(15, 150, 9, 0);
  if (logo < 0) return;
  gDemo.logo = logo;
  // The view starts on columns 100 to 149, which hold only arrows; the text lies in columns 0 to
  // 49, with the bar at 50 between them.
  vview(logo, 15, 50, 0, 100);
  vlocate(logo, 5, 21);
  vframe(logo, 10, DOUBLEFRAME);
  vshadow(logo, 10, 0xB0, SHADOW_BOTTOMRIGHT);
  for (int c = 149; c >= 51; --c) vputc(logo, 7, c, -1, 0x11);
  for (int r = 0; r < 15; ++r) vputc(logo, r, 50, -1, 0xB3);
  vputs(logo, 2, 19, -1, kLogoProduct);
  vputs(logo, 5, 15, -1, kLogoLine2);
  vputs(logo, 6, 22, -1, kLogoLine3);
  vputs(logo, 7, 8, -1, kLogoLine4);
  vputs(logo, 12, 6, -1, kLogoNotice1);
  vputs(logo, 13, 6, -1, kLogoNotice2);
  vshow(logo, 1, 0);
  // The logo slides in from behind the arrow line; a key skips the slide.
  for (int c = 100; c >= 0; c -= 2) {
    vviewat(logo, 0, c);
    if (vkeyready()) break;
    WaitTicks(1);
  }
  // Needed after a skipped slide: a view stopped at column 60, say, still ends on the text.
  vviewat(logo, 0, 0);
}

void RemoveLogo() { DropWindow(gDemo.logo); }

void ShowWelcome() {
  HWND w = FramedWindow(14, 60, 9, 5, 16, 10, 10);
  if (!w) return;
  vputs(w, 2, 4, 4, kWelcomeTitle);
  for (int i = 0; i < 6; ++i) vputs(w, 4 + i, 4, -1, kWelcomeLines[i]);
  vputs(w, 11, 4, 7, kWelcomeExit);
  vshow(w, 1, 0);
  Pause(180);
  // Removed on Esc too: left up, it would cover the editor for good.
  vdelete(w, 0);
  if (HWND e = EditWindow()) {
    vpop(e);
    vgoto(e, 0, 0);
    RefreshCursorPosition();
  }
}

void ShowClosingScreen() {
  HWND w = FramedWindow(13, 50, 9, 5, 16, 10, 10);
  if (!w) return;
  for (int i = 0; i < 6; ++i) vputs(w, 1 + i, 4, -1, kClosingLines[i]);
  vputs(w, 9, 4, -1, kClosingMadeWith1);
  vputs(w, 10, 4, -1, kClosingMadeWith2);
  vshow(w, 1, 0);
  if (Pause(200) != kEsc) {
    vdelete(w, 0);
    if (gDemo.pause_window) vdelete(gDemo.pause_window, 0);
    // Zero stands for no window in DemoState, so a later test of the handle does not take the
    // deleted window for a live one.
    gDemo.pause_window = 0;
  }
}
