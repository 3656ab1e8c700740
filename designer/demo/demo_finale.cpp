// Scenes 16 and 17: the features, then the sample form loaded from
// demo.frm and the few lines of program that run it.
#include <string>

#include "designer/core/ticks.h"
#include "designer/demo/demo_form.h"
#include "designer/demo/demo_pause.h"
#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/demo_scenes.h"
#include "designer/demo/demo_windows.h"
#include "designer/demo/sample_program.h"

namespace {

constexpr int kPanelAttr = 9, kPanelFrameAttr = 10;
constexpr int kFeatureCols = 120, kFeatureView = 60;
constexpr int kCodeRows = 35, kCodeCols = 75, kCodeView = 20, kCodeAttr = 7;
constexpr int kCodeScroll = 16;

}  // namespace

// Both windows stay up when the scene ends; SampleAppScene drops them, or CleanUpDemo after Esc.
int FeaturesScene() {
  CloseDemoForm();
  HWND panel = FramedWindow(5, kFeatureView, kPanelAttr, 5, 16, kPanelFrameAttr, kPanelFrameAttr);
  if (panel) {
    gDemo.panel = panel;
    for (int i = 0; i < 5; ++i) vputs(panel, i, 2, -1, kFeaturesPanel[i]);
    vshow(panel, 1, 0);
  }
  HWND f = FramedWindow(3, kFeatureCols, kPanelAttr, 10, 16, kPanelFrameAttr, kPanelFrameAttr, 3, kFeatureView);
  if (f) {
    gDemo.features = f;
    vshow(f, 1, 0);
  }
  const std::string blanks(kFeatureView, ' ');
  for (int i = 0; i < 7; ++i) {
    if (f) {
      // Into the half out of view, alternately right and left, and slid in.
      int half = i % 2 == 0 ? kFeatureView : 0;
      // Each half is used again two features later, so the old text is wiped first: feature 2 goes
      // to column 60, where feature 0 stood.
      for (int r = 0; r < 3; ++r) vputs(f, r, half, -1, blanks.c_str());
      vputs(f, 0, half + 6, -1, kFeatures[i].first);
      vputs(f, 2, half + 6, -1, kFeatures[i].second);
      SlideViewTo(f, 0, half);
    }
    // Uncut by a key, the seven features hold for 90 + 6 * 80 = 570 ticks.
    if (Pause(i == 0 ? 90 : 80)) return kEscResult;
  }
  return Pause(40);
}

int SampleAppScene() {
  DropWindow(gDemo.panel);
  DropWindow(gDemo.features);
  LoadSampleForm();
  RaiseDemoWindows();
  for (const char* m : kSampleMessages)
    if (StripMessage(m, 90)) return kEscResult;
  HideStrip();
  HWND code = FramedWindow(kCodeRows, kCodeCols, kCodeAttr, 2, 2, kCodeAttr, kCodeAttr, kCodeView, kCodeCols);
  if (code) {
    gDemo.code = code;
    vshow(code, 1, 0);
    // The window is already shown, so the listing appears line by line, one row a tick.
    for (int r = 0; r < kSampleProgramRows; ++r) {
      vputs(code, r, 1, -1, kSampleProgram[r]);
      WaitTicks(1);
    }
  }
  if (Pause(90)) return kEscResult;
  // The view of 20 rows over 35 can start no lower than row 35 - 20 = 15, so the wanted 16 becomes
  // 15.
  if (code) SlideViewTo(code, kCodeScroll < kCodeRows - kCodeView ? kCodeScroll : kCodeRows - kCodeView, 0);
  if (Pause(100)) return kEscResult;
  // Listing and sample form go first, so the two closing messages stand over the form that was
  // current before the demonstration.
  DropWindow(gDemo.code);
  CloseDemoForm();
  if (StripMessage(kResourceFiles1, 70)) return kEscResult;
  return StripMessage(kResourceFiles2, 80);
}
