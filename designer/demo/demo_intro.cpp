// Scenes 1 to 4: the command keys, the introduction window with its pages,
// the logo dissolving into the first page, and the second page.
#include "designer/core/ticks.h"
#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_screens.h"
#include "designer/demo/demo_windows.h"

namespace {

// The introduction window: six panels of 15 rows by 50 columns, seen one
// at a time where the logo is.
constexpr int kIntroRows = 30, kIntroCols = 150;
constexpr int kIntroAttr = 5, kIntroFrameAttr = 8, kIntroShadowAttr = 16;
constexpr int kLogoRow = 5, kLogoCol = 21;
constexpr int kCellsPerRefresh = 11;

}  // namespace

int CommandKeysScene() {
  HWND w = vcreate(10, 65, 9, 0);
  if (w > 0) {
    vlocate(w, 6, 7);
    vframe(w, 4, SINGLEFRAME);
    vputs(w, 2, 1, 4, kCommandKeysTitle);
    for (int i = 0; i < 3; ++i) vputs(w, 3 + i, 4, -1, kCommandKeys[i]);
    vshow(w, 1, 0);
  }
  int r = Pause(150);
  if (w > 0) vdelete(w, 0);
  return r;
}

int IntroductionScene() {
  HWND w = FramedWindow(kIntroRows, kIntroCols, kIntroAttr, kLogoRow, kLogoCol, kIntroFrameAttr, kIntroShadowAttr,
                        kPanelRows, kPanelCols);
  if (!w) return 0;
  gDemo.intro = w;
  vviewat(w, kPanelRows, 0);
  for (int i = 0; i < 12; ++i) vputs(w, 16 + i, 4, -1, kFirstPage[i]);
  for (int i = 0; i < 11; ++i) vputs(w, 1 + i, 2, -1, kSecondPage[i]);
  return 0;
}

int DissolveScene() {
  HWND intro = gDemo.intro, logo = gDemo.logo;
  WindowRecord* from = intro ? vrecord(intro) : nullptr;
  if (from && logo && vrecord(logo)) {
    // Cell by cell in a scattered order: rows in two groups of five,
    // columns in strides of ten.
    int copied = 0;
    for (int col_start = 0; col_start < 10; ++col_start)
      for (int row_start = 0; row_start < 5; ++row_start)
        for (int r = row_start; r < kPanelRows; r += 5)
          for (int c = col_start; c < kPanelCols; c += 10) {
            const uint8_t* cell = vrecord(intro)->cell(kPanelRows + r, c);
            vputc(logo, r, c, cell[1], cell[0]);
            if (++copied % kCellsPerRefresh == 0) WaitTicks(1);
          }
  }
  if (intro) vshow(intro, 1, 0);
  RemoveLogo();
  return Pause(300);
}

int SecondPageScene() {
  if (HWND w = gDemo.intro)
    for (int row = kPanelRows - 1; row >= 0; --row) {
      vviewat(w, row, 0);
      WaitTicks(1);
    }
  return Pause(300);
}
