// Shows every event the library reads, one line each: the key code in hex
// and its name, or the mouse position and buttons, or the shift state.
// Esc twice in a row quits, whatever shift or mouse events come between.
// The exit status is 0.
#include <cstdio>
#include <cstdlib>

#include "casement/input.h"

namespace {

const char kTitle[] = " Key test: press Esc twice in a row to quit ";
const char kHeading[] = "Code  Name            Type   Details";

// One line describing the event vgetevent just returned.
void describe(HWND w, const EventRecord& ev) {
  char details[96] = "";
  const char* type = "none";
  char code[8] = "----";
  char name[16] = "";
  if (ev.type == EVT_KEY) {
    type = "key";
    std::snprintf(code, sizeof code, "%04X", ev.key & 0xFFFF);
    char* n = vkeyname(ev.key);
    if (n) {
      std::snprintf(name, sizeof name, "%s", n);
      std::free(n);
    }
    if (ev.character >= 0x20)
      std::snprintf(details, sizeof details, "char '%c' scan %02Xh", ev.character, ev.scan);
    else if (ev.character)
      std::snprintf(details, sizeof details, "char %02Xh scan %02Xh", ev.character, ev.scan);
    else
      std::snprintf(details, sizeof details, "scan %02Xh", ev.scan);
  } else if (ev.type == EVT_MOUSE) {
    type = "mouse";
    std::snprintf(details, sizeof details, "row %d col %d buttons %d%s%s%s%s", ev.mouse_row,
                  ev.mouse_col, ev.mouse_buttons, (ev.mouse_changes & MC_COL) ? " +col" : "",
                  (ev.mouse_changes & MC_ROW) ? " +row" : "",
                  (ev.mouse_changes & MC_BUTTONS) ? " +buttons" : "",
                  !(ev.mouse_changes & MC_WHEEL) ? "" : ev.mouse_wheel < 0 ? " wheel up" : " wheel down");
  } else if (ev.type == EVT_SHIFT) {
    type = "shift";
    std::snprintf(details, sizeof details, "shift state %04X", ev.shift);
  }
  vprintf(w, "\n%-4s  %-14s  %-5s  %s", code, name, type, details);
}

}  // namespace

int main() {
  vbreak(1);  // a break request from outside ends the test cleanly
  vsetup(-1, -1, -1, -1);
  int rows = vrows();
  HWND w = vcreate(rows - 2, 78, 1, 1);
  vframe(w, 9, SINGLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 10, kTitle);
  vlocate(w, 1, 1);
  vautoscroll(w, 1);
  vshow(w, 1, 1);
  vputs(w, 0, 0, 10, kHeading);
  vgoto(w, 0, static_cast<int>(sizeof kHeading) - 1);

  EventRecord ev;
  int mask = EM_SHIFT | EM_BREAK | (vmouse() ? EM_MOUSE | EM_WHEEL | EM_CELLS : 0);
  vinitevent(mask, &ev);
  vmouseshow(1);
  int escapes = 0;
  while (escapes < 2) {
    vgetevent(&ev);
    describe(w, ev);
    // Only another key breaks the run: the shift state changing between
    // the two presses (Esc after Shift Tab) or the mouse moving does not.
    if (ev.type == EVT_KEY) escapes = ev.key == KEY_ESC ? escapes + 1 : 0;
  }
  vmouseshow(0);
  vexit(0);
}
