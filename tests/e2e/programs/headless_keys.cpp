// A program on the headless screen that reads keys until it ends: it
// prints each key it reads, and "Esc" ends it with status 0 through
// vexit. Keys come from its arguments, as terminal bytes, one argument
// after another.
#include <stdio.h>

#include "headless.h"
#include "kz.h"

int main(int argc, char** argv) {
  if (UseHeadlessScreen(25, 1) != KZSUCCESS) return 2;
  for (int i = 1; i < argc; ++i) HeadlessType(argv[i]);
  HWND w = vcreate(3, 30, 9, 1);
  vshow(w, 1, 1);
  for (;;) {
    int key = vgetkey();
    printf("%04X\n", key);
    fflush(stdout);
    if (key == KEY_ESC) vexit(0);
  }
}
