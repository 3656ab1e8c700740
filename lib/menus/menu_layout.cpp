// Where items stand inside their windows and where the windows stand on
// the screen; the bar and description line windows of a laid-out menu.
#include <algorithm>

#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

// Computes positions first and builds windows from them afterwards. LayoutMenu lays out the top
// group, fits it on the screen, creates or reuses its window, draws it and then handles the
// description line. Pulldowns go through layout_group and place_group instead, and place_group
// needs the parent's window to be open already. Sizes in a group describe the interior; footprint
// adds the frame and shadow for the screen checks.
int screen_rows() { return kzscreen.rows > 0 ? kzscreen.rows : 25; }
int screen_cols() { return kzscreen.columns > 0 ? kzscreen.columns : 80; }

void layout_horizontal(MenuRecord* m, MenuGroup* g) {
  int col = 0;
  MenuItem* it = g->first;
  do {
    // The longer of both labels sets the width, so switching labels does not move the titles after
    // it. A label of 4 with spacing 2 and a marker takes 7 cells: columns 0 to 6, with the next
    // title at 7.
    int w = longer_label(it) + m->spacing;
    if ((m->options & MO_MARKER) && it->first_child) ++w;
    it->row = 0;
    it->column = static_cast<int16_t>(col);
    it->end_column = static_cast<int16_t>(col + w - 1);
    col += w;
    it = it->next;
  } while (it != g->first);
  g->content = static_cast<int16_t>(col);
  g->width = static_cast<int16_t>(is_bar(m, g) ? m->bar_width + 2 : m->bar_width);
  g->height = 1;
  g->label_width = 0;
  g->key_width = 0;
  g->line_column = -1;
}

// A first pass finds the widest label, key name and description; only then can the second give all
// items the same columns.
void layout_vertical(MenuRecord* m, MenuGroup* g) {
  int label = 0, keys = 0, desc = 0;
  MenuItem* it = g->first;
  do {
    label = std::max(label, longer_label(it));
    if (it->key_name) keys = std::max(keys, text_len(it->key_name));
    desc = std::max(desc, text_len(it->description));
    it = it->next;
  } while (it != g->first);
  int markw = m->mark_width;
  int keyw = (m->options & MO_KEYNAMES) && keys > 0 ? keys + 1 : 0;
  // With mark 1, label 8, key names of 5 and spacing 4, keyw is 6 with its gap cell, end is 18 and
  // the width 19. Descriptions of 20 make it 43, and the dividing line stands at column 17, inside
  // the spacing.
  int end = markw + label + keyw + m->spacing - 1;
  int row = 0;
  it = g->first;
  do {
    // The separator takes the row above its item: a second item with the flag gets row 2 and
    // leaves row 1 empty.
    if (it->flags & MI_SEPARATOR) ++row;
    it->row = static_cast<int16_t>(row++);
    it->column = static_cast<int16_t>(markw);
    it->end_column = static_cast<int16_t>(end);
    it = it->next;
  } while (it != g->first);
  int width = end + 1;
  g->line_column = -1;
  if (descriptions_beside(m) && desc > 0) {
    width += desc + m->spacing;
    if (m->options & MO_DESCLINE) g->line_column = static_cast<int16_t>(end + 1 - m->spacing + m->spacing / 2);
  }
  bool top_list = g == m->top;
  if (top_list) width = m->bar_width;
  int fr = framed(m) ? 2 : 0, sh = shadowed(m) ? 1 : 0;
  // A list is list rows high however few its items; a pulldown is as high
  // as its items but leaves the bar row free, and a longer one scrolls.
  int limit = screen_rows() - fr - sh - (m->kind == MENU_BAR ? 1 : 0);
  g->content = static_cast<int16_t>(row);
  g->height = static_cast<int16_t>(top_list ? m->list_rows : std::max(1, std::min<int>(row, limit)));
  // Clipping to the screen can cut into the text columns, which is why the drawing code checks
  // against the width.
  g->width = static_cast<int16_t>(std::min(width, screen_cols() - fr - sh));
  g->label_width = static_cast<int16_t>(label);
  g->key_width = static_cast<int16_t>(keyw);
}

}  // namespace

