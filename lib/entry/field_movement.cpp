// Moving the current field: next and previous, by rows and columns, by
// pages, to the first and last, and the standard F3 to F6 routines.
#include <cstdlib>
#include <cstring>

#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"

namespace {

bool Defined(const FieldRecord& f) { return (f.flags & FF_SELECT) != 0; }
bool Enterable(const FieldRecord& f) { return Defined(f) && !(f.flags & FF_SKIP); }

int PromptLength(const FieldRecord& f) { return f.prompt ? static_cast<int>(std::strlen(f.prompt)) : 0; }

// Left edge and right end (inclusive) of a field with its prompt.
int LeftEdge(const FieldRecord& f) {
  return f.prompt && f.prompt_col < f.field_col ? f.prompt_col : f.field_col;
}
int RightEnd(const FieldRecord& f) {
  int end = f.field_col + f.width - 1;
  if (f.prompt) {
    const int pend = f.prompt_col + PromptLength(f) - 1;
    if (pend > end) end = pend;
  }
  return end;
}

// Steps from the current field, wrapping, until one qualifies; stays when
// none does after a full cycle.
int Step(const TransactionRecord* t, int direction, bool pass_skip) {
  const int n = t->last_field + 1;
  int i = t->current_field;
  for (int count = 0; count < n; ++count) {
    i = (i + direction + n) % n;
    const FieldRecord& f = t->fields[i];
    if (Defined(f) && !(pass_skip && (f.flags & FF_SKIP))) return i;
  }
  return t->current_field;
}

// Down (+1) and Up (-1): nearest row in that direction, else wrap to the
// far end; nearest field column within the row; later in the scan wins ties.
int Vertical(const TransactionRecord* t, int direction) {
  const int n = t->last_field + 1;
  const FieldRecord& cur = t->fields[t->current_field];
  int best = -1, best_wrap = -1;
  // Rows nearer in the direction of travel win (for the wrap that is the
  // far end); then the nearer field column, ties to the later in the scan.
  auto better = [&](int cand, int held) {
    if (held < 0) return true;
    const FieldRecord& a = t->fields[cand];
    const FieldRecord& b = t->fields[held];
    if (a.row != b.row) return direction > 0 ? a.row < b.row : a.row > b.row;
    return std::abs(a.field_col - cur.field_col) <= std::abs(b.field_col - cur.field_col);
  };
  for (int k = 1; k < n; ++k) {
    const int i = (t->current_field + k) % n;
    const FieldRecord& f = t->fields[i];
    if (!Enterable(f) || f.row == cur.row) continue;
    const bool ahead = direction > 0 ? f.row > cur.row : f.row < cur.row;
    if (ahead) {
      if (better(i, best)) best = i;
    } else if (better(i, best_wrap)) {
      best_wrap = i;
    }
  }
  if (best >= 0) return best;
  return best_wrap >= 0 ? best_wrap : t->current_field;
}

// Ctrl-PgUp (first) and Ctrl-PgDn (last) in reading order.
int ReadingEnd(const TransactionRecord* t, bool last) {
  int best = -1;
  for (int i = 0; i <= t->last_field; ++i) {
    const FieldRecord& f = t->fields[i];
    if (!Enterable(f)) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const FieldRecord& b = t->fields[best];
    const bool before = f.row < b.row || (f.row == b.row && f.field_col < b.field_col);
    const bool after = f.row > b.row || (f.row == b.row && f.field_col > b.field_col);
    if (last ? after : before) best = i;
  }
  return best >= 0 ? best : t->current_field;
}

bool Reachable(const FieldRecord& f, const WindowRecord& w) {
  return Enterable(f) && LeftEdge(f) >= w.view_col && RightEnd(f) < w.view_col + w.phys_width;
}

int Clamp(int v, int lo, int hi) { return v > hi ? (hi > lo ? hi : lo) : (v < lo ? lo : v); }

// The first reachable field on a row, in index order (or from the last).
int OnRow(const TransactionRecord* t, const WindowRecord& w, int row, bool from_last) {
  for (int k = 0; k <= t->last_field; ++k) {
    const int i = from_last ? t->last_field - k : k;
    const FieldRecord& f = t->fields[i];
    if (f.row == row && Reachable(f, w)) return i;
  }
  return -1;
}

void PageVertical(TransactionRecord* t, int direction) {
  WindowRecord* w = vrecord(t->window);
  if (!w) return;
  const int ph = w->phys_height, vr = w->view_row, lh = w->log_height;
  int found = -1, view = vr;
  if (direction < 0) {
    for (int r = vr - ph < 0 ? 0 : vr - ph; r < vr && found < 0; ++r) found = OnRow(t, *w, r, false);
    if (found >= 0) view = vr - ph < 0 ? 0 : vr - ph;
    for (int r = vr - ph - 1; r >= 0 && found < 0; --r)
      if ((found = OnRow(t, *w, r, false)) >= 0) view = r;
    for (int r = vr; r < vr + ph && r < lh && found < 0; ++r) found = OnRow(t, *w, r, false);
  } else {
    const int page_end = vr + 2 * ph - 1 < lh - 1 ? vr + 2 * ph - 1 : lh - 1;
    for (int r = page_end; r >= vr + ph && found < 0; --r) found = OnRow(t, *w, r, true);
    if (found >= 0) view = vr + ph;
    for (int r = vr + 2 * ph; r < lh && found < 0; ++r)
      if ((found = OnRow(t, *w, r, true)) >= 0) view = r;
    for (int r = vr + ph - 1 < lh - 1 ? vr + ph - 1 : lh - 1; r >= vr && found < 0; --r)
      found = OnRow(t, *w, r, true);
  }
  if (found < 0) return;
  const int cur_row = t->fields[t->current_field].row;
  const int row = t->fields[found].row;
  if (direction < 0 ? row >= cur_row : row <= cur_row) return;
  view = Clamp(view, 0, lh - ph);
  if (view != vr) vviewat(t->window, view, w->view_col);
  t->current_field = static_cast<int16_t>(found);
}

void PageSideways(TransactionRecord* t, int direction) {
  WindowRecord* w = vrecord(t->window);
  if (!w) return;
  const int pw = w->phys_width, vc = w->view_col, lw = w->log_width;
  auto shown_row = [&](const FieldRecord& f) {
    return Enterable(f) && f.row >= w->view_row && f.row < w->view_row + w->phys_height;
  };
  // Nearest first: for the left page the leftmost, further left the
  // nearest; to the right the mirror.
  int found = -1, view = vc;
  auto pick = [&](auto accept, bool want_small) {
    int best = -1;
    for (int i = 0; i <= t->last_field; ++i) {
      const FieldRecord& f = t->fields[i];
      if (!shown_row(f) || !accept(f)) continue;
      if (best < 0 || (want_small ? LeftEdge(f) < LeftEdge(t->fields[best])
                                  : LeftEdge(f) > LeftEdge(t->fields[best])))
        best = i;
    }
    return best;
  };
  if (direction < 0) {
    found = pick([&](const FieldRecord& f) { return RightEnd(f) < vc && LeftEdge(f) >= vc - pw; }, true);
    if (found >= 0) {
      view = vc - pw;
    } else if ((found = pick([&](const FieldRecord& f) { return RightEnd(f) < vc; }, false)) >= 0) {
      view = LeftEdge(t->fields[found]);
    } else {
      found = pick([&](const FieldRecord& f) { return LeftEdge(f) >= vc && RightEnd(f) < vc + pw; }, true);
    }
  } else {
    found = pick([&](const FieldRecord& f) { return LeftEdge(f) >= vc + pw && LeftEdge(f) < vc + 2 * pw; },
                 false);
    if (found >= 0) {
      view = vc + pw;
    } else if ((found = pick([&](const FieldRecord& f) { return LeftEdge(f) >= vc + pw; }, true)) >= 0) {
      view = LeftEdge(t->fields[found]);
    } else {
      found = pick([&](const FieldRecord& f) { return LeftEdge(f) >= vc && RightEnd(f) < vc + pw; }, false);
    }
  }
  if (found < 0) return;
  const int cur = LeftEdge(t->fields[t->current_field]);
  const int edge = LeftEdge(t->fields[found]);
  if (direction < 0 ? edge >= cur : edge <= cur) return;
  view = Clamp(view, 0, lw - pw);
  if (view != vc) vviewat(t->window, w->view_row, view);
  t->current_field = static_cast<int16_t>(found);
}

int JumpMark(TransactionRecord* t, int direction) {
  const int n = t->last_field + 1;
  if (t->fields[t->current_field].type == SUBFORM_FIELD)
    return SubformJumpRow(t, t->current_field, direction);
  int i = t->current_field;
  for (int count = 0; count < n - 1; ++count) {
    i = (i + direction + n) % n;
    if (t->fields[i].flags & FF_JUMPMARK) {
      t->current_field = static_cast<int16_t>(i);
      break;
    }
  }
  return 0;
}

// F5 (top) and F6 (bottom): the field nearest to the view's top or bottom
// row. Fields without a variable (never defined) are not candidates.
int ViewEdge(TransactionRecord* t, bool bottom) {
  if (t->fields[t->current_field].type == SUBFORM_FIELD) return 0;
  WindowRecord* w = vrecord(t->window);
  if (!w) return 0;
  const int edge = bottom ? w->view_row + w->phys_height - 1 : w->view_row;
  const int n = t->last_field + 1;
  int best = -1;
  for (int k = 0; k < n; ++k) {
    const int i = bottom ? (t->current_field + 1 + k) % n : (t->current_field - 1 - k + 2 * n) % n;
    const FieldRecord& f = t->fields[i];
    if (!f.data || (bottom ? f.row > edge : f.row < edge)) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const FieldRecord& b = t->fields[best];
    const int d = std::abs(f.row - edge), bd = std::abs(b.row - edge);
    if (d < bd || (d == bd && f.field_col < b.field_col)) best = i;
  }
  if (best >= 0) t->current_field = static_cast<int16_t>(best);
  return 0;
}

}  // namespace

