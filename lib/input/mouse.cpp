// The mouse: presence, pointer, readings.
#include "lib/input/input_internal.h"
#include "platform/platform.h"

namespace input_detail {

bool read_mouse(int& x, int& y, int& buttons, int& wheel) {
  if (!vmouse()) return false;
  plat::MouseState m = plat::backend().mouse_read();
  kzinput.mouse_x = x = m.x;
  kzinput.mouse_y = y = m.y;
  kzinput.mouse_buttons = buttons = m.buttons;
  wheel = m.wheel;
  return true;
}

}  // namespace input_detail

int vmouse() {
  if (kzinput.mouse_presence == 1) return 1;
  plat::Backend& b = plat::backend();
  // Under a multitasker the mouse counts as absent.
  if (b.multitasker() || !b.mouse_present()) {
    kzinput.mouse_presence = 0;  // asked again next time
    return 0;
  }
  kzinput.mouse_presence = 1;
  return 1;
}

int vmouseshow(int on) {
  if (!vmouse()) return KZSUCCESS;
  kzinput.mouse_shown = on != 0;
  plat::backend().mouse_show(on != 0);
  return KZSUCCESS;
}

int vmousetext(int type, int screen_mask, int cursor_mask) {
  // The terminal draws its own pointer; the shape is not ours to set.
  return KZSUCCESS;
}

int vmouserows(int min, int max) {
  if (vmouse()) plat::backend().mouse_limits(min, max);
  return KZSUCCESS;
}

int vmousemove(int row, int col) {
  if (!vmouse()) return KZSUCCESS;
  plat::backend().mouse_move(col, row);
  kzinput.mouse_x = col;
  kzinput.mouse_y = row;
  return KZSUCCESS;
}
