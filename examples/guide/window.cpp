// examples/guide/window.cpp: a window with a frame, a title and a shadow.
// Any key ends the program.
#include "kz.h"

int main() {
  HWND w = vcreate(5, 40, 9, 1);  // 5 rows of 40 cells in attribute 9; the first window starts the screen
  vlocate(w, 8, 20);              // its top-left cell at screen row 8, column 20
  vframe(w, 9, DOUBLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 10, " Hello ");
  vshadow(w, 8, 0xB0, SHADOW_BOTTOMRIGHT);
  vputs(w, 2, 8, 9, "Press any key to leave.");
  vshow(w, 1, 1);                 // shown, and the current window
  vgetkey();
  vexit(0);                       // closes every window and gives the terminal back
}