// Titles wider than the bar are accepted only with MO_WIDETITLES, where the view scrolls over
// them. Success resets the view to the first item, so a caller that wants to keep a scroll
// position must restore it afterwards.
int layout_group(MenuRecord* m, MenuGroup* g) {
  if (!g->first) return fail(KZ_BADARG);
  if (g->horizontal) {
    layout_horizontal(m, g);
    if (g->content > m->bar_width && !(m->options & MO_WIDETITLES)) return fail(KZ_MENUPLACE);
  } else {
    layout_vertical(m, g);
  }
  g->view = 0;
  g->top = g->first;
  return KZSUCCESS;
}

Footprint footprint(const MenuRecord* m, const MenuGroup* g) {
  Footprint f{};
  bool fr = framed(m) && !is_bar(m, g);
  f.rows = g->height + (fr ? 2 : 0);
  f.cols = g->width + (fr ? 2 : 0);
  if (shadowed(m) && !is_bar(m, g)) {
    // Each bit adds one shadow cell on a side, so a direction of 6 gives one at the bottom and one
    // at the right.
    int d = m->shadow_dir;
    f.top = (d & 1) ? 1 : 0;
    f.bottom = (d & 2) ? 1 : 0;
    f.right = (d & 4) ? 1 : 0;
    f.left = (d & 8) ? 1 : 0;
  }
  return f;
}

// Changes row and col in place, and row may already have moved when the column check fails, so
// callers pass copies.
int fit_with_limits(const MenuRecord* m, int& row, int& col, const Footprint& f) {
  // On 25 rows, a window at row 20 with 6 rows and a bottom shadow is 2 over; it moves to row 18
  // if row_shift is at least 2.
  int over = row + f.rows + f.bottom - screen_rows();
  if (over > 0) {
    if (over > m->row_shift) return fail(KZ_MENUPLACE);
    row -= over;
  }
  over = col + f.cols + f.right - screen_cols();
  if (over > 0) {
    if (over > m->col_shift) return fail(KZ_MENUPLACE);
    col -= over;
  }
  if (row - f.top < 0 || col - f.left < 0) return fail(KZ_MENUPLACE);
  return KZSUCCESS;
}

// Chooses a spot by the kind of parent, then corrects it against the screen. The outer position is
// stored only on success.
int place_group(MenuRecord* m, MenuGroup* g, const MenuGroup* parent, const MenuItem* owner) {
  Footprint f = footprint(m, g);
  int span = f.cols + f.left + f.right;  // width + frame + shadow
  int right_limit = m->bar_col + m->bar_width;
  int prow, pcol, prows, pcols;
  if (!interior(parent, prow, pcol, prows, pcols)) return fail(KZ_MENUPLACE);
  int row, col;
  if (parent->horizontal) {
    col = pcol + owner->column - parent->view;
    // A framed horizontal list has its bottom border below the interior, so the pulldown starts
    // one row lower; the bar has no frame.
    row = prow + prows + (parent == m->top && !is_bar(m, parent) && framed(m) ? 1 : 0);
    // With a right limit of 80, a span of 16 wanted at column 70 moves to 64.
    if (col + span > right_limit) col = right_limit - span;
  } else if (m->kind == MENU_VLIST && m->child_row_offset != -1 && m->child_col_offset != -1) {
    row = parent->outer_row + m->child_row_offset;
    col = parent->outer_col + m->child_col_offset;
    if (col + span > right_limit) col = std::max(0, right_limit - span);
  } else {
    col = pcol + pcols;
    // One row is taken off for the child's own top border, so that its first interior row lines up
    // with the owner item.
    row = prow + owner->row - parent->view - (framed(m) ? 1 : 0);
    // No room on the right, so the child goes to the left of the parent.
    if (col + span > right_limit) col = pcol - span;
  }
  while (row > 0 && row + f.rows + f.bottom > screen_rows()) --row;
  if (col < 0) col = 0;
  // Whatever the rules left, the whole window must lie on the screen.
  if (row - f.top < 0) row = f.top;
  if (col - f.left < 0) col = f.left;
  if (col + f.cols + f.right > screen_cols()) col = screen_cols() - f.cols - f.right;
  // Pulling the window in from the right may have pushed it over the left edge, so that side is
  // tested again.
  if (row + f.rows + f.bottom > screen_rows() || col - f.left < 0) return fail(KZ_MENUPLACE);
  g->outer_row = static_cast<int16_t>(row);
  g->outer_col = static_cast<int16_t>(col);
  return KZSUCCESS;
}

}  // namespace mnu

