/*
 * Builds and moves the windows the scenes share. The message strip and the label box live in
 * gDemo, so each call finds what the last one left: the strip is kept and reused, the label box is
 * replaced. Both calls run their pause even when the window could not be made, which keeps the
 * timing and the Esc result.
 */
#include "designer/demo/demo_windows.h"

#include <cstring>
#include <string>

#include "designer/core/ticks.h"
#include "designer/demo/demo_pause.h"

namespace {

constexpr int kStripAttr = 5;
constexpr int kStripRows = 3, kStripCols = 160, kStripHalf = 80;
constexpr int kLabelRows = 5, kLabelCols = 21;
constexpr int kLabelAttr = 6, kLabelShadowAttr = 14;
constexpr int kStepsPerTick = 4;

constexpr char kUp = 0x18, kDown = 0x19, kRight = 0x1A, kLeft = 0x1B;

}  // namespace

void DropWindow(HWND& w) {
  // A handle whose window is already gone has no record, so it is only cleared.
  if (w > 0 && vrecord(w)) vdelete(w, 0);
  w = 0;
}

HWND FramedWindow(int rows, int cols, int attr, int row, int col, int frame_attr, int shadow_attr, int view_rows,
                  int view_cols) {
  HWND w = vcreate(rows, cols, attr, 0);
  if (w < 0) return 0;
  // The view first: a window larger than the screen cannot be placed.
  if (view_rows > 0) vview(w, view_rows, view_cols, 0, 0);
  vlocate(w, row, col);
  vframe(w, frame_attr, DOUBLEFRAME);
  vshadow(w, shadow_attr, 0xB0, SHADOW_BOTTOMRIGHT);
  return w;
}

void SlideViewTo(HWND w, int row, int col) {
  WindowRecord* r = vrecord(w);
  if (!r) return;
  // Each step moves one cell towards the target in both directions at once, and the loop ends only
  // on an exact match, so the target must be a place the view can reach. A slide of 80 columns
  // takes 80 steps and 20 one-tick waits.
  for (int step = 1;; ++step) {
    r = vrecord(w);
    int dr = (row > r->view_row) - (row < r->view_row);
    int dc = (col > r->view_col) - (col < r->view_col);
    if (!dr && !dc) break;
    vviewat(w, r->view_row + dr, r->view_col + dc);
    if (step % kStepsPerTick == 0) WaitTicks(1);
  }
}

int StripMessage(const char* text, int pause) {
  if (!gDemo.strip) {
    HWND s = vcreate(kStripRows, kStripCols, kStripAttr, 0);
    if (s > 0) {
      vview(s, 1, kStripHalf, 0, 0);
      vlocate(s, kzscreen.rows - 5, 0);
      gDemo.strip = s;
    }
  }
  if (HWND s = gDemo.strip) {
    vshow(s, 1, 0);
    // The half out of view takes the text; the view then moves onto it.
    int target = vrecord(s)->view_col == 0 ? kStripHalf : 0;
    vputs(s, 0, target, -1, std::string(kStripHalf, ' ').c_str());
    std::string t(text);
    // Text longer than 80 characters would run out of its half, from column 0 into the half still
    // in view.
    if (t.size() > static_cast<size_t>(kStripHalf)) t.resize(kStripHalf);
    vputs(s, 0, target, -1, t.c_str());
    SlideViewTo(s, 0, target);
  }
  return Pause(pause);
}

void HideStrip() {
  WindowRecord* r = gDemo.strip ? vrecord(gDemo.strip) : nullptr;
  // Hidden, not deleted: the view keeps its place, so the next message still comes from the other
  // side.
  if (r && (r->options & WO_SHOWN)) vshow(gDemo.strip, 0, 0);
}

int LabelBox(int row, int col, std::initializer_list<const char*> lines, int arrows, int pause) {
  DropWindow(gDemo.label);
  HWND w = FramedWindow(kLabelRows, kLabelCols, kLabelAttr, row, col, kLabelAttr, kLabelShadowAttr);
  if (w) {
    gDemo.label = w;
    // A single line goes on the middle row of the five; three lines fill rows 1 to 3, between the
    // arrow rows.
    int r = lines.size() == 1 ? 2 : 1;
    for (const char* line : lines) vputs(w, r++, 1, -1, line);
    const char up[] = {kUp, 0}, down[] = {kDown, 0}, left[] = {kLeft, 0}, right[] = {kRight, 0};
    for (int c : {3, 10, 17}) {
      if (arrows & ARROW_UP) vputs(w, 0, c, -1, up);
      if (arrows & ARROW_DOWN) vputs(w, kLabelRows - 1, c, -1, down);
    }
    for (int rr : {1, 2, 3}) {
      if (arrows & ARROW_LEFT) vputs(w, rr, 0, -1, left);
      if (arrows & ARROW_RIGHT) vputs(w, rr, kLabelCols - 1, -1, right);
    }
    vshow(w, 1, 0);
  }
  return Pause(pause);
}