int PreviousJumpMark(TransactionRecord* t, int) { return JumpMark(t, -1); }
int NextJumpMark(TransactionRecord* t, int) { return JumpMark(t, +1); }
int TopFieldOfView(TransactionRecord* t, int) { return ViewEdge(t, false); }
int BottomFieldOfView(TransactionRecord* t, int) { return ViewEdge(t, true); }

void MoveCurrentField(TransactionRecord* t, int key) {
  const EntryKeys& k = kzentry.keys;
  int to = t->current_field;
  if (key == k.next || key == k.next_word || key == k.enter || key == k.next_page ||
      key == k.abandon) {
    to = Step(t, +1, true);
  } else if (key == k.skip_next) {
    to = Step(t, +1, false);
  } else if (key == k.previous || key == k.previous_word || key == k.previous_page ||
             key == k.skip_previous || key == k.back) {
    // Backward steps pass Skip fields too: the entry loop would otherwise
    // step forward from one straight back to where the cursor came from.
    to = Step(t, -1, true);
  } else if (key == k.down) {
    to = Vertical(t, +1);
  } else if (key == k.up) {
    to = Vertical(t, -1);
  } else if (key == k.first) {
    to = ReadingEnd(t, false);
  } else if (key == k.last) {
    to = ReadingEnd(t, true);
  } else if (key == k.page_up) {
    PageVertical(t, -1);
    return;
  } else if (key == k.page_down) {
    PageVertical(t, +1);
    return;
  } else if (key == k.page_left) {
    PageSideways(t, -1);
    return;
  } else if (key == k.page_right) {
    PageSideways(t, +1);
    return;
  }
  t->current_field = static_cast<int16_t>(to);
}