using mnu::fail;

namespace {

// Whether a handle still names a window (without disturbing _kzerror).
bool alive(HWND w) {
  if (w <= 0) return false;
  int16_t saved = _kzerror;
  bool ok = vrecord(w) != nullptr;
  _kzerror = saved;
  return ok;
}

// Covers child lists too, because one description window serves the items of every level.
int longest_description(const MenuItem* first) {
  int n = 0;
  if (!first) return 0;
  const MenuItem* it = first;
  do {
    n = std::max(n, mnu::text_len(it->description));
    n = std::max(n, longest_description(it->first_child));
    it = it->next;
  } while (it != first);
  return n;
}

// A window of the wanted size at the wanted place: the old one when it
// matches (so that the bar is not rebuilt on every run), else a new one.
HWND reuse_or_create(HWND old, int rows, int cols, int phys_cols, int attr, int row, int col) {
  if (alive(old)) {
    // The size, position and visible width must all match, and a framed or shadowed window is not
    // reused. Anything else is deleted before its replacement is created.
    WindowRecord* r = vrecord(old);
    if (r->log_height == rows && r->log_width == cols && r->phys_width == phys_cols &&
        r->screen_row == row && r->screen_col == col && !(r->options & WO_FRAMED) &&
        !(r->options & WO_SHADOW_MASK))
      return old;
    vdelete(old, 0);
  }
  HWND w = vcreate(rows, cols, attr, 0);
  if (w < 0) return w;
  // The window holds the full logical width, and the view limits what is shown to phys_cols.
  int rc = vview(w, rows, phys_cols, 0, 0);
  if (rc == 0) rc = vlocate(w, row, col);
  if (rc < 0) {
    vdelete(w, 0);
    return static_cast<HWND>(rc);
  }
  return w;
}

// The window of a framed list at its place, hidden.
HWND create_list(MenuRecord* m, const MenuGroup* g, int row, int col) {
  int rows = g->horizontal ? 1 : g->height;
  // A horizontal list gets all its titles as logical columns, so it can scroll without being
  // redrawn.
  int cols = g->horizontal ? std::max<int>(g->width, g->content) : g->width;
  HWND w = vcreate(rows, cols, m->item_attr, 0);
  if (w < 0) return w;
  int in = mnu::framed(m) ? 1 : 0;
  int rc = vview(w, rows, g->width, 0, 0);
  if (rc == 0) rc = vlocate(w, row + in, col + in);
  if (rc == 0 && in) rc = vframe(w, m->window_attr, m->frame);
  if (rc == 0 && mnu::shadowed(m)) rc = vshadow(w, m->shadow_attr, m->shadow_char, m->shadow_dir);
  if (rc < 0) {
    vdelete(w, 0);
    return static_cast<HWND>(rc);
  }
  return w;
}

int layout_description(MenuRecord* m) {
  if (!mnu::description_line(m)) {
    if (alive(m->desc_window)) vdelete(m->desc_window, 0);
    m->desc_window = 0;
    return KZSUCCESS;
  }
  int cols = kzscreen.columns > 0 ? kzscreen.columns : 80;
  int width = std::min(std::max(1, longest_description(m->first)), cols);
  mnu::Footprint f{1, width, 0, 0, 0, 0};
  // Local copies keep the wanted position in the menu, so a shift made now does not carry over to
  // the next layout.
  int row = m->desc_row, col = m->desc_col;
  if (mnu::fit_with_limits(m, row, col, f) < 0) return _kzerror;
  HWND w = reuse_or_create(m->desc_window, 1, width, width, m->desc_attr, row, col);
  if (w < 0) {
    m->desc_window = 0;
    return fail(w);
  }
  // A reused window may still be on show from before; it is hidden so that both paths end with a
  // hidden window.
  if (w == m->desc_window && (vrecord(w)->options & WO_SHOWN)) vshow(w, 0, 0);
  m->desc_window = w;
  vrecord(w)->clear_attr = m->desc_attr;
  return KZSUCCESS;
}

}  // namespace

