// Drawing items into their windows, the highlight, the view of long lists
// and the description line.
//
// Each row is composed in memory first and written once, run by run of
// equal attributes, so that a cell is written at most once per change.
#include <algorithm>

#include "lib/menus/menu_internal.h"

namespace mnu {

namespace {

// Turns laid-out groups into window contents and maps window cells back to items. The compose
// functions fill a Row from an item's columns and emit writes it; highlight recolours cells
// already written, so it has to come after the drawing. Everything here relies on the rows,
// columns and widths that layout_group has set. In a vertical group g->view is the item row shown
// on window row 0, in a horizontal one the first logical column shown. Drawing returns early while
// g->window is not positive, so open_window stores the handle before it draws.
struct Cell {
  char ch;
  int16_t attr;
};
using Row = std::vector<Cell>;

int base_attr(const MenuRecord* m, const MenuGroup* g) {
  return is_bar(m, g) ? m->top_attr : m->item_attr;
}

// Writes cells [from, to) of a composed row at the given window row.
void emit(HWND w, int row, const Row& cells, int from, int to, int at) {
  std::string run;
  int start = from;
  for (int c = from; c <= to; ++c) {
    // Testing c == to first flushes the last run and keeps cells[to] from being read, as `to` may
    // equal the row's size. With attributes A A B B B the loop writes two cells at column 0, then
    // three at column 2.
    if (c == to || (c > start && cells[c].attr != cells[start].attr)) {
      if (!run.empty()) vputs(w, row, at + start - from, cells[start].attr, run.c_str());
      run.clear();
      start = c;
    }
    // A zero character would end run.c_str() early and shift nothing after it into place, so it is
    // written as a blank.
    if (c < to) run += cells[c].ch ? cells[c].ch : ' ';
  }
}

// The label (justified inside `span` cells) with its accelerator letter.
void put_label(const MenuRecord* m, const MenuItem* it, Row& cells, int at, int span, int attr) {
  const char* text = MenuItemText(it);
  int len = text_len(text);
  int off = 0;
  // With a span of 10 and a label of 4, centring gives offset 3 and the other non-zero
  // justification gives 6. A label longer than its span would give a negative offset, so it starts
  // at the span's first cell instead.
  if (it->justification == CENTERJUST) off = (span - len) / 2;
  else if (it->justification != 0) off = span - len;
  if (off < 0) off = 0;
  // Items that cannot be selected show no accelerator colour, in step with answers_to, which
  // refuses them.
  int acc = (it->flags & (MI_PROTECTED | MI_NOSELECT)) ? 0 : accelerator_of(it);
  if (acc == ' ') acc = 0;
  bool lit = false;
  for (int i = 0; i < len; ++i) {
    int c = at + off + i;
    if (c < 0 || c >= static_cast<int>(cells.size())) continue;
    int ch = static_cast<unsigned char>(text[i]);
    // Only the first matching letter is coloured; `lit` stops later repeats of it.
    bool is_acc = acc && !lit && same_letter(m, ch, acc);
    if (is_acc) lit = true;
    cells[c] = Cell{text[i], static_cast<int16_t>(is_acc ? m->accel_attr : attr)};
  }
}

// The limit is an exclusive column and must not exceed cells.size(), because only the left edge is
// checked separately. A null text writes nothing.
void put_text(Row& cells, int at, const char* text, int attr, int limit) {
  for (int i = 0; text && text[i] && at + i < limit; ++i)
    if (at + i >= 0) cells[at + i] = Cell{text[i], static_cast<int16_t>(attr)};
}

void compose_separator(const MenuRecord* m, const MenuGroup* g, Row& cells) {
  char h = frame_char(m, 0);
  for (auto& c : cells) c = Cell{h, m->window_attr};
  // The line column takes its own frame character where the separator crosses the line between
  // items and descriptions.
  if (g->line_column >= 0 && g->line_column < g->width) cells[g->line_column].ch = frame_char(m, 10);
}

// Later steps overwrite earlier ones, so the order matters: blanks, mark, label, key name,
// description, dividing line and last the submarker. The group's width must be at least 1.
void compose_vertical(const MenuRecord* m, const MenuGroup* g, const MenuItem* it, Row& cells) {
  int width = g->width;
  for (auto& c : cells) c = Cell{' ', m->item_attr};
  int markw = std::min<int>(m->mark_width, width);
  if (markw > 0) cells[0] = Cell{static_cast<char>((it->flags & MI_MARKED) ? m->mark_char : ' '), m->top_attr};
  int attr = (it->flags & MI_PROTECTED) ? m->protected_attr : m->item_attr;
  put_label(m, it, cells, it->column, g->label_width, attr);
  if ((m->options & MO_KEYNAMES) && g->key_width > 0 && it->key_name) {
    // The key name is right-aligned against this end. With column 1, label_width 8 and key_width 6
    // the end is 15, so a two-letter name fills columns 13 and 14.
    int end = it->column + g->label_width + g->key_width;  // one past the column
    put_text(cells, end - text_len(it->key_name), it->key_name, m->accel_attr, std::min(end, width));
  }
  if (descriptions_beside(m)) {
    put_text(cells, it->end_column + 1, it->description, m->desc_attr, width);
    if (g->line_column >= 0 && g->line_column < width)
      cells[g->line_column] = Cell{frame_char(m, 1), m->window_attr};
  }
  // The last cell is written last, so the submarker stays visible even over a description that
  // reaches the edge.
  if (it->first_child) cells[width - 1] = Cell{static_cast<char>(MENU_SUBMARKER), m->top_attr};
}

// A title's (or horizontal item's) cells from its column to its end column.
void compose_horizontal(const MenuRecord* m, const MenuGroup* g, const MenuItem* it, Row& cells) {
  int base = base_attr(m, g);
  for (int c = it->column; c <= it->end_column && c < static_cast<int>(cells.size()); ++c)
    cells[c] = Cell{' ', static_cast<int16_t>(base)};
  int attr = (it->flags & MI_PROTECTED) ? m->protected_attr : base;
  // The span is the label's own length, so justification moves nothing here and the marker can
  // follow the text directly.
  put_label(m, it, cells, it->column, text_len(MenuItemText(it)), attr);
  if ((m->options & MO_MARKER) && it->first_child) {
    int c = it->column + text_len(MenuItemText(it));
    if (c < static_cast<int>(cells.size())) cells[c] = Cell{static_cast<char>(MENU_TITLEMARKER), m->top_attr};
  }
}

// A horizontal row can be wider than its window; the whole of it is composed and the window shows
// a part.
int logical_width(const MenuGroup* g) {
  return g->horizontal ? std::max<int>(g->width, g->content) : g->width;
}

// Cells the highlight covers: [from, to).
void highlight_span(const MenuRecord* m, const MenuGroup* g, const MenuItem* it, int& from, int& to) {
  if (g->horizontal) {
    from = it->column;
    to = it->column + text_len(MenuItemText(it));
    if ((m->options & MO_MARKER) && it->first_child) ++to;
  } else {
    from = it->column;
    to = descriptions_beside(m) ? it->end_column + 1 : g->width;
  }
  to = std::min(to, logical_width(g));
  from = std::min(from, to);
}

bool visible_row(const MenuGroup* g, const MenuItem* it) {
  return it->row >= g->view && it->row < g->view + g->height;
}

}  // namespace

bool in_view(const MenuGroup* g, const MenuItem* it) { return visible_row(g, it); }

bool scroll_items(MenuGroup* g, int items) {
  if (g->horizontal || !g->first) return false;
  MenuItem* top = g->top ? g->top : g->first;
  const MenuItem* last = g->first->previous;
  // Moving down stops once the last item's row is inside the view. A step goes from item to item,
  // so the view moves two rows when the next item has a separator above it.
  for (; items > 0 && last->row >= top->row + g->height; --items) top = top->next;
  for (; items < 0 && top != g->first; ++items) top = top->previous;
  if (top == g->top) return false;
  g->top = top;
  g->view = top->row;
  return true;
}

// Reports the physical size, the part seen on the screen, not the logical one. The lookup must not
// disturb the caller's error code, hence the save and restore.
bool interior(const MenuGroup* g, int& row, int& col, int& rows, int& cols) {
  if (!g || g->window <= 0) return false;
  int16_t saved = _kzerror;
  WindowRecord* r = vrecord(g->window);
  _kzerror = saved;
  if (!r) return false;
  row = r->screen_row;
  col = r->screen_col;
  rows = r->phys_height;
  cols = r->phys_width;
  return true;
}

// A horizontal group is written over its full logical width, so moving its view later needs no
// redraw. The group must hold at least one item, since both loops visit an item before testing for
// the end.
void draw_group(MenuRecord* m, MenuGroup* g) {
  if (g->window <= 0) return;
  if (g->horizontal) {
    Row cells(logical_width(g), Cell{' ', static_cast<int16_t>(base_attr(m, g))});
    MenuItem* it = g->first;
    do {
      compose_horizontal(m, g, it, cells);
      it = it->next;
    } while (it != g->first);
    emit(g->window, 0, cells, 0, static_cast<int>(cells.size()), 0);
    if ((m->options & MO_RUNNING) && g->highlighted) highlight(m, g, g->highlighted);
    return;
  }
  // Which item (or separator) stands on each row of the view.
  std::vector<const MenuItem*> items(g->height, nullptr);
  std::vector<bool> separator(g->height, false);
  const MenuItem* it = g->top ? g->top : g->first;
  do {
    int r = it->row - g->view;
    // The item just below the view is still looked at, because its separator may stand on the last
    // visible row. With height 5, an item at r = 5 puts its separator on row 4; from r = 6 on
    // nothing can show.
    if (r - 1 >= g->height) break;
    if (r >= 0 && r < g->height) items[r] = it;
    if ((it->flags & MI_SEPARATOR) && r - 1 >= 0 && r - 1 < g->height) separator[r - 1] = true;
    it = it->next;
  } while (it != g->first);
  Row cells(g->width);
  for (int r = 0; r < g->height; ++r) {
    if (items[r]) compose_vertical(m, g, items[r], cells);
    else if (separator[r]) compose_separator(m, g, cells);
    else std::fill(cells.begin(), cells.end(), Cell{' ', m->item_attr});
    emit(g->window, r, cells, 0, g->width, 0);
  }
  // A pulldown shows its highlight whenever it is drawn, the top group only during a run.
  if (g->highlighted && visible_row(g, g->highlighted) &&
      ((m->options & MO_RUNNING) || g != m->top))
    highlight(m, g, g->highlighted);
}

void draw_item(MenuRecord* m, MenuGroup* g, MenuItem* it) {
  if (g->window <= 0 || !it) return;
  if (g->horizontal) {
    Row cells(logical_width(g), Cell{' ', static_cast<int16_t>(base_attr(m, g))});
    compose_horizontal(m, g, it, cells);
    int to = std::min<int>(it->end_column + 1, static_cast<int>(cells.size()));
    // The same column serves as source index and window column, so only this item's cells are
    // touched and its neighbours keep their colours.
    emit(g->window, 0, cells, it->column, to, it->column);
    return;
  }
  if (!visible_row(g, it)) return;
  Row cells(g->width);
  compose_vertical(m, g, it, cells);
  emit(g->window, it->row - g->view, cells, 0, g->width, 0);
}

void highlight(MenuRecord* m, MenuGroup* g, MenuItem* it) {
  if (g->window <= 0 || !it || !selectable(it)) return;
  if (!g->horizontal && !visible_row(g, it)) return;
  int from, to;
  highlight_span(m, g, it, from, to);
  if (to <= from) return;
  int row = g->horizontal ? 0 : it->row - g->view;
  // The mask has one 'x' for each covered cell: columns 3 to 9 exclusive give six.
  vrecolor(g->window, row, from, m->selected_attr, std::string(to - from, 'x').c_str());
  // The span runs across the spacing that holds the dividing line, so the line gets its own colour
  // back.
  if (!g->horizontal && g->line_column >= from && g->line_column < to)
    vrecolor(g->window, row, g->line_column, m->window_attr, "x");
}

// Returns true only when the view changed. A horizontal view is moved in the window at once; for a
// vertical group only top and view change, and the caller has to redraw.
bool bring_into_view(MenuRecord* m, MenuGroup* g, const MenuItem* it) {
  if (!it || it->group != g) return false;
  if (g->horizontal) {
    int shown = g->width;
    if (it->column < g->view) {
      g->view = it->column;
    } else if (it->end_column >= g->view + shown) {
      // Walks back to the earliest item from which this one still fits. With 20 columns shown and
      // items 8 wide at 0, 8, 16 and 24, the last ends at 31, so y stops at 16; a logical width of
      // 32 then limits the view to 12.
      const MenuItem* y = it;
      while (y != g->first && it->end_column < y->previous->column + shown) y = y->previous;
      // The view cannot pass the end of the logical row.
      g->view = static_cast<int16_t>(std::min<int>(y->column, logical_width(g) - shown));
    } else {
      return false;
    }
    if (g->window > 0) vviewat(g->window, 0, g->view);
    return true;
  }
  if (it->row < g->view) {
    g->top = const_cast<MenuItem*>(it);
  } else if (it->row >= g->view + g->height) {
    // As if scrolled one item at a time: the first item shown is the
    // earliest one that still leaves the item inside the view.
    const MenuItem* y = it;
    while (y != g->first && y->previous->row > it->row - g->height) y = y->previous;
    g->top = const_cast<MenuItem*>(y);
  } else {
    return false;
  }
  g->view = g->top->row;
  return true;
}

void move_highlight(MenuRecord* m, MenuGroup* g, MenuItem* to) {
  MenuItem* from = g->highlighted;
  // Set before any drawing, because draw_group highlights whatever is recorded here. A closed
  // group just remembers the item for its next opening.
  g->highlighted = to;
  if (g->window <= 0) return;
  bool scrolled = to && bring_into_view(m, g, to);
  if (scrolled && !g->horizontal) {
    draw_group(m, g);
    return;
  }
  if (from && from != to) draw_item(m, g, from);
  if (to && (from != to || scrolled)) highlight(m, g, to);
}

void show_description(MenuRecord* m, const MenuItem* it) {
  if (m->desc_window <= 0 || !description_line(m)) return;
  int16_t saved = _kzerror;
  WindowRecord* r = vrecord(m->desc_window);
  _kzerror = saved;
  if (!r) return;
  // Padding to the full width lets a short or missing description erase the one before it.
  std::string line(r->log_width, ' ');
  const char* d = it ? it->description : nullptr;
  for (int i = 0; d && d[i] && i < r->log_width; ++i) line[i] = d[i];
  vputs(m->desc_window, 0, 0, m->desc_attr, line.c_str());
}

// The group must be laid out and placed first. The window is filled while still hidden and shown
// last. On failure it is deleted before fail stores the code, so the failing call's code is the
// one that remains.
int open_window(MenuRecord* m, MenuGroup* g) {
  HWND w = vcreate(g->height, g->width, m->item_attr, 0);
  if (w < 0) return fail(w);
  int in = framed(m) ? 1 : 0;
  // outer_row and outer_col name the frame's corner, while the window is located by its interior,
  // one cell further in when framed.
  int rc = vlocate(w, g->outer_row + in, g->outer_col + in);
  if (rc == 0 && in) rc = vframe(w, m->window_attr, m->frame);
  if (rc == 0 && shadowed(m)) rc = vshadow(w, m->shadow_attr, m->shadow_char, m->shadow_dir);
  if (rc < 0) {
    vdelete(w, 0);
    return fail(rc);
  }
  g->window = w;
  g->view = 0;
  g->top = g->first;
  bring_into_view(m, g, g->highlighted);
  draw_group(m, g);
  rc = vshow(w, 1, 0);
  if (rc < 0) {
    close_window(g);
    return fail(rc);
  }
  return KZSUCCESS;
}

void close_window(MenuGroup* g) {
  if (g->window > 0) vdelete(g->window, 0);
  // Clearing the handle makes a second close harmless and turns later drawing calls into no-ops.
  g->window = 0;
}

MenuItem* item_at(const MenuGroup* g, int row, int col) {
  if (!g->first) return nullptr;
  if (g->horizontal) {
    if (row != 0) return nullptr;
    int c = g->view + col;
    MenuItem* it = g->first;
    do {
      // end_column is inclusive, so the spacing after a title belongs to that title.
      if (c >= it->column && c <= it->end_column) return it;
      it = it->next;
    } while (it != g->first);
    return nullptr;
  }
  int r = g->view + row;
  MenuItem* it = g->top ? g->top : g->first;
  do {
    if (it->row == r) return it;
    // Rows ascend, so passing r means it is a separator row: with items on rows 0 and 2, row 1
    // gives null.
    if (it->row > r) return nullptr;
    it = it->next;
  } while (it != g->first);
  return nullptr;
}

}  // namespace mnu
