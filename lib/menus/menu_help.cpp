// The help key inside a run: the item's help routine, the menu's, or the
// item's help window file.
#include "casement/window_file.h"
#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

// Shows a help window file until a key or a button release. A file that
// cannot be read shows nothing and the run goes on.
void show_help_file(Run& r, const char* path) {
  MenuRecord* m = r.menu;
  int16_t saved = _kzerror;
  int w = vreadwindow(0, WF_AS_SAVED, path);
  if (w <= 0) {
    _kzerror = saved;
    return;
  }
  WindowRecord* rec = vrecord(static_cast<HWND>(w));
  if (rec && !(rec->options & WO_SHOWN)) vshow(static_cast<HWND>(w), 1, 0);
  EventRecord* ev = m->event;
  vmouseshow(1);
  int held = ev->mouse_buttons;
  for (;;) {
    vgetevent(ev);
    if (ev->type == EVT_KEY) break;
    if (ev->type == EVT_MOUSE) {
      int released = held & ~ev->mouse_buttons;
      held = ev->mouse_buttons;
      if (released) break;
    }
  }
  r.buttons = ev->mouse_buttons;
  if (!(m->options & MO_MOUSE)) vmouseshow(0);
  vdelete(static_cast<HWND>(w), 0);
  _kzerror = saved;
}

}  // namespace

void run_help(Run& r, MenuItem* it) {
  MenuRecord* m = r.menu;
  if (!it) return;
  if (it->help) it->help(it);
  else if (m->help) m->help(it);
  else if (it->help_file) show_help_file(r, it->help_file);
  else return;
  if (m->options & MO_MOUSE) vmouseshow(1);
}

}  // namespace mnu