int LayoutMenu(MenuRecord* menu) {
  if (!menu || !menu->first) return fail(KZ_BADARG);
  MenuGroup* g = menu->top;
  int rc = mnu::layout_group(menu, g);
  if (rc < 0) return rc;
  mnu::Footprint f = mnu::footprint(menu, g);
  int row = menu->bar_row, col = menu->bar_col;
  if (mnu::fit_with_limits(menu, row, col, f) < 0) return _kzerror;
  g->outer_row = static_cast<int16_t>(row);
  g->outer_col = static_cast<int16_t>(col);
  bool bar = menu->kind == MENU_BAR;
  HWND w;
  if (bar) {
    int logical = std::max<int>(g->width, g->content);
    // Read before reuse_or_create, which may delete the old window. layout_group has just set
    // g->view to 0, so this is where the bar's scroll position is kept.
    int view = alive(menu->bar_window) ? vrecord(menu->bar_window)->view_col : 0;
    w = reuse_or_create(menu->bar_window, 1, logical, g->width, menu->top_attr, row, col);
    if (w != menu->bar_window) view = 0;
    if (w >= 0) {
      view = std::min(view, logical - g->width);
      vviewat(w, 0, view);
      g->view = static_cast<int16_t>(view);
    }
  } else {
    // Lists come and go with their run.
    if (alive(menu->bar_window)) vdelete(menu->bar_window, 0);
    w = create_list(menu, g, row, col);
  }
  if (w < 0) {
    // Any old window is already deleted by now, so neither handle may keep its value.
    menu->bar_window = g->window = 0;
    return fail(w);
  }
  menu->bar_window = w;
  g->window = w;
  vrecord(w)->clear_attr = bar ? menu->top_attr : menu->item_attr;
  // The remembered item may have moved to another group, and its row or column would mean nothing
  // in this one.
  if (g->highlighted && g->highlighted->group != g) g->highlighted = nullptr;
  mnu::draw_group(menu, g);
  // Only the bar is shown here; a list stays hidden.
  if (bar && !(vrecord(w)->options & WO_SHOWN)) vshow(w, 1, 0);
  rc = layout_description(menu);
  if (rc < 0) return rc;
  _kzerror = KZSUCCESS;
  return KZSUCCESS;
}

int DropMenuLayout(MenuRecord* menu) {
  if (!menu) return fail(KZ_BADARG);
  // The handles are checked first, so windows deleted elsewhere are skipped and a second call does
  // nothing more.
  if (alive(menu->desc_window)) vdelete(menu->desc_window, 0);
  if (alive(menu->bar_window)) vdelete(menu->bar_window, 0);
  menu->desc_window = menu->bar_window = 0;
  // The top group shares bar_window's handle, so both must be cleared together.
  if (menu->top) menu->top->window = 0;
  return KZSUCCESS;
}
