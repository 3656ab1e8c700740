// What a running form takes of its stored records, for every builder of
// a transaction from a designed form (the designer's Test Form and
// applications' ReadTransaction alike).
#include <cstring>

#include "casement/resource.h"

void TakeStoredSubform(SubformRecord* s, const StoredSubform& h, const char* frame) {
  SetSubformColors(s, h.window_attr, h.frame_attr, h.normal_attr, h.selected_field_attr, h.selected_line_attr,
                   h.protected_attr);
  s->options = static_cast<uint16_t>((s->options & ~kRunSubformOptions) | (h.options & kRunSubformOptions));
  s->no_echo = h.no_echo;
  s->row_spaces = h.row_spaces;
  s->item_spacing = 0;
  if (h.options & SO_FRAME) SetSubformFrame(s, frame && std::strlen(frame) >= 6 ? frame : SINGLEFRAME, h.frame_attr);
  if (!(h.options & SO_HIDETITLE))
    SetSubformTitle(s, 1, SubformTitleJustification(h.options), (h.options & SO_TRUNCATE) ? 1 : 0, h.separator);
}
